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
#include "panels/ZQ40_PrivateWidget3.h"
#include "settings/SettingsTreeRows.h"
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
// Differs from kAllVersions, so the completeness check fails from then on. Bits of later version
// reports are ORed into it but leave it at 0xFFFF, because it already holds all five bits, so the
// offer runs at most once.
constexpr int kVersionsDone = 0xFFFF;

// A version text's number: the text without its dots as a decimal number, 0
// when it is none.
qint64 versionNumber(const QString& text)
{
    // Dots are removed and the rest is read as a base-10 number. For example "01.02.03.04.05"
    // becomes "0102030405", which is 102030405. Text that does not parse gives 0.
    bool ok = false;
    const qint64 number = QString(text).remove(QLatin1Char('.')).toLongLong(&ok, 10);
    return ok ? number : 0;
}

// HiFi menu registers without a name in the device's table.
constexpr int kHiFiDeviceLanguage = 0x57;
constexpr int kHiFiStreamFormat = 0x8A;

// Inclusive at both ends: inRange(3, 1, 3) is true.
bool inRange(qint32 value, int low, int high)
{
    return value >= low && value <= high;
}

// The M2 updater when gFirmwareUpdaterType is 1, the M1 updater for any other value. Both are cast
// to UpdaterBase so the two branches of the conditional have one type.
UpdaterBase* firmwareUpdater()
{
    return gFirmwareUpdaterType == 1 ? static_cast<UpdaterBase*>(UpdaterFirmwareM2::instance())
                                     : static_cast<UpdaterBase*>(UpdaterFirmwareM1::instance());
}

} // namespace

// The class is taken from the command id once, and exactly one handler gets the frame. Classes not
// listed in the switch are dropped.
void MainWindow_ZQ40::in_mDevice_newFrameReceived(DeviceType1::FrameInfo frame)
{
    // Handlers run nested event loops (the busy window's repaint, the
    // firmware offer); a unit that goes meanwhile leaves the window in place
    // until they are done.
    const Busy busy(*this);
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
    // The register is split off once and handed to whichever group handler runs. Groups other than
    // running, information and HiFi information are ignored.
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
    // A value that picks an entry of a list is taken only where the list has
    // it; key functions are codes, which the trees check themselves.
    struct TreeRow
    {
        void (ZQ40_PrivateWidget4::*setter)(int);
        QString list;
    };
    // Built on the first call and shared from then on. An entry with an empty list name is applied
    // without the entry check.
    static const QHash<int, TreeRow> kBothTrees = {
        {Sa_brightness, {&ZQ40_PrivateWidget4::setLuminance, QStringLiteral("Luminance")}},
        {Sa_volume_memory, {&ZQ40_PrivateWidget4::setVolumeMemory, QStringLiteral("VolumeMemory")}},
        {Sa_PEQ_memory, {&ZQ40_PrivateWidget4::setPEQMemory, QStringLiteral("PEQMemory")}},
        {Sa_double_click, {&ZQ40_PrivateWidget4::setRotateDbClick, QString()}},
        {Sa_long_press_top_button, {&ZQ40_PrivateWidget4::setLongPressUp, QString()}},
        {Sa_long_press_bottom_button, {&ZQ40_PrivateWidget4::setLongPressDown, QString()}},
        {Sa_device_language, {&ZQ40_PrivateWidget4::setDeviceLang, QStringLiteral("DeviceLang")}}};
    // Registers found in the table are fully handled here and return early, so the switch below
    // only sees the others.
    if (const auto row = kBothTrees.constFind(reg); row != kBothTrees.constEnd()) {
        // The lambda copies the row and the value rather than referring to the hash iterator. The
        // same change is offered to the Prof and the Game device tree through toDeviceTrees.
        toDeviceTrees(QStringLiteral("%1=%2").arg(reg).arg(value), [row = *row, value](ZQ40_PrivateWidget4& tree) {
            if (row.list.isEmpty() || SettingsTreeRows::holdsEntry(tree, row.list, value)) {
                (tree.*row.setter)(value);
            }
        });
        // The Prof output panel keeps its values per configuration under a memory.
        if (reg == Sa_volume_memory) {
            mOutputHP->setVolumeMemory(value != 0);
        } else if (reg == Sa_PEQ_memory) {
            mOutputHP->setPEQMemory(value != 0);
        }
        return;
    }
    switch (reg) {
    case Sa_connect_state: {
        // Only modes 1 to 3 are accepted, which keeps the index into kPageOfMode in range. Entry 0
        // of that table is never read.
        if (!inRange(value, 1, 3)) {
            return;
        }
        // The answer of the authentication, or a later one after the mode
        // was changed on the unit; a repeated answer of a retried request
        // while the page is already the mode's changes nothing.
        static const int kPageOfMode[] = {0, 2, 1, 3};
        // For example, value 1 maps to page 2. If the authentication timer has already stopped and
        // page 2 is current, the report is a repeat and nothing happens.
        if (!mTimerAuth.isActive() && kPageOfMode[value] == mCurrentPage) {
            return;
        }
        // After the mode is applied, the busy window is shown. The 10-second loading timer hides
        // it unless a sync report comes first.
        finishAuth(value, true);
        showLoading();
        startLoadingTimeout();
        break;
    }
    case Sa_vu_style:
        // The call is held by mProfSettingsCalls until the Prof settings pages exist, and the VU
        // style is set only if the page's list has that entry.
        mProfSettingsCalls.call(QStringLiteral("VUStyle=%1").arg(value), [this, value] {
            if (SettingsTreeRows::holdsEntry(*mProfDevicePage, QStringLiteral("VUStyle"), value)) {
                mProfDevicePage->setVUStyle(value);
            }
        });
        break;
    case Sa_auto_power:
        toDeviceTrees(QStringLiteral("AutoOff"), [value](ZQ40_PrivateWidget4& tree) { tree.setAutoOff(value != 0); });
        break;
    case Sa_otg_state: {
        // A value of 0 puts the overlay over all four OTG strips, on both the Prof and the Game
        // pages. Any other value removes it.
        const bool covered = value == 0;
        mInputOTGIN->setOverlayVisible(covered);
        mOutputOTGOUT->setOverlayVisible(covered);
        mGameInputOTGIN->setOverlayVisible(covered);
        mGameOutputOTGOUT->setOverlayVisible(covered);
        break;
    }
    case Sa_SyncOK:
        // The sync report ends the busy window before its timeout.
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
        // Two decimal digits of minor version: 305 becomes "3.05" and 7 becomes "0.07".
        const QString text = QStringLiteral("%1.%2").arg(value / 100).arg(value % 100, 2, 10, QLatin1Char('0'));
        mProfSettingsCalls.call(QStringLiteral("HardwareVersion"),
                                [this, text] { mProfAboutPage->setHardwareVersion(text); });
        mGameSettingsCalls.call(QStringLiteral("HardwareVersion"),
                                [this, text] { mGameAboutPage->setHardwareVersion(text); });
    } else if (inRange(reg, Sa_software_version, Sa_esports_version)) {
        // The five registers from the software version to the esports version fill slots 1 to 5,
        // and slot 0 collects their arrival bits. For example, the third register sets bit 2
        // (0x04). The hardware version sets no bit.
        const int entry = reg - Sa_software_version + 1;
        mFirmwareVersions[entry] = value;
        mFirmwareVersions[0] |= 1 << (entry - 1);
    }
    // Nothing happens until all five have arrived, and nothing more after the offer has been made.
    if (mFirmwareVersions[0] != kAllVersions) {
        return;
    }
    mFirmwareVersions[0] = kVersionsDone;
    QStringList parts;
    for (int entry = 1; entry <= 5; ++entry) {
        // Each part is two lowercase hex digits, so 10 becomes "0a" and 1 becomes "01". Five
        // values give "01.02.0a.00.03".
        parts << QStringLiteral("%1").arg(mFirmwareVersions[entry], 2, 16, QLatin1Char('0'));
    }
    const QString current = parts.join(QLatin1Char('.'));
    // The updater learns the current version before any offer is shown.
    firmwareUpdater()->setVersion(current);
    offerFirmwareUpdate(current);
}

void MainWindow_ZQ40::offerFirmwareUpdate(const QString& current)
{
    const qint64 currentNumber = versionNumber(current);
    // With automatic checks off, the offer is still made when the unit's version is below the
    // device's threshold. For example, a threshold of 200 and a current number of 150 go on to the
    // comparison with the available version.
    if (!AppSettingsSubject::readSetting("AutoCheckForUpdates").toBool() &&
        mDevice->firmwareThreshold().toLongLong() <= currentNumber) {
        return;
    }
    // Any missing key along Device, ZQ40, Version gives an empty string, and the check below then
    // ends the offer.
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

    auto* content = new MessageBoxWidget5();
    content->setFont(GlobalFont::font());
    content->setLanguage(AppSettingsSubject::readSetting("Language").toString());
    content->setVersions(current, available);
    // A QPointer is used because the dialog's parent may be destroyed during exec(). Deleting a
    // null pointer afterwards does nothing.
    QPointer<MessageBoxS3M1> dialog = new MessageBoxS3M1(content, this);
    dialog->setFont(GlobalFont::font());
    // Closing the box yields 1, Cancel yields 2 and Update yields 3. Only 3 leads to the update.
    dialog->setCloseResult(1);
    dialog->setMovable(false);
    dialog->setResizable(false);
    const QRect area = geometry();
    // The size comes from the window's height alone: a height of 1000 gives a 530 by 400 dialog,
    // centred on the window.
    const int width = int(area.height() * 0.53);
    const int height = int(area.height() * 0.4);
    dialog->setGeometry(area.center().x() - width / 2, area.center().y() - height / 2, width, height);
    // The dialog is the context object, so the connection ends with it. The auto-check toggles
    // only write the setting and leave the dialog open.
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
    delete dialog;
    // The device may have gone while the offer was open.
    if (result == 3 && !isReleased()) {
        acceptFirmwareUpdate();
    }
}

void MainWindow_ZQ40::acceptFirmwareUpdate()
{
    // The request goes to the device as an about-page triple. The link is then stopped, and the
    // unit has to show up again in update mode before the connection window is told.
    mDevice->in_fieldHead_attributeChanged(QStringLiteral("SettingsAbout"), QStringLiteral("UpdateFirmware"),
                                           QStringLiteral("1"));
    mDevice->stop();
    switch (UpdateModeWait::waitForDevice(this, QStringLiteral("ZQ40"))) {
    // An empty path is the same online request the factory page's first button sends. A gone
    // window or a refusal is ignored.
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
    // Values that pick an entry of a list of the HiFi tree, taken only when
    // the list has it, with what the page shows of them.
    struct EntryRow
    {
        QString list;
        void (ZQ40_PrivateWidget7::*tree)(int);
        void (*page)(HIFI_Widget&, int);
    };
    static const QHash<int, EntryRow> kEntryRows = {
        {Sa_hifi_Menu_Display_Brightness, {QStringLiteral("Luminance"), &ZQ40_PrivateWidget7::setLuminance, nullptr}},
        {Sa_hifi_Menu_Display_VU_Style, {QStringLiteral("VUStyle"), &ZQ40_PrivateWidget7::setVUStyle, nullptr}},
        {Sa_hifi_Menu_Display_ICON_Style, {QStringLiteral("IconStyle"), &ZQ40_PrivateWidget7::setIconStyle, nullptr}},
        {Sa_hifi_Menu_Input_Select,
         {QStringLiteral("InputSelection"), &ZQ40_PrivateWidget7::setInputSelection,
          [](HIFI_Widget& page, int v) { page.setInputSource(v); }}},
        // The page counts the outputs from 1.
        {Sa_hifi_Menu_Output_Select,
         {QStringLiteral("OutputSelect"), &ZQ40_PrivateWidget7::setOutputSelect,
          [](HIFI_Widget& page, int v) { page.setOutputSelection(v + 1); }}},
        {Sa_hifi_Menu_Output_PCM,
         {QStringLiteral("PCMFilter"), &ZQ40_PrivateWidget7::setPCMFilter,
          [](HIFI_Widget& page, int v) { page.setPcmFilterIndex(v); }}},
        {Sa_hifi_Menu_Output_HP_Gain,
         {QStringLiteral("Gain"), &ZQ40_PrivateWidget7::setGain,
          [](HIFI_Widget& page, int v) { page.setGainChecked(v != 0); }}},
        {Sa_hifi_Menu_Output_Vol_Step,
         {QStringLiteral("VolumeStep"), &ZQ40_PrivateWidget7::setVolumeStep,
          [](HIFI_Widget& page, int v) { page.setDeviceVolumeStep(v); }}},
        {Sa_hifi_Menu_Output_Polority, {QStringLiteral("Polarity"), &ZQ40_PrivateWidget7::setPolarity, nullptr}},
        {Sa_hifi_Menu_PEQ_Select,
         {QStringLiteral("PEQSelection"), &ZQ40_PrivateWidget7::setPEQSelection,
          [](HIFI_Widget& page, int v) { page.setPeqSelection(v); }}},
        {Sa_hifi_Menu_Advance_Vol_mem,
         {QStringLiteral("VolumeMemory"), &ZQ40_PrivateWidget7::setVolumeMemory, nullptr}},
        {Sa_hifi_Menu_Advance_PEQ_mem, {QStringLiteral("PEQMemory"), &ZQ40_PrivateWidget7::setPEQMemory, nullptr}},
        {Sa_hifi_Menu_Advance_Knob_key, {QStringLiteral("KnobButton"), &ZQ40_PrivateWidget7::setKnobButton, nullptr}},
        {Sa_hifi_Menu_Advance_Long_Up_key,
         {QStringLiteral("LongPressUp"), &ZQ40_PrivateWidget7::setLongPressUp, nullptr}},
        {Sa_hifi_Menu_Advance_Short_Up_key, {QStringLiteral("PressDown"), &ZQ40_PrivateWidget7::setPressDown, nullptr}},
        {Sa_hifi_Menu_Advance_Long_Down_key,
         {QStringLiteral("LongPressDown"), &ZQ40_PrivateWidget7::setLongPressDown, nullptr}},
        {kHiFiDeviceLanguage, {QStringLiteral("DeviceLang"), &ZQ40_PrivateWidget7::setDeviceLang, nullptr}}};

    HIFI_Widget* page = mHiFiPage;
    // This case is checked before the table lookup. The signal blocker keeps the page from
    // emitting its own change while the software EQ is selected, and only the explicit send below
    // reaches the device.
    if (reg == Sa_hifi_Menu_PEQ_Select && value == -1) {
        // No device set: the host's software EQ plays, so it goes to the device.
        toHiFiTree(QStringLiteral("PEQSelection"), [](ZQ40_PrivateWidget7& tree) { tree.setPEQSelection(-1); });
        {
            const QSignalBlocker blocker(page);
            page->selectSoftwareEq();
        }
        page->sendSoftwareEqToDevice();
        return;
    }
    if (const auto row = kEntryRows.constFind(reg); row != kEntryRows.constEnd()) {
        // The tree and the page change only when the tree's list holds the value. A row without a
        // page function touches only the tree.
        if (hifiTreeHolds(row->list, value)) {
            toHiFiTree(row->list, [set = row->tree, value](ZQ40_PrivateWidget7& tree) { (tree.*set)(value); });
            if (row->page) {
                row->page(*page, value);
            }
        }
        return;
    }
    switch (reg) {
    case Sa_hifi_Menu_Output_Option:
        toHiFiTree(QStringLiteral("OutRange"),
                   [value](ZQ40_PrivateWidget7& tree) { tree.setOutRange(qint8(value & 0xFF)); });
        break;
    case Sa_hifi_Menu_Output_Balance:
        toHiFiTree(QStringLiteral("Balance"),
                   [value](ZQ40_PrivateWidget7& tree) { tree.setBalance(balanceOfDeviceCode(value)); });
        break;
    case Sa_hifi_Menu_PEQ_Enable:
        toHiFiTree(QStringLiteral("PEQ"), [value](ZQ40_PrivateWidget7& tree) { tree.setPEQ(value); });
        page->setPeqEnabled(value != 0);
        break;
    case Sa_hifi_Menu_Advance_Auto:
        toHiFiTree(QStringLiteral("AutoOff"), [value](ZQ40_PrivateWidget7& tree) { tree.setAutoOff(value != 0); });
        break;
    case Sa_hifi_new_upload:
        // Upload data is appended to mPeqUpload between the done report with 1, which starts the
        // upload, and the one with 0, which applies it. Other done values are ignored.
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
    case kHiFiStreamFormat:
        // The low byte picks the name: 4 gives "PCM 96k", and bytes past the table give an empty
        // name.
        page->setSampleRate(streamFormatName(quint8(value & 0xFF)), value < 7);
        break;
    case Sa_hifi_eq_count: {
        // Bits 16-23 name the set from 1, bits 0-7 and 8-15 its left and right band counts.
        const int set = ((value >> 16) & 0xFF) - 1;
        if (inRange(set, 0, PeqUploadImage::kSets - 1)) {
            page->setEqSetBandCounts(set, value & 0xFF, (value >> 8) & 0xFF);
        }
        break;
    }
    default:
        break;
    }
}

void MainWindow_ZQ40::applyPeqUpload()
{
    const std::optional<PeqUploadImage::Sets> upload = PeqUploadImage::finish(mPeqUpload);
    // Nothing is applied when finish() yields no sets or the selected set is out of range.
    if (!upload || !inRange(upload->selected, 0, PeqUploadImage::kSets - 1)) {
        return;
    }
    // The device's own sets: nothing of them goes back.
    const QSignalBlocker blocker(mHiFiPage);
    for (int set = 0; set < PeqUploadImage::kSets; ++set) {
        mHiFiPage->setDeviceEqSet(set, upload->sets[set]);
    }
    mHiFiPage->setPeqSelection(upload->selected);
    toHiFiTree(QStringLiteral("PEQSelection"),
               [selected = upload->selected](ZQ40_PrivateWidget7& tree) { tree.setPEQSelection(selected); });
    mHiFiPage->setChannelMode(upload->separateChannels ? 1 : 0);
}

// Codes of 500 and more are divided by 500, so 1500 gives 3. Codes up to 95 are divided by -5, so
// 10 gives -2 and -10 gives 2. Codes from 96 to 499 are returned unchanged.
int MainWindow_ZQ40::balanceOfDeviceCode(qint32 code)
{
    if (code >= 500) {
        return int(quint32(code) / 500);
    }
    if (code <= 95) {
        return code / -5;
    }
    return code;
}

QString MainWindow_ZQ40::streamFormatName(quint8 code)
{
    static const char* const kNames[] = {"Unlock",     "PCM 44.1k", "PCM 48k",    "PCM 88.2k", "PCM 96k",
                                         "PCM 176.4k", "PCM 192k",  "PCM 352.8k", "PCM 384k",  "PCM 705.6k",
                                         "PCM 768k",   "DSD 2.82M", "DSD 5.64M",  "DSD 11.28M"};
    // The table has 14 names, so codes 14 to 255 give an empty string.
    return code < std::size(kNames) ? QString::fromLatin1(kNames[code]) : QString();
}
