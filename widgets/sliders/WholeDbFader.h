#pragma once

#include "widgets/sliders/WholeDbScale.h"
#include "widgets/sliders/WholeStepFader.h"

// A gain fader in whole dB: the value as "+6", "0" or "-12", and "-∞" / "+∞"
// at the ends when asked. The vertical and horizontal faders differ only in
// layout and in the text of 0.
class WholeDbFader : public WholeStepFader
{
    Q_OBJECT

public:
    // A value outside the new range moves into it silently.
    WholeDbFader& setRange(int minimum, int maximum)
    {
        applyRange(minimum, maximum);
        return *this;
    }
    // The value a double-click on the slider restores (not clamped).
    WholeDbFader& setDefaultValue(int value)
    {
        mDefaultValue = value;
        return *this;
    }
    // Clamped into the range; never emits.
    WholeDbFader& setValue(int value)
    {
        applyValue(value);
        return *this;
    }
    // The step of the arrow keys.
    WholeDbFader& setSingleStep(int step);
    // Entry height, gap and slider height in per cent of the height; from
    // the next resize.
    WholeDbFader& setSectionPercents(int edit, int spacing, int slider)
    {
        mSections = {edit, spacing, slider};
        return *this;
    }
    WholeDbFader& setInfinityAtMax(bool infinity);
    WholeDbFader& setInfinityAtMin(bool infinity);
    WholeDbFader& setEditorVisible(bool visible);

protected:
    WholeDbFader(Qt::Orientation orientation, const QString& zeroText, QWidget* parent);

    QString textOf(int value) const override;
    QString patternOf(int minimum, int maximum) const override;
    int committedValue(const QString& text) const override;

private:
    WholeDbScale::TextRule mText;
};
