#pragma once

#include "strips/base/LastSent.h"
#include "strips/base/NamedChannel.h"
#include "strips/base/OriginBase.h"
#include "strips/origin/Percent.h"

class HSliderS2M1;
class QButtonGroup;
class QAbstractButton;
class QPushButton;
class VolumeMeterS2M1;

// The low, wide input strips of the vertical origin column: the channel name
// in a column at the left, the switches beside it, then a horizontal GAIN
// slider (-50 to 50 dB) with its level meter. The microphone form has 48V,
// MUTE, one meter and the three sources (Mic1, Mic35, MicHP; the button's
// name is the value); the auxiliary form has MUTE and a meter above and one
// below the slider. A disabled strip sends nothing; an enabled one sends
// MIC, MUTE, 48V and GAIN where they differ from what was sent last. The
// strips have no close button and follow neither language nor theme.
class InputS2Strip : public NamedChannel<InputS2Strip, OriginBase>
{
    Q_OBJECT

public:
    ~InputS2Strip() override;

    InputS2Strip& setFont(const QFont& font);

    // Levels in tenths of a dB.
    void setMeterLevel(int level);
    void setMeterLevelTop(int level);
    void setMeterLevelBottom(int level);

    // Set as a click would: stored and sent at once.
    void setMute(bool on);
    void set48V(bool on);
    // The slider alone (cut to whole dB): sent by the next commit when it
    // differs from what was sent last.
    void setGain(float gain);

    void commitChanges() override;
    void loadSettings() override;
    void appSettingsChanged(QString, QString, QString) override {}

    void on_button48V_clicked(bool checked);
    void on_buttonMute_clicked(bool checked);
    void on_slider_valueChanged(int value);

protected:
    enum class Form
    {
        Microphone, // 48V, MUTE, the sources and one meter; 226 x 60 at least
        Auxiliary   // MUTE and two meters; 226 x 40 at least
    };
    InputS2Strip(const QString& className, Form form, QWidget* parent, const QString& name);

    void resizeEvent(QResizeEvent* event) override;
    // Hides the source buttons (their place stays empty); MIC is still stored and sent.
    void hideSources();

private:
    void in_mMicGroup_buttonClicked(QAbstractButton* button);
    // Checks and lights the named source; any other name changes nothing.
    void showMic(const QString& mic);
    QPushButton* makeButton(const QString& objectName, const QString& text);
    void layOut();

    const Form mForm;
    HSliderS2M1* mSlider;
    QPushButton* mButtonMute;
    QPushButton* mButton48V = nullptr;
    QList<QPushButton*> mMicButtons;
    QButtonGroup* mMicGroup = nullptr;
    // One meter for the microphone form, above and below for the auxiliary one.
    QList<VolumeMeterS2M1*> mMeters;
    LastSentText mMicLast;
    LastSentInt mMuteLast;
    LastSentInt m48VLast;
    LastSentFloat mGainLast;
};
