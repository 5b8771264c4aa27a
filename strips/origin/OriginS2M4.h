#pragma once

#include "GameUnitFrame.h"

#include <QPixmap>
#include <QPoint>
#include <QStringList>

class ComboBoxS2M1;
class QLabel;

// The Game page's main output (headphones and line): the AudioBoost selector
// with its CUSTOM settings button, the gain knob in half decibels, mute, the
// device's headphone gain switch, the three output switches that make up the
// output configuration (the last output on cannot be switched off), and the
// cross-feed button stepping through OFF, STUDIO and ROOM.
class OriginS2M4 : public GameUnitFrame
{
    Q_OBJECT

public:
    explicit OriginS2M4(QWidget* parent = nullptr, const QString& name = QString());

    void commitChanges() override;
    void loadSettings() override;
    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

    OriginS2M4& setDeviceGain(bool on, bool send);
    OriginS2M4& storeDeviceGain(bool on);
    OriginS2M4& showDeviceGain(bool on);

    // Output configurations 0..7 (the device's output choice plus one); the
    // switches follow. A report (send false) leaves the copy sent last alone.
    OriginS2M4& setOutputDeviceConfig(int config, bool send);
    OriginS2M4& setOutputDeviceState(bool line, bool hp635, bool hp35, bool send);
    OriginS2M4& setOutputDeviceState(int mask, bool send);
    OriginS2M4& setOutputDeviceStateMask(int mask);
    OriginS2M4& setOutputDeviceStateForConfig(int config, bool send);
    OriginS2M4& setLine(bool on, bool send);
    OriginS2M4& setHeadphone635(bool on, bool send);
    OriginS2M4& setHeadphone35(bool on, bool send);
    // Switch bits: 1 Line, 2 6.35 mm, 4 3.5 mm.
    static int outputDeviceConfigFromState(int mask);
    static int outputDeviceStateFromConfig(int config);

    OriginS2M4& setAudioBoost(int index, bool send);
    OriginS2M4& storeAudioBoost(int index);
    OriginS2M4& showAudioBoost(int index);
    OriginS2M4& setCrossFeed(int mode, bool send);
    OriginS2M4& storeCrossFeed(int mode);
    OriginS2M4& showCrossFeed(int mode);

    // The guided tour: selector and open menu in one picture, the menu's
    // anchor, and the row of output buttons.
    QPixmap audioBoostMenuPixmap();
    QPoint typeButtonMenuAnchor() const;
    QRect outputButtonsGlobalRect() const;

    bool deviceGain() const { return mDeviceGain; }
    int outputDeviceState() const { return mOutputDeviceState; }
    int outputDeviceConfig() const { return mOutputDeviceConfig; }
    int audioBoost() const { return mAudioBoost; }
    int crossFeed() const { return mCrossFeed; }
    static const QStringList& audioBoostNames();

public slots:
    void on_btnGain_clicked();
    void on_btn635_clicked();
    void on_btn35_clicked();
    void on_btnLine_clicked();
    void on_btnCustomPopup_clicked();
    void on_btnCrossFeed_clicked();
    void in_btnType_actionChanged(QString action);

protected:
    void fontApplied(const QFont& font) override;
    void themeApplied(const QColor& color) override;
    void layOutRows(Rows& rows) override;

private:
    void outputSwitchClicked(int bit);
    void showOutputSwitches();
    void placeCustomPopup(const QRectF& content);
    // The cross-feed label at a twenty-third of the unit's width.
    void fitLabelFont();

    ComboBoxS2M1* btnType;
    PushButtonS2M1* btnCustomPopup;
    PushButtonS2M1* btnGain;
    PushButtonS2M1* btn635;
    PushButtonS2M1* btn35;
    PushButtonS2M1* btnLine;
    PushButtonS2M1* btnCrossFeed;
    QLabel* labelCrossFeed;
    QWidget* widget_btnGroup1;
    QWidget* widget_btnGroup2;
    QWidget* topRightWidget;

    bool mDeviceGain = false;
    int mOutputDeviceState = 1;
    int mOutputDeviceConfig = 1;
    int mAudioBoost = 0;
    int mCrossFeed = 0;
    LastSentInt mDeviceGainLast{0};
    LastSentInt mOutputDeviceConfigLast{1};
    LastSentInt mAudioBoostLast{0};
    LastSentInt mCrossFeedLast{0};
};
