#pragma once

#include "strips/base/EffectBase.h"
#include "strips/base/NamedChannel.h"
#include "widgets/buttons/rows/PushButtonS1M5.h"
#include "widgets/buttons/rows/PushButtonS1M7.h"

#include <QStringList>

class DialS1M3;
class QFrame;
class QLabel;
class QPushButton;
class VolumeMeterS1M1;

// The two-pane reverb panel of another device model. The left pane carries
// the shared name bar, a level meter, the reverb input (NC, IN1, IN2, IN12)
// and type (OFF, STU, LIVE, HALL), the dry/wet knob and MUTE; the navigation
// button opens a right pane with the Room (size) and Decay (rate) knobs.
// Changes are stored and committed, every value read back from the
// workspace: "ReverbChannel", "ReverbType", "DryWet", "MUTE", then "Room" and
// "Decay" as whole numbers. Opening or closing the right pane asks the
// column to relayout with (default channel name, "Resize", "").
class EffectS1M2 : public NamedChannel<EffectS1M2, EffectBase>
{
    Q_OBJECT

public:
    explicit EffectS1M2(QWidget* parent = nullptr, const QString& name = QString());

    // 0 collapsed, 1 expanded, -1 toggles; before the first load there is
    // nothing to toggle.
    void setNavigationDisplayMode(int mode);
    int navigationDisplayMode() const { return mNavigationDisplayMode; }

    EffectS1M2& setFont(const QFont& font);
    EffectS1M2& setMeterLevel(int tenths);
    EffectS1M2& resetMeter();
    EffectS1M2& releaseMeter();
    // Dry, Wet, Room, Size, Small, Large, Decay, Rate, Min, Max: exactly ten, or nothing changes.
    EffectS1M2& setLabelTexts(const QStringList& texts);

    // Device reports: taken as sent, shown without signals and stored; no commit.
    EffectS1M2& setReverbChannel(const QString& channel);
    EffectS1M2& setReverbType(const QString& type);
    EffectS1M2& setDryWet(float value);
    EffectS1M2& setRoom(float value);
    EffectS1M2& setDecay(float value);
    EffectS1M2& setMute(int mute);

    // The grey pane painted behind the right pane.
    QRect paneRect() const;

    void loadSettings() override;
    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

public slots:
    void commitChanges() override;
    void in_widgetPushButtonGroup1_buttonStateChanged(PushButtonS1M5::ButtonID button, bool state);
    void in_widgetDial_valueChanged(float value);
    void in_widgetDialRoom_valueChanged(float value);
    void in_widgetDialDecay_valueChanged(float value);
    void in_widgetPushButtonGroup2_buttonStateChanged(PushButtonS1M7::ButtonID button, bool state);
    void on_pushButtonNavigation_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showChannel(const QString& channel);
    void showType(const QString& type);
    void showKnob(DialS1M3* dial, float value);
    void relayout();
    QList<QLabel*> labels() const;

    QFrame* mFrameLeft;
    QFrame* mFrameRight;
    VolumeMeterS1M1* mMeter;
    PushButtonS1M5* mButtons;
    DialS1M3* mDryWet;
    PushButtonS1M7* mMute;
    QLabel* mDry;
    QLabel* mWet;
    DialS1M3* mRoom;
    DialS1M3* mDecay;
    QPushButton* mNavigation;
    QLabel* mRoomCaption;
    QLabel* mSize;
    QLabel* mSmall;
    QLabel* mLarge;
    QLabel* mDecayCaption;
    QLabel* mRate;
    QLabel* mMin;
    QLabel* mMax;
    LastSentText mLastReverbChannel;
    LastSentText mLastReverbType;
    LastSentFloat mLastDryWet;
    LastSentFloat mLastRoom;
    LastSentFloat mLastDecay;
    LastSentInt mLastMute;
    int mNavigationDisplayMode = -1;
};
