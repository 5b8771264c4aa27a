/*
 * Draws the selector in an 82 x 42 design space scaled to the widget. segmentAt maps the pointer
 * to one of three segments: 0 for the left half, 1 for the upper right, 2 for the lower right.
 * Hover and press are kept as segment indices, with -1 for none. A release counts only when it
 * lands on the segment that was pressed: that segment becomes the mode and the selected handler is
 * called. Tooltips are looked up per segment, so one widget shows up to three texts.
 */
#include "hifi/topbar/TopbarChannelSelector.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr double kDesignWidth = 82.0;
constexpr double kDesignHeight = 42.0;

} // namespace

TopbarChannelSelector::TopbarChannelSelector(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("topbar.channel.selector"));
    setFixedSize(82, 42);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

void TopbarChannelSelector::setMode(int mode)
{
    if (mMode != mode) {
        mMode = mode;
        update();
    }
}

void TopbarChannelSelector::setSelectedHandler(std::function<void(int)> handler)
{
    mOnSelected = std::move(handler);
}

void TopbarChannelSelector::setToolTips(const QString& linked, const QString& left, const QString& right)
{
    mToolTips = {linked, left, right};
}

QString TopbarChannelSelector::segmentToolTip(int segment) const
{
    // Any index outside 0..2, including -1 for a point outside the widget, gives an empty text.
    return segment >= 0 && segment < 3 ? mToolTips[size_t(segment)] : QString();
}

int TopbarChannelSelector::segmentAt(const QPointF& point) const
{
    if (point.x() < 0 || point.y() < 0 || point.x() >= width() || point.y() >= height()) {
        return -1;
    }
    // Uses integer halving: at 82 x 42, x < 41 is the linked segment, and on the right y < 21 is L
    // and the rest is R.
    if (point.x() < width() / 2) {
        return 0;
    }
    return point.y() < height() / 2 ? 1 : 2;
}

bool TopbarChannelSelector::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = segmentToolTip(segmentAt(help->pos()));
        // An empty text falls through to QWidget's default handling of the event.
        if (!text.isEmpty()) {
            QToolTip::showText(help->globalPos(), text, this);
            return true;
        }
    }
    return QWidget::event(event);
}

void TopbarChannelSelector::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press outside the widget stores -1, which no release can complete.
    mPressed = segmentAt(event->position());
    update();
    event->accept();
}

void TopbarChannelSelector::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const int segment = segmentAt(event->position());
    // The press is cleared before the handler runs, so the handler sees no pending press.
    const int pressed = mPressed;
    mPressed = -1;
    // A release off the pressed segment cancels. The handler is also called when the segment
    // already was the mode.
    if (pressed >= 0 && segment == pressed) {
        if (pressed != mMode) {
            mMode = pressed;
            update();
        }
        if (mOnSelected) {
            mOnSelected(pressed);
        }
    }
    update();
    event->accept();
}

void TopbarChannelSelector::mouseMoveEvent(QMouseEvent* event)
{
    const int segment = segmentAt(event->position());
    if (segment != mHovered) {
        mHovered = segment;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void TopbarChannelSelector::leaveEvent(QEvent* event)
{
    // Leaving clears the hover highlight, which no move event would clear once the pointer is
    // outside.
    if (mHovered != -1) {
        mHovered = -1;
        update();
    }
    QWidget::leaveEvent(event);
}

void TopbarChannelSelector::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // All coordinates below are in the 82 x 42 design space; at the fixed size the scale is 1.
    painter.scale(width() / kDesignWidth, height() / kDesignHeight);
    auto colour = [this](int segment) {
        // The selected mode wins over hover, so hovering the selected segment keeps its colour.
        if (segment == mMode) {
            return QColor(0x34, 0x7c, 0xfd);
        }
        return segment == mHovered ? QColor(0x84, 0xa8, 0xff) : QColor(0x65, 0x65, 0x65);
    };
    auto pen = [&](int segment) {
        painter.setPen(QPen(colour(segment), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(colour(segment));
    };
    // The dot and stem belong to L+R; at x 46.5 the line forks into the upper branch for L and the
    // lower branch for R, and each part takes its segment's colour.
    pen(0);
    painter.drawEllipse(QRectF(30.4, 18.4, 5.2, 5.2));
    painter.drawLine(QPointF(35.6, 21), QPointF(46.5, 21));
    pen(1);
    painter.drawLine(QPointF(46.5, 21), QPointF(53.5, 14));
    painter.drawLine(QPointF(53.5, 14), QPointF(65.5, 14));
    pen(2);
    painter.drawLine(QPointF(46.5, 21), QPointF(53.5, 28));
    painter.drawLine(QPointF(53.5, 28), QPointF(65.5, 28));

    QFont font = painter.font();
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    auto label = [&](int segment, const QRectF& box, const QString& text) {
        QColor c(0x65, 0x65, 0x65);
        if (segment == mMode) {
            c = Qt::white;
        } else if (segment == mHovered) {
            c = QColor(0xd5, 0xe1, 0xff);
        }
        painter.setPen(c);
        painter.drawText(box, Qt::AlignCenter, text);
    };
    // The labels sit beside their parts: L+R to the left of the dot, L and R at the right ends of
    // the branches.
    label(0, QRectF(0, 11, 22.4, 18), QStringLiteral("L+R"));
    label(1, QRectF(72, 1, 10, 18), QStringLiteral("L"));
    label(2, QRectF(72, 24, 10, 18), QStringLiteral("R"));
}
