// The EQ half of the HiFi page's device interface: the device EQ sets
// mirrored in the graph, the band, preamp and channel-mode attributes that
// every change sends, whole sets sent on demand, and the slot chooser that
// writes a set into one of the device's slots.

#include "hifi/HIFI_Widget.h"

#include "hifi/HifiEqWire.h"
#include "hifi/HifiMessageBox.h"
#include "hifi/HifiText.h"
#include "hifi/library/LibraryRows.h"
#include "hifi/sidebar/SidebarSplitDropdownButton.h"
#include "hifi/topbar/PreFaderSlider.h"
#include "hifi/topbar/TopbarChannelSelector.h"
#include "hifi/topbar/TopbarDropdownButton.h"
#include "peq/engine/EqFileImport.h"
#include "peq/engine/EqLimits.h"
#include "peq/graphwidget/EQGraphWidget.h"

#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

using LibraryRows::kRowKindRole;

namespace {

using Calc = EQCurveCalculator;

// Device-set rows carry the id kind * 0x10000 + set index; removeDevicePresetRows divides by
// 0x10000 to find them.
constexpr int kDevicePresetKind = LibraryRows::DeviceSet;
// The chooser offers EQ1..EQ3; a slot past the device's set count is dropped by
// transferEqSetToDeviceSlot.
constexpr int kSlotButtons = 3;

// Index 0 is the export wording, 1 the import wording, picked by isImport.
const HifiText kChooserTitle[] = {{"Export EQ to Device", "导出滤波参数到设备"},
                                  {"Import EQ to Device", "导入滤波参数到设备"}};
const HifiText kChooserText = {"Please select a target slot. The existing configuration will be overwritten",
                               "请选择目标槽位，该槽位中原有配置将被覆盖"};
const HifiText kDoneTitle[] = {{"Export EQ to Device", "导出 EQ 到设备"}, {"Import EQ to Device", "导入 EQ 到设备"}};
// %1 is the source name, %2 the name of the device slot written.
const HifiText kDoneText[] = {{"Exported %1 to %2.", "已将%1导出到 %2。"},
                              {"Imported from %1 to %2.", "已从 %1 导入到 %2。"}};
const HifiText kDeviceHeader = {"Device Presets", "设备配置"};

} // namespace

void HIFI_Widget::connectEqSignals()
{
    using namespace HifiEqWire;
    mChannelSelector->setSelectedHandler([this](int mode) { onChannelSelected(mode); });
    QObject::connect(mSliderPre, &PreFaderSlider::valueChanged, mEqGraph, [this](int v) { onPreFaderChanged(v); });
    QObject::connect(mEqGraph, &EQGraphWidget::bandRemoved, this, &HIFI_Widget::onBandRemoved);
    // When the graph refuses a mode change, the selector is set back to the graph's current mode.
    QObject::connect(mEqGraph, &EQGraphWidget::channelModeChangeRejected, this, &HIFI_Widget::showGraphChannelMode);
    QObject::connect(mEqGraph, &EQGraphWidget::channelModeChanged, this, [this] {
        showGraphChannelMode();
        // "0" means Linked and "1" any other mode, the same mapping sendEqSetToDevice uses.
        send(QStringLiteral("ChannelMode"),
             mEqGraph->currentChannelMode() == Calc::Linked ? QStringLiteral("0") : QStringLiteral("1"));
    });
    // Each band edit is sent under the current channel mode through sendPerChannel.
    QObject::connect(mEqGraph, &EQGraphWidget::sigDataGain, this,
                     [this](int i, double v) { sendPerChannel(QStringLiteral("EqDataGain"), gainValue(i, v)); });
    QObject::connect(mEqGraph, &EQGraphWidget::sigDataQ, this,
                     [this](int i, double v) { sendPerChannel(QStringLiteral("EqDataQ"), qValue(i, v)); });
    QObject::connect(mEqGraph, &EQGraphWidget::sigDataFreq, this,
                     [this](int i, double v) { sendPerChannel(QStringLiteral("EqDataFreq"), freqValue(i, v)); });
    QObject::connect(mEqGraph, &EQGraphWidget::sigDataBypass, this,
                     [this](int i, bool v) { sendPerChannel(QStringLiteral("EqDataBypass"), bypassValue(i, v)); });
    QObject::connect(mEqGraph, &EQGraphWidget::sigDataType, this, [this](int i, Calc::BandType v) {
        sendPerChannel(QStringLiteral("EqDataType"), typeValue(i, v));
    });
}

void HIFI_Widget::sendPerChannel(const QString& attribute, const QString& value)
{
    // The channel letter is appended to the attribute: in Linked, "EqDataGain" goes out as both
    // "EqDataGainL" and "EqDataGainR"; Left or Right sends one; any other mode sends nothing.
    switch (mEqGraph->currentChannelMode()) {
    case Calc::Linked:
        send(attribute + QLatin1Char('L'), value);
        send(attribute + QLatin1Char('R'), value);
        break;
    case Calc::Left:
        send(attribute + QLatin1Char('L'), value);
        break;
    case Calc::Right:
        send(attribute + QLatin1Char('R'), value);
        break;
    default:
        break;
    }
}

void HIFI_Widget::setDeviceEqSetNames(const QStringList& names)
{
    mDeviceEqSetNames = names;
    // -1 marks a set whose band counts the device has not reported yet; setDeviceEqSet reapplies
    // counts only when both are at least 0.
    mLeftBandCounts = QList<int>(names.size(), -1);
    mRightBandCounts = QList<int>(names.size(), -1);
    mEqGraph->setEqSetCount(int(names.size()));
    // The device rows are rebuilt from scratch on every call: two section rows, then one item per
    // name with its id.
    removeDevicePresetRows();
    addPresetSectionRow(2, QString());
    addPresetSectionRow(3, kDeviceHeader.in(mChinese));
    for (int n = 0; n < names.size(); ++n) {
        addPresetItemRow(kDevicePresetKind * 0x10000 + n, names.at(n), QString());
    }
    // The first set is selected only when no software EQ is loaded, so a loaded host EQ is not
    // replaced.
    if (!names.isEmpty() && !mSoftwareEqLoaded) {
        setPeqSelection(0);
    }
}

void HIFI_Widget::removeDevicePresetRows()
{
    // Hover and pressed state are cleared before rows are deleted, so neither keeps pointing at a
    // deleted item.
    setPresetHover(nullptr, 0);
    mPresetPressedItem = nullptr;
    mPresetPressedZone = 0;
    // Walks from the end, so takeItem never shifts a row still to be checked.
    for (int row = mListWidgetPreset->count() - 1; row >= 0; --row) {
        const QListWidgetItem* item = mListWidgetPreset->item(row);
        const int kind = item->data(kRowKindRole).toInt();
        // Kind-1 rows count only when their id marks a device set; local preset rows stay.
        const bool deviceSet = kind == 1 && item->data(Qt::UserRole).toInt() / 0x10000 == kDevicePresetKind;
        if (kind == 2 || kind == 3 || deviceSet) {
            delete mListWidgetPreset->takeItem(row);
        }
    }
    mItemDeviceHeader = nullptr;
}

void HIFI_Widget::setEqSetBandCounts(int set, int left, int right)
{
    // Unknown sets are ignored; the counts are clamped into 0..kMaxBands and kept so
    // setDeviceEqSet can apply them again later.
    if (set < 0 || set >= mDeviceEqSetNames.size()) {
        return;
    }
    const int l = std::clamp(left, 0, EqLimits::kMaxBands);
    const int r = std::clamp(right, 0, EqLimits::kMaxBands);
    mLeftBandCounts[set] = l;
    mRightBandCounts[set] = r;
    // Blocks the graph's signals, so this device-reported change does not reach the handlers set
    // up in connectEqSignals and go back out.
    const QSignalBlocker blocker(mEqGraph);
    mEqGraph->setEqSetBandCounts(set, l, r);
}

void HIFI_Widget::setDeviceEqSet(int set, const EQCurveCalculator::EqSet& data)
{
    {
        const QSignalBlocker blocker(mEqGraph);
        mEqGraph->setEqSet(set, data);
        // Stored band counts are reapplied after the set data, only when both are known.
        if (set >= 0 && set < mLeftBandCounts.size() && mLeftBandCounts.at(set) >= 0 && mRightBandCounts.at(set) >= 0) {
            mEqGraph->setEqSetBandCounts(set, mLeftBandCounts.at(set), mRightBandCounts.at(set));
        }
    }
    // The fader follows only when the changed set is the one shown.
    if (set == mEqGraph->activeEqSetIndex()) {
        syncPreFaderFromGraph();
    }
}

void HIFI_Widget::setPeqSelection(int n)
{
    const QSignalBlocker blocker(this);
    // An out-of-range n keeps the current selection. Otherwise choosing a device set clears any
    // software EQ and saves that choice.
    if (n < 0 || n >= mDeviceEqSetNames.size()) {
        return;
    }
    mCurrentDeviceEqSet = n;
    showPeqButtonText(mDeviceEqSetNames.at(n));
    mToolButtonPreset->setText(mDeviceEqSetNames.at(n));
    mEqGraph->showEqSet(n);
    mSoftwareEqLoaded = false;
    mSoftwareEqPath.clear();
    saveSoftwareEqSelection(false, QString(), QString());
}

void HIFI_Widget::showPeqButtonText(const QString& text)
{
    mSplitButtonPeq->setText(text);
}

void HIFI_Widget::setChannelMode(int mode)
{
    // Modes outside Linked..Right are ignored. A device-reported mode is applied with signals
    // blocked, so no ChannelMode is sent back.
    if (mode < Calc::Linked || mode > Calc::Right) {
        return;
    }
    mChannelSelector->setMode(mode);
    {
        const QSignalBlocker blocker(mEqGraph);
        mEqGraph->setChannelMode(Calc::ChannelMode(mode), false);
    }
    syncPreFaderFromGraph();
}

void HIFI_Widget::showGraphChannelMode()
{
    mChannelSelector->setMode(int(mEqGraph->currentChannelMode()));
}

void HIFI_Widget::onChannelSelected(int mode)
{
    const Calc::ChannelMode old = mEqGraph->currentChannelMode();
    mEqGraph->setChannelMode(Calc::ChannelMode(mode), true);
    // Going from Left or Right back to Linked sends the whole shown set again; every choice then
    // saves the graph settings.
    if (old != Calc::Linked && mEqGraph->currentChannelMode() == Calc::Linked) {
        sendEqSetToDevice();
    }
    mEqGraph->saveSettings(softwareEqIniPath());
}

void HIFI_Widget::onPreFaderChanged(int value)
{
    // The fader works in tenths: -35 sets a preamp of -3.5 and sends "-35" to the channels of the
    // current mode.
    mEqGraph->setPreamp(value / 10.0);
    showPreampValue();
    const QString text = QString::number(value);
    switch (mEqGraph->currentChannelMode()) {
    case Calc::Linked:
        send(QStringLiteral("preampL"), text);
        send(QStringLiteral("preampR"), text);
        break;
    case Calc::Left:
        send(QStringLiteral("preampL"), text);
        break;
    case Calc::Right:
        send(QStringLiteral("preampR"), text);
        break;
    default:
        break;
    }
}

void HIFI_Widget::setPreampTenths(double v)
{
    {
        // Both blockers keep this device-reported value from firing onPreFaderChanged and being
        // sent back.
        const QSignalBlocker fader(mSliderPre);
        const QSignalBlocker graph(mEqGraph);
        mSliderPre->setValue(int(HifiEqWire::roundHalfAway(v)));
        mEqGraph->setPreamp(v / 10.0);
    }
    showPreampValue();
}

void HIFI_Widget::onBandRemoved()
{
    // A negative index means no device set is shown, so only the set is sent. For a device set the
    // clamped counts are stored and EqCount goes before the bands. An index past the known sets
    // sends nothing at all.
    const int active = mEqGraph->activeEqSetIndex();
    if (active >= 0) {
        if (active >= mDeviceEqSetNames.size()) {
            return;
        }
        const Calc::EqSet shown = mEqGraph->currentEqData();
        const int left = std::min(int(shown.left.size()), EqLimits::kMaxBands);
        const int right = std::min(int(shown.right.size()), EqLimits::kMaxBands);
        mLeftBandCounts[active] = left;
        mRightBandCounts[active] = right;
        send(QStringLiteral("EqCount"), HifiEqWire::eqCountValue(active, left, right));
    }
    sendEqSetToDevice();
}

void HIFI_Widget::sendSoftwareEqToDevice()
{
    // Only when no device set is active in the graph.
    if (mEqGraph->activeEqSetIndex() < 0) {
        sendEqSetToDevice();
    }
}

void HIFI_Widget::sendEqSetToDevice()
{
    // Sent in this order: channel mode, both preamps, every left band, then every right band. Both
    // channels go out in every mode.
    const Calc::EqSet set = mEqGraph->currentEqData();
    const bool linked = mEqGraph->currentChannelMode() == Calc::Linked;
    send(QStringLiteral("ChannelMode"), linked ? QStringLiteral("0") : QStringLiteral("1"));
    send(QStringLiteral("preampL"), HifiEqWire::preampValue(set.preampLeft));
    send(QStringLiteral("preampR"), HifiEqWire::preampValue(set.preampRight));
    sendBandsToDevice(set.left, QStringLiteral("L"));
    sendBandsToDevice(set.right, QStringLiteral("R"));
}

void HIFI_Widget::sendBandsToDevice(const EQCurveCalculator::BandList& bands, const QString& letter)
{
    using namespace HifiEqWire;
    // Each band sends five attributes, each value built with its band index i.
    for (int i = 0; i < bands.size(); ++i) {
        const Calc::Band& band = bands.at(i);
        send(QStringLiteral("EqDataGain") + letter, gainValue(i, band.gain));
        send(QStringLiteral("EqDataQ") + letter, qValue(i, band.q));
        send(QStringLiteral("EqDataFreq") + letter, freqValue(i, band.freq));
        send(QStringLiteral("EqDataType") + letter, typeValue(i, band.type));
        send(QStringLiteral("EqDataBypass") + letter, bypassValue(i, band.bypass));
    }
}

void HIFI_Widget::askDeviceSlotAndTransfer(const EQCurveCalculator::EqSet& data, const QString& name, bool isImport)
{
    // No device sets means no slots to offer, so no dialog opens.
    if (mDeviceEqSetNames.isEmpty()) {
        return;
    }
    QMessageBox box(window());
    box.setFont(font());
    box.setWindowFlag(Qt::WindowCloseButtonHint, true);
    box.setTextFormat(Qt::PlainText);
    box.setStyleSheet(QStringLiteral("QMessageBox { background-color: #f0f0f0; }QLabel { color: black; "
                                     "background-color: transparent; }QPushButton { padding: 6px 20px; border-radius: "
                                     "4px; border: 1px solid #ccc; }QPushButton:hover { background-color: #7CCD7C; }"));
    box.setWindowTitle(kChooserTitle[isImport ? 1 : 0].in(mChinese));
    box.setText(kChooserText.in(mChinese));
    // Escape and the close button end on this hidden button: no choice.
    QPushButton* none = box.addButton(QString(), QMessageBox::RejectRole);
    // The box shows all its buttons again when it lays them out: this one
    // has no size, so it never shows as an empty box.
    none->hide();
    none->setFixedSize(0, 0);
    none->setFocusPolicy(Qt::NoFocus);
    // Escape ends on the hidden button too, which maps to no slot.
    box.setEscapeButton(none);
    QList<QPushButton*> slotButtons;
    // Buttons are added EQ3 down to EQ1 and prepended, so slotButtons[0] is EQ1 and a button's
    // list index is its slot.
    for (int n = kSlotButtons; n >= 1; --n) {
        QPushButton* button = box.addButton(QStringLiteral("EQ%1").arg(n), QMessageBox::AcceptRole);
        button->setStyleSheet(QStringLiteral("QPushButton { background-color: #90EE90; color: black; }"
                                             "QPushButton:hover { background-color: #7CCD7C; }"));
        slotButtons.prepend(button);
    }
    HifiMessageBox::run(box);
    // The hidden button, or no click at all, is not in slotButtons, so indexOf gives -1 and
    // nothing is written.
    const int slot = int(slotButtons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
    if (slot >= 0) {
        transferEqSetToDeviceSlot(slot, data, name, isImport);
    }
}

void HIFI_Widget::transferEqSetToDeviceSlot(int slot, const EQCurveCalculator::EqSet& data, const QString& name,
                                            bool isImport)
{
    if (slot < 0 || slot >= mDeviceEqSetNames.size()) {
        return;
    }
    // Selecting the slot first makes currentEqData that slot's data; the incoming set is copied
    // over it by channel mode.
    setPeqSelection(slot);
    Calc::EqSet target = mEqGraph->currentEqData();
    copyChannelsByMode(target, data, mEqGraph->currentChannelMode());
    {
        const QSignalBlocker blocker(mEqGraph);
        // Written with signals blocked so no per-band edits go out; one PEQSelection and the full
        // set follow, then a message naming the source and the slot.
        mEqGraph->setEqSet(slot, target);
    }
    syncPreFaderFromGraph();
    send(QStringLiteral("PEQSelection"), QString::number(slot));
    sendEqSetToDevice();
    showPageMessageBox(this, QMessageBox::Information, kDoneTitle[isImport ? 1 : 0].in(mChinese),
                       kDoneText[isImport ? 1 : 0].in(mChinese).arg(name, mDeviceEqSetNames.at(slot)));
}
