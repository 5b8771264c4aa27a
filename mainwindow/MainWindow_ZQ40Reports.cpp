// Device reports: the dispatcher splits the command id once and hands the
// frame to its class's handler; the system class (authentication reply,
// device settings, OTG presence, versions with the firmware offer, the HiFi
// menu and the PEQ upload) is handled here. Rows without an entry are
// dropped without a word; values are set silently, never sent back.

#include "mainwindow/MainWindow_ZQ40.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "connect/UpdaterBase.h"
#include "connect/UpdaterFirmwareM1.h"
#include "connect/UpdaterFirmwareM2.h"
#include "device/CommandId.h"
#include "device/DeviceZQ40.h"
#include "device/ZQ40Command.h"
#include "hifi/HIFI_Widget.h"
#include "mainwindow/PeqUploadImage.h"
#include "mainwindow/UpdateModeWait.h"
#include "settings/WidgetAbout2.h"
#include "settings/ZQ40_PrivateWidget4.h"
#include "settings/ZQ40_PrivateWidget7.h"
#include "strips/input/InputS1M9.h"
#include "strips/origin/OriginS2M1.h"
#include "strips/origin/OriginS2M4.h"
#include "strips/origin/OriginS2M5.h"
#include "strips/routing/OutputS1M5.h"
#include "widgets/messageboxes/MessageBoxS3M1.h"
#include "widgets/messageboxes/MessageBoxWidget5.h"

#include <QJsonObject>
#include <QPointer>

namespace {

using namespace ZQ40;

// The received-versions mask when all five arrived, and the mark that the
// offer has had its one chance in this window's life.
constexpr int kAllVersions = 0x1F;
constexpr int kVersionsDone = 0xFFFF;

// A version text's number: the text without its dots as a decimal number, 0
// when it is none.
qint64 versionNumber(const QString& text)
{
    bool ok = false;
    const qint64 number = QString(text).remove(QLatin1Char('.')).toLongLong(&ok, 10);
    return ok ? number : 0;
}

// The HiFi tree's balance (-19..19 half-dB steps) from the device's code:
// 500 and more per step to the right, 5 per step to the left.
int decodeBalance(qint32 value)
{
    if (value >= 500) {
        return int(quint32(value) / 500);
    }
    if (value <= 95) {
        return value / -5;
    }
    return value;
}

bool inRange(qint32 value, int low, int high)
{
    return value >= low && value <= high;
}

UpdaterBase* firmwareUpdater()
{
    return gFirmwareUpdaterType == 1 ? static_cast<UpdaterBase*>(UpdaterFirmwareM2::instance())
                                     : static_cast<UpdaterBase*>(UpdaterFirmwareM1::instance());
}

} // namespace

void MainWindow_ZQ40::in_mDevice_newFrameReceived(DeviceType1::FrameInfo frame)
{
    switch (CommandId::classOf(frame.command)) {
    case cmdS:
        handleSystemFrame(frame);
        break;
    case cmdI:
        handleInputFrame(frame);
        break;
    case cmdO:
        handleOutputFrame(frame);
        break;
    case cmdM:
        handleMixerFrame(frame);
        break;
    case cmdIEQ:
        handleInputEqFrame(frame);
        break;
    case cmdOEQ:
        handleOutputEqFrame(frame);
        break;
    case cmdE:
        handleEffectFrame(frame);
        break;
    case cmdFX:
        handleFxFrame(frame);
        break;
    case cmdL:
        handleLoopbackFrame(frame);
        break;
    case cmdP:
        handlePlaybackFrame(frame);
        break;
    default:
        break;
    }
}

void MainWindow_ZQ40::handleSystemFrame(const DeviceType1::FrameInfo& frame)
{
    const int reg = CommandId::registerOf(frame.command);
    switch (CommandId::groupOf(frame.command)) {
    case Sc_running:
        handleRunningReport(reg, frame.value);
        break;
    case Sc_infomation:
        handleVersionReport(reg, frame.value);
        break;
    case Sc_hifi_infomation:
        // Nothing of the HiFi menu exists before the page is first shown.
        if (mHiFiPage) {
            handleHiFiReport(reg, frame.value);
        }
        break;
    default:
        break;
    }
}

void MainWindow_ZQ40::handleRunningReport(int reg, qint32 value)
{
    // Device settings kept on both device-settings trees, whatever the page.
    using TreeSetter = void (ZQ40_PrivateWidget4::*)(int);
    static const QHash<int, TreeSetter> kBothTrees = {
        {Sa_brightness, &ZQ40_PrivateWidget4::setLuminance},
        {Sa_volume_memory, &ZQ40_PrivateWidget4::setVolumeMemory},
        {Sa_PEQ_memory, &ZQ40_PrivateWidget4::setPEQMemory},
        {Sa_double_click, &ZQ40_PrivateWidget4::setRotateDbClick},
        {Sa_long_press_top_button, &ZQ40_PrivateWidget4::setLongPressUp},
        {Sa_long_press_bottom_button, &ZQ40_PrivateWidget4::setLongPressDown},
        {Sa_device_language, &ZQ40_PrivateWidget4::setDeviceLang}};
    if (const auto setter = kBothTrees.constFind(reg); setter != kBothTrees.constEnd()) {
        (mProfDevicePage.get()->**setter)(value);
        (mGameDevicePage.get()->**setter)(value);
        return;
    }
    switch (reg) {
    case Sa_connect_state: {
        if (!inRange(value, 1, 3)) {
            return;
        }
        // The answer of the authentication, or a later one after the mode
        // was changed on the unit; a repeated answer of a retried request
        // while the page is already the mode's changes nothing.
        static const int kPageOfMode[] = {0, 2, 1, 3};
        if (!mTimerAuth.isActive() && kPageOfMode[value] == mCurrentPage) {
            return;
        }
        const QPointer<MainWindow_ZQ40> self(this);
        finishAuth(value, true);
        if (self) {
            showLoading();
            startLoadingTimeout();
        }
        break;
    }
    case Sa_vu_style:
        mProfDevicePage->setVUStyle(value);
        break;
    case Sa_auto_power:
        mProfDevicePage->setAutoOff(value != 0);
        mGameDevicePage->setAutoOff(value != 0);
        break;
    case Sa_otg_state: {
        const bool covered = value == 0;
        mInputOTGIN->setOverlayVisible(covered);
        mOutputOTGOUT->setOverlayVisible(covered);
        mGameInputOTGIN->setOverlayVisible(covered);
        mGameOutputOTGOUT->setOverlayVisible(covered);
        break;
    }
    case Sa_SyncOK:
        mLoadingWindow->hide();
        break;
    case Sa_PC_Wake_Up:
        setHeartBeatReceived();
        break;
    case Sa_crossfeed_type:
        mGameOutputHP->setCrossFeed(value, false);
        break;
    default:
        break;
    }
}

void MainWindow_ZQ40::handleVersionReport(int reg, qint32 value)
{
    if (reg == Sa_hardware_version) {
        const QString text = QStringLiteral("%1.%2").arg(value / 100).arg(value % 100, 2, 10, QLatin1Char('0'));
        mProfAboutPage->setHardwareVersion(text);
        mGameAboutPage->setHardwareVersion(text);
    } else if (inRange(reg, Sa_software_version, Sa_esports_version)) {
        const int entry = reg - Sa_software_version + 1;
        mFirmwareVersions[entry] = value;
        mFirmwareVersions[0] |= 1 << (entry - 1);
    }
    if (mFirmwareVersions[0] != kAllVersions) {
        return;
    }
    mFirmwareVersions[0] = kVersionsDone;
    QStringList parts;
    for (int entry = 1; entry <= 5; ++entry) {
        parts << QStringLiteral("%1").arg(mFirmwareVersions[entry], 2, 16, QLatin1Char('0'));
    }
    const QString current = parts.join(QLatin1Char('.'));
    firmwareUpdater()->setVersion(current);
    offerFirmwareUpdate(current);
}

void MainWindow_ZQ40::offerFirmwareUpdate(const QString& current)
{
    const qint64 currentNumber = versionNumber(current);
    if (!AppSettingsSubject::readSetting("AutoCheckForUpdates").toBool() &&
        mDevice->firmwareThreshold().toLongLong() <= currentNumber) {
        return;
    }
    const QString available = UpdaterBase::updateData()
                                  .value(QStringLiteral("Device"))
                                  .toObject()
                                  .value(QStringLiteral("ZQ40"))
                                  .toObject()
                                  .value(QStringLiteral("Version"))
                                  .toString();
    if (available.isEmpty() || versionNumber(available) <= currentNumber) {
        return;
    }

    const QPointer<MainWindow_ZQ40> self(this);
    auto* content = new MessageBoxWidget5();
    content->setFont(GlobalFont::font());
    content->setLanguage(AppSettingsSubject::readSetting("Language").toString());
    content->setVersions(current, available);
    QPointer<MessageBoxS3M1> dialog = new MessageBoxS3M1(content, this);
    dialog->setFont(GlobalFont::font());
    dialog->setCloseResult(1);
    dialog->setMovable(false);
    dialog->setResizable(false);
    const QRect area = geometry();
    const int width = int(area.height() * 0.53);
    const int height = int(area.height() * 0.4);
    dialog->setGeometry(area.center().x() - width / 2, area.center().y() - height / 2, width, height);
    connect(content, &MessageBoxWidget5::attributeChanged, dialog, [dialog](QString, QString attribute, QString) {
        if (attribute == QLatin1String("Cancel")) {
            dialog->done(2);
        } else if (attribute == QLatin1String("Update")) {
            dialog->done(3);
        } else if (attribute == QLatin1String("AutoCheckON")) {
            AppSettingsSubject::writeSetting("AutoCheckForUpdates", true);
        } else if (attribute == QLatin1String("AutoCheckOFF")) {
            AppSettingsSubject::writeSetting("AutoCheckForUpdates", false);
        }
    });
    const int result = dialog->exec();
    // The window may have gone with the device while the offer was open.
    if (!self) {
        return;
    }
    delete dialog;
    if (result == 3) {
        acceptFirmwareUpdate();
    }
}

void MainWindow_ZQ40::acceptFirmwareUpdate()
{
    mDevice->in_fieldHead_attributeChanged(QStringLiteral("SettingsAbout"), QStringLiteral("UpdateFirmware"),
                                           QStringLiteral("1"));
    mDevice->stop();
    switch (UpdateModeWait::waitForDevice(this, QStringLiteral("ZQ40"))) {
    case UpdateModeWait::Result::Found:
        emit attributeChanged(QStringLiteral("ZQ40"), QStringLiteral("UpdateFirmware"), QString());
        break;
    case UpdateModeWait::Result::TimedOut:
        UpdateModeWait::showTimeout(this);
        break;
    default:
        break;
    }
}

void MainWindow_ZQ40::handleHiFiReport(int reg, qint32 value)
{
    ZQ40_PrivateWidget7* tree = mHiFiDevicePage.get();
    HIFI_Widget* page = mHiFiPage;
    switch (reg) {
    case Sa_hifi_Menu_Display_Brightness:
        tree->setLuminance(value);
        break;
    case Sa_hifi_Menu_Display_VU_Style:
        tree->setVUStyle(value);
        break;
    case Sa_hifi_Menu_Display_ICON_Style:
        tree->setIconStyle(value);
        break;
    case Sa_hifi_Menu_Input_Select:
        tree->setInputSelection(value);
        page->setInputSource(value);
        break;
    case Sa_hifi_Menu_Output_Select:
        // Output codes 1..7 on the page; anything else would clear its buttons.
        if (inRange(value, 0, 6)) {
            tree->setOutputSelect(value);
            page->setOutputSelection(value + 1);
        }
        break;
    case Sa_hifi_Menu_Output_Option:
        tree->setOutRange(qint8(value & 0xFF));
        break;
    case Sa_hifi_Menu_Output_PCM:
        if (inRange(value, 0, 2)) {
            tree->setPCMFilter(value);
            page->setPcmFilterIndex(value);
        }
        break;
    case Sa_hifi_Menu_Output_HP_Gain:
        tree->setGain(value);
        page->setGainChecked(value != 0);
        break;
    case Sa_hifi_Menu_Output_Balance:
        tree->setBalance(decodeBalance(value));
        break;
    case Sa_hifi_Menu_Output_Vol_Step:
        tree->setVolumeStep(value);
        page->setDeviceVolumeStep(value);
        break;
    case Sa_hifi_Menu_Output_Polority:
        tree->setPolarity(value);
        break;
    case Sa_hifi_Menu_PEQ_Enable:
        tree->setPEQ(value);
        page->setPeqEnabled(value != 0);
        break;
    case Sa_hifi_Menu_PEQ_Select:
        if (inRange(value, 0, 2)) {
            tree->setPEQSelection(value);
            page->setPeqSelection(value);
        }
        break;
    case Sa_hifi_Menu_Advance_Auto:
        tree->setAutoOff(value != 0);
        break;
    case Sa_hifi_Menu_Advance_Vol_mem:
        tree->setVolumeMemory(value);
        break;
    case Sa_hifi_Menu_Advance_PEQ_mem:
        tree->setPEQMemory(value);
        break;
    case Sa_hifi_Menu_Advance_Knob_key:
        tree->setKnobButton(value);
        break;
    case Sa_hifi_Menu_Advance_Long_Up_key:
        tree->setLongPressUp(value);
        break;
    case Sa_hifi_Menu_Advance_Short_Up_key:
        tree->setPressDown(value);
        break;
    case Sa_hifi_Menu_Advance_Long_Down_key:
        tree->setLongPressDown(value);
        break;
    case 0x57: // the device's language
        tree->setDeviceLang(value);
        break;
    case Sa_hifi_new_upload:
        PeqUploadImage::append(mPeqUpload, value);
        break;
    case Sa_hifi_new_data_mute:
        page->setMuteChecked(value != 0);
        break;
    case Sa_hifi_new_vu_l:
        page->setMeterLevelLeft(value);
        break;
    case Sa_hifi_new_vu_r:
        page->setMeterLevelRight(value);
        break;
    case Sa_hifi_new_Sync:
        mLoadingWindow->hide();
        break;
    case Sa_hifi_new_upload_done:
        if (value == 1) {
            PeqUploadImage::start(mPeqUpload);
        } else if (value == 0) {
            applyPeqUpload();
        }
        break;
    case Sa_hifi_new_hp_volume:
        page->setDeviceVolume(value);
        break;
    case 0x8A: // the stream format
        page->setSampleRate(streamFormatName(quint8(value & 0xFF)), value < 7);
        break;
    default:
        break;
    }
}

void MainWindow_ZQ40::applyPeqUpload()
{
    const std::optional<PeqUploadImage::Sets> upload = PeqUploadImage::finish(mPeqUpload);
    if (!upload || !inRange(upload->selected, 0, 2)) {
        return;
    }
    const QSignalBlocker blocker(mHiFiPage);
    mHiFiPage->setPeqSelection(upload->selected);
    mHiFiDevicePage->setPEQSelection(upload->selected);
}

QString MainWindow_ZQ40::streamFormatName(quint8 code)
{
    static const char* const kNames[] = {"Unlock",     "PCM 44.1k", "PCM 48k",    "PCM 88.2k", "PCM 96k",
                                         "PCM 176.4k", "PCM 192k",  "PCM 352.8k", "PCM 384k",  "PCM 705.6k",
                                         "PCM 768k",   "DSD 2.82M", "DSD 5.64M",  "DSD 11.28M"};
    return code < std::size(kNames) ? QString::fromLatin1(kNames[code]) : QString();
}
