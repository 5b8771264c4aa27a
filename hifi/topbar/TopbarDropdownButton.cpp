/*
 * Drives a QToolButton's menu directly rather than through the button's built-in popup. A full
 * click, a press and release both inside, calls openMenu. openMenu attaches the menu: the button
 * filters the menu's events, connects to its hiding and destruction, and keeps mOpenMenu set while
 * it is shown. A click on the button while the menu is open closes it. The menu also sees that
 * press, so the filter sets mIgnoreNextPress, and a press that still reaches the button is dropped
 * instead of reopening the menu. detachMenu undoes the attachment and is connected to aboutToHide,
 * so every way of closing ends in the same state.
 */
#include "hifi/topbar/TopbarDropdownButton.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

TopbarDropdownButton::TopbarDropdownButton(QWidget* parent, const QString& text, QMenu* menu, int width)
    : QToolButton(parent)
{
    setText(text);
    setMenu(menu);
    setCheckable(false);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // Left presses inside the button never reach QToolButton's handler, so its own popup mode does
    // not open the menu.
    setPopupMode(QToolButton::DelayedPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setFixedWidth(width);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The hint follows the fixed width, so layouts reserve exactly that width.
QSize TopbarDropdownButton::sizeHint() const
{
    return QSize(width(), kHeight);
}

void TopbarDropdownButton::openMenu()
{
    const QVariant available = property("menuAvailable");
    // Only an explicit false blocks the menu; if the property was never set, the menu opens.
    if (available.isValid() && !available.toBool()) {
        return;
    }
    QMenu* menu = this->menu();
    if (menu == nullptr) {
        return;
    }
    attachMenu(menu);
    // The menu is at least as wide as the button.
    const int menuWidth = std::max(menu->sizeHint().width(), width());
    menu->setFixedWidth(menuWidth);
    QPoint p = mapToGlobal(QPoint(0, height() + kMenuGap));
    if (QWidget* top = window()) {
        const int rightEdge = top->mapToGlobal(QPoint(top->width(), 0)).x();
        // Example: a 200 px menu under a 120 px button whose left edge is 150 px from the window's
        // right edge would overflow, so the menu's right edge is aligned with the button's and x
        // moves 80 px left.
        if (rightEdge < p.x() + menuWidth) {
            p.setX(mapToGlobal(QPoint(width() - menuWidth, height() + kMenuGap)).x());
        }
    }
    menu->popup(p);
}

void TopbarDropdownButton::attachMenu(QMenu* menu)
{
    // Detaching first drops the filter and connections of any previous menu, so attaching twice
    // does not double them.
    detachMenu();
    if (menu == nullptr) {
        return;
    }
    // WA_NoMouseReplay stops a press that closes the menu from being sent again to the widget
    // under the pointer.
    menu->setAttribute(Qt::WA_NoMouseReplay, true);
    mOpenMenu = menu;
    menu->installEventFilter(this);
    mMenuHideConnection = QObject::connect(menu, &QMenu::aboutToHide, this, &TopbarDropdownButton::detachMenu);
    // A menu destroyed while attached also drops both connections and repaints, so the chevron
    // turns back down.
    mMenuDestroyedConnection = QObject::connect(menu, &QObject::destroyed, this, [this] {
        mOpenMenu = nullptr;
        QObject::disconnect(mMenuHideConnection);
        QObject::disconnect(mMenuDestroyedConnection);
        mMenuHideConnection = {};
        mMenuDestroyedConnection = {};
        update();
    });
    update();
}

void TopbarDropdownButton::detachMenu()
{
    // The filter is removed only while the menu still exists; the QPointer is null once the menu
    // is destroyed.
    if (mOpenMenu) {
        mOpenMenu->removeEventFilter(this);
    }
    QObject::disconnect(mMenuHideConnection);
    QObject::disconnect(mMenuDestroyedConnection);
    mMenuHideConnection = {};
    mMenuDestroyedConnection = {};
    mOpenMenu = nullptr;
    update();
}

bool TopbarDropdownButton::eventFilter(QObject* watched, QEvent* event)
{
    // A menu being destroyed still sends events (it loses the focus) but is no
    // menu by then: it is compared only for a press, which it never gets then.
    if (event->type() == QEvent::MouseButtonPress && watched == mOpenMenu) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (rect().contains(mapFromGlobal(mouse->globalPosition().toPoint()))) {
            // The press that closes the menu on this button must not open it
            // again: swallow it here and forget that on the next loop turn.
            mOpenMenu->setAttribute(Qt::WA_NoMouseReplay, true);
            mIgnoreNextPress = true;
            // The flag is cleared on the next event-loop turn, so it cannot swallow a later,
            // unrelated press.
            QTimer::singleShot(0, this, [this] { mIgnoreNextPress = false; });
        }
    }
    // The event is never consumed, so the menu still handles the press and closes as usual.
    return false;
}

void TopbarDropdownButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mIgnoreNextPress) {
        mIgnoreNextPress = false;
        // The swallowed press leaves mPressed false, so its release neither opens nor closes the
        // menu.
        mPressed = false;
        setDown(false);
        event->accept();
        return;
    }
    // A left press is only recorded here; the menu opens or closes on the release.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        mPressed = true;
        setDown(true);
        event->accept();
        return;
    }
    QToolButton::mousePressEvent(event);
}

void TopbarDropdownButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QToolButton::mouseReleaseEvent(event);
        return;
    }
    const bool inside = rect().contains(event->position().toPoint());
    const bool was = mPressed;
    mPressed = false;
    setDown(false);
    // Only a release inside after a recorded press acts, so dragging out of the button cancels the
    // click.
    if (was && inside) {
        if (mOpenMenu) {
            QMenu* menu = mOpenMenu;
            // Detaching first disconnects aboutToHide, so close does not run detachMenu a second
            // time.
            detachMenu();
            menu->close();
        } else {
            openMenu();
        }
    }
    event->accept();
}

void TopbarDropdownButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    const double h = height();
    // While the menu is open, the frame and chevron keep their plain colours even under the
    // pointer.
    const bool hot = underMouse() && !mOpenMenu;
    painter.setPen(QPen(hot ? QColor(0xac, 0xac, 0xac) : QColor(0x44, 0x44, 0x44), 2.0, Qt::SolidLine, Qt::SquareCap,
                        Qt::BevelJoin));
    painter.setBrush(isDown() ? QBrush(QColor(0x28, 0x28, 0x28)) : QBrush(Qt::transparent));
    painter.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 5, 5);

    // The rightmost 27.8 px are kept for the chevron, and the text starts 5 px in.
    const double textWidth = std::max(w - 27.8, 0.0);
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, int(std::floor(textWidth)));
    painter.setPen(QColor(0xd8, 0xd8, 0xd8));
    painter.drawText(QRectF(5, 0, textWidth, h), Qt::AlignLeft | Qt::AlignVCenter, shown);

    const QPointF c(w - 13.0, h / 2.0 + 1.0);
    // Negating the y offsets turns the chevron's point from down to up while a menu is attached.
    const double flip = mOpenMenu ? -1.0 : 1.0;
    const QPointF chevron[] = {c + QPointF(-5.8, -3.0 * flip), c + QPointF(0, 3.2 * flip),
                               c + QPointF(5.8, -3.0 * flip)};
    painter.setPen(QPen(hot ? QColor(0xd8, 0xd8, 0xd8) : QColor(0xa6, 0xa6, 0xa6), 2.2, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(chevron, 3);
}
