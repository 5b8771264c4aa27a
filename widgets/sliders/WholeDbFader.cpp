/*
 * Gives WholeStepFader its whole-dB text, pattern and commit rules through WholeDbScale, reading
 * the range from the slider on each call. The constructor sets the range, default and starting
 * value before reporting starts, so none of them emits.
 */
#include "widgets/sliders/WholeDbFader.h"

#include <QLineEdit>
#include <QSlider>

WholeDbFader::WholeDbFader(Qt::Orientation orientation, const QString& zeroText, QWidget* parent)
    : WholeStepFader(orientation, parent)
{
    mText.zero = zeroText;
    setRange(-50, 50);
    setDefaultValue(0);
    // A new fader stands at 18 without having reported it.
    setValue(18);
    startReporting();
}

WholeDbFader& WholeDbFader::setSingleStep(int step)
{
    mSlider->setSingleStep(step);
    return *this;
}

WholeDbFader& WholeDbFader::setInfinityAtMax(bool infinity)
{
    mText.infinityAtMaximum = infinity;
    // Only the entry text changes. The value stays where it is.
    refreshText();
    return *this;
}

WholeDbFader& WholeDbFader::setInfinityAtMin(bool infinity)
{
    mText.infinityAtMinimum = infinity;
    refreshText();
    return *this;
}

WholeDbFader& WholeDbFader::setEditorVisible(bool visible)
{
    mLineEdit->setVisible(visible);
    return *this;
}

QString WholeDbFader::textOf(int value) const
{
    // The range is copied in from the slider at call time, so the infinity ends follow setRange
    // without mText storing the range.
    WholeDbScale::TextRule rule = mText;
    rule.minimum = mSlider->minimum();
    rule.maximum = mSlider->maximum();
    return WholeDbScale::text(value, rule);
}

QString WholeDbFader::patternOf(int minimum, int maximum) const
{
    return WholeDbScale::pattern(minimum, maximum);
}

int WholeDbFader::committedValue(const QString& text) const
{
    // WholeDbScale already clamps. in_mLineEdit_editingFinished clamps again.
    return WholeDbScale::committed(text, mSlider->value(), mSlider->minimum(), mSlider->maximum());
}
