/*
 * Keeps a knob's value, range and default, and turns input into new values by one of three
 * stepping rules. List stepping is in force only in step mode 1 with a non-empty list. Entering
 * that mode saves the continuous range and replaces it with the list's extent, and leaving it
 * restores the saved range. Drag, wheel and key input end in take or takeIndex, which report
 * whether the value actually changed.
 */
#include "widgets/dials/KnobModel.h"

#include <algorithm>
#include <cmath>

KnobModel::KnobModel(Stepping stepping, float value, float minimum, float maximum)
    : mStepping(stepping), mValue(value), mDefaultValue(value), mMinimum(minimum), mMaximum(maximum),
      mContinuousMinimum(minimum), mContinuousMaximum(maximum)
{
    // The zones start at the given ends with thresholds of -10 and -20 until setZonedRange
    // replaces them.
    mZones = ZonedRange{maximum, -10, -20, minimum};
}

bool KnobModel::listActive() const
{
    return mStepping == Stepping::List && mStepMode == 1 && !mList.isEmpty();
}

bool KnobModel::setValue(float value)
{
    if (listActive()) {
        mListIndex = nearestIndex(mList, value);
        // Any value snaps to the nearest list element, and this always reports a change, even when
        // the value stays the same.
        mValue = mList[mListIndex];
        return true;
    }
    // An out-of-range value is rejected, not clamped.
    if (value < mMinimum || value > mMaximum) {
        return false;
    }
    mValue = value;
    return true;
}

void KnobModel::setDefaultValue(float value)
{
    if (listActive()) {
        mDefaultValue = mList[nearestIndex(mList, value)];
    } else if (value >= mMinimum && value <= mMaximum) {
        mDefaultValue = value;
    }
}

bool KnobModel::setRange(float minimum, float maximum)
{
    // Written as a negation so that NaN bounds are rejected too.
    if (!(minimum <= maximum)) {
        return false;
    }
    if (mStepping == Stepping::List) {
        // The list knob keeps the range aside while it steps through its list
        // and clamps its value when the range takes effect.
        mContinuousMinimum = minimum;
        mContinuousMaximum = maximum;
        if (mStepMode == 1) {
            return false;
        }
    }
    mMinimum = minimum;
    mMaximum = maximum;
    if (mDefaultValue < minimum || mDefaultValue > maximum) {
        mDefaultValue = minimum;
    }
    // Only the list knob clamps its value here; with the other steppings the value stays where it
    // was.
    if (mStepping == Stepping::List) {
        mValue = clamped(mValue);
    }
    return true;
}

bool KnobModel::setZonedRange(int maximum, int threshold1, int threshold2, int minimum)
{
    if (!ZonedRange::isValid(maximum, threshold1, threshold2, minimum)) {
        return false;
    }
    mZones = ZonedRange{double(maximum), double(threshold1), double(threshold2), double(minimum)};
    mMinimum = float(minimum);
    mMaximum = float(maximum);
    if (mDefaultValue < mMinimum || mDefaultValue > mMaximum) {
        mDefaultValue = mMinimum;
    }
    return true;
}

void KnobModel::setDragStep(float step)
{
    // Example: in a range of 0..50 a step of 50 is accepted and a step of 51 is ignored.
    if (step > 0 && step <= mMaximum - mMinimum) {
        mDragStep = step;
    }
}

void KnobModel::setWheelStep(float step)
{
    if (step > 0 && step <= mMaximum - mMinimum) {
        mWheelStep = step;
    }
}

bool KnobModel::setDecimals(int decimals)
{
    if (decimals < 0 || decimals > 3) {
        return false;
    }
    mDecimals = decimals;
    return true;
}

void KnobModel::setPixelsPerStep(int pixels)
{
    if (pixels >= 1 && pixels <= 100) {
        mPixelsPerStep = pixels;
    }
}

void KnobModel::setEndTexts(const QString& atMinimum, const QString& atMaximum)
{
    mMinimumText = atMinimum;
    mMaximumText = atMaximum;
}

bool KnobModel::setStepMode(int mode)
{
    if (mode == mStepMode) {
        return false;
    }
    if (mode == 1) {
        // The range in force is saved before the list's extent replaces it, so the else branch can
        // restore it.
        mContinuousMinimum = mMinimum;
        mContinuousMaximum = mMaximum;
        mStepMode = mode;
        if (!mList.isEmpty()) {
            applyListExtent();
            mListIndex = nearestIndex(mList, mValue);
            mValue = mList[mListIndex];
        }
    } else {
        mStepMode = mode;
        // Any mode other than 1 restores the saved range and brings the value back inside it.
        mMinimum = mContinuousMinimum;
        mMaximum = mContinuousMaximum;
        mValue = clamped(mValue);
    }
    return true;
}

void KnobModel::setValueList(const QList<float>& values)
{
    if (values.isEmpty()) {
        return;
    }
    mList = values;
    mListIndex = nearestIndex(mList, mValue);
    if (mStepMode == 1) {
        applyListExtent();
        mValue = mList[mListIndex];
    }
    const auto [smallest, largest] = std::minmax_element(mList.cbegin(), mList.cend());
    // The default only has to lie within the list's span and need not be a list element.
    if (mDefaultValue < *smallest || mDefaultValue > *largest) {
        mDefaultValue = mList.first();
    }
}

void KnobModel::setListStep(int step)
{
    if (step > 0) {
        mListStep = step;
    }
}

double KnobModel::angle(double sweep) const
{
    if (listActive() && mList.size() >= 2) {
        // In list mode the angle follows the index, not the value, so elements are spaced evenly.
        // Example: 5 elements, index 2 gives 2 × 270 / 4 = 135.
        return double(mListIndex) * sweep / double(mList.size() - 1);
    }
    if (mMaximum == mMinimum) {
        return 0;
    }
    return (double(mValue) - mMinimum) * sweep / (double(mMaximum) - mMinimum);
}

QString KnobModel::text() const
{
    QString text;
    if (mStepping == Stepping::Zoned) {
        // Zoned example with threshold1 = -10: -5.5 reads "-5.5", 3 reads "+3.0" and -15 reads
        // "-15".
        const bool fine = mValue > mZones.threshold1;
        text = QString(fine && mValue > 0 ? QStringLiteral("+%1") : QStringLiteral("%1"))
                   .arg(mValue, 0, 'f', fine ? 1 : 0);
    } else {
        text = QString(mPlusSign && mValue > 0 ? QStringLiteral("+%1") : QStringLiteral("%1"))
                   .arg(mValue, 0, 'f', mDecimals, QLatin1Char(' '));
    }
    // The ends are decided on the written text, so a value that rounds to an
    // end already reads as that end.
    const float written = text.toFloat();
    if (mInfinityAtMin && written == mMinimum) {
        return mMinimumText;
    }
    if (mInfinityAtMax && written == mMaximum) {
        return mMaximumText;
    }
    return text;
}

void KnobModel::press()
{
    mPressValue = mValue;
    mPressIndex = mListIndex;
}

bool KnobModel::dragTo(int pressY, int y)
{
    // Integer division truncates toward zero. With 5 pixels per step, 12 pixels up gives 2 steps
    // and 7 pixels down gives -1.
    const int steps = (pressY - y) / mPixelsPerStep;
    if (listActive()) {
        return takeIndex(mPressIndex + steps * mListStep);
    }
    if (mStepping == Stepping::Zoned) {
        const float candidate = clamped(float(double(mPressValue) + steps * 0.5));
        // Off-grid candidates wait until the travel reaches the zone's next value.
        return candidate != mValue && mZones.onGrid(candidate) && take(candidate);
    }
    return take(clamped(mPressValue + float(steps) * mDragStep));
}

bool KnobModel::wheel(int angleDelta)
{
    // Deltas smaller than 120 give zero notches and leave the value unchanged.
    const int notches = angleDelta / 120;
    if (listActive()) {
        return takeIndex(mListIndex + notches * mListStep);
    }
    if (mStepping == Stepping::Zoned) {
        float value = mValue;
        // Each notch recomputes the step from the value reached so far, because the zone step
        // depends on that value.
        for (int i = 0; i < std::abs(notches); ++i) {
            value += zoneStep(value, notches > 0 ? 1 : -1);
        }
        return take(clamped(value));
    }
    return take(clamped(mValue + float(notches) * mWheelStep));
}

bool KnobModel::key(int direction)
{
    if (listActive()) {
        return takeIndex(mListIndex + direction * mListStep);
    }
    if (mStepping == Stepping::Zoned) {
        return take(clamped(mValue + zoneStep(mValue, direction)));
    }
    // Continuous keys always move by 1, whatever the drag and wheel steps are.
    return take(clamped(mValue + float(direction)));
}

bool KnobModel::resetToDefault()
{
    const float before = mValue;
    setValue(mDefaultValue);
    // The change is decided by comparison, because setValue's result also covers rejected and
    // unchanged values.
    return mValue != before;
}

int KnobModel::nearestIndex(const QList<float>& list, float value)
{
    int nearest = -1;
    float distance = 0;
    for (int i = 0; i < list.size(); ++i) {
        const float d = std::abs(list[i] - value);
        if (nearest < 0 || d < distance) {
            nearest = i;
            distance = d;
        }
    }
    return nearest;
}

float KnobModel::clamped(float value) const
{
    return std::clamp(value, mMinimum, mMaximum);
}

bool KnobModel::take(float value)
{
    if (value == mValue) {
        return false;
    }
    mValue = value;
    return true;
}

bool KnobModel::takeIndex(int index)
{
    // Example: in a list of 4, index 6 is clamped to 3. Callers reach this only when listActive,
    // so the list is never empty here.
    mListIndex = std::clamp(index, 0, int(mList.size()) - 1);
    return take(mList[mListIndex]);
}

float KnobModel::zoneStep(float value, int direction) const
{
    // stepDown's size is negated to move down.
    return direction > 0 ? float(mZones.stepUp(value)) : -float(mZones.stepDown(value));
}

void KnobModel::applyListExtent()
{
    const auto [smallest, largest] = std::minmax_element(mList.cbegin(), mList.cend());
    mMinimum = *smallest;
    mMaximum = *largest;
}
