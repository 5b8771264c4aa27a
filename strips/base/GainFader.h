#pragma once

#include "GainKnob.h"

#include <QObject>

#include <functional>

class VSliderS1M1;
class VSliderS1M2;

// A strip's gain fader behind the knob interface, so the strips read, set and
// restore it alike whichever fader draws it: the whole-dB fader (its values
// are stored as integers) or the zoned fader (stored as floats). A fader
// "without drag" is a locked fader: it takes no input at all.
class GainFader : public GainKnob
{
public:
    using Moved = std::function<void(float)>;

    // Calls moved with every value the user sets (context: the receiver).
    virtual void onMoved(QObject* context, Moved moved) = 0;
    void setDragEnabled(bool enabled) override { widget()->setEnabled(enabled); }
};

// The whole-dB fader: fractions are cut toward zero.
class WholeDbGainFader : public GainFader
{
public:
    explicit WholeDbGainFader(VSliderS1M1* fader) : mFader(fader) {}

    VSliderS1M1* fader() const { return mFader; }
    QWidget* widget() const override;
    float value() const override;
    float defaultValue() const override;
    float minimum() const override;
    float maximum() const override;
    void show(float value) override;
    void setDefault(float value) override;
    QVariant stored() const override;
    void onMoved(QObject* context, Moved moved) override;
    // The range in whole dB, each bound cut toward zero.
    void setRange(float minimum, float maximum);

private:
    VSliderS1M1* mFader;
};

// The zoned fader of float dB.
class ZonedGainFader : public GainFader
{
public:
    explicit ZonedGainFader(VSliderS1M2* fader) : mFader(fader) {}

    VSliderS1M2* fader() const { return mFader; }
    QWidget* widget() const override;
    float value() const override;
    float defaultValue() const override;
    float minimum() const override;
    float maximum() const override;
    void show(float value) override;
    void setDefault(float value) override;
    QVariant stored() const override;
    void onMoved(QObject* context, Moved moved) override;

private:
    VSliderS1M2* mFader;
};
