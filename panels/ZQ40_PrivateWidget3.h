#pragma once

#include "panels/output/OutputConfigStore.h"
#include "panels/output/OutputSectionSender.h"
#include "strips/base/OutputBase.h"
#include "strips/routing/RoutingChannel.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QRect>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ButtonClickFilter;
class QPushButton;
class VSliderS1M2;
class VolumeMeterS1M4;
class VolumeMeterS1M5;
class ZQ40_PrivateWidget3_1;
class ZonedGainFader;

// The ZQ40's main outputs on the Prof page ("Output_HP"): Line, the 6.35 mm
// and the 3.5 mm headphone jack, grouped into eight output configurations
// (OutputConfigs). A configuration decides which outputs play; under volume
// memory each configuration keeps its own gain and device gain switch, under
// PEQ memory its own EQ switch, pre-gain and bands, so that switching brings
// them back; with a memory off all configurations share slot 0.
//
// The panel shows a fader between two meters, the source selector, EQ and
// GAIN above, MUTE and the three output buttons below, the name field with
// the output-type selector at its right end. User changes end in a commit
// that sends what differs from the last sent; configuration switches,
// memory switches and workspace loads resend whole sets unconditionally;
// device reports enter through the setters with send false, taken as sent.
class ZQ40_PrivateWidget3 : public RoutingChannel<ZQ40_PrivateWidget3, OutputBase>
{
    Q_OBJECT

public:
    // name: objectName and workspace group (the main window names it "Output_HP").
    explicit ZQ40_PrivateWidget3(QWidget* parent = nullptr, const QString& name = QString());
    ~ZQ40_PrivateWidget3() override;

    // --- Set-up by the main window (each returns the panel)
    ZQ40_PrivateWidget3& setFont(const QFont& font);
    // The fader's zones (maximum, thresholds, minimum), in dB.
    ZQ40_PrivateWidget3& setGainZones(int maximum, int threshold1, int threshold2, int minimum);
    // The fader's double-click value; also what a stored gain that is no number reads as.
    ZQ40_PrivateWidget3& setDefaultGain(float gain);
    ZQ40_PrivateWidget3& setFaderUnmutes(bool on);
    // Sample rates above 48 kHz: the EQ button shows disabled and takes no clicks.
    ZQ40_PrivateWidget3& setEqUnavailable(bool unavailable);
    // Every configuration gets count default bands (count > 0).
    ZQ40_PrivateWidget3& setBandCount(int count);

    // --- Configurations and memories
    ZQ40_PrivateWidget3& setCurrentConfig(int index, bool send);
    // The selectable mask of the type selector, stored in the workspace.
    ZQ40_PrivateWidget3& setConfigList(int mask);
    ZQ40_PrivateWidget3& setVolumeMemory(bool on);
    ZQ40_PrivateWidget3& setPEQMemory(bool on);
    // The outputs line + 2 hp635 + 4 hp35; an empty set is refused. With send
    // a commit follows; without, the change stays unsent for the next commit.
    ZQ40_PrivateWidget3& setOutputDeviceState(bool line, bool hp635, bool hp35, bool send);
    ZQ40_PrivateWidget3& setOutputDeviceStateMask(int mask, bool send);
    // One output on or off; an empty set or no change does nothing. Without
    // send the new set counts as sent.
    ZQ40_PrivateWidget3& setOutputLine(bool on, bool send);
    ZQ40_PrivateWidget3& setOutput635(bool on, bool send);
    ZQ40_PrivateWidget3& setOutput35(bool on, bool send);
    // A configuration's linked outputs (configuration 0 leaves them).
    ZQ40_PrivateWidget3& setOutputsForConfig(int config, bool send);
    // Stores and saves mute without restyling or sending.
    ZQ40_PrivateWidget3& storeMute(bool on);

    // --- Values of one configuration, given as text (see OutputConfigs::configOfText)
    // The gain is held to the fader's range and steps.
    ZQ40_PrivateWidget3& setGain(const QString& config, bool send, float gain);
    // Mute is shared by all configurations; the configuration text is ignored.
    ZQ40_PrivateWidget3& setMute(const QString& config, bool on, bool send);
    ZQ40_PrivateWidget3& setGainDevice(const QString& config, bool on, bool send);
    ZQ40_PrivateWidget3& setEqSwitch(const QString& config, bool on, bool send);
    // An empty configuration under PEQ memory means the current one.
    ZQ40_PrivateWidget3& setEqPreGain(const QString& config, bool send, float gain);
    // band: 1..band count; attribute "Type", "Gain", "Freq", "Q" or "Switch".
    ZQ40_PrivateWidget3& setEqBandValue(const QString& config, const QString& band, const QString& attribute,
                                        const QString& value, bool send);
    // The device's source: taken as sent, shown and stored; an empty name changes nothing.
    ZQ40_PrivateWidget3& setAudioSource(const QString& name);

    // --- Meters (tenths of dB) and fader
    ZQ40_PrivateWidget3& setMeterOriginLevelLeft(int level);
    ZQ40_PrivateWidget3& setMeterOriginLevelRight(int level);
    ZQ40_PrivateWidget3& setMeterGainedLevelLeft(int level);
    ZQ40_PrivateWidget3& setMeterGainedLevelRight(int level);
    // The level with the fader's gain applied, or -90 dB while muted.
    ZQ40_PrivateWidget3& setMeterLevelLeft(int level);
    ZQ40_PrivateWidget3& setMeterLevelRight(int level);
    ZQ40_PrivateWidget3& releaseMeterLeft();
    ZQ40_PrivateWidget3& releaseMeterRight();
    ZQ40_PrivateWidget3& resetMeterLeft();
    ZQ40_PrivateWidget3& resetMeterRight();
    ZQ40_PrivateWidget3& setFaderValue(float gain);
    ZQ40_PrivateWidget3& setFaderLocked(bool locked);

    // --- Queries
    static int validConfigIndex(int index) { return OutputConfigs::validIndex(index); }
    static int configForOutputs(int outputs, int current) { return OutputConfigs::configForOutputs(outputs, current); }
    int configForOutputs(int outputs) const { return configForOutputs(outputs, mCurrentConfig); }
    int currentConfig() const { return mCurrentConfig; }
    int outputDeviceState() const { return mOutputState; }
    int volumeConfigIndex() const { return OutputConfigs::slotOf(mCurrentConfig, mVolumeMemory); }
    int eqConfigIndex() const { return OutputConfigs::slotOf(mCurrentConfig, mPeqMemory); }
    bool volumeMemory() const { return mVolumeMemory; }
    bool peqMemory() const { return mPeqMemory; }
    bool isMuted() const { return mMute; }
    bool isEqAvailable() const { return mEqAvailable; }
    int bandCount() const { return mStore.bandCount(); }
    const OutputConfigStore& store() const { return mStore; }
    float faderValue() const;
    // The EQ pre-gain of a configuration as the workspace holds it.
    float eqPreGain(int config);
    // Guided tours: the selector's and the output buttons' place on screen.
    QRect typeSelectorGlobalRect() const;
    QRect outputButtonsGlobalRect() const;
    ZQ40_PrivateWidget3_1* typeSelector() const { return mType; }
    ButtonClickFilter* eqClickFilter() const { return mEqClicks; }

    // --- Emission
    void commitChanges() override;
    void sendActiveChannel(bool toSlotZero);
    void sendActiveGain(bool toSlotZero);
    void sendActiveEqSwitch(bool toSlotZero);
    void sendActiveEq(bool toSlotZero);
    // Configurations 1..7 only.
    void sendConfigChannel(int config, bool withSlot);
    void sendConfigGain(int config, bool withSlot);
    void sendConfigEqSwitch(int config, bool withSlot);
    void sendConfigEq(int config, bool withSlot);
    void sendEqBandValue(int config, int band0, const QString& attribute, bool withSlot);

    // --- Workspace
    void loadSettings() override;
    void saveConfigDefaults(const QString& prefix);
    void loadConfig(const QString& prefix);

    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

public slots:
    void in_widgetPushButtonType_currentTypeChanged(int index, bool isSendToDevice = true);
    void in_widgetPushButtonType_selectTypeChanged(int selectedState);
    void in_widgetLinkedVSlider_valueChanged(float value);
    void in_widgetToolButton_actionChanged(const QString& actionName);
    void in_widgetPushButtonGroup1_stateChanged(const QString& button, const QString& state);
    void in_widgetPushButtonGroup2_stateChanged(const QString& button, const QString& state);
    void on_PushButtonEQ_clicked();
    void on_PushButtonGain_clicked();
    void on_PushButtonMute_clicked();
    void on_PushButton35_clicked();
    void on_PushButton635_clicked();
    void on_PushButtonLine_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    QString saveEchoName() const override;

private:
    // The configuration a value names, and whether it is its memory's active slot.
    struct Target
    {
        int slot;
        bool active;
    };
    std::optional<Target> target(const QString& config, bool memory, int activeSlot) const;
    // After a value was stored: send commits; a reported value of the active
    // slot counts as sent (markSent).
    void finishReport(bool send, const Target& target, const std::function<void()>& markSent);

    // Index 0 off, 1 on, 2 disabled.
    void applyStyle(const QString& key, int index);
    void showOutputs();
    void showEq(bool on);
    void showGainDevice(bool on);
    void showMute(bool on);
    void showFader(float gain);
    // A gain as the fader holds it: in its range, on its steps.
    float settledGain(float gain) const;
    float storedGain(const QVariant& stored) const;
    // The gain a resend carries: the muted gain under mute by gain while muted.
    float bulkGain(float gain) const;
    void storeConfigGain(int config, float gain);
    void storeConfigGainDevice(bool on, int config);
    void storeConfigEqSwitch(bool on, int config);
    void storeConfigEqPreGain(int config, float gain);
    // Stores the output set (1..7) and shows and saves it; false for 0.
    bool storeOutputs(int outputs);
    // One output button pressed: toggle unless it is the last one on, then
    // follow the configuration the outputs derive.
    void toggleOutput(int bit);
    void setOutputBit(int bit, bool on, bool send);
    void echoChannel(float gain);
    void layOut();

    OutputConfigStore mStore;
    OutputSectionSender mSender;
    std::unique_ptr<ZonedGainFader> mFader;
    VSliderS1M2* mSlider;
    VolumeMeterS1M4* mMeterLeft;
    VolumeMeterS1M5* mMeterRight;
    QWidget* mGroup1;
    QWidget* mGroup2;
    QPushButton* mMuteButton;
    QPushButton* m35Button;
    QPushButton* m635Button;
    QPushButton* mLineButton;
    QPushButton* mEqButton;
    QPushButton* mGainButton;
    ZQ40_PrivateWidget3_1* mType;
    ButtonClickFilter* mEqClicks;
    QHash<QString, QStringList> mPictures;
    QHash<QString, QPushButton*> mStyledButtons;

    int mCurrentConfig = OutputConfigs::kAll;
    int mOutputState = OutputConfigs::kLine;
    bool mMute = false;
    bool mVolumeMemory = true;
    bool mPeqMemory = true;
    bool mEqAvailable = true;
};
