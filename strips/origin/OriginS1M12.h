#pragma once

#include "OriginChannel.h"

class DialS1M6;
class PushButtonGroupS1M4;
class VolumeMeterS1M2;

// The dial level strip: the channel name, a meter with a left and a right
// bar, the zoned GAIN dial (-30 to 0 dB unless set otherwise, "-∞" at its
// minimum) and MUTE. A commit sends GAIN and MUTE where they differ from
// what was sent last; a disabled strip sends its GAIN and MUTE "1".
class OriginS1M12 : public OriginChannel<OriginS1M12>
{
    Q_OBJECT

public:
    explicit OriginS1M12(QWidget* parent = nullptr, const QString& name = QString());
    ~OriginS1M12() override;

    OriginS1M12& setFont(const QFont& font);
    // The dial's zones; a default outside the new range becomes its minimum.
    OriginS1M12& setGainRange(int maximum, int threshold1, int threshold2, int minimum);
    OriginS1M12& setDialLocked(bool locked) { return setGainDragLocked(locked); }
    // The dial alone: nothing stored, nothing taken as sent.
    OriginS1M12& setDialValue(float value) { return setGainSilent(value); }

    // Levels in tenths of a dB to one side of the meter.
    OriginS1M12& setMeterLevelLeft(int level);
    OriginS1M12& setMeterLevelRight(int level);
    OriginS1M12& resetMeterLeft();
    OriginS1M12& resetMeterRight();
    OriginS1M12& releaseMeterLeft();
    OriginS1M12& releaseMeterRight();

    bool isMuted() override;
    void commitChanges() override;
    void loadSettings() override;
    // The strip follows neither language nor theme.
    void appSettingsChanged(QString, QString, QString) override {}

    void in_widgetPushButtonGroup2_stateChanged(const QString& button, const QString& state);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showMute(bool on) override;
    void clickMuteOff() override;

private:
    void layOut();

    VolumeMeterS1M2* mMeter;
    DialS1M6* mDial;
    PushButtonGroupS1M4* mMute;
};
