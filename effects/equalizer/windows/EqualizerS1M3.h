#pragma once

#include "effects/equalizer/windows/EqualizerWindow.h"

// An input equalizer window without meters or fader: the title row over the
// panel without its curve controls. A band value set from outside keeps the
// band's workspace record in step. Nothing in the program makes one.
class EqualizerS1M3 : public EqualizerWindow
{
public:
    explicit EqualizerS1M3(const QString& name = QString(), QWidget* parent = nullptr);

    // One field of a band: the row and the curves, the field of the band's
    // stored record when there is one, and with send the band triple.
    void setBandValue(const QString& band, const QString& attribute, const QString& value, bool send);

    void loadSettings() override;

    // No gains and no meters: these do nothing.
    void setGainInputLeft(float dB) override;
    void setGainInputRight(float dB) override;
    void setGainOutputLeft(float dB) override;
    void setGainOutputRight(float dB) override;
    void setInputLevelLeft(int tenths) override;
    void setInputLevelRight(int tenths) override;
    void setOutputLevelLeft(int tenths) override;
    void setOutputLevelRight(int tenths) override;

protected:
    QSvgRenderer& background() const override;
    void applyBandField(const QString& band, const QString& attribute, const QString& value) override;
};
