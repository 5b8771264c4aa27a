/*
 * Draws and drives a 300-degree rotary dial whose value can also be a mixed range (low differs
 * from high), shown as "Mix" with an arc from low to high. Two switch flags pick one of three
 * colours by how many are on. Painting goes through a layered cache: drawStatic paints the track
 * and knob and is redrawn after markAllDirty, while drawMoving paints text, value arc and pointer
 * after markDynamicDirty. Value changes repaint at once; layout and style changes schedule a
 * repaint. Each setter returns the dial for chaining.
 */
#include "widgets/dials/DialS1M10.h"

#include "app/GlobalFont.h"
#include "widgets/dials/DialInput.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The track runs clockwise from Qt angle -120 (7 o'clock) through 12 o'clock to -420 (5 o'clock),
// leaving the bottom open.
constexpr double kSweep = 300;

// QPainter::drawArc takes sixteenths of a degree; -120 becomes -1920, fractions are truncated
// toward zero.
int sixteenths(double degrees)
{
    return int(degrees * 16);
}

} // namespace

DialS1M10::DialS1M10(QWidget* parent) : QWidget(parent), mCache(this, true) {}

DialS1M10& DialS1M10::setMixedValues(float low, float high, float value)
{
    mMixLow = std::clamp(low, mMinimum, mMaximum);
    mMixHigh = std::clamp(high, mMinimum, mMaximum);
    mValue = std::clamp(value, mMinimum, mMaximum);
    updateAngle();
    repaintNow();
    return *this;
}

DialS1M10& DialS1M10::setSwitchStates(bool a, bool b)
{
    mSwitchA = a;
    mSwitchB = b;
    repaintNow();
    return *this;
}

DialS1M10& DialS1M10::setStateColors(const QColor& bothOff, const QColor& oneOn, const QColor& bothOn)
{
    // Indexed by how many switches are on: 0, 1 or 2.
    mStateColors = {bothOff, oneOn, bothOn};
    // The track uses the first state colour and the knob its own colours, both in the static
    // layer, so the whole cache is redrawn.
    mCache.markAllDirty();
    deferRepaint();
    return *this;
}

DialS1M10& DialS1M10::setKnobBorderColor(const QColor& color)
{
    mKnobBorderColor = color;
    mCache.markAllDirty();
    deferRepaint();
    return *this;
}

DialS1M10& DialS1M10::setKnobColor(const QColor& color)
{
    mKnobColor = color;
    mCache.markAllDirty();
    deferRepaint();
    return *this;
}

DialS1M10& DialS1M10::setRange(float minimum, float maximum)
{
    // A reversed range would leave every clamp undefined.
    if (!(minimum <= maximum)) {
        return *this;
    }
    mMinimum = minimum;
    mMaximum = maximum;
    // A default outside the new range falls back to the minimum.
    if (mDefaultValue < minimum || mDefaultValue > maximum) {
        mDefaultValue = minimum;
    }
    mMixLow = std::clamp(mMixLow, minimum, maximum);
    mMixHigh = std::clamp(mMixHigh, minimum, maximum);
    mValue = std::clamp(mValue, minimum, maximum);
    updateAngle();
    deferRepaint();
    return *this;
}

DialS1M10& DialS1M10::setDefaultValue(float value)
{
    if (value >= mMinimum && value <= mMaximum) {
        mDefaultValue = value;
    }
    return *this;
}

DialS1M10& DialS1M10::setSteps(float drag, float wheel, float key)
{
    // The steps are stored unchecked; a zero step makes wheel and keys leave the value unchanged.
    mDragStep = drag;
    mWheelStep = wheel;
    mKeyStep = key;
    return *this;
}

DialS1M10& DialS1M10::setPixelsPerStep(int pixels)
{
    // Values outside 1 to 100 are ignored, which also keeps the drag division from being by zero.
    if (pixels >= 1 && pixels <= 100) {
        mPixelsPerStep = pixels;
    }
    return *this;
}

DialS1M10& DialS1M10::setDecimals(int decimals)
{
    // Negative counts become 0, rounding to whole numbers.
    mDecimals = std::max(0, decimals);
    updateAngle();
    deferRepaint();
    return *this;
}

DialS1M10& DialS1M10::setIntegerSteps(bool on)
{
    mIntegerSteps = on;
    updateAngle();
    deferRepaint();
    return *this;
}

DialS1M10& DialS1M10::setDragEnabled(bool on)
{
    mDragEnabled = on;
    return *this;
}

DialS1M10& DialS1M10::setMargins(int left, int right, int top, int bottom)
{
    mMarginLeft = left;
    mMarginRight = right;
    mMarginTop = top;
    mMarginBottom = bottom;
    mCache.markAllDirty();
    // A resize event with the current size reruns the layout, since the margins change the knob
    // square.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    return *this;
}

DialS1M10& DialS1M10::setTextVisible(bool on)
{
    mTextVisible = on;
    deferRepaint();
    return *this;
}

DialS1M10& DialS1M10::setInfinityAtMax(bool on)
{
    mInfinityAtMax = on;
    return *this;
}

DialS1M10& DialS1M10::setInfinityAtMin(bool on)
{
    mInfinityAtMin = on;
    return *this;
}

DialS1M10& DialS1M10::setFont(const QFont& font)
{
    mFont = font;
    fitTextFont();
    deferRepaint();
    return *this;
}

QString DialS1M10::text() const
{
    if (mMixLow != mMixHigh) {
        return QStringLiteral("Mix");
    }
    // Infinity is shown only when the value equals the bound exactly.
    if (mInfinityAtMin && mValue == mMinimum) {
        return QStringLiteral("-∞");
    }
    if (mInfinityAtMax && mValue == mMaximum) {
        return QStringLiteral("+∞");
    }
    // Six significant digits, independent of mDecimals: 0.1234567 shows as "0.123457".
    return QString::number(mValue, 'g', 6);
}

QColor DialS1M10::stateColor() const
{
    return mStateColors[int(mSwitchA) + int(mSwitchB)];
}

QPair<double, double> DialS1M10::arc() const
{
    if (mMixLow != mMixHigh) {
        const double low = angleOf(mMixLow);
        // Range 0 to 100, low 25 and high 50: angles 75 and 150 give start -195 and span -75,
        // clockwise from the low point.
        return {-(120 + low), -(angleOf(mMixHigh) - low)};
    }
    return {-120, -mAngle};
}

double DialS1M10::angleOf(float value) const
{
    // A zero-width range would divide by zero; it maps to the start of the track.
    if (mMaximum == mMinimum) {
        return 0;
    }
    // Range -60 to 0 with value -30: 30 / 60 * 300 = 150 degrees.
    return std::abs(double(value) - mMinimum) / (double(mMaximum) - mMinimum) * kSweep;
}

void DialS1M10::updateAngle()
{
    mAngle = angleOf(mValue);
}

void DialS1M10::repaintNow()
{
    // repaint() paints before returning, unlike deferRepaint, which leaves it to the cache's
    // schedule.
    mCache.markDynamicDirty();
    repaint();
}

void DialS1M10::deferRepaint()
{
    mCache.markDynamicDirty();
    mCache.scheduleRepaint();
}

float DialS1M10::rounded(float value) const
{
    if (mIntegerSteps) {
        // Integer mode truncates toward zero, so 2.9 gives 2 and -2.9 gives -2.
        return std::trunc(value);
    }
    const double scale = std::pow(10.0, mDecimals);
    // With 1 decimal, 2.46 becomes round(24.6) / 10 = 2.5.
    return float(std::round(double(value) * scale) / scale);
}

float DialS1M10::stepResult(float raw, float step) const
{
    if (mIntegerSteps) {
        float whole = std::trunc(raw);
        // Truncation toward zero can land back on the value's whole part: value -0.5 with step 1
        // gives raw 0.5, trunc 0 equals trunc(-0.5), so the result becomes 1.
        if (whole == std::trunc(mValue)) {
            whole = std::trunc(whole + step);
        }
        return whole;
    }
    // A step that rounds back onto the value gets the step once more.
    const float result = rounded(raw);
    // With 0 decimals, value 2 and step 0.4, raw 2.4 rounds back to 2, so 2.4 is returned
    // unrounded.
    return result == mValue ? result + step : result;
}

void DialS1M10::take(float value)
{
    // Setting low and high to the value ends any mixed state.
    mMixLow = mMixHigh = mValue = value;
    emit valueChanged(value);
    updateAngle();
    repaintNow();
}

void DialS1M10::mousePressEvent(QMouseEvent* event)
{
    const QPointF position = DialInput::rounded(event->position());
    // Only a press inside the knob square starts a drag, and only when dragging is enabled.
    if (mDragEnabled && mKnobRect.contains(position.toPoint())) {
        mPressed = true;
        // The value and position at the press anchor the whole drag, so rounding does not build up
        // across moves.
        mPressValue = mValue;
        mPressPos = position;
    }
}

void DialS1M10::mouseReleaseEvent(QMouseEvent*)
{
    mPressed = false;
}

void DialS1M10::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (mKnobRect.contains(DialInput::rounded(event->position()).toPoint()) && mValue != mDefaultValue) {
        take(std::clamp(mDefaultValue, mMinimum, mMaximum));
    }
}

void DialS1M10::mouseMoveEvent(QMouseEvent* event)
{
    if (!mPressed) {
        return;
    }
    // The value follows the pointer continuously; a result equal to the value
    // stays (pushing it a step on would make it alternate while the pointer
    // stands still).
    const float travel = float(mPressPos.y() - DialInput::rounded(event->position()).y());
    // Upward travel raises the value: 10 pixels a step, drag step 1, press value 5 and 25 pixels
    // up give raw 7.5, which rounds to 8 with 0 decimals.
    const float raw = travel / float(mPixelsPerStep) * mDragStep + mPressValue;
    const float result = std::clamp(rounded(raw), mMinimum, mMaximum);
    // Checking both mix bounds lets a drag end a mixed state even when the result equals the
    // value.
    if (result != mMixLow || result != mMixHigh) {
        take(result);
    }
}

void DialS1M10::wheelEvent(QWheelEvent* event)
{
    // The event is accepted even when ignored below, so it is not passed on to the parent.
    event->accept();
    const int delta = event->angleDelta().y();
    // Less than one full notch of 120 is ignored.
    if (delta > -120 && delta < 120) {
        return;
    }
    const float step = delta > 0 ? mWheelStep : -mWheelStep;
    // delta / 120 is integer division: 240 moves two steps, 200 only one; stepResult gets a single
    // step for its retry.
    const float result = std::clamp(stepResult(mValue + float(delta / 120) * mWheelStep, step), mMinimum, mMaximum);
    if (result != mValue) {
        take(result);
    }
}

void DialS1M10::keyPressEvent(QKeyEvent* event)
{
    // Every key is accepted, arrows or not.
    event->accept();
    if (const int direction = DialInput::arrowDirection(event->key())) {
        const float step = direction * mKeyStep;
        const float result = std::clamp(stepResult(mValue + step, step), mMinimum, mMaximum);
        if (result != mValue) {
            take(result);
        }
    }
}

void DialS1M10::resizeEvent(QResizeEvent*)
{
    mCache.markAllDirty();
    // The largest square inside the margins, never negative; it is then centred in the whole
    // widget.
    const int side = std::max(0, std::min(width() - mMarginLeft - mMarginRight, height() - mMarginTop - mMarginBottom));
    mKnobRect = QRect((width() - side) / 2, (height() - side) / 2, side, side);
    mTrackInset = 0.05 * side;
    mRingWidth = 0.06 * side;
    // All sizes scale with the side: at side 100 the knob is 72 across and the ring 6 wide.
    mKnobDiameter = 0.72 * side;
    mPointerInset = 0.17 * side;
    mPointerLength = 0.05 * side;
    mPointerWidth = 0.025 * side;
    mTextHeight = 0.22 * side;
    fitTextFont();
    mCache.scheduleRepaint();
}

void DialS1M10::fitTextFont()
{
    mTextFont = mFont;
    // The chosen font keeps its family but gets a pixel size fitting the text height.
    mTextFont.setPixelSize(GlobalFont::fitPixelSizeToHeight(std::as_const(mFont), int(mTextHeight)));
}

void DialS1M10::paintEvent(QPaintEvent*)
{
    // A zero side from tight margins or a tiny widget paints nothing.
    if (mKnobRect.isEmpty()) {
        return;
    }
    // The cache returns a frame of the knob's size at the device pixel ratio, built from the
    // static layer and the moving layer drawn over it.
    const QImage& frame = mCache.image(
        mKnobRect.size(), devicePixelRatioF(), [this](QPainter& p) { drawStatic(p); },
        [this](QPainter& p) { drawMoving(p); });
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    LayeredPaintCache::blit(painter, mKnobRect.topLeft(), frame);
}

void DialS1M10::drawStatic(QPainter& painter) const
{
    const double side = mKnobRect.width();
    const QPointF c(side / 2, side / 2);
    const int radius = int(side / 2 - mTrackInset);
    painter.setBrush(Qt::NoBrush);
    // The full 300-degree track in the colour for both switches off, behind the value arc.
    painter.setPen(QPen(mStateColors[0], int(mRingWidth)));
    painter.drawArc(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), sixteenths(-120),
                    sixteenths(-kSweep));
    const int diameter = int(mKnobDiameter);
    // Border width is side / 40 but at least 1 pixel.
    painter.setPen(QPen(mKnobBorderColor, std::max(1, int(side / 40))));
    painter.setBrush(mKnobColor);
    painter.drawEllipse(c, diameter / 2.0, diameter / 2.0);
}

void DialS1M10::drawMoving(QPainter& painter) const
{
    const double side = mKnobRect.width();
    const QPointF c(side / 2, side / 2);
    const QColor colour = stateColor();
    if (mTextVisible) {
        painter.setFont(mTextFont);
        painter.setPen(QPen(colour, 1));
        painter.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, text());
    }
    const int radius = int(side / 2 - mTrackInset);
    const auto [start, span] = arc();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, int(mRingWidth)));
    // Same rectangle and width as the track, so the value arc covers part of it.
    painter.drawArc(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), sixteenths(start),
                    sixteenths(span));

    painter.translate(c);
    // The pointer is drawn straight down (6 o'clock); rotate is clockwise, so +30 puts angle 0 at
    // 7 o'clock, the track's start, and 300 at 5 o'clock, its end.
    painter.rotate(mAngle + 30);
    painter.setPen(QPen(colour, mPointerWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const double outer = side / 2 - mPointerInset;
    // A short radial stroke from mPointerInset inside the edge toward the centre.
    painter.drawLine(QPointF(0, outer), QPointF(0, outer - mPointerLength));
}
