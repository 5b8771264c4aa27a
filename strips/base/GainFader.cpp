/*
 * Adapts the two fader widgets to the knob interface. The whole-dB fader works in ints, so each
 * value passing through is converted to or from float. The zoned fader passes floats straight
 * through and takes its range from its zone rules.
 */
#include "GainFader.h"

#include "widgets/sliders/VSliderS1M1.h"
#include "widgets/sliders/VSliderS1M2.h"

QWidget* WholeDbGainFader::widget() const
{
    return mFader;
}

float WholeDbGainFader::value() const
{
    return float(mFader->value());
}

float WholeDbGainFader::defaultValue() const
{
    return float(mFader->defaultValue());
}

float WholeDbGainFader::minimum() const
{
    return float(mFader->minimum());
}

float WholeDbGainFader::maximum() const
{
    return float(mFader->maximum());
}

void WholeDbGainFader::show(float value)
{
    // int() truncates toward zero, so -3.7 shows as -3.
    mFader->setValue(int(value));
}

void WholeDbGainFader::setDefault(float value)
{
    mFader->setDefaultValue(int(value));
}

QVariant WholeDbGainFader::stored() const
{
    // The value is stored as an int QVariant, so the workspace keeps whole dB.
    return mFader->value();
}

void WholeDbGainFader::onMoved(QObject* context, Moved moved)
{
    // The fader signals ints, so the lambda converts each one to float before calling moved. The
    // connection ends when context is destroyed.
    QObject::connect(mFader, &VSliderS1M1::valueChanged, context, [moved](int value) { moved(float(value)); });
}

void WholeDbGainFader::setRange(float minimum, float maximum)
{
    // int() truncates each bound, so a range of -59.5..12.9 becomes -59..12.
    mFader->setRange(int(minimum), int(maximum));
}

QWidget* ZonedGainFader::widget() const
{
    return mFader;
}

float ZonedGainFader::value() const
{
    return mFader->value();
}

float ZonedGainFader::defaultValue() const
{
    return mFader->defaultValue();
}

float ZonedGainFader::minimum() const
{
    // The range comes from the fader's zone rules, so there is no setter for it here.
    return float(mFader->rules().zones().minimum);
}

float ZonedGainFader::maximum() const
{
    return float(mFader->rules().zones().maximum);
}

void ZonedGainFader::show(float value)
{
    mFader->setValue(value);
}

void ZonedGainFader::setDefault(float value)
{
    mFader->setDefaultValue(value);
}

QVariant ZonedGainFader::stored() const
{
    // This is a float QVariant, unlike the whole-dB fader's int.
    return mFader->value();
}

void ZonedGainFader::onMoved(QObject* context, Moved moved)
{
    QObject::connect(mFader, &VSliderS1M2::valueChanged, context, std::move(moved));
}
