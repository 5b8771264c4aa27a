#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QTimer>

#include <functional>

class QPushButton;

// Tells single clicks from double clicks on the buttons of a group that stand
// for an effect with an editor of its own. A release on such a button is kept
// from it and waits 200 ms: a second release of the same mouse button on the
// same button in that time is a double click; any other release drops both;
// the wait running out is a single click, and a single left click then
// toggles the button. Every click is reported by mouse button and kind
// ("LeftButtonSingle", "RightButtonDouble", ...). Presses, moves and keys pass
// unchanged, so keyboard activation toggles at once.
class ButtonClickFilter : public QObject
{
    Q_OBJECT

public:
    static constexpr int kWaitMs = 200;

    explicit ButtonClickFilter(QObject* parent);

    // Knows the button by name from now on and starts filtering it.
    void addButton(QPushButton* button, const QString& name);
    // Starts or stops filtering a known button; a click already waiting is
    // still reported.
    void setFiltering(QPushButton* button, bool filtering);
    bool isWaiting() const { return mClickTimer.isActive(); }
    // Releases of these mouse buttons that find no click waiting are reported
    // as single clicks at once, without the wait (none by default).
    void setImmediateButtons(Qt::MouseButtons buttons) { mImmediate = buttons; }
    // Filters only while the condition holds (always without one).
    void setCondition(std::function<bool()> condition) { mCondition = std::move(condition); }

    // The event text for a mouse button (1 left, 2 right, 4 middle); empty for any other.
    static QString eventText(int mouseButton, bool doubleClick);

signals:
    void mouseClickEvent(QString button, QString event);

public slots:
    void in_mClickTimer_timeout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString nameOf(const QObject* button) const;

    QTimer mClickTimer;
    QPointer<QPushButton> mPendingButton;
    int mPendingMouseButton = 0;
    Qt::MouseButtons mImmediate;
    std::function<bool()> mCondition;
    QList<QPair<QPushButton*, QString>> mButtons;
};
