#pragma once

#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

// A checkable sidebar button with a drop-down part: its right-most 14 px
// open a choice pop-up through the page's handler instead of clicking the
// button. While a pop-up is attached the chevron points up; a second click on
// the drop-down part closes it. The warning border (a yellow frame selected
// by the page's style sheet) blinks while blinkTimer() runs.
class SidebarSplitDropdownButton : public QPushButton
{
public:
    static constexpr int kDropdownWidth = 14;

    SidebarSplitDropdownButton(const QString& text, QWidget* parent = nullptr);

    void setDropdownHandler(std::function<void()> handler);
    void attachPopup(QWidget* popup);
    void detachPopup();
    QWidget* popup() const { return mPopup; }
    bool inDropdownPart(const QPoint& point) const;

    void setWarningBorderOn(bool on);
    bool warningBorderOn() const { return mWarningBorderOn; }
    QTimer& blinkTimer() { return mBlinkTimer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> mDropdownHandler;
    QPointer<QWidget> mPopup;
    QMetaObject::Connection mPopupConnection;
    bool mDropdownPressed = false;
    QTimer mBlinkTimer;
    bool mWarningBorderOn = false;
};
