/*
 * Holds back mouse releases on registered buttons to tell single clicks from double clicks with a
 * single-shot timer. eventFilter swallows each release it handles. The first release starts the
 * wait and records the mouse button and the button. A second release within the wait either
 * reports a double click or drops both. When the wait runs out, the timeout reports a single click
 * and, for the left button, performs the click itself.
 */
#include "ButtonClickFilter.h"

#include <QMouseEvent>
#include <QPushButton>

ButtonClickFilter::ButtonClickFilter(QObject* parent) : QObject(parent)
{
    mClickTimer.setSingleShot(true);
    mClickTimer.setInterval(kWaitMs);
    connect(&mClickTimer, &QTimer::timeout, this, &ButtonClickFilter::in_mClickTimer_timeout);
}

void ButtonClickFilter::addButton(QPushButton* button, const QString& name)
{
    mButtons.append({button, name});
    setFiltering(button, true);
}

void ButtonClickFilter::setFiltering(QPushButton* button, bool filtering)
{
    if (filtering) {
        button->installEventFilter(this);
    } else {
        button->removeEventFilter(this);
    }
}

QString ButtonClickFilter::eventText(int mouseButton, bool doubleClick)
{
    const char* kind = doubleClick ? "Double" : "Single";
    switch (mouseButton) {
    case Qt::LeftButton:
        return QStringLiteral("LeftButton") + QLatin1String(kind);
    case Qt::RightButton:
        return QStringLiteral("RightButton") + QLatin1String(kind);
    case Qt::MiddleButton:
        return QStringLiteral("MiddleButton") + QLatin1String(kind);
    default:
        return QString();
    }
}

QString ButtonClickFilter::nameOf(const QObject* button) const
{
    for (const auto& known : mButtons) {
        if (known.first == button) {
            return known.second;
        }
    }
    return QString();
}

bool ButtonClickFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Only releases are held, and only while the condition holds; everything else reaches the
    // button.
    if (event->type() != QEvent::MouseButtonRelease || (mCondition && !mCondition())) {
        return QObject::eventFilter(watched, event);
    }
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button) {
        // The button never sees this release, so it would stay drawn pressed.
        button->setDown(false);
    }
    const int mouseButton = static_cast<QMouseEvent*>(event)->button();
    // Immediate mouse buttons skip the wait only when no click is pending; during a wait, their
    // release counts as a second release.
    if (!mClickTimer.isActive() && mImmediate.testFlag(Qt::MouseButton(mouseButton))) {
        const QString name = nameOf(button);
        if (!name.isEmpty()) {
            emit mouseClickEvent(name, eventText(mouseButton, false));
        }
        return true;
    }
    if (!mClickTimer.isActive()) {
        mClickTimer.start();
        mPendingMouseButton = mouseButton;
        mPendingButton = button;
        return true;
    }
    mClickTimer.stop();
    // A mismatched second release, such as a right release after a left one, reports nothing, and
    // the first click is lost.
    if (mouseButton == mPendingMouseButton && button && button == mPendingButton) {
        const QString name = nameOf(button);
        if (!name.isEmpty()) {
            emit mouseClickEvent(name, eventText(mouseButton, true));
        }
    }
    return true;
}

void ButtonClickFilter::in_mClickTimer_timeout()
{
    mClickTimer.stop(); // when called directly, the wait ends here too
    const QString name = nameOf(mPendingButton);
    if (!name.isEmpty()) {
        emit mouseClickEvent(name, eventText(mPendingMouseButton, false));
    }
    if (mPendingMouseButton == Qt::LeftButton && mPendingButton) {
        // The release was kept from the button, so click() toggles it and emits clicked in its
        // place.
        mPendingButton->click();
    }
}
