// The page switch of the console: the page the device's mode asks for, with
// its workspace folder, file and observers, the device connections of its
// strips and dialogs, and the handlers that tie strips, dialogs and panels
// together. Every connection is made once per window: the device ones are
// unique connections, the handlers are connected the first time their page
// is entered.

#include "mainwindow/MainWindow_ZQ40.h"

#include "app/AppSettingsSubject.h"
#include "app/WorkspaceConfigSession.h"
#include "app/WorkspaceSubject.h"
#include "device/DeviceZQ40.h"
#include "effects/denoise/DenoiseS1M1.h"
#include "effects/dynamics/CompressorS1M1.h"
#include "effects/dynamics/ExpanderS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M2.h"
#include "fields/headers/FieldHeadS1M3.h"
#include "fields/headers/FieldHeadS1M4.h"
#include "mainwindow/Ui_MainWindow_ZQ40.h"
#include "panels/ZQ40_PrivateWidget2.h"
#include "panels/ZQ40_PrivateWidget3.h"
#include "panels/ZQ40_PrivateWidget6.h"
#include "panels/effectsunit/ZQ40_PrivateWidget1.h"
#include "settings/SettingsTreeRows.h"
#include "settings/ZQ40_PrivateWidget4.h"
#include "strips/input/InputS1M7.h"
#include "strips/input/InputS1M8.h"
#include "strips/input/InputS1M9.h"
#include "strips/origin/OriginS2M1.h"
#include "strips/origin/OriginS2M2.h"
#include "strips/origin/OriginS2M4.h"
#include "strips/origin/OriginS2M5.h"
#include "strips/routing/OutputS1M5.h"
#include "widgets/windows/PaletteWindow.h"

#include <cmath>
#include <functional>

namespace {

// The group name passed to the workspace subject together with each page's folder and file prefix
// in openPageWorkspace.
const QString kGroup = QStringLiteral("ZQ40");
// The value a button sends to ask for its dialog, which is answered with toggle. A second Show
// from the same button therefore hides the dialog again.
const QString kShow = QStringLiteral("Show");

// A value as the handlers read it: a decimal integer, 0 when it is none.
int number(const QString& value)
{
    // QString::toInt gives 0 for text that is not a decimal integer. Handlers that compare the
    // result with 0 therefore read "1" as on and "0", an empty value or "On" as off.
    return value.toInt();
}

// Selects a device-settings tree's output configuration, when the tree has it.
void selectOutput(ZQ40_PrivateWidget4& tree, int index)
{
    // Callers pass CurrentConfig minus one. A report of "1" selects entry 0, and a report of "0"
    // or of text that is not a number gives -1, which reaches setOutputSelect only if holdsEntry
    // accepts it.
    if (SettingsTreeRows::holdsEntry(tree, QStringLiteral("OutputSelect"), index)) {
        tree.setOutputSelect(index);
    }
}

// Flips the current visibility rather than setting it. The window is dereferenced without a check.
void toggle(QWidget* window)
{
    window->setVisible(!window->isVisible());
}

// The dialogs behind one Prof input strip's effect buttons, with the setter
// of each dialog's switch.
struct EffectDialog
{
    // The attribute name a strip sends for this button; steerDialog compares it exactly.
    QString button;
    // Not owned: it points at a dialog held by the window's members, and it must outlive the
    // handler that captures the list.
    QWidget* dialog;
    // Called with true for "On" and false for "Off"; it is never called for any other value.
    std::function<void(bool)> setSwitch;
};

// Opens, closes or switches the dialog a strip's effect button names.
void steerDialog(const QList<EffectDialog>& dialogs, const QString& attribute, const QString& value)
{
    // Acts only on the first entry whose button matches the attribute. Attributes that name no
    // entry, and values other than Show, On and Off, do nothing.
    for (const EffectDialog& entry : dialogs) {
        if (entry.button != attribute) {
            continue;
        }
        if (value == kShow) {
            toggle(entry.dialog);
        } else if (value == QLatin1String("On") || value == QLatin1String("Off")) {
            entry.setSwitch(value == QLatin1String("On"));
        }
        // Returning after the first match means each attribute steers at most one dialog, even if
        // a list held duplicate buttons.
        return;
    }
}

// The header's workspace list, templates and recent configurations; the
// current entry is the open configuration or the page's stored workspace.
template <typename Head> void fillWorkspaceHead(Head* head)
{
    // Both subjects are singletons, so the header shows whatever workspace and session state
    // openPageWorkspace left just before. Callers run this after it.
    WorkspaceSubject& workspace = WorkspaceSubject::instance();
    WorkspaceConfigSession& session = WorkspaceConfigSession::instance();
    // A configuration that is open wins over the page's stored workspace setting.
    const QString current = session.isConfigOpen()
                                ? session.configName()
                                : AppSettingsSubject::readSetting(workspace.workspaceSettingKey()).toString();
    head->setWorkspaceList(workspace.workspaceList(), current);
    head->setTemplateList(session.configTemplates());
    head->setHistoryList(session.configHistory());
}

} // namespace

// Records the page, then branches. Page 3 builds the HiFi page if needed, shows it, drops every
// workspace observer and closes the configuration. Pages 1 and 2 drop the previous page's
// observers before entering. Any other page is only shown. Every branch ends with the same device
// sync request.
void MainWindow_ZQ40::switchMode(int page)
{
    mCurrentPage = page;
    if (page == 3) {
        ensureHiFiPage();
        showPage(page);
        // On HiFi nothing is added back after clearing, so no page's observers and no
        // configuration stay attached while it is shown.
        WorkspaceSubject::instance().clearObservers();
        WorkspaceConfigSession::instance().closeConfig();
    } else {
        // Clearing must come before entering. enterGamePage and enterProfPage each add their own
        // observer list, and without this step the other page's observers would stay registered as
        // well.
        WorkspaceSubject::instance().clearObservers();
        if (page == 1) {
            enterGamePage();
        } else if (page == 2) {
            enterProfPage();
        } else {
            showPage(page);
        }
    }
    // Sent on every switch, including a switch to the page already shown.
    mDevice->in_fieldSystem_attributeChanged(QStringLiteral("MainWindow"), QStringLiteral("NeedSync"),
                                             QStringLiteral("1"));
}

void MainWindow_ZQ40::openPageWorkspace(const QString& folder, const QString& prefix)
{
    // Sets the group, folder and prefix for this page's workspace, then reopens the session's
    // configuration.
    WorkspaceSubject& workspace = WorkspaceSubject::instance();
    workspace.setWorkspaceInfo(kGroup, folder, prefix);
    WorkspaceConfigSession& session = WorkspaceConfigSession::instance();
    session.reopenConfig();
    if (session.isConfigOpen()) {
        // The stored name reaches a file only through the subject, which
        // refuses names that are not workspace names.
        const int mode = AppSettingsSubject::readSetting("AutoSaveWorkspace").toBool() ? 0 : 1;
        // Only a configuration that reopened is passed on. A true AutoSaveWorkspace setting gives
        // mode 0 and anything else gives mode 1.
        workspace.modifyWorkspace(session.configName(), mode);
    }
}

// Shows the page and sets its background, then tells the device tree it is in mode 1. Next it
// applies the stored ZQ40/Theme and hands its history to the palette. The Game observers are added
// before openPageWorkspace, so they are registered when modifyWorkspace runs. The header and the
// device connections come last.
void MainWindow_ZQ40::enterGamePage()
{
    showPage(1);
    setWindowBackground(QColor(18, 19, 23));
    mGameSettingsCalls.call(QStringLiteral("ModeSelect"), [this] { mGameDevicePage->setModeSelect(1); });
    AppSettingsSubject& settings = AppSettingsSubject::instance();
    settings.modifyTheme(AppSettingsSubject::readSetting("ZQ40/Theme").toString());
    mPaletteWindow->setCommonColors(settings.themeHistory());
    WorkspaceSubject::instance().addObservers(mObserversGame);
    openPageWorkspace(QStringLiteral("./Workspace/ZQ40/Game"), QStringLiteral("ZQ40_Game_"));
    fillWorkspaceHead(ui->PageGameFieldHead);

    DeviceZQ40* device = mDevice.get();
    // With Qt::UniqueConnection, entering the page again adds no second connection for the same
    // sender, signal, receiver and slot.
    const auto unique = Qt::UniqueConnection;
    connect(mGameInputOTGIN.get(), &StripBase::attributeChanged, device, &DeviceZQ40::in_fieldInput_attributeChanged,
            unique);
    // All three Game playback strips feed the same device slot.
    for (OriginS2M2* playback : {mGamePlaybackPB12.get(), mGamePlaybackPB34.get(), mGamePlaybackPB56.get()}) {
        connect(playback, &StripBase::attributeChanged, device, &DeviceZQ40::in_playback_attributeChanged, unique);
    }
    connect(mGameOutputOTGOUT.get(), &StripBase::attributeChanged, device, &DeviceZQ40::in_fieldOutput_attributeChanged,
            unique);
    connect(mCustomToneDialog.get(), &ZQ40_PrivateWidget6::attributeChanged, device,
            &DeviceZQ40::in_AudioBoost_Custom_attributeChanged, unique);
    // The handlers are lambdas, and Qt::UniqueConnection cannot recognise repeated lambda
    // connections. They are therefore made behind a once-only flag instead.
    connectGameHandlers();
}

// The handlers are made once per window. mGameHandlersConnected is set before any connect, so a
// later call returns at once.
void MainWindow_ZQ40::connectGameHandlers()
{
    if (mGameHandlersConnected) {
        return;
    }
    mGameHandlersConnected = true;
    DeviceZQ40* device = mDevice.get();

    // CurrentConfig counts from 1 and the settings tree counts from 0, so a report of "2" selects
    // output entry 1. The call key carries the index, for example OutputSelect=1.
    connect(mGameOutputHP.get(), &StripBase::attributeChanged, this, [this](QString, QString attribute, QString value) {
        if (attribute == QLatin1String("CurrentConfig")) {
            const int index = number(value) - 1;
            mGameSettingsCalls.call(QStringLiteral("OutputSelect=%1").arg(index),
                                    [this, index] { selectOutput(*mGameDevicePage, index); });
        }
    });
    // The Game unit's three effect dials drive the Prof dialogs' parameters.
    for (const auto& [unit, channel] : {std::pair{mGameInputIN1.get(), 1}, std::pair{mGameInputIN2.get(), 2}}) {
        // The channel number becomes the suffix of the Prof dialog names. For example, IN2's
        // DeNoise dial reaches the device as Denoise_IN2 with NoiseReduction.
        const QString suffix = QString::number(channel);
        connect(unit, &StripBase::attributeChanged, this,
                [device, suffix](QString objectName, QString attribute, QString value) {
                    if (attribute == QLatin1String("DeNoise")) {
                        device->in_Denoise_attributeChanged(QStringLiteral("Denoise_IN") + suffix,
                                                            QStringLiteral("NoiseReduction"), value);
                    } else if (attribute == QLatin1String("VoiceBoost")) {
                        device->in_Compressor_attributeChanged(QStringLiteral("Compressor_IN") + suffix,
                                                               QStringLiteral("Threshold"), value);
                    } else if (attribute == QLatin1String("Ducking")) {
                        // One Ducking dialog serves both inputs, so the channel goes into the
                        // attribute (SendQuantity1 or SendQuantity2) rather than into the object
                        // name.
                        device->in_Ducking_attributeChanged(QStringLiteral("Ducking"),
                                                            QStringLiteral("SendQuantity") + suffix, value);
                    } else {
                        // Every other attribute goes to the device's input slot under the strip's
                        // own object name.
                        device->in_fieldInput_attributeChanged(objectName, attribute, value);
                    }
                });
    }
    // A second handler on the same HP strip as the CurrentConfig one above, so both run for each
    // report. CurrentConfig also falls to the else branch here and so reaches the device too.
    connect(mGameOutputHP.get(), &StripBase::attributeChanged, this,
            [this, device](QString objectName, QString attribute, QString value) {
                if (attribute == QLatin1String("AudioBoost")) {
                    device->in_AudioBoost_Custom_attributeChanged(QStringLiteral("AudioBoost"), QStringLiteral("Type"),
                                                                  value);
                    // For type 3, sendAll runs after the type has been sent, so the custom
                    // dialog's values reach the device after the type change.
                    if (number(value) == 3) {
                        mCustomToneDialog->sendAll();
                    }
                } else if (attribute == QLatin1String("CUSTOM")) {
                    // Only Show toggles the dialog. Other CUSTOM values are dropped and never
                    // reach the device.
                    if (value == kShow) {
                        toggle(mCustomToneDialog.get());
                    }
                } else {
                    device->in_fieldOutput_attributeChanged(objectName, attribute, value);
                }
            });
    // Every RECORDING report is renamed to Loopback_LB12, whatever object name the strip sends,
    // and goes to the device's second loopback slot.
    connect(mGameOutputRECORDING.get(), &StripBase::attributeChanged, this,
            [device](QString, QString attribute, QString value) {
                device->in_fieldLoopback2_attributeChanged(QStringLiteral("Loopback_LB12"), attribute, value);
            });
}

// Unlike Game, the page is shown last. Observers, workspace, header, device connections, handlers
// and the resend of mute and source state all run before showPage(2) and mode select 2.
void MainWindow_ZQ40::enterProfPage()
{
    WorkspaceSubject::instance().addObservers(mObserversProf);
    openPageWorkspace(QStringLiteral("./Workspace/ZQ40/Prof"), QStringLiteral("ZQ40_Prof_"));
    fillWorkspaceHead(ui->PageProfFieldHead);

    DeviceZQ40* device = mDevice.get();
    const auto unique = Qt::UniqueConnection;
    for (DenoiseS1M1* dialog : {mDenoiseIN1.get(), mDenoiseIN2.get()}) {
        connect(dialog, &DenoiseS1M1::attributeChanged, device, &DeviceZQ40::in_Denoise_attributeChanged, unique);
    }
    for (EqualizerS1M2* dialog : {mEqIN1.get(), mEqIN2.get()}) {
        connect(dialog, &EqualizerBase::attributeChanged, device, &DeviceZQ40::in_Equalizer_attributeChanged, unique);
    }
    for (CompressorS1M1* dialog : {mCompressorIN1.get(), mCompressorIN2.get()}) {
        connect(dialog, &DynamicsDialog::attributeChanged, device, &DeviceZQ40::in_Compressor_attributeChanged, unique);
    }
    for (ExpanderS1M1* dialog : {mExpanderIN1.get(), mExpanderIN2.get()}) {
        connect(dialog, &DynamicsDialog::attributeChanged, device, &DeviceZQ40::in_Expander_attributeChanged, unique);
    }
    connect(mDucking.get(), &ZQ40_PrivateWidget2::attributeChanged, device, &DeviceZQ40::in_Ducking_attributeChanged,
            unique);
    for (StripBase* strip : {static_cast<StripBase*>(mInputIN1.get()), static_cast<StripBase*>(mInputIN2.get()),
                             static_cast<StripBase*>(mInputOTGIN.get())}) {
        connect(strip, &StripBase::attributeChanged, device, &DeviceZQ40::in_fieldInput_attributeChanged, unique);
    }
    connect(mEffect.get(), &StripBase::attributeChanged, device, &DeviceZQ40::in_fieldEffect_attributeChanged, unique);
    for (StripBase* strip : {static_cast<StripBase*>(mOutputHP.get()), static_cast<StripBase*>(mOutputOTGOUT.get())}) {
        connect(strip, &StripBase::attributeChanged, device, &DeviceZQ40::in_fieldOutput_attributeChanged, unique);
    }
    connectProfHandlers();

    // Resent on each entry, once the device connections exist, from the strips' current state: "1"
    // for muted and "0" otherwise, and the source text as the strip holds it.
    const auto mute = [](bool muted) { return muted ? QStringLiteral("1") : QStringLiteral("0"); };
    const QString muteKey = QStringLiteral("MUTE");
    device->in_fieldInput_attributeChanged(QStringLiteral("Input_IN1"), muteKey, mute(mInputIN1->isMuted()));
    device->in_fieldInput_attributeChanged(QStringLiteral("Input_IN2"), muteKey, mute(mInputIN2->isMuted()));
    device->in_fieldInput_attributeChanged(QStringLiteral("Input_OTGIN"), muteKey, mute(mInputOTGIN->isMuted()));
    const QString sourceKey = QStringLiteral("AudioSource");
    // The HP strip's channel name is Output_HP@CH, the same key in_mOutputHP_attributeChanged
    // builds.
    device->in_fieldOutput_attributeChanged(QStringLiteral("Output_HP@CH"), sourceKey, mOutputHP->audioSource());
    device->in_fieldOutput_attributeChanged(QStringLiteral("Output_OTGOUT"), sourceKey, mOutputOTGOUT->audioSource());

    showPage(2);
    mProfSettingsCalls.call(QStringLiteral("ModeSelect"), [this] { mProfDevicePage->setModeSelect(2); });
}

// Once per window behind mProfHandlersConnected, for the same reason as connectGameHandlers.
void MainWindow_ZQ40::connectProfHandlers()
{
    if (mProfHandlersConnected) {
        return;
    }
    mProfHandlersConnected = true;

    // The dialogs' switches light the strips' effect buttons.
    const auto onSwitch = [this](auto* source, auto signal, auto setState, const QString& ownName) {
        // Each onSwitch call connects one dialog to one strip button. A Switch report lights the
        // button for any nonzero value. An empty ownName accepts every object name. The EQ dialogs
        // pass their own name, so reports from them under any other name do not touch the button.
        connect(source, signal, this, [setState, ownName](QString objectName, QString attribute, QString value) {
            if (attribute == QLatin1String("Switch") && (ownName.isEmpty() || objectName == ownName)) {
                setState(number(value) != 0);
            }
        });
    };
    // Raw pointers captured by the handlers below; the window's members own the strips.
    InputMicStrip* in1 = mInputIN1.get();
    InputMicStrip* in2 = mInputIN2.get();
    onSwitch(
        mDenoiseIN1.get(), &DenoiseS1M1::attributeChanged, [in1](bool on) { in1->setNcState(on); }, QString());
    onSwitch(
        mDenoiseIN2.get(), &DenoiseS1M1::attributeChanged, [in2](bool on) { in2->setNcState(on); }, QString());
    onSwitch(
        mEqIN1.get(), &EqualizerBase::attributeChanged, [in1](bool on) { in1->setEqState(on); }, mEqIN1->objectName());
    onSwitch(
        mEqIN2.get(), &EqualizerBase::attributeChanged, [in2](bool on) { in2->setEqState(on); }, mEqIN2->objectName());
    onSwitch(
        mCompressorIN1.get(), &DynamicsDialog::attributeChanged, [in1](bool on) { in1->setCompState(on); }, QString());
    onSwitch(
        mCompressorIN2.get(), &DynamicsDialog::attributeChanged, [in2](bool on) { in2->setCompState(on); }, QString());
    onSwitch(
        mExpanderIN1.get(), &DynamicsDialog::attributeChanged, [in1](bool on) { in1->setExpState(on); }, QString());
    onSwitch(
        mExpanderIN2.get(), &DynamicsDialog::attributeChanged, [in2](bool on) { in2->setExpState(on); }, QString());
    // One ducking panel serves both inputs. The attribute, not the object name, says which strip's
    // button to set.
    connect(mDucking.get(), &ZQ40_PrivateWidget2::attributeChanged, this,
            [in1, in2](QString, QString attribute, QString value) {
                if (attribute == QLatin1String("DuckingSwitchIN1")) {
                    in1->setDuckingState(number(value) != 0);
                } else if (attribute == QLatin1String("DuckingSwitchIN2")) {
                    in2->setDuckingState(number(value) != 0);
                }
            });

    connect(mEqHP.get(), &EqualizerBase::attributeChanged, this, &MainWindow_ZQ40::in_mEqHP_attributeChanged);

    // The strips' effect buttons open, close and switch their dialogs.
    ZQ40_PrivateWidget2* ducking = mDucking.get();
    // Both lists hold the same ducking panel with different setters. DUCKING on IN 1 and on IN 2
    // therefore open the same window but switch separate inputs.
    const QList<EffectDialog> dialogsIN1 = {
        {QStringLiteral("DUCKING"), ducking, [ducking](bool on) { ducking->setDuckingSwitchIN1(on, true); }},
        {QStringLiteral("EQ"), mEqIN1.get(), [eq = mEqIN1.get()](bool on) { eq->setSwitch(on, true); }},
        {QStringLiteral("NC"), mDenoiseIN1.get(), [nc = mDenoiseIN1.get()](bool on) { nc->setSwitch(on, true); }},
        {QStringLiteral("COMP"), mCompressorIN1.get(),
         [comp = mCompressorIN1.get()](bool on) { comp->setSwitch(on, true); }},
        {QStringLiteral("EXP"), mExpanderIN1.get(), [exp = mExpanderIN1.get()](bool on) { exp->setSwitch(on, true); }}};
    const QList<EffectDialog> dialogsIN2 = {
        {QStringLiteral("DUCKING"), ducking, [ducking](bool on) { ducking->setDuckingSwitchIN2(on, true); }},
        {QStringLiteral("EQ"), mEqIN2.get(), [eq = mEqIN2.get()](bool on) { eq->setSwitch(on, true); }},
        {QStringLiteral("NC"), mDenoiseIN2.get(), [nc = mDenoiseIN2.get()](bool on) { nc->setSwitch(on, true); }},
        {QStringLiteral("COMP"), mCompressorIN2.get(),
         [comp = mCompressorIN2.get()](bool on) { comp->setSwitch(on, true); }},
        {QStringLiteral("EXP"), mExpanderIN2.get(), [exp = mExpanderIN2.get()](bool on) { exp->setSwitch(on, true); }}};
    // The lists are copied into the lambdas, so they live as long as the connections. The dialog
    // pointers inside them are not owned.
    connect(in1, &StripBase::attributeChanged, this,
            [dialogsIN1](QString, QString attribute, QString value) { steerDialog(dialogsIN1, attribute, value); });
    DeviceZQ40* device = mDevice.get();
    connect(
        in2, &StripBase::attributeChanged, this, [dialogsIN2, in2, device](QString, QString attribute, QString value) {
            steerDialog(dialogsIN2, attribute, value);
            // IN 2's headset microphone and instrument input exclude each other.
            const QString mic = QStringLiteral("MicHP");
            // For example, IN 2 is on instrument (lastInst 1) and MicHP is chosen. The strip's
            // INST is set to 0 and the device is sent INST 0. Setting INST to 1 while the mic is
            // MicHP sets MIC to XLR the same way.
            if (attribute == QLatin1String("MIC") && value == mic && in2->lastInst() != 0) {
                in2->setInst(0);
                device->in_fieldInput_attributeChanged(in2->objectName(), QStringLiteral("INST"), QStringLiteral("0"));
            } else if (attribute == QLatin1String("INST") && value == QLatin1String("1") && in2->lastMic() == mic) {
                in2->setMic(QStringLiteral("XLR"));
                device->in_fieldInput_attributeChanged(in2->objectName(), QStringLiteral("MIC"), QStringLiteral("XLR"));
            }
        });
    // The HP strip's Prof handler keeps the strip and the HP EQ dialog in step.
    connect(mOutputHP.get(), &StripBase::attributeChanged, this, &MainWindow_ZQ40::in_mOutputHP_attributeChanged);
}

// Carries edits made in the HP EQ dialog into the HP strip's current configuration. Gains and the
// switch come under the dialog's own name, and bands come under two-part names.
void MainWindow_ZQ40::in_mEqHP_attributeChanged(QString objectName, QString attribute, QString value)
{
    // Values reloaded into the dialog from a workspace are the panel's own.
    if (mEqHpLoading) {
        // While mEqHpLoading is set, no dialog report is written back to the strip.
        return;
    }
    // The strip's current configuration number, as text, chooses which configuration receives the
    // change.
    const QString config = QString::number(mOutputHP->currentConfig());
    if (objectName == mEqHP->objectName()) {
        if (attribute == QLatin1String("GainInputLeft")) {
            mOutputHP->setEqPreGain(config, true, value.toFloat());
        } else if (attribute == QLatin1String("GainOutputLeft")) {
            mOutputHP->setGain(config, true, value.toFloat());
        } else if (attribute == QLatin1String("Switch")) {
            mOutputHP->setEqSwitch(config, number(value) != 0, true);
        }
        return;
    }
    // A band: the dialog's name, "@" and the band.
    const QStringList parts = objectName.split(QLatin1Char('@'));
    if (parts.size() == 2) {
        mOutputHP->setEqBandValue(config, parts[1], attribute, value, true);
    }
}

// Routes HP strip reports back into the HP EQ dialog and the settings tree. The object name
// decides the branch, and a report can take more than one of the later steps.
void MainWindow_ZQ40::in_mOutputHP_attributeChanged(QString objectName, QString attribute, QString value)
{
    // The panel speaks for its channel ("Output_HP@CH"), its EQ ("Output_HP@EQ"),
    // a band ("Output_HP@EQ@band") or a configuration's slot ("Output_HP@CH@config").
    const QString channelKey = mOutputHP->objectName() + QStringLiteral("@CH");
    const QString eqKey = mOutputHP->objectName() + QStringLiteral("@EQ");
    const QStringList parts = objectName.split(QLatin1Char('@'));
    // Three-part names, a band or a configuration slot, start out shared. On the channel key,
    // attributes other than EQ and CurrentConfig become shared too. Shared GAINLeft and EqSwitch
    // reports are mirrored into the EQ dialog.
    bool shared = parts.size() == 3;
    if (objectName == channelKey) {
        if (attribute == QLatin1String("EQ")) {
            if (value == kShow) {
                toggle(mEqHP.get());
            }
        } else if (attribute == QLatin1String("CurrentConfig")) {
            // As on the Game page, a report of "2" selects tree entry 1 under the key
            // OutputSelect=1.
            const int index = number(value) - 1;
            mProfSettingsCalls.call(QStringLiteral("OutputSelect=%1").arg(index),
                                    [this, index] { selectOutput(*mProfDevicePage, index); });
        } else {
            shared = true;
        }
    } else if (objectName == eqKey && attribute == QLatin1String("EQPreGain")) {
        // A pre-gain is a number of dB, whole or not.
        bool ok = false;
        const float gain = value.toFloat(&ok);
        // toFloat clears ok for text that is not a number, and isfinite keeps an infinite or NaN
        // result out of the dialog.
        if (ok && std::isfinite(gain)) {
            mEqHP->setGainInputLeft(gain);
        } else {
            qWarning() << "MainWindow_ZQ40::in_mOutputHP_attributeChanged // not a pre-gain:" << value;
        }
    }
    if (shared) {
        if (attribute == QLatin1String("GAINLeft")) {
            // This toFloat is unchecked, so text that is not a number sets 0.
            mEqHP->setGainOutputLeft(value.toFloat());
        } else if (attribute == QLatin1String("EqSwitch") &&
                   (value == QLatin1String("On") || value == QLatin1String("Off"))) {
            // Only an exact "On" or "Off" reaches the dialog; any other value leaves its switch as
            // it is.
            mEqHP->setSwitch(value == QLatin1String("On"), false);
        }
    }
    // For example, "Output_HP@EQ@B2" with attribute Gain sets band B2's Gain. A configuration slot
    // such as "Output_HP@CH@2" fails startsWith and is skipped.
    if (parts.size() == 3 && objectName.startsWith(eqKey) && attribute != QLatin1String("EQPreGain")) {
        mEqHP->setBandValue(parts[2], attribute, value);
    }
}
