#pragma once

#include <QList>
#include <QObject>
#include <QPointF>

// The static transfer curve of a dynamics processor (input level in dB
// across, output level in dB up) with the working point at the reported
// input level. The curve is split at the working point into the part left
// of it ("Green"), the ceiling stretch up to it while the output sits on the
// ceiling ("Red") and the part right of it ("Gray"), and the tool computes
// the level that the output meter shows. CompressorTool and ExpanderTool
// differ only in where the curve breaks.
//
// Every setter but setAttack and setRelease recomputes, so the results
// (mHandle, mCurve*, mCeilingReached, mOutputLevel) are current when it
// returns; the owner reads them directly. A ratio term that is not a
// positive finite number counts as 1, and a threshold, makeup gain or mix
// that is not a finite number is refused, so no result is ever NaN or
// infinite.
class DynamicsTool : public QObject
{
    Q_OBJECT

public:
    // Levels in tenths of a dB, as the device reports them.
    void setInputLevel(int tenths);
    void setReductionLevel(int tenths);
    void setThreshold(double dB);
    // A ratio of a:b.
    void setRatio(double a, double b);
    void setAttack(double ms);
    void setRelease(double ms);
    void setMakeupGain(double dB);
    void setAutoMakeup(bool on);
    void setMix(double percent);
    // The makeup gain, or rounded to whole dB (halves away from zero,
    // working on tenths truncated toward zero).
    double makeupGain(bool rounded) const;
    void recompute();

    double mXMin;
    double mXMax;
    double mYMin;
    double mYMax;
    double mInputLevel = -90;
    double mReductionLevel = 0;
    bool mCeilingReached = false;
    // Tenths of a dB once computed.
    double mOutputLevel = -90;
    double mThreshold = -36;
    double mRatioA = 1;
    double mRatioB = 1;
    double mAttack = 1;
    double mRelease = 1;
    double mMakeupGain = 0;
    bool mAutoMakeup = false;
    double mMix = 0;
    QPointF mHandle;
    QList<QPointF> mCurve;
    QList<QPointF> mCurveGreen;
    QList<QPointF> mCurveRed;
    QList<QPointF> mCurveGray;

protected:
    // Appends the breakpoints of the curve for threshold thr, makeup gain mk
    // and the slope s = b / a above (compressor) or the inverse below
    // (expander) the threshold.
    using BreakpointRule = void (*)(const DynamicsTool& tool, double thr, double mk, double s, QList<QPointF>& curve);

    DynamicsTool(BreakpointRule rule, double xMin, double xMax, double yMin, double yMax);

private:
    // b / a with each term that is not a positive finite number taken as 1.
    double slope() const;
    void applyMakeupRule();
    double levelAt(double input) const;
    void split();

    BreakpointRule mRule;
};
