/*
 * Holds the dial's value and handles its mouse, wheel and painting. Every value change goes
 * through store. store clamps the value into the range, ignores changes of at most 1e-12, rebuilds
 * the text and repaints. setValue first snaps the value to the first step zone that holds it, then
 * calls the change handler only when store reports a change. A drag is measured from the position
 * and value saved at the press, so the value follows the pointer's total travel instead of adding
 * up small steps. refreshText tries minus infinity first, then the first matching text zone, then
 * a plain dB number.
 */
#include "hifi/sidebar/SidebarVolumeDial.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace {

// Two values this close count as equal, so a snap that lands back on the current value calls no
// handler.
constexpr double kSame = 1e-12;
constexpr double kPerPixelUp = 0.32;
constexpr double kPerPixelRight = 0.055;
// The wheel step used where no step zone holds the probed value.
constexpr double kWheelFallbackStep = 2.0;
// Qt counts angles counterclockwise from three o'clock; the arc starts at 230 degrees and runs
// clockwise over 280 degrees at the maximum.
constexpr double kArcStart = 230.0;
constexpr double kArcSweep = 280.0;
const QColor kGreen(0x43, 0xcf, 0x7c);
const QColor kFace(0x2a, 0x2a, 0x2a);

// Rounding of halves away from zero.
double roundAway(double v)
{
    // Example: 2.5 gives floor(3.0) = 3 and -2.5 gives -floor(3.0) = -3, where std::floor(v + 0.5)
    // alone would give -2.
    return v < 0.0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
}

} // namespace

SidebarVolumeDial::SidebarVolumeDial(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sidebar.volumedial"));
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The painting relies on this size: the face is inset 14 px, which leaves an 80 px circle.
    setFixedSize(108, 108);
}

void SidebarVolumeDial::setRange(double minimum, double maximum)
{
    if (maximum < minimum) {
        std::swap(minimum, maximum);
    }
    mMinimum = minimum;
    mMaximum = maximum;
    // The default and the press value are clamped as well, so every stored value stays inside the
    // new range.
    mDefaultValue = std::clamp(mDefaultValue, mMinimum, mMaximum);
    mValue = std::clamp(mValue, mMinimum, mMaximum);
    mPressValue = std::clamp(mPressValue, mMinimum, mMaximum);
    // The text is rebuilt even when the value did not move, because a new minimum can switch it to
    // or from minus infinity.
    refreshText();
    update();
}

void SidebarVolumeDial::setDefaultValue(double value)
{
    mDefaultValue = std::clamp(value, mMinimum, mMaximum);
}

void SidebarVolumeDial::setValue(double value)
{
    // Only the first zone holding the value snaps it; a value outside every zone is not snapped.
    // Example: zone -80..-40 with step 5 and value -52.4 gives (-52.4 + 80) / 5 = 5.52, which
    // rounds to 6, so the value becomes -50.
    for (const StepZone& zone : mStepZones) {
        if (zone.from <= value && value <= zone.to) {
            value = zone.from + zone.step * roundAway((value - zone.from) / zone.step);
            // Keeps a value near the upper end from rounding past it: in zone 0..7 with step 4, 7
            // / 4 = 1.75 rounds to 2, giving 8, which is clamped to 7.
            value = std::clamp(value, zone.from, zone.to);
            break;
        }
    }
    // store applies the range clamp after the snap, so a zone reaching beyond the range still ends
    // inside it.
    if (store(value) && mValueChanged) {
        mValueChanged(mValue);
    }
}

void SidebarVolumeDial::setValueQuietly(double value)
{
    store(value);
}

bool SidebarVolumeDial::store(double value)
{
    value = std::clamp(value, mMinimum, mMaximum);
    // An unchanged value returns false before the text is rebuilt or the widget repainted, and
    // this keeps setValue from calling the handler.
    if (std::abs(mValue - value) <= kSame) {
        return false;
    }
    mValue = value;
    refreshText();
    update();
    return true;
}

void SidebarVolumeDial::setStepZones(const QList<StepZone>& zones)
{
    // The list is replaced, not merged, and the current value is not snapped again to the new
    // zones.
    mStepZones.clear();
    for (const StepZone& zone : zones) {
        if (std::isfinite(zone.from) && std::isfinite(zone.to) && std::isfinite(zone.step) && zone.from <= zone.to &&
            zone.step > 0.0) {
            mStepZones.append(zone);
        }
    }
}

void SidebarVolumeDial::setTextZones(const QList<TextZone>& zones)
{
    mTextZones.clear();
    for (const TextZone& zone : zones) {
        if (std::isfinite(zone.from) && std::isfinite(zone.to) && zone.from <= zone.to && zone.format) {
            mTextZones.append(zone);
        }
    }
    // Text zones change what is shown now, so the text is rebuilt at once.
    refreshText();
    update();
}

void SidebarVolumeDial::setMinusInfinityAtMinimum(bool on)
{
    if (mMinusInfinity == on) {
        return;
    }
    mMinusInfinity = on;
    refreshText();
    update();
}

void SidebarVolumeDial::setValueChangedHandler(std::function<void(double)> handler)
{
    mValueChanged = std::move(handler);
}

void SidebarVolumeDial::refreshText()
{
    // This check comes first, so it wins over any text zone that covers the minimum.
    if (mMinusInfinity && mValue <= mMinimum) {
        mText = QStringLiteral("-∞dB");
        return;
    }
    for (const TextZone& zone : mTextZones) {
        if (zone.from <= mValue && mValue <= zone.to) {
            mText = zone.format(mValue);
            return;
        }
    }
    // The text is a whole number when the value is within 0.05 of an integer: -12.03 shows -12dB,
    // and -12.5 shows -12.5dB.
    const int decimals = std::abs(mValue - std::round(mValue)) < 0.05 ? 0 : 1;
    mText = QStringLiteral("%1dB").arg(mValue, 0, 'f', decimals);
}

double SidebarVolumeDial::stepAt(double value, double fallback) const
{
    for (const StepZone& zone : mStepZones) {
        if (zone.from <= value && value <= zone.to) {
            return zone.step;
        }
    }
    return fallback;
}

void SidebarVolumeDial::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    mPressX = event->position().x();
    mPressY = event->position().y();
    // The drag is computed from this snapshot, so a drag clamped at an end recovers as soon as the
    // pointer comes back.
    mPressValue = mValue;
    mDragging = true;
    event->accept();
}

void SidebarVolumeDial::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mDragging = false;
    }
}

void SidebarVolumeDial::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    setValue(mDefaultValue);
    event->accept();
}

void SidebarVolumeDial::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking also delivers moves with no button held; these are ignored unless a
    // left-button drag began on this widget.
    if (!mDragging || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const double dy = event->position().y() - mPressY;
    const double dx = event->position().x() - mPressX;
    // Screen y grows downwards, so moving up raises the value. Example: from -20, moving 10 px up
    // and 20 px right gives -20 + 3.2 + 1.1 = -15.7 before snapping.
    setValue(mPressValue - dy * kPerPixelUp + dx * kPerPixelRight);
    event->accept();
}

void SidebarVolumeDial::wheelEvent(QWheelEvent* event)
{
    // Only the sign of the delta counts, so each event is one step however large the delta is;
    // pixelDelta is used when angleDelta reports nothing.
    int delta = event->angleDelta().y();
    if (delta == 0) {
        delta = event->pixelDelta().y();
    }
    // The event is accepted even when it has no vertical delta, so it does not pass on to the
    // parent.
    event->accept();
    if (delta == 0) {
        return;
    }
    const double direction = delta > 0 ? 1.0 : -1.0;
    // A value on a zone border counts in the zone the wheel heads into.
    const double probe = mValue + std::max(std::abs(mValue), 1.0) * 2.220446049250313e-16 * direction;
    // Example: with zones -80..-40 (step 5) and -40..0 (step 1), the wheel at -40 steps up by 1
    // because the probe sits just above -40, and steps down by 5 because the probe sits just below
    // it.
    setValue(mValue + direction * stepAt(probe, kWheelFallbackStep));
}

void SidebarVolumeDial::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 14 px inset leaves room for the 5 px arc, which is drawn on a rectangle 4 px larger on
    // each side.
    const QRectF face(14.0, 14.0, width() - 28.0, height() - 28.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFace);
    painter.drawEllipse(face);

    const double span = mMaximum - mMinimum;
    // A range of one value gives t = 0: no arc, and the pointer rests at the start.
    const double t = span > 0.0 ? std::clamp((mValue - mMinimum) / span, 0.0, 1.0) : 0.0;
    painter.setBrush(Qt::NoBrush);
    if (t > 0.0) {
        painter.setPen(QPen(kGreen, 5.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        // Qt arc angles are in 1/16 degree, and the negative span draws clockwise from the start
        // angle.
        painter.drawArc(face.adjusted(-4.0, -4.0, 4.0, 4.0), int(kArcStart * 16.0), int(-kArcSweep * t * 16.0));
    }

    // The pointer uses the arc's end angle; y is negated because screen y points down.
    const double angle = (kArcStart - kArcSweep * t) * M_PI / 180.0;
    const QPointF centre = face.center();
    const QPointF reach(std::cos(angle) * face.width(), -std::sin(angle) * face.height());
    painter.setPen(QPen(kGreen, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    // The tick runs from 82% to 100% of 0.44 times the face size, just inside the face's edge at
    // 0.5.
    painter.drawLine(centre + 0.82 * 0.44 * reach, centre + 0.44 * reach);

    QFont font = painter.font();
    font.setPixelSize(18);
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    painter.setPen(kGreen);
    painter.drawText(face, Qt::AlignCenter, mText);
}
