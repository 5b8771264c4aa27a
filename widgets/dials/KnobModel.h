#pragma once

#include "widgets/ZonedRange.h"

#include <QList>
#include <QString>

// The value model of the rotary knobs: a float value in a range with a
// default, its angle on the sweep, its text, and the rules that turn a drag,
// a wheel turn, an arrow key or a double-click into a new value. The stepping
// rule comes in three variants: continuous steps of a fixed size, the zones of
// the gain knobs (finer steps near the top), and steps by index through a list
// of values. Operations that the user drives return whether the value changed;
// setters return whether the knob must repaint. Nothing here paints or emits.
class KnobModel
{
public:
    enum class Stepping
    {
        Continuous,
        Zoned,
        List
    };

    explicit KnobModel(Stepping stepping, float value = 25, float minimum = 0, float maximum = 50);

    Stepping stepping() const { return mStepping; }
    float value() const { return mValue; }
    float defaultValue() const { return mDefaultValue; }
    float minimum() const { return mMinimum; }
    float maximum() const { return mMaximum; }
    int listIndex() const { return mListIndex; }
    const ZonedRange& zones() const { return mZones; }
    // Whether list stepping is in force: list mode with a list to step through.
    bool listActive() const;

    // Setters: arguments outside what they accept are ignored.
    bool setValue(float value);
    void setDefaultValue(float value);
    bool setRange(float minimum, float maximum);
    bool setZonedRange(int maximum, int threshold1, int threshold2, int minimum);
    void setDragStep(float step);
    void setWheelStep(float step);
    bool setDecimals(int decimals);
    void setPixelsPerStep(int pixels);
    void setPlusSign(bool on) { mPlusSign = on; }
    void setInfinityAtMax(bool on) { mInfinityAtMax = on; }
    void setInfinityAtMin(bool on) { mInfinityAtMin = on; }
    // The texts shown for the ends ("-∞" and "+∞" unless set).
    void setEndTexts(const QString& atMinimum, const QString& atMaximum);
    bool setStepMode(int mode);
    void setValueList(const QList<float>& values);
    void setListStep(int step);

    // Degrees from the minimum end of a sweep of the given size; 0 when the
    // range is a single value.
    double angle(double sweep = 270) const;
    // The built-in value text.
    QString text() const;

    // User input.
    void press();
    bool dragTo(int pressY, int y);
    bool wheel(int angleDelta);
    bool key(int direction);
    bool resetToDefault();

    // The list element nearest to value: the smallest absolute difference,
    // the lowest index on a tie; -1 for an empty list.
    static int nearestIndex(const QList<float>& list, float value);

private:
    float clamped(float value) const;
    bool take(float value);
    bool takeIndex(int index);
    float zoneStep(float value, int direction) const;
    void applyListExtent();

    Stepping mStepping;
    float mValue;
    float mDefaultValue;
    float mMinimum;
    float mMaximum;
    float mDragStep = 1;
    float mWheelStep = 1;
    int mDecimals = 0;
    int mPixelsPerStep = 5;
    bool mPlusSign = false;
    bool mInfinityAtMax = false;
    bool mInfinityAtMin = false;
    QString mMinimumText = QStringLiteral("-∞");
    QString mMaximumText = QStringLiteral("+∞");
    ZonedRange mZones;
    int mStepMode = 0;
    QList<float> mList;
    int mListIndex = 0;
    int mListStep = 1;
    float mContinuousMinimum;
    float mContinuousMaximum;
    float mPressValue = 0;
    int mPressIndex = 0;
};
