/*
 * Models a dynamics processor's transfer curve. Setters that shape the curve store their value and
 * call recompute, which asks the BreakpointRule to fill the breakpoints, puts the handle at the
 * input level on that curve, splits the curve into green, red and gray runs and derives the output
 * level. Threshold, ratio and auto-makeup changes run applyMakeupRule first, so the rule draws
 * with the current makeup gain. Attack and release are only stored.
 */
#include "effects/dynamics/DynamicsTool.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

double ratioTerm(double term)
{
    // A ratio term that is not finite or not above zero counts as 1, so slope and makeup never
    // divide by zero or flip sign.
    return std::isfinite(term) && term > 0 ? term : 1;
}

// Takes a finite value; anything else is logged and refused.
bool take(double& member, double value, const char* method)
{
    if (!std::isfinite(value)) {
        qWarning().noquote() << QStringLiteral("DynamicsTool::%1 // not a number, kept %2").arg(method).arg(member);
        return false;
    }
    member = value;
    return true;
}

} // namespace

DynamicsTool::DynamicsTool(BreakpointRule rule, double xMin, double xMax, double yMin, double yMax)
    : mXMin(xMin), mXMax(xMax), mYMin(yMin), mYMax(yMax), mRule(rule)
{
}

void DynamicsTool::setInputLevel(int tenths)
{
    // Tenths to dB: -125 gives -12.5.
    mInputLevel = tenths / 10.0;
    recompute();
}

void DynamicsTool::setReductionLevel(int tenths)
{
    mReductionLevel = tenths / 10.0;
    recompute();
}

void DynamicsTool::setThreshold(double dB)
{
    // A refused threshold still re-applies the makeup rule and recomputes with the kept value.
    take(mThreshold, dB, "setThreshold");
    applyMakeupRule();
    recompute();
}

void DynamicsTool::setRatio(double a, double b)
{
    // Both terms are stored as given; ratioTerm cleans them up each time they are read.
    mRatioA = a;
    mRatioB = b;
    applyMakeupRule();
    recompute();
}

void DynamicsTool::setAttack(double ms)
{
    mAttack = ms;
}

void DynamicsTool::setRelease(double ms)
{
    mRelease = ms;
}

void DynamicsTool::setMakeupGain(double dB)
{
    take(mMakeupGain, dB, "setMakeupGain");
    recompute();
}

void DynamicsTool::setAutoMakeup(bool on)
{
    mAutoMakeup = on;
    applyMakeupRule();
    recompute();
}

void DynamicsTool::setMix(double percent)
{
    take(mMix, percent, "setMix");
    recompute();
}

double DynamicsTool::makeupGain(bool rounded) const
{
    if (!rounded) {
        return mMakeupGain;
    }
    // Hundredths are dropped before rounding, so 2.49 gives 2 and 2.5 gives 3.
    const double tenths = std::trunc(mMakeupGain * 10);
    const double whole = std::trunc(tenths / 10);
    return whole + (tenths - whole * 10 >= 5 ? 1 : 0);
}

double DynamicsTool::slope() const
{
    return ratioTerm(mRatioB) / ratioTerm(mRatioA);
}

void DynamicsTool::applyMakeupRule()
{
    if (mAutoMakeup) {
        // Brings a 0 dB input of a compressor to -9 dB.
        mMakeupGain = std::max(0.0, mThreshold / ratioTerm(mRatioB) / ratioTerm(mRatioA) - mThreshold - 9);
    } else {
        mMakeupGain = std::max(0.0, mMakeupGain);
    }
}

double DynamicsTool::levelAt(double input) const
{
    // The line through two breakpoints at the input; a segment of no width
    // has no slope and stays flat.
    auto along = [input](const QPointF& from, const QPointF& to) {
        const double width = to.x() - from.x();
        return width == 0 ? from.y() : from.y() + (input - from.x()) * (to.y() - from.y()) / width;
    };
    // This needs the rule to give at least two breakpoints; below the first one the first segment
    // is extended.
    if (input < mCurve.first().x()) {
        return along(mCurve.at(0), mCurve.at(1));
    }
    int at = 0;
    // Ends on the last breakpoint whose x is not above the input.
    while (at + 1 < mCurve.size() && mCurve.at(at + 1).x() <= input) {
        ++at;
    }
    const QPointF& point = mCurve.at(at);
    if (input == point.x()) {
        return point.y();
    }
    if (at + 1 == mCurve.size()) {
        // Beyond the last breakpoint the last segment goes on; one of no
        // width gives a flat end.
        const QPointF& previous = mCurve.at(at - 1);
        return previous.x() == point.x() ? point.y() : along(previous, point);
    }
    return along(point, mCurve.at(at + 1));
}

void DynamicsTool::split()
{
    mCurveGreen.clear();
    mCurveRed.clear();
    mCurveGray.clear();
    for (const QPointF& point : std::as_const(mCurve)) {
        if (mHandle.x() > point.x()) {
            mCurveGreen.append(point);
            continue;
        }
        // This case is only checked at the first breakpoint at or right of the handle, because
        // every earlier one went to green.
        if (!mCurveGreen.isEmpty() && mCurveGreen.last().y() == mYMax && mHandle.y() == mYMax) {
            // The handle sits on the ceiling: the ceiling stretch up to it
            // is drawn again over the green part.
            mCurveRed << mCurveGreen.last() << mHandle;
            mCurveGray << mHandle << QPointF(mXMax, mYMax);
            break;
        }
        // Gray starts at the handle so that it joins the green run.
        if (mCurveGray.isEmpty()) {
            mCurveGray.append(mHandle);
        }
        mCurveGray.append(point);
    }
    // Green always ends at the handle, so the runs meet there.
    mCurveGreen.append(mHandle);
}

void DynamicsTool::recompute()
{
    mCurve.clear();
    mRule(*this, mThreshold, mMakeupGain, slope(), mCurve);
    mHandle = QPointF(mInputLevel, levelAt(mInputLevel));
    split();
    mCeilingReached = !mCurveRed.isEmpty();
    // The result is in tenths of a dB. With input -10, reduction 4, makeup 6 and mix 50: (-8 * 50
    // + 50 * -10) / 10 = -90, that is -9.0 dB.
    mOutputLevel = ((mInputLevel - mReductionLevel + mMakeupGain) * mMix + (100 - mMix) * mInputLevel) / 10;
}
