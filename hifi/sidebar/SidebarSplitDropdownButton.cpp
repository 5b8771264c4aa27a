/*
 * Push button whose right strip of kDropdownWidth pixels works apart from the rest. A press and
 * release both inside the strip either closes the attached pop-up or calls the drop-down handler;
 * any other press goes to QPushButton. attachPopup watches a pop-up through an event filter and
 * its destroyed signal, and the chevron points up while one is attached. A 500 ms timer can blink
 * a warning border through a restyled dynamic property. Painting lets the style draw the frame,
 * then draws the cut text, a state-coloured separator and the chevron.
 */
#include "hifi/sidebar/SidebarSplitDropdownButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

SidebarSplitDropdownButton::SidebarSplitDropdownButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setMouseTracking(true);
    mBlinkTimer.setInterval(500);
    // Each timeout flips the border, which makes it blink.
    QObject::connect(&mBlinkTimer, &QTimer::timeout, this, [this] { setWarningBorderOn(!mWarningBorderOn); });
}

void SidebarSplitDropdownButton::setDropdownHandler(std::function<void()> handler)
{
    mDropdownHandler = std::move(handler);
}

bool SidebarSplitDropdownButton::inDropdownPart(const QPoint& point) const
{
    // The strip runs from x = width - kDropdownWidth to the right edge.
    return rect().contains(point) && point.x() >= width() - kDropdownWidth;
}

void SidebarSplitDropdownButton::attachPopup(QWidget* popup)
{
    // Only one pop-up is watched at a time; the previous one is detached first.
    detachPopup();
    if (popup == nullptr) {
        return;
    }
    // The press that closes the pop-up may be replayed to the widget under it, unless eventFilter
    // marks a press on this strip.
    popup->setAttribute(Qt::WA_NoMouseReplay, false);
    mPopup = popup;
    popup->installEventFilter(this);
    // Clears the pointer when the pop-up is deleted, including when no Hide or Close reached the
    // filter, and repaints the chevron.
    mPopupConnection = QObject::connect(popup, &QObject::destroyed, this, [this] {
        mPopup = nullptr;
        QObject::disconnect(mPopupConnection);
        mPopupConnection = {};
        update();
    });
    update();
}

void SidebarSplitDropdownButton::detachPopup()
{
    if (mPopup) {
        mPopup->removeEventFilter(this);
    }
    QObject::disconnect(mPopupConnection);
    mPopupConnection = {};
    mPopup = nullptr;
    update();
}

void SidebarSplitDropdownButton::setWarningBorderOn(bool on)
{
    mWarningBorderOn = on;
    setProperty("warningBorderOn", on);
    // Unpolish and polish re-run the style sheet's selectors on the warningBorderOn property;
    // without them the new value would not restyle the button.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

bool SidebarSplitDropdownButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mPopup) {
        // Hiding or closing detaches the pop-up, which removes the filter and flips the chevron
        // back down.
        if (event->type() == QEvent::Hide || event->type() == QEvent::Close) {
            detachPopup();
        } else if (event->type() == QEvent::MouseButtonPress) {
            // The press that closes the pop-up on this button's drop-down part
            // must not reach the button again and reopen it.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (inDropdownPart(mapFromGlobal(mouse->globalPosition().toPoint()))) {
                mPopup->setAttribute(Qt::WA_NoMouseReplay, true);
            }
        }
    }
    // The filter only watches and never consumes an event.
    return false;
}

void SidebarSplitDropdownButton::mousePressEvent(QMouseEvent* event)
{
    // A press in the strip shows the button down but skips QPushButton's press handling, so it
    // neither clicks nor toggles. The flag remembers it for the release.
    if (event->button() == Qt::LeftButton && inDropdownPart(event->position().toPoint())) {
        mDropdownPressed = true;
        setDown(true);
        event->accept();
        return;
    }
    mDropdownPressed = false;
    QPushButton::mousePressEvent(event);
}

void SidebarSplitDropdownButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!mDropdownPressed) {
        QPushButton::mouseReleaseEvent(event);
        return;
    }
    mDropdownPressed = false;
    setDown(false);
    // A release outside the strip cancels. Inside, an attached pop-up is closed, otherwise the
    // handler runs.
    if (inDropdownPart(event->position().toPoint())) {
        if (mPopup) {
            QWidget* popup = mPopup;
            // Detaching first removes the filter before close, so the Close event is not handled a
            // second time.
            detachPopup();
            popup->close();
        } else if (mDropdownHandler) {
            mDropdownHandler();
        }
    }
    event->accept();
}

void SidebarSplitDropdownButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With its text removed the style draws only the button; the text is drawn below, kept clear
    // of the strip.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int w = width();
    const int h = height();
    // The text is cut in the middle to w - 18 and centred in the w - 15 px left of the separator
    // at w - 14.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, std::max(w - 18, 0));
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(QRectF(0, 0, w - 15, h), Qt::AlignCenter, shown);

    // Separator colour by priority: warning, then checked (by colorRole), then hover, else the
    // default.
    QColor separator(0x44, 0x44, 0x44);
    if (mWarningBorderOn) {
        separator = QColor(0xff, 0xd9, 0x00);
    } else if (isChecked()) {
        separator = property("colorRole").toString() == QLatin1String("peq") ? QColor(0x00, 0xd7, 0xc8)
                                                                             : QColor(0x62, 0x65, 0xff);
    } else if (underMouse()) {
        separator = QColor(0xac, 0xac, 0xac);
    }
    painter.setPen(QPen(separator, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(QPointF(w - 14, 0), QPointF(w - 14, h));

    // The chevron is centred in the strip at w - 7. The points (-3, -1.5), (0, 2) and (3, -1.5)
    // form a downward V, which flips upward while a pop-up is attached.
    const QPointF c(w - 7.0, h / 2.0);
    const double flip = mPopup ? -1.0 : 1.0;
    const QPointF chevron[] = {c + QPointF(-3, -1.5 * flip), c + QPointF(0, 2 * flip), c + QPointF(3, -1.5 * flip)};
    painter.setPen(QPen(isEnabled() ? QColor(235, 240, 246, 190) : QColor(160, 160, 160, 130), 1.6, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(chevron, 3);
}
