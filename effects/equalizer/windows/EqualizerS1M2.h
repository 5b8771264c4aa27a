#pragma once

#include "effects/equalizer/windows/EqualizerWindow.h"

class QGridLayout;
class VSliderS1M1;
class VolumeMeterS1M6;

// The floating equalizer window of one microphone input ("EQ_IN1",
// "EQ_IN2", four bands): an INPUT meter, the panel without its curve
// controls (only the combined curve is drawn), and an OUTPUT meter with the
// output gain from -90 to +12 dB in whole dB. It mirrors the device's input
// equalizer: "Switch", "Gain" and the band triples go to the device object.
class EqualizerS1M2 : public EqualizerWindow
{
public:
    explicit EqualizerS1M2(const QString& name = QString(), QWidget* parent = nullptr);

    EqualizerS1M2* setGainOutputRange(float minimum, float maximum);
    EqualizerS1M2* setGainOutputInfinityAtMin(bool on);
    // A band value from the device: the row only; nothing is drawn, stored or sent.
    void setBandValue(const QString& band, const QString& attribute, const QString& value);

    void loadSettings() override;

    // No input gain: these do nothing.
    void setGainInputLeft(float dB) override;
    void setGainInputRight(float dB) override;
    // The fader shows the value truncated to whole dB; nothing is stored or sent.
    void setGainOutputLeft(float dB) override;
    void setGainOutputRight(float dB) override;
    // Each meter shows one level: left and right land on the same bar.
    void setInputLevelLeft(int tenths) override;
    void setInputLevelRight(int tenths) override;
    void setOutputLevelLeft(int tenths) override;
    void setOutputLevelRight(int tenths) override;

    VSliderS1M1* fader() const { return mSlider; }
    VolumeMeterS1M6* inputMeter() const { return mWidgetMeter; }
    VolumeMeterS1M6* outputMeter() const { return mWidgetMeter2; }
    QLabel* inputLabel() const { return mLabel; }
    QLabel* outputLabel() const { return mLabel2; }

protected:
    QSvgRenderer& background() const override;
    void sizeColumns(int width) override;
    void layoutColumns() override;
    void fitColumnFonts() override;

private:
    void in_slider_valueChanged(int value);

    QWidget* mWidgetLeft = nullptr;
    QLabel* mLabel = nullptr;
    QGridLayout* mGridLayout6 = nullptr;
    VolumeMeterS1M6* mWidgetMeter = nullptr;
    QWidget* mWidgetRight = nullptr;
    QLabel* mLabel2 = nullptr;
    QGridLayout* mGridLayout7 = nullptr;
    VolumeMeterS1M6* mWidgetMeter2 = nullptr;
    VSliderS1M1* mSlider = nullptr;
    // The fader's range, which a stored gain is held to.
    int mGainMinimum = -90;
    int mGainMaximum = 12;
};
