#pragma once

#include <QPointer>
#include <QToolButton>

#include <QMenu>

// A menu button of the HiFi top bar: a rounded frame, the text elided in the
// middle and a chevron that points up while its menu is open. A click opens
// the menu under the button (right-aligned when the window's edge is near); a
// click on the button while its menu is open closes it without reopening it.
// A dynamic property "menuAvailable" set to false keeps the menu shut.
class TopbarDropdownButton : public QToolButton
{
public:
    static constexpr int kHeight = 30;
    static constexpr int kMenuGap = 3;

    TopbarDropdownButton(QWidget* parent, const QString& text, QMenu* menu, int width);

    QSize sizeHint() const override;
    void openMenu();
    void attachMenu(QMenu* menu);
    void detachMenu();
    QMenu* openMenuPointer() const { return mOpenMenu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool mPressed = false;
    bool mIgnoreNextPress = false;
    QPointer<QMenu> mOpenMenu;
    QMetaObject::Connection mMenuHideConnection;
    QMetaObject::Connection mMenuDestroyedConnection;
};
