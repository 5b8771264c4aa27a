#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/base/EffectBase.h"

#include <QFont>

#include <memory>

class EffectUnitSizer;
class QPushButton;

// The ZQ40's send-effects unit, the one panel of the Prof page's effect
// column: the IN 1 and IN 2 sends (level and balance), the delay (mix, time
// as milliseconds or a note against a tempo, tap, feedback, ping-pong,
// channel, bypass) and the reverb (type; dry/wet, room, decay and width kept
// per type), and the FX return with its meter and mute.
//
// Every setter stores its value in the workspace group at once and shows it;
// with send it also emits the attribute. Device reports pass send false, user
// actions true. A workspace load applies every stored value, held to its
// limits, and then sends them in one burst. The tempo is always limited to
// 120..2500 before a time is computed from it or it is sent from a setter.
class ZQ40_PrivateWidget1 : public EffectBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit ZQ40_PrivateWidget1(QWidget* parent = nullptr, const QString& name = QString());
    ~ZQ40_PrivateWidget1() override;

    ZQ40_PrivateWidget1& setName(const QString& name);
    ZQ40_PrivateWidget1& setFont(const QFont& font);
    void setOverlayVisible(bool visible);
    // The FX input section's corners in global coordinates.
    QRect sendControlsGlobalRect() const;

    // FX inputs and return.
    void setInput1Level(float dB, bool send);
    void setInput2Level(float dB, bool send);
    void setInput1Dial(float balance, bool send);
    void setInput2Dial(float balance, bool send);
    void setSliderFx(float dB, bool send);
    void setMuteFX(bool on, bool send);
    void setProcessMode(bool on, bool send);
    void setInput1MeterLevel(int tenths);
    void setInput2MeterLevel(int tenths);
    void setOutputMeterLevelLeft(int tenths);
    void setOutputMeterLevelRight(int tenths);

    // Delay.
    void setDelay(float mix, bool send);
    void setFeedback(float feedback, bool send);
    void setPingPong(bool on, bool send);
    void setChannel(bool right, bool send);
    void setDelayBypass(bool bypass, bool send);

    // Delay time: the unit ("Time" or "BPM"), one of the two values ("Time"
    // in milliseconds, "BPM" the note index), the tempo or time text.
    void setUnit(const QString& unit, bool send);
    void setTimeValue(const QString& key, float value, bool send);
    void showTimeText(const QString& unit, const QString& text);
    // A new time (unit "Time") or note index (unit "BPM") from the knob, the
    // tempo field or a tap in the Time unit: both values and the tempo are sent.
    void applyTimeChange(const QString& unit, int value);
    // A tap in the BPM unit: the interval becomes the time, the tempo follows
    // from the note. Intervals of 0 or less are ignored.
    void applyTapInterval(int milliseconds);
    static QString noteValueText(float index);

    // Reverb.
    void setReverbType(const QString& type, bool send);
    void setDryWet(float value, bool send);
    void setRoom(float value, bool send);
    void setDecay(float value, bool send);
    void setWidth(float value, bool send);

    // A child of the form by its object name ("dialTime", "btnTap" ...).
    template <typename T> T* part(const char* name) const { return findChild<T*>(QLatin1String(name)); }

    void commitChanges() override;
    void loadSettings() override;
    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

signals:
    void sigRefreshSize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Form;
    struct Fader;
    struct Send;

    void buildForm();
    void connectControls();
    // A fader's level; send: the index of the send whose balance pair follows, or -1.
    void setFaderLevel(const Fader& fader, int sendIndex, float dB, bool send);
    void setBalance(int sendIndex, float balance, bool send);
    void emitBalancePair(int sendIndex);
    void setSwitch(const char* key, QPushButton* button, bool on, bool send);
    void setReverbParameter(int parameter, float value, bool send);
    void refreshChannelButton();
    void applyLanguage();
    void layoutChildren();
    void emitValue(const QString& attribute, const QString& value);
    QString storedText(const char* key);
    QString storedUnit();

    std::unique_ptr<Form> ui;
    std::unique_ptr<EffectUnitSizer> mSizer;
    QFont mFont;
    QString mRememberedReverbType;
    QString mLanguage = QStringLiteral("English");
};
