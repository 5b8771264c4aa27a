/*
 * Holds a dial's value, range and optional zones, turns mouse drags, double clicks and wheel
 * notches into value changes, and paints from a two-layer cache. Every user change goes through
 * takeValue into setValueFromOwner, which updates the angle, repaints and announces in the order
 * the constructor chose. Setters that change the look mark one or both cache layers dirty and let
 * the cache's timer gather the repaint, while a value change marks the moving layer and repaints
 * at once. paintArea asks the cache for the frame, passes the composite to composed() when the
 * moving layer was redrawn, and copies only the requested rectangles.
 */
#include "widgets/dials/LayeredDial.h"

#include "widgets/dials/DialInput.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Dial positions span 0 to 300, and updateAngle scales the value into this span.
constexpr double kSweep = 300;

// The outline's resting look is the hovered colour at alpha 128.
QColor halfStrength(QColor color)
{
    color.setAlpha(128);
    return color;
}

} // namespace

LayeredDial::LayeredDial(double minimum, double maximum, double value, Announce announce, QWidget* parent)
    : OpaqueFillWidget(parent), mMinimum(minimum), mMaximum(maximum), mValue(value), mCache(this), mAnnounce(announce)
{
    // Mouse tracking delivers moves with no button down, which the hover outline needs.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The cache's timer repaints the dial itself; the dial's gathered
    // repaint goes where its other repaints go.
    QTimer* timer = mCache.repaintTimer();
    disconnect(timer, &QTimer::timeout, this, nullptr);
    connect(timer, &QTimer::timeout, this, [this] { redraw(rect()); });
    // Sets mAngle from the initial value before the first paint.
    updateAngle();
}

QPair<double, double> LayeredDial::segment(int k)
{
    // Ten segments of 22 positions with 8-position gaps: k = 0 covers 4..26 and k = 9 covers
    // 274..296, leaving 4 positions at each end.
    return {4 + 30.0 * k, 26 + 30.0 * k};
}

void LayeredDial::deferRepaint(bool staticToo)
{
    if (staticToo) {
        mCache.markStaticDirty();
    }
    mCache.markDynamicDirty();
    mCache.scheduleRepaint();
}

void LayeredDial::repaintNow()
{
    mCache.markDynamicDirty();
    if (hasRepaintTarget()) {
        redraw(rect());
    } else {
        repaint();
    }
}

void LayeredDial::setBackgroundColor(const QColor& color)
{
    // An unchanged colour returns early and redraws nothing.
    if (color == mBackground) {
        return;
    }
    mBackground = color;
    setFillColor(color);
    redraw(rect());
}

void LayeredDial::setMarginValues(int left, int right, int top, int bottom)
{
    mMarginLeft = left;
    mMarginRight = right;
    mMarginTop = top;
    mMarginBottom = bottom;
    // A resize to the same size makes resizeEvent lay out again with the new margins and mark
    // every layer dirty.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
}

void LayeredDial::setOutlineColor(const QColor& color)
{
    mOutlineHovered = color;
    // Mouse moves switch the outline between the hovered colour and this half-alpha one.
    mOutlineCurrent = halfStrength(color);
    deferRepaint(true);
}

bool LayeredDial::setRangeValues(double minimum, double maximum)
{
    // A reversed range would leave every clamp undefined.
    if (!(minimum <= maximum)) {
        return false;
    }
    mMinimum = minimum;
    mMaximum = maximum;
    updateAngle();
    deferRepaint(false);
    return true;
}

bool LayeredDial::setZoneValues(int maximum, int threshold1, int threshold2, int minimum)
{
    if (!ZonedRange::isValid(maximum, threshold1, threshold2, minimum)) {
        return false;
    }
    mZones = ZonedRange{double(maximum), double(threshold1), double(threshold2), double(minimum)};
    mMinimum = minimum;
    mMaximum = maximum;
    // Zones replace the range, so a default outside it falls back to the new minimum and a double
    // click stays in range.
    if (mDefaultValue < mMinimum || mDefaultValue > mMaximum) {
        mDefaultValue = mMinimum;
    }
    mZoned = true;
    updateAngle();
    deferRepaint(false);
    return true;
}

void LayeredDial::setValueFromOwner(double value, bool emitSignal)
{
    // Out-of-range or unchanged values do nothing, so no signal is sent for them.
    if (value < mMinimum || value > mMaximum || value == mValue) {
        return;
    }
    mValue = value;
    // The constructor's Announce choice decides whether listeners see the new value before or
    // after the repaint.
    if (emitSignal && mAnnounce == Announce::BeforeRepaint) {
        announce(value);
    }
    updateAngle();
    repaintNow();
    if (emitSignal && mAnnounce == Announce::AfterRepaint) {
        announce(value);
    }
}

void LayeredDial::takeValue(double value)
{
    if (value >= mMinimum && value <= mMaximum && value != mValue) {
        setValueFromOwner(value, true);
    }
}

double LayeredDial::clamped(double value) const
{
    return std::clamp(value, mMinimum, mMaximum);
}

void LayeredDial::drawArc(QPainter& painter, const QPointF& centre, double radius, double from, double to)
{
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Qt measures angles in sixteenths of a degree counter-clockwise from 3 o'clock, and a
    // negative span runs clockwise; position p lies at -120 - p, so position 0 sits 30 degrees
    // past straight down.
    painter.drawArc(box, int((-120 - from) * 16), int(-(to - from) * 16));
}

void LayeredDial::updateAngle()
{
    // With range 0..100, a value of 25 gives 75; an empty range gives 0 instead of dividing by
    // zero.
    mAngle = mMaximum == mMinimum ? 0 : std::abs(mValue - mMinimum) / (mMaximum - mMinimum) * kSweep;
}

void LayeredDial::setOutline(const QColor& color)
{
    // Only a change of the outline redraws the scale layer.
    if (color != mOutlineCurrent) {
        mOutlineCurrent = color;
        mCache.markStaticDirty();
        redraw(rect());
    }
}

void LayeredDial::mousePressEvent(QMouseEvent* event)
{
    // A drag starts only on the knob, and the start value and rounded position anchor every later
    // move.
    if (mDragEnabled && knobArea().contains(event->position())) {
        mDragging = true;
        mDragStartValue = float(mValue);
        mDragStartPos = DialInput::rounded(event->position());
    }
}

void LayeredDial::mouseReleaseEvent(QMouseEvent*)
{
    mDragging = false;
}

void LayeredDial::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (knobArea().contains(event->position())) {
        takeValue(mDefaultValue);
    }
}

void LayeredDial::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF position = DialInput::rounded(event->position());
    const QRectF knob = knobArea();
    const QPointF offset = position - knob.center();
    const double rx = knob.width() / 2;
    const double ry = knob.height() / 2;
    // Point-in-ellipse test against the knob's inscribed ellipse; a zero-sized knob counts as
    // outside.
    const bool inside =
        rx > 0 && ry > 0 && (offset.x() * offset.x()) / (rx * rx) + (offset.y() * offset.y()) / (ry * ry) <= 1;
    setOutline(inside ? mOutlineHovered : halfStrength(mOutlineHovered));
    if (!mDragging) {
        return;
    }
    // Pixels moved up since the press, truncated to whole steps: from y 100 to 88 with 5 pixels
    // per step gives 2, and moving down gives negative steps.
    const int steps = int((mDragStartPos.y() - position.y()) / mPixelsPerStep);
    if (mZoned) {
        // Zoned dials move by half units and take only candidates that the zones accept as on
        // their grid.
        const float candidate = float(clamped(mDragStartValue + steps * 0.5f));
        if (mZones.onGrid(candidate)) {
            takeValue(candidate);
        }
    } else {
        takeValue(clamped(mDragStartValue + float(steps) * float(mStep)));
    }
}

void LayeredDial::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    event->accept();
    // Turning the other way drops a partial notch left over from the previous direction.
    if ((delta > 0) != (mWheelAccumulator > 0) && mWheelAccumulator != 0) {
        mWheelAccumulator = 0;
    }
    mWheelAccumulator += delta;
    // Fine-grained wheels send less than 120 per event, so deltas gather until a full notch of 120
    // is reached.
    if (mWheelAccumulator > -120 && mWheelAccumulator < 120) {
        return;
    }
    // Division and remainder both truncate toward zero: 130 gives 1 notch and keeps 10, while -130
    // gives -1 and keeps -10.
    const int notches = mWheelAccumulator / 120;
    mWheelAccumulator %= 120;
    double value = mValue;
    if (mZoned) {
        // Each notch asks the zones for the step at the value reached so far.
        for (int i = 0; i < std::abs(notches); ++i) {
            value += notches > 0 ? mZones.stepUp(value) : -mZones.stepDown(value);
        }
    } else {
        value += notches * mStep;
    }
    takeValue(clamped(value));
}

void LayeredDial::leaveEvent(QEvent*)
{
    setOutline(halfStrength(mOutlineHovered));
}

void LayeredDial::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        // A font change alters the geometry and the scale, so both are rebuilt.
        layOut();
        deferRepaint(true);
    }
    QWidget::changeEvent(event);
}

void LayeredDial::composed(QImage&) {}

QImage* LayeredDial::currentPicture()
{
    const QRect area = frameArea();
    // Null when the frame area is empty or the cache is not current for this size and pixel ratio.
    return !area.isEmpty() && mCache.current(area.size(), devicePixelRatioF()) ? &mCache.composite() : nullptr;
}

void LayeredDial::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    paintArea(painter, event->region());
}

void LayeredDial::paintArea(QPainter& painter, const QRegion& region)
{
    // With the opaque attribute the widget must cover every asked pixel itself, including those
    // around the frame.
    if (testAttribute(Qt::WA_OpaquePaintEvent)) {
        for (const QRect& rect : region) {
            painter.fillRect(rect, mBackground);
        }
    }
    const QRect area = frameArea();
    if (area.isEmpty()) {
        return;
    }
    // Comparing the draw count before and after image() shows whether the moving layer was
    // redrawn; only then does composed() get the new composite.
    const int draws = mCache.dynamicDraws();
    const QImage& frame = mCache.image(
        area.size(), devicePixelRatioF(), [this](QPainter& p) { drawStatic(p); },
        [this](QPainter& p) { drawDynamic(p); });
    if (mCache.dynamicDraws() != draws) {
        composed(mCache.composite());
    }
    // Only what is asked for: a level change repaints a few ticks.
    const QRegion asked = region & area;
    for (const QRect& rect : asked) {
        LayeredPaintCache::blit(painter, area.topLeft(), frame, rect.translated(-area.topLeft()));
    }
}

void LayeredDial::resizeEvent(QResizeEvent*)
{
    // Geometry changes invalidate both layers, and the repaint waits for the cache's timer, so a
    // burst of resizes draws once.
    layOut();
    mCache.markAllDirty();
    mCache.scheduleRepaint();
}
