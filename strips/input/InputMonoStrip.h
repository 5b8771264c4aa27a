#pragma once

#include "InputChannel.h"

#include <QSize>

class DialS1M5;
class DialS1M6;
class PushButtonGroupMask;
class VolumeMeterS1M2;

// A mono input strip (OTG IN of the Prof page and its variants): the channel
// name, a two-bar level meter, the GAIN knob and SOLO and MUTE (MUTE alone in
// the tall variant, ANTI above them in the phase variant). Values live in the
// strip's workspace group; a commit sends GAIN, MUTE (and ANTI) where they
// differ from what was sent last; a disabled strip sends its GAIN, MUTE "1"
// (and ANTI "0").
class InputMonoStrip : public InputChannel<InputMonoStrip>
{
    Q_OBJECT

public:
    enum class Shape
    {
        Narrow, // OTG IN: meter and group in the middle
        Wide,   // meter and group nearly as wide as the strip
        Tall,   // 273 units high, a free knob and MUTE alone
        Phase   // as wide, ANTI over SOLO and MUTE, a shorter meter
    };
    ~InputMonoStrip() override;

    InputMonoStrip& setFont(const QFont& font);
    // The zoned knob's range (maximum, thresholds, minimum); a free knob ignores it.
    InputMonoStrip& setGainRange(int maximum, int threshold1, int threshold2, int minimum);
    // The free knob's range; a zoned knob ignores it.
    InputMonoStrip& setGainRange(int minimum, int maximum);

    // Levels in tenths of a dB (GAIN and MUTE reports: setGain, setMute).
    InputMonoStrip& setMeterLevelLeft(int level);
    InputMonoStrip& setMeterLevelRight(int level);
    InputMonoStrip& resetMeterLeft();
    InputMonoStrip& resetMeterRight();
    InputMonoStrip& releaseMeterLeft();
    InputMonoStrip& releaseMeterRight();
    // The phase report of the phase variant: taken as sent, shown and stored.
    InputMonoStrip& setAnti(int state);

    void commitChanges() override;
    void loadSettings() override;
    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

protected:
    struct Variant
    {
        QString className;
        Shape shape;
        QSize minimum;
    };
    InputMonoStrip(const Variant& variant, QWidget* parent, const QString& name);

    void resizeEvent(QResizeEvent* event) override;
    void setButtonState(const QString& button, bool on, bool asClick) override;
    bool buttonState(const QString& button) override;

private:
    void in_widgetPushButtonGroup2_stateChanged(QString button, QString state);
    void layOut();

    Shape mShape;
    VolumeMeterS1M2* mMeter;
    PushButtonGroupMask* mGroup;
    DialS1M5* mFreeDial = nullptr;
    DialS1M6* mZonedDial = nullptr;
    LastSentInt mLastAnti;
};
