/*
 * Draws and edits an HSV colour. resizeEvent lays out a square wheel and a value bar inside a
 * centred content rectangle. A press picks a drag mode by testing whether it hits the bar or the
 * wheel, and later moves and the release go through colorUnderCursor, which updates the stored hue
 * (0..360), saturation and value (0..255). Those floats are the source of truth, and mColor is
 * rebuilt from them. Painting goes through a LayeredPaintCache, which is given a wheel-layer
 * drawer and a marker-layer drawer.
 */
#include "widgets/windows/WidgetHsvPalette.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Room of the bar's hit area and of the content's right edge.
constexpr int kBarMargin = 3;
// One wheel notch in Qt angle-delta units, as most mice report it.
constexpr int kNotch = 120;

// The colour in 8-bit RGB, as names, sliders and fields read it.
QColor rgb8(const QColor& color)
{
    // Drops float precision by going through the packed 8-bit ARGB value.
    return QColor::fromRgba(color.rgba());
}

} // namespace

WidgetHsvPalette::WidgetHsvPalette(QWidget* parent) : QWidget(parent), mCache(this) {}

WidgetHsvPalette& WidgetHsvPalette::setColor(const QColor& color)
{
    if (!color.isValid()) {
        return *this;
    }
    float h = 0;
    float s = 0;
    float v = 0;
    color.getHsvF(&h, &s, &v);
    // Black carries no hue or saturation, grey no hue: keep what was there.
    if (v > 0) {
        // getHsvF gives hue -1 for greys, so a grey keeps the stored hue.
        if (h >= 0) {
            mHue = 360 * h;
        }
        mSaturation = 255 * s;
    }
    mValue = 255 * v;
    // Built from the stored components, so black still carries the old hue and saturation; alpha
    // is always forced to opaque.
    mColor = QColor::fromHsvF(mHue / 360, mSaturation / 255, mValue / 255, 1.0);
    // Uses the incoming colour, so a grey or black puts the marker at the wheel centre.
    mMarkerPoint = pointOfColor(color);
    mCache.markAllDirty();
    mCache.scheduleRepaint();
    emit colorChanged(rgb8(color));
    return *this;
}

QColor WidgetHsvPalette::color() const
{
    return rgb8(mColor);
}

WidgetHsvPalette& WidgetHsvPalette::setValue(int value)
{
    if (value < 0 || value > 255) {
        return *this;
    }
    mValue = value;
    applyHsv();
    return *this;
}

void WidgetHsvPalette::applyHsv()
{
    mColor = QColor::fromHsvF(mHue / 360, mSaturation / 255, mValue / 255, 1.0);
    mCache.markDynamicDirty();
    mCache.scheduleRepaint();
    emit colorChanged(rgb8(mColor));
}

QPointF WidgetHsvPalette::wheelCentre() const
{
    return mWheelRect.topLeft() + QPointF(mWheelRect.width() / 2, mWheelRect.height() / 2);
}

double WidgetHsvPalette::wheelRadius() const
{
    return std::min(mWheelRect.width(), mWheelRect.height()) / 2;
}

bool WidgetHsvPalette::drawable() const
{
    return wheelRadius() > 0 && mBarRect.height() > 0;
}

QRectF WidgetHsvPalette::barHitRect() const
{
    return mBarRect.adjusted(-kBarMargin, -kBarMargin, kBarMargin, kBarMargin);
}

QPointF WidgetHsvPalette::pointOfColor(const QColor& color) const
{
    const QPointF centre = wheelCentre();
    float h = 0;
    float s = 0;
    float v = 0;
    color.getHsvF(&h, &s, &v);
    if (h < 0 || s <= 0 || wheelRadius() <= 0) {
        return centre;
    }
    const double r = s * wheelRadius();
    // Screen y grows downward, so the sine is subtracted: hue 0.25 places the point straight above
    // the centre, s times the radius away.
    return QPointF(centre.x() + r * std::cos(2 * kPi * h), centre.y() - r * std::sin(2 * kPi * h));
}

void WidgetHsvPalette::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    // With width 300 and height 200: the bar is 18 wide, the gap is 14, side = min(200, 262) =
    // 200, content is 238 wide at x 31, the wheel rectangle is 7,7,186,186 and the bar sits at x
    // 217.
    const int barWidth = qBound(12, qRound(0.11 * h), 18);
    const int gap = qBound(10, qRound(0.08 * h), 14);
    const int side = std::max(0, std::min(h, w - barWidth - gap - 6));
    const int contentWidth = side + gap + barWidth + 6;
    mContentRect = QRect((w - contentWidth) / 2, (h - side) / 2, contentWidth, side);
    // The wheel and bar are inset by the marker's radius plus its pen, so a marker on the rim
    // stays inside the content.
    const double m = mMarkerRadius + mMarkerPenWidth;
    mWheelRect = QRectF(m, m, side - 2 * m, side - 2 * m);
    mBarRect = QRectF(side + gap + kBarMargin, m, barWidth, side - 2 * m);
    // Re-places the marker for the new geometry. It also emits colorChanged on every resize.
    setColor(mColor);
    mCache.markStaticDirty();
}

QColor WidgetHsvPalette::colorUnderCursor(const QPointF& globalPosition)
{
    // Mapped from global coordinates, so a grabbed drag keeps working after the cursor leaves the
    // widget.
    const QPointF p = QPointF(mapFromGlobal(globalPosition.toPoint())) - QPointF(mContentRect.topLeft());
    if (mDragMode == DragWheel) {
        const QPointF centre = wheelCentre();
        const double dx = p.x() - centre.x();
        const double dy = p.y() - centre.y();
        const double radius = wheelRadius();
        // Dragging outside the rim is clamped to full saturation at that hue.
        const double r = std::min(radius, std::hypot(dx, dy));
        // Example: a point straight below the centre gives atan2 of -90 degrees, +360 gives 270.
        // The 359 clamp keeps the hue below 360.
        mHue = float(qBound(0.0, std::fmod(std::atan2(-dy, dx) * 180 / kPi + 360, 360.0), 359.0));
        mSaturation = float(qBound(0.0, 255 * r / radius, 255.0));
        // The bar's gradient depends on hue and saturation, so the wheel layer must be redrawn.
        mCache.markStaticDirty();
    } else if (mDragMode == DragBar) {
        // f is 1 at the bar's top and 0 at its bottom. Halfway down gives value 127.5, and
        // anything below the bottom gives 0.
        const double f = std::min(1.0, 1 - (p.y() - mBarRect.y()) / mBarRect.height());
        mValue = f > 0 ? float(255 * f) : 0.0f;
    } else {
        return QColor();
    }
    return QColor::fromHsvF(mHue / 360, mSaturation / 255, mValue / 255, 1.0);
}

void WidgetHsvPalette::applyPick(const QPointF& globalPosition, bool atOnce)
{
    const QColor picked = colorUnderCursor(globalPosition);
    if (!picked.isValid()) {
        return;
    }
    mColor = picked;
    // Bar drags change only the value, so the wheel marker stays where it is.
    if (mDragMode == DragWheel) {
        mMarkerPoint = pointOfColor(picked);
    }
    mCache.markDynamicDirty();
    // Moves repaint at once for direct feedback. The release only schedules a repaint.
    if (atOnce) {
        update();
    } else {
        mCache.scheduleRepaint();
    }
    emit colorChanged(rgb8(picked));
}

void WidgetHsvPalette::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !drawable()) {
        return;
    }
    const QPointF p = event->position() - QPointF(mContentRect.topLeft());
    const QPointF d = p - wheelCentre();
    // The bar is tested first, on a hit area kBarMargin wider than the bar on each side.
    if (barHitRect().contains(p)) {
        mDragMode = DragBar;
    } else if (std::hypot(d.x(), d.y()) <= wheelRadius()) {
        mDragMode = DragWheel;
    } else {
        return;
    }
    mPressed = true;
    mGrabbed = true;
    // Grabbing the mouse keeps moves and the release coming in after the cursor leaves the widget.
    grabMouse();
    setMouseTracking(true);
}

void WidgetHsvPalette::mouseMoveEvent(QMouseEvent* event)
{
    if (mPressed) {
        applyPick(event->globalPosition(), true);
    }
}

void WidgetHsvPalette::mouseReleaseEvent(QMouseEvent* event)
{
    if (mPressed) {
        mPressed = false;
        if (mGrabbed) {
            mGrabbed = false;
            releaseMouse();
            setMouseTracking(false);
        }
        // The press itself picks nothing, so a plain click takes effect here on release.
        applyPick(event->globalPosition(), false);
    }
    mDragMode = DragNone;
}

void WidgetHsvPalette::wheelEvent(QWheelEvent* event)
{
    const QPointF p = event->position() - QPointF(mContentRect.topLeft());
    // Ignored events pass on to the parent, so scrolling off the bar does not change the colour.
    if (!drawable() || !barHitRect().contains(p)) {
        event->ignore();
        return;
    }
    const int angle = event->angleDelta().y();
    int step = 0;
    // Example: 240 gives two steps. A touchpad's small angle gives one step in the direction of
    // its pixel delta, and a small angle with no pixel delta is ignored.
    if (std::abs(angle) >= kNotch) {
        step = angle / kNotch;
    } else if (event->pixelDelta().isNull()) {
        event->ignore();
        return;
    } else {
        step = event->pixelDelta().y() > 0 ? 1 : -1;
    }
    // The value is rounded before stepping, so a fractional value from a drag lands on a whole
    // number.
    mValue = float(qBound(0, qRound(mValue) + step, 255));
    applyHsv();
    event->accept();
}

void WidgetHsvPalette::paintEvent(QPaintEvent* event)
{
    if (drawable()) {
        const QPixmap& picture = mCache.frame(
            mContentRect.size(), devicePixelRatioF(), [this](QPainter& painter) { drawWheelLayer(painter); },
            [this](QPainter& painter) { drawMarkerLayer(painter); });
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.drawPixmap(mContentRect.topLeft(), picture);
    }
    QWidget::paintEvent(event);
}

void WidgetHsvPalette::drawWheelLayer(QPainter& painter) const
{
    const QPointF centre = wheelCentre();
    const double radius = wheelRadius();
    painter.setPen(Qt::transparent);

    // Hue runs counter-clockwise from 3 o'clock, as the conical gradient does.
    QConicalGradient hues(centre, 0);
    // Seven stops: the last wraps back to hue 0, so the ring closes on red.
    for (int i = 0; i <= 6; ++i) {
        hues.setColorAt(i / 6.0, QColor::fromHsvF((i % 6) / 6.0f, 1, 1));
    }
    painter.setBrush(hues);
    painter.drawEllipse(centre, radius, radius);
    // Fading from white at the centre lowers the saturation toward the middle, which matches
    // pointOfColor's distance of s times the radius.
    QRadialGradient whiteCentre(centre, radius);
    whiteCentre.setColorAt(0, Qt::white);
    whiteCentre.setColorAt(1, Qt::transparent);
    painter.setBrush(whiteCentre);
    painter.drawEllipse(centre, radius, radius);

    QLinearGradient values(mBarRect.topLeft(), mBarRect.bottomLeft());
    // The bar runs from full value at the current hue and saturation down to black, the same
    // direction colorUnderCursor reads.
    values.setColorAt(0, QColor::fromHsvF(mHue / 360, mSaturation / 255, 1, 1));
    values.setColorAt(1, Qt::black);
    painter.setPen(QPen(QColor(70, 70, 70), 1));
    painter.setBrush(values);
    painter.drawRoundedRect(mBarRect, 3, 3);
}

void WidgetHsvPalette::drawMarkerLayer(QPainter& painter) const
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, mMarkerPenWidth));
    // A corner radius equal to the marker radius turns the square into a circle, with its corner
    // rounded to whole pixels.
    const int diameter = int(2 * mMarkerRadius);
    painter.drawRoundedRect(
        QRectF(int(mMarkerPoint.x() - mMarkerRadius), int(mMarkerPoint.y() - mMarkerRadius), diameter, diameter),
        mMarkerRadius, mMarkerRadius);

    // Value 255 puts the handle at the bar's top and 0 at its bottom.
    const double y = mBarRect.y() + mBarRect.height() * (1 - mValue / 255);
    painter.setPen(QPen(Qt::white, 2));
    // A white inner outline and a black outer one keep the handle visible on both light and dark
    // parts of the bar.
    painter.drawRoundedRect(QRectF(mBarRect.x() - 2, y - 2, mBarRect.width() + 4, 4), 2, 2);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRoundedRect(QRectF(mBarRect.x() - 3, y - 3, mBarRect.width() + 6, 6), 3, 3);
}
