/*
 * Paints the timer badge from its state and remaining seconds: a ring and an inner disc coloured
 * by state, a clockwise progress arc while running, and then the seconds, a tick or an error word
 * inside the disc. All sizes come from geometryOf, so the badge scales with the widget.
 */
#include "widgets/indicators/CircleS1M1.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

const QColor kArcColor(0x3c, 0xdc, 0x82);
const QColor kErrorColor(0xff, 0x57, 0x33);
// The ring colour of each state: idle and running share the first.
constexpr int kRingOfState[] = {0, 0, 1, 2};

QRect truncated(double x, double y, double width, double height)
{
    // Each value is cut toward zero, so 12.9 becomes 12.
    return QRect(int(x), int(y), int(width), int(height));
}

} // namespace

CircleS1M1::CircleS1M1(QWidget* parent) : QWidget(parent) {}

CircleS1M1& CircleS1M1::setState(int state)
{
    if (state != mState) {
        mState = state;
        update();
    }
    return *this;
}

CircleS1M1& CircleS1M1::setRemainingSeconds(float seconds)
{
    if (seconds != mRemainingSeconds) {
        mRemainingSeconds = seconds;
        update();
    }
    return *this;
}

CircleS1M1& CircleS1M1::setFont(const QFont& font)
{
    mFont = font;
    return *this;
}

CircleS1M1::Geometry CircleS1M1::geometryOf(const QSize& size)
{
    const double side = std::min(size.width(), size.height());
    const double left = (size.width() - side) / 2;
    const double top = (size.height() - side) / 2;
    Geometry geometry;
    geometry.outer = QRectF(left, top, side, side);
    const double disc = 0.9 * side;
    geometry.inner = QRectF(left + 0.05 * side, top + 0.05 * side, disc, disc);
    geometry.penWidth = 0.05 * disc;
    const double p = geometry.penWidth;
    // Worked example for 120 by 60: side 60, left 30, disc 54 at (33, 3), pen 2.7. The arc
    // rectangle is inset by half the pen so the stroke's outer edge meets the outer circle, and
    // unit is 1, so the seconds use 17 px.
    geometry.arc = QRectF(left + p / 2, top + p / 2, side - p, side - p);
    geometry.unit = size.height() / 60.0;
    return geometry;
}

std::optional<int> CircleS1M1::arcSpan(float remaining, float total)
{
    // Worked example: total 15 and remaining 5 give 10 / 15 * 360 * -16 = -3840, two thirds of a
    // turn clockwise. A total of 0 makes the quotient not finite, and no arc is drawn.
    const float span = (total - remaining) / total * 360 * -16;
    if (!std::isfinite(span)) {
        return std::nullopt;
    }
    return int(span);
}

void CircleS1M1::paintEvent(QPaintEvent*)
{
    // Returns before a painter is made, so an out-of-range state paints nothing and never indexes
    // the colour tables.
    if (mState < Idle || mState > Failed) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Geometry g = geometryOf(size());
    painter.setPen(Qt::NoPen);
    painter.setBrush(mRingColors[kRingOfState[mState]]);
    painter.drawEllipse(g.outer);
    painter.setBrush(mInnerColors[mState]);
    painter.drawEllipse(g.inner);

    if (mState == Running) {
        if (const std::optional<int> span = arcSpan(mRemainingSeconds, mTotalSeconds)) {
            painter.setPen(QPen(kArcColor, g.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            // The start angle 90 * 16 puts the arc's origin at 12 o'clock.
            painter.drawArc(g.arc, 90 * 16, *span);
        }
    }

    const double ix = g.inner.x();
    const double iy = g.inner.y();
    const double d = g.inner.width();
    painter.setPen(mTextColor);
    QFont font = mFont;
    font.setPixelSize(std::max(1, int(17 * g.unit)));
    painter.setFont(font);
    switch (mState) {
    case Idle:
    case Running:
        painter.drawText(truncated(ix, iy + d / 7, d, d / 3), Qt::AlignCenter,
                         QString::number(mRemainingSeconds, 'g', 6));
        font.setPixelSize(std::max(1, int(9 * g.unit)));
        painter.setFont(font);
        painter.drawText(truncated(ix, iy + d / 3, d, 2 * d / 3), Qt::AlignCenter, QStringLiteral("Second"));
        break;
    case Done: {
        // Scaled in device pixels, so the tick stays sharp on a dense screen.
        const qreal ratio = devicePixelRatioF();
        QPixmap tick =
            QPixmap(QStringLiteral(":/Icon/tick.png"))
                .scaled(int(0.6 * d * ratio), int(0.4 * d * ratio), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        tick.setDevicePixelRatio(ratio);
        const QSizeF size = tick.deviceIndependentSize();
        // For example, d = 54 at ratio 2 fits the tick within 64 by 43 device pixels, at most 32
        // by 21.5 logical. That logical size is centred in the inner disc at whole-pixel
        // coordinates.
        painter.drawPixmap(QPointF(int(ix + (d - size.width()) / 2), int(iy + (d - size.height()) / 2)), tick);
        break;
    }
    case Failed:
        font.setPixelSize(std::max(1, int(10 * g.unit)));
        painter.setFont(font);
        // The error colour replaces the text colour for this state only.
        painter.setPen(kErrorColor);
        painter.drawText(truncated(ix + d / 5, iy + d / 5, 0.6 * d, 0.6 * d), Qt::AlignCenter, QStringLiteral("Error"));
        break;
    }
}
