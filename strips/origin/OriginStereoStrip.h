#pragma once

#include "OriginChannel.h"

#include <QSize>

class PushButtonGroupS1M4;
class PushButtonS1M7;
class VolumeMeterPair;
class VolumeMeterS1M1;

// The stereo strips of the S1 units: a left and a right level meter with one
// linked GAIN fader between them and a MUTE below, one gain and one mute for
// both channels. The variants differ by their table: the fader (zoned -30 to
// 0 dB, or whole dB from -90 to 0 or to +12), the meters (origin and gained
// bars to -90 dB, or the -60 dB stereo meters with peak text), the MUTE
// control, the layout, what a commit sends (GAIN, the pair GAINLeft and
// GAINRight, or the 2x2 gain matrix of fixed-point factors) and whether the
// name follows the language. A commit sends where the values differ from
// what was sent last; a disabled strip sends its gain (the muted gain under
// mute by gain) and MUTE "1", or zeros in the matrix.
class OriginStereoStrip : public OriginChannel<OriginStereoStrip>
{
    Q_OBJECT

public:
    enum class Fader
    {
        Zoned,     // -30..0 dB in 0.5, 1 and 2 dB zones, stored as floats
        WholeDb,   // -90..0 dB in whole dB, stored as integers
        WholeDbUp, // -90..+12 dB in whole dB, stored as integers
    };
    enum class Meters
    {
        Level,        // origin and gained bar per side, -90 dB
        LevelOrigins, // the same with the gained bars and ticks hidden
        Peak          // the -60 dB stereo meters with peak text
    };
    enum class Mute
    {
        Row,  // the MUTE toggle of the button rows, half the row wide
        Group // the MUTE image button, shaped 12 x 7
    };
    enum class Layout
    {
        A,      // meters from 16 % to 71 % of the height, the fader 3 % higher
        B,      // meters and fader from 11 % to 71 %
        Centred // the row centred, meters from 16 % to 89 %, MUTE from 88 %
    };
    enum class Sends
    {
        Gain,     // "GAIN" and "MUTE"
        GainPair, // "GAINLeft", "GAINRight" and "MUTE"
        Matrix    // "GainMLCL", "GainMLCR", "GainMRCL", "GainMRCR"
    };
    struct Variant
    {
        const char* className;
        QSize minimum;
        Fader fader;
        Meters meters;
        Mute mute;
        Layout layout;
        Sends sends;
        double radiusShare;
        // The names of "Recording" and "HP OUT" follow the language, and a
        // load echoes the group's "AudioSource".
        bool languageNames;
    };

    ~OriginStereoStrip() override;

    OriginStereoStrip& setFont(const QFont& font);
    // The zoned fader's zones.
    OriginStereoStrip& setGainRange(int maximum, int threshold1, int threshold2, int minimum);
    // The fader alone: nothing stored, nothing taken as sent.
    OriginStereoStrip& setSliderValue(float value) { return setGainSilent(value); }

    // Levels in tenths of a dB: the side's meter shows the level and, on the
    // gained bar, the level after the strip's gain (-90 dB while muted).
    OriginStereoStrip& setMeterLevelLeft(int level);
    OriginStereoStrip& setMeterLevelRight(int level);
    OriginStereoStrip& resetMeterLeft();
    OriginStereoStrip& resetMeterRight();

    bool isMuted() override;
    void commitChanges() override;
    void loadSettings() override;
    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

    void in_widgetLinkedVSlider_valueChanged(float value);
    void in_widgetPushButtonGroup1_stateChanged(const QString& button, const QString& state);

protected:
    OriginStereoStrip(const Variant& variant, QWidget* parent, const QString& name);

    // Device reports, public on the variants that take them.
    using OriginChannel::setGain;
    using OriginChannel::setMute;

    void resizeEvent(QResizeEvent* event) override;
    void showMute(bool on) override;
    void clickMuteOff() override;

private:
    void commitMatrix();
    void setMeterLevel(int side, int level);
    void layOut();

    const Variant mVariant;
    QWidget* mMeters[2];
    PushButtonS1M7* mMuteRow = nullptr;
    PushButtonGroupS1M4* mMuteGroup = nullptr;
    // The matrix copies, in the order MLCL, MLCR, MRCL, MRCR.
    LastSentInt mMatrixLast[4];
};
