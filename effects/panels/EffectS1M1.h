#pragma once

#include "strips/base/EffectBase.h"
#include "strips/base/NamedChannel.h"
#include "widgets/buttons/rows/PushButtonS1M4.h"
#include "widgets/buttons/rows/PushButtonS1M7.h"

class DialS1M3;
class VolumeMeterS1M1;

// The noise-cancel panel of another device model: a narrow column with the
// shared name bar (name editor, hover close button, "Hide"), a level meter,
// the noise-cancelling input (IN1, IN2, IN12) and type (OFF, NC1, NC2, NC3),
// a GAIN knob (-90..0 dB) and MUTE. Every change is stored in the panel's
// workspace group and then committed: "NCChannel", "NCType", "GAIN" and
// "MUTE" go out where they differ from what was sent last. A withdrawn panel
// sends MUTE on (and, under mute by gain, the muted gain) only.
class EffectS1M1 : public NamedChannel<EffectS1M1, EffectBase>
{
    Q_OBJECT

public:
    explicit EffectS1M1(QWidget* parent = nullptr, const QString& name = QString());

    EffectS1M1& setFont(const QFont& font);
    EffectS1M1& setDialUnmutes(bool on);
    EffectS1M1& setMeterLevel(int tenths);
    EffectS1M1& resetMeter();
    EffectS1M1& releaseMeter();
    // The knob only (ignored outside its range, no signal): nothing is stored or sent.
    EffectS1M1& setDialValue(float value);
    EffectS1M1& setDialDragDisabled(bool disabled);
    EffectS1M1& setGainRange(float minimum, float maximum);
    EffectS1M1& setGainDefault(float value);

    // Device reports: taken as sent, shown without signals and stored; no commit.
    EffectS1M1& setNCChannel(const QString& channel);
    EffectS1M1& setNCType(const QString& type);
    EffectS1M1& setGain(float gain);
    EffectS1M1& setMute(int mute);

    void loadSettings() override;
    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

public slots:
    void commitChanges() override;
    void in_widgetPushButtonGroup1_buttonStateChanged(PushButtonS1M4::ButtonID button, bool state);
    void in_widgetDial_valueChanged(float value);
    void in_widgetPushButtonGroup2_buttonStateChanged(PushButtonS1M7::ButtonID button, bool state);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showChannel(const QString& channel);
    void showType(const QString& type);

    VolumeMeterS1M1* mMeter;
    PushButtonS1M4* mButtons;
    DialS1M3* mDial;
    PushButtonS1M7* mMute;
    LastSentText mLastNCChannel;
    LastSentText mLastNCType;
    LastSentInt mLastMute;
    LastSentFloat mLastGain;
    bool mDialUnmutes = false;
};
