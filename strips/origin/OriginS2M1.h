#pragma once

#include "GameRoutedUnit.h"

class DialS1M9;
class PushButtonS2M1;
class QWidget;

// The Game page's input unit (IN 1, IN 2, OTG IN): routing to headphones,
// phone and live, the input type (headset microphone beside the
// microphone/instrument pair), 48 V, mute (also as a corner button beside the
// caption), the gain knob and the three voice dials (noise reduction, voice
// boost, ducking). Type 2 (the phone input) keeps routing, gain and mute.
class OriginS2M1 : public GameRoutedUnit
{
    Q_OBJECT

public:
    explicit OriginS2M1(QWidget* parent = nullptr, const QString& name = QString());

    void commitChanges() override;
    void loadSettings() override;
    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

    // 0 microphone input, 1 with headset microphone, 2 phone input.
    OriginS2M1& setType(int type);

    OriginS2M1& setDeNoiseArcMode(int mode);
    OriginS2M1& setDeNoiseDefault(float value);
    OriginS2M1& setDeNoiseRange(float minimum, float maximum);
    OriginS2M1& setDeNoiseStep(float step);
    OriginS2M1& setDeNoiseOffAtMin(bool on);
    OriginS2M1& setVoiceBoostArcMode(int mode);
    OriginS2M1& setVoiceBoostDefault(float value);
    OriginS2M1& setVoiceBoostRange(float minimum, float maximum);
    OriginS2M1& setVoiceBoostStep(float step);
    OriginS2M1& setVoiceBoostOffAtMin(bool on);
    OriginS2M1& setDuckingArcMode(int mode);
    OriginS2M1& setDuckingDefault(float value);
    OriginS2M1& setDuckingRange(float minimum, float maximum);
    OriginS2M1& setDuckingStep(float step);
    OriginS2M1& setDuckingOffAtMin(bool on);

    // Values: set (value, send), store only, show only.
    OriginS2M1& setHpMic(bool on, bool send);
    OriginS2M1& storeHpMic(bool on);
    OriginS2M1& showHpMic(bool on);
    // The instrument input (INST); setGuitar is the same, setMic its opposite.
    OriginS2M1& setInst(bool on, bool send);
    OriginS2M1& setGuitar(bool on, bool send) { return setInst(on, send); }
    OriginS2M1& setMic(bool on, bool send);
    OriginS2M1& storeInst(bool on);
    OriginS2M1& showInst(bool on);
    OriginS2M1& set48V(bool on, bool send);
    OriginS2M1& store48V(bool on);
    OriginS2M1& show48V(bool on);
    OriginS2M1& setDeNoise(float value, bool send);
    OriginS2M1& storeDeNoise(float value);
    // The device's compressor threshold in dB: -37 is off (0), else its negation.
    OriginS2M1& setVoiceBoost(float deviceValue, bool send);
    OriginS2M1& setVoiceBoostValue(float dialValue, bool send);
    OriginS2M1& storeVoiceBoost(float dialValue);
    OriginS2M1& setDucking(float value, bool send);
    OriginS2M1& storeDucking(float value);

    // The guided tour's pictures and places (global top-left, bottom-right).
    PushButtonS2M1* cloneMuteTopRightButton(bool checked) const;
    QRect gainKnobGlobalRect() const;
    QRect inputButtonsGlobalRect() const;
    QRect effectDialsGlobalRect() const;
    QRect muteTopRightGlobalRect() const;

    int type() const { return mType; }
    bool hpMic() const { return mHpMic; }
    int input() const { return mInput; }
    float voiceBoost() const { return mVoiceBoost; }

public slots:
    void on_btnHpMic_clicked();
    void on_btnMic_clicked();
    void on_btnGuitar_clicked();
    void on_btn48v_clicked();
    void on_btnMute_TopRight_clicked();
    void in_widgetDialDeNoise_valueChanged(double value);
    void in_widgetDialVOiceBoost_valueChanged(double value);
    void in_widgetDialDucking_valueChanged(double value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void nameApplied(const QString& name) override;
    void fontApplied(const QFont& font) override;
    void themeApplied(const QColor& color) override;
    void layOutRows(Rows& rows) override;

private:
    void showInputGroup();
    // The headset microphone and the instrument exclude each other; a change
    // that turns the other one off stores its key as well.
    // key is the value the change is about; it is stored in any case.
    void applyInput(bool hpMic, int input, const QString& key);
    void adoptInput(bool hpMic, int input, const QString& key, bool send);
    QList<DialS1M9*> dials() const;

    PushButtonS2M1* btnHpMic;
    PushButtonS2M1* btnMic;
    PushButtonS2M1* btnGuitar;
    PushButtonS2M1* btn48v;
    PushButtonS2M1* btnMute_TopRight;
    DialS1M9* widgetDialDeNoise;
    DialS1M9* widgetDialVoiceBoost;
    DialS1M9* widgetDialDucking;
    QWidget* widget_btnGroup2;
    QWidget* widget_btnGroup3;

    int mType = 0;
    bool mHpMic = false;
    int mInput = 0;
    bool m48V = false;
    float mDeNoise = -2147483648.0f;
    float mVoiceBoost = -2147483648.0f;
    float mDucking = -2147483648.0f;
    LastSentInt mHpMicLast{0};
    LastSentInt mInputLast{0};
    LastSentInt m48VLast{0};
    LastSentFloat mDeNoiseLast;
    LastSentFloat mVoiceBoostLast;
    LastSentFloat mDuckingLast;
};
