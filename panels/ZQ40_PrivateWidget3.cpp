/*
 * Builds and drives one analog output channel panel: a name bar with a configuration selector over
 * it, a row of mute and output buttons (3.5, 6.35, LINE), two level meters around a gain fader,
 * and EQ and gain-device buttons. Each output configuration has a slot in mStore (gain,
 * gain-device and EQ switches, EQ bands) mirrored in the workspace under per-configuration keys,
 * while the EQ pre-gain lives only in the workspace. Controls and device reports write those
 * slots; volumeConfigIndex and eqConfigIndex choose which slot the fader and EQ show. Changes go
 * out through commitChanges, which hands the whole state to mSender and is skipped while commits
 * are disabled, as during loadSettings and a configuration switch. Reports with send false record
 * their value in mSender as already sent instead.
 */
#include "ZQ40_PrivateWidget3.h"

#include "ZQ40_PrivateWidget3_1.h"
#include "panels/output/OutputPanelLayout.h"
#include "strips/base/GainFader.h"
#include "widgets/Restyle.h"
#include "widgets/WidgetPicture.h"
#include "widgets/buttons/groups/ButtonClickFilter.h"
#include "widgets/meters/VolumeMeterS1M4.h"
#include "widgets/meters/VolumeMeterS1M5.h"
#include "widgets/sliders/VSliderS1M2.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {

using namespace OutputConfigs;

// Keys of the panel's workspace group.
const QString kConfigKey = QStringLiteral("OutputDeviceConfig");
// kStateKey holds the output bit mask, kConfigListKey the selector's selectable-configuration
// mask, and kMuteKey one mute shared by every configuration.
const QString kStateKey = QStringLiteral("OutputDeviceState");
const QString kConfigListKey = QStringLiteral("OutputDeviceConfigList");
const QString kMuteKey = QStringLiteral("Mute");
// The selectable configurations of a new workspace: 2, 3, 4 and 5.
constexpr int kDefaultConfigList = 30;

// Keys of the button style table and of the buttons' state names.
const QString kMuteName = QStringLiteral("Mute");
// kGainDevice is only a state name passed to the group 2 handler; the gain button's pictures are
// keyed by kGainStyle.
const QString kEq = QStringLiteral("EQ");
const QString kGainStyle = QStringLiteral("Gain");
const QString kGainDevice = QStringLiteral("GainDevice");
const QString kLineStyle = QStringLiteral("LINE");
const QString k635Style = QStringLiteral("6.35");
const QString k35Style = QStringLiteral("3.5");

// The button's sheet: its text grey, or light while lit; the picture is
// drawn over it (WidgetPicture).
QString buttonSheet(bool lit)
{
    return QStringLiteral("QPushButton { color: rgb(%1); border: none; }")
        .arg(lit ? QStringLiteral("222, 222, 222") : QStringLiteral("161, 161, 161"));
}

// The pictures of each button's states: off, on (and the EQ's unavailable).
QHash<QString, QStringList> pictureTable()
{
    // applyStyle uses a state index into these lists. Only the EQ has a third entry, so index 2
    // for any other key finds no picture and applyStyle leaves the button as it is.
    QHash<QString, QStringList> table;
    table.insert(kMuteName, {QStringLiteral("BtnMuteOff"), QStringLiteral("BtnMuteOn")});
    table.insert(k35Style, {QStringLiteral("Btn35Off"), QStringLiteral("Btn35On")});
    table.insert(k635Style, {QStringLiteral("Btn635Off"), QStringLiteral("Btn635On")});
    table.insert(kLineStyle, {QStringLiteral("BtnSoundOff"), QStringLiteral("BtnSoundOn")});
    table.insert(kEq, {QStringLiteral("BtnEqOff"), QStringLiteral("BtnEqOn"), QStringLiteral("BtnEqDisenable")});
    table.insert(kGainStyle, {QStringLiteral("BtnGainOff"), QStringLiteral("BtnGainOn")});
    return table;
}

// Every button is expanding with a 1 x 1 minimum, so the buttons split the group's row between
// them and can shrink as far as the group does.
QPushButton* makeButton(QWidget* group, QHBoxLayout* layout, const QString& name)
{
    auto* button = new QPushButton(group);
    button->setObjectName(name);
    button->setMinimumSize(1, 1);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(button);
    return button;
}

// Only "1" and "0" count as switch states; any other state text reaching the state handlers
// commits nothing.
bool isSwitchState(const QString& state)
{
    return state == QLatin1String("1") || state == QLatin1String("0");
}

} // namespace

ZQ40_PrivateWidget3::ZQ40_PrivateWidget3(QWidget* parent, const QString& name)
    : RoutingChannel(parent, name), mSender(*this, mLastSource)
{
    // Without a given name the panel takes its class name as object name.
    setObjectName(name.isEmpty() ? QStringLiteral("ZQ40_PrivateWidget3") : name);
    setWindowTitle(QStringLiteral("Form"));
    setMinimumSize(67, 220);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QFrame* frame = mNameBar->frame();
    frame->setFocusPolicy(Qt::NoFocus);
    QLineEdit* edit = mNameBar->edit();
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    edit->setFocusPolicy(Qt::NoFocus);

    mGroup1 = new QWidget(frame);
    mGroup1->setObjectName(QStringLiteral("widgetPushButtonGroup1"));
    mGroup1->setMinimumSize(12, 5);
    auto* row1 = new QHBoxLayout(mGroup1);
    row1->setObjectName(QStringLiteral("horizontalLayout_2"));
    row1->setContentsMargins(0, 0, 0, 0);
    row1->setSpacing(0);
    mMuteButton = makeButton(mGroup1, row1, QStringLiteral("PushButtonMute"));
    m35Button = makeButton(mGroup1, row1, QStringLiteral("PushButton35"));
    m635Button = makeButton(mGroup1, row1, QStringLiteral("PushButton635"));
    mLineButton = makeButton(mGroup1, row1, QStringLiteral("PushButtonLine"));

    mMeterLeft = new VolumeMeterS1M4(frame);
    mMeterLeft->setObjectName(QStringLiteral("widgetLinkedMeterLeft"));
    mMeterRight = new VolumeMeterS1M5(frame);
    mMeterRight->setObjectName(QStringLiteral("widgetLinkedMeterRight"));
    // The cast gives both meters one pointer type for the list, so each gets the same proportions.
    for (VolumeMeterS1M4* meter : {mMeterLeft, static_cast<VolumeMeterS1M4*>(mMeterRight)}) {
        meter->setHorizontalProportions(43, 8, 20, 15, 14);
        meter->setVerticalProportions(2, 2, 94, 2);
    }

    mSlider = new VSliderS1M2(frame);
    mSlider->setObjectName(QStringLiteral("widgetLinkedVSlider"));
    // Until setGainZones replaces them, the zones run from 0 down to -30 with thresholds at -10
    // and -20, and the lowest value counts as infinity.
    mSlider->setZonedRange(0, -10, -20, -30).setDefaultValue(0).setSectionPercents(6, 4, 90).setInfinityAtMin(true);
    // mFader is the panel's only way to read and show gain (faderValue, showFader), and its
    // default is the fallback of storedGain.
    mFader = std::make_unique<ZonedGainFader>(mSlider);
    connect(mSlider, &VSliderS1M2::valueChanged, this, &ZQ40_PrivateWidget3::in_widgetLinkedVSlider_valueChanged,
            Qt::UniqueConnection);

    mGroup2 = new QWidget(frame);
    mGroup2->setObjectName(QStringLiteral("widgetPushButtonGroup2"));
    mGroup2->setMinimumSize(12, 5);
    auto* row2 = new QHBoxLayout(mGroup2);
    row2->setObjectName(QStringLiteral("horizontalLayout"));
    row2->setContentsMargins(0, 0, 0, 0);
    row2->setSpacing(0);
    mEqButton = makeButton(mGroup2, row2, QStringLiteral("PushButtonEQ"));
    mGainButton = makeButton(mGroup2, row2, QStringLiteral("PushButtonGain"));

    // Stacking, bottom to top as the form creates them; the type selector
    // lies on the panel itself, above the frame.
    for (QWidget* child :
         {static_cast<QWidget*>(mGroup1), static_cast<QWidget*>(mMeterLeft), static_cast<QWidget*>(mMeterRight),
          static_cast<QWidget*>(mSlider), static_cast<QWidget*>(mSelector), mNameBar->overlay(), mGroup2}) {
        child->raise();
    }
    mType = new ZQ40_PrivateWidget3_1(this);
    mType->setObjectName(QStringLiteral("pushButtonType"));
    mType->setFocusPolicy(Qt::NoFocus);
    mType->setAttribute(Qt::WA_Hover);
    mType->setImages(QStringLiteral(":/Icon/BtnAnaloType.png"), QStringLiteral(":/Icon/BtnAnaloTypePress.png"));
    // Each selector row is added with its English and Chinese labels keyed by those language
    // names; appSettingsChanged picks one through setLanguage.
    for (const SelectorRow& row : kSelectorRows) {
        mType->addType(QString::fromLatin1(row.name), {{QStringLiteral("English"), QString::fromUtf8(row.english)},
                                                       {QStringLiteral("Chinese"), QString::fromUtf8(row.chinese)}});
    }
    // A change of the selectable set is only saved; nothing is sent.
    connect(mType, &ZQ40_PrivateWidget3_1::selectTypeChanged, this,
            &ZQ40_PrivateWidget3::in_widgetPushButtonType_selectTypeChanged);
    // A step of the selector always sends.
    connect(mType, &ZQ40_PrivateWidget3_1::currentTypeChanged, this,
            [this](int index) { in_widgetPushButtonType_currentTypeChanged(index); });
    mType->setCurrentType(mCurrentConfig);

    mPictures = pictureTable();
    mStyledButtons = {{kMuteName, mMuteButton},  {k35Style, m35Button}, {k635Style, m635Button},
                      {kLineStyle, mLineButton}, {kEq, mEqButton},      {kGainStyle, mGainButton}};
    // The initial looks come after both tables are filled, since applyStyle looks the button and
    // its picture up there and does nothing for a key it cannot find.
    showMute(false);
    showOutputs();
    showEq(false);
    showGainDevice(false);

    connect(mMuteButton, &QPushButton::clicked, this, &ZQ40_PrivateWidget3::on_PushButtonMute_clicked);
    connect(m35Button, &QPushButton::clicked, this, &ZQ40_PrivateWidget3::on_PushButton35_clicked);
    connect(m635Button, &QPushButton::clicked, this, &ZQ40_PrivateWidget3::on_PushButton635_clicked);
    connect(mLineButton, &QPushButton::clicked, this, &ZQ40_PrivateWidget3::on_PushButtonLine_clicked);
    connect(mEqButton, &QPushButton::clicked, this, &ZQ40_PrivateWidget3::on_PushButtonEQ_clicked);
    connect(mGainButton, &QPushButton::clicked, this, &ZQ40_PrivateWidget3::on_PushButtonGain_clicked);
    // EQ tells single from double clicks (a left single click toggles after
    // the wait), while the panel is enabled and the EQ available.
    mEqClicks = new ButtonClickFilter(this);
    mEqClicks->addButton(mEqButton, kEq);
    mEqClicks->setCondition([this] { return isEnable() && mEqAvailable; });
    // The filter's events reach the group 2 handler: a right single or left double click asks the
    // device to show the EQ ("Show"), while a "1" or "0" state commits.
    connect(mEqClicks, &ButtonClickFilter::mouseClickEvent, this,
            &ZQ40_PrivateWidget3::in_widgetPushButtonGroup2_stateChanged);

    // The panel starts at its minimum size and its children get their geometry before the first
    // show.
    resize(minimumSize());
    layOut();
}

ZQ40_PrivateWidget3::~ZQ40_PrivateWidget3() = default;

// --- Set-up

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setFont(const QFont& font)
{
    // mFont is kept for layOut, which fits the name field and sizes the selector's menu from it,
    // so layOut runs again here.
    mFont = font;
    mType->setFont(font);
    mSelector->setFont(font);
    mMeterLeft->setFont(font);
    mMeterRight->setFont(font);
    mSlider->setFont(font);
    layOut();
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setGainZones(int maximum, int threshold1, int threshold2, int minimum)
{
    // Only the slider's range changes; gains already stored in the slots stay as they are until
    // they next pass through settledGain.
    mSlider->setZonedRange(maximum, threshold1, threshold2, minimum);
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setDefaultGain(float gain)
{
    mFader->setDefault(gain);
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setFaderUnmutes(bool on)
{
    mFaderUnmutes = on;
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setEqUnavailable(bool unavailable)
{
    // mEqAvailable is set before showEq, because showEq does nothing while the EQ is unavailable;
    // index 2 is the EQ's disabled picture.
    mEqAvailable = !unavailable;
    mEqButton->setEnabled(mEqAvailable);
    if (unavailable) {
        applyStyle(kEq, 2);
    } else {
        showEq(mStore.slot(eqConfigIndex()).eqSwitch);
    }
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setBandCount(int count)
{
    // The band count bounds sendEqBandValue's band index.
    mStore.setBandCount(count);
    return *this;
}

// --- Configurations and memories

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setCurrentConfig(int index, bool send)
{
    // The handler ignores an index that validIndex rejects; setting the selector afterwards keeps
    // it showing mCurrentConfig, changed or not.
    in_widgetPushButtonType_currentTypeChanged(index, send);
    mType->setCurrentType(mCurrentConfig);
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setConfigList(int mask)
{
    // The mask goes to the selector and to the workspace; nothing is sent.
    mType->setSelectableMask(mask);
    saveValue(kConfigListKey, mask);
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setVolumeMemory(bool on)
{
    // After the flag changes, the slot volumeConfigIndex now gives is shown and its gain sent
    // under the channel key, not slot 0's.
    mVolumeMemory = on;
    const OutputConfigStore::Slot& slot = mStore.slot(volumeConfigIndex());
    showGainDevice(slot.gainDevice);
    showFader(slot.gain);
    sendActiveGain(false);
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setPEQMemory(bool on)
{
    // As for volume memory: the EQ slot now in use is shown, and its bands and switch go out under
    // the channel's keys.
    mPeqMemory = on;
    showEq(mStore.slot(eqConfigIndex()).eqSwitch);
    sendActiveEq(false);
    sendActiveEqSwitch(false);
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setOutputDeviceState(bool line, bool hp635, bool hp35, bool send)
{
    // The three flags become one mask; an empty mask is refused by storeOutputs, yet with send the
    // commit still runs with the outputs unchanged.
    storeOutputs((line ? kLine : 0) | (hp635 ? kHp635 : 0) | (hp35 ? kHp35 : 0));
    if (send) {
        commitChanges();
    }
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setOutputDeviceStateMask(int mask, bool send)
{
    // Each bit test becomes a bool; bits outside the three outputs are ignored.
    return setOutputDeviceState(mask & kLine, mask & kHp635, mask & kHp35, send);
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setOutputLine(bool on, bool send)
{
    setOutputBit(kLine, on, send);
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setOutput635(bool on, bool send)
{
    setOutputBit(kHp635, on, send);
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setOutput35(bool on, bool send)
{
    setOutputBit(kHp35, on, send);
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setOutputsForConfig(int config, bool send)
{
    return setOutputDeviceStateMask(outputsOf(config), send);
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::storeMute(bool on)
{
    // One mute serves every configuration; this only stores and saves it, with no look change and
    // nothing sent.
    mMute = on;
    saveValue(kMuteKey, on);
    return *this;
}

void ZQ40_PrivateWidget3::setOutputBit(int bit, bool on, bool send)
{
    // Returns early when the bit is already as asked or the result would turn every output off.
    // Without send the new mask is recorded in mSender as already sent.
    const int outputs = on ? mOutputState | bit : mOutputState & ~bit;
    if (outputs == mOutputState || !storeOutputs(outputs)) {
        return;
    }
    if (send) {
        commitChanges();
    } else {
        mSender.setOutputsSent(outputs);
    }
}

bool ZQ40_PrivateWidget3::storeOutputs(int outputs)
{
    // An empty set is refused so that at least one output stays on; the false result tells
    // setOutputBit to stop.
    if (outputs == 0) {
        return false;
    }
    mOutputState = outputs;
    showOutputs();
    saveValue(kStateKey, outputs);
    return true;
}

void ZQ40_PrivateWidget3::in_widgetPushButtonType_currentTypeChanged(int index, bool isSendToDevice)
{
    // An index validIndex rejects leaves configuration, selector and workspace untouched.
    if (validIndex(index) < 0) {
        return;
    }
    saveValue(kConfigKey, index);
    mCurrentConfig = index;
    // The steps of a switch send only what it sends explicitly; a panel not
    // yet loaded stays without commits.
    const bool commits = isCommitEnabled();
    setCommitEnabled(false);
    // The configuration's slot is read back from the workspace before anything shows it, then its
    // outputs are applied without sending.
    loadConfig(OutputConfigStore::prefix(index));
    setOutputsForConfig(index, false);
    const OutputConfigStore::Slot& volume = mStore.slot(volumeConfigIndex());
    showEq(mStore.slot(eqConfigIndex()).eqSwitch);
    showGainDevice(volume.gainDevice);
    showMute(mMute);
    showFader(volume.gain);
    echoChannel(volume.gain);
    setCommitEnabled(commits);
    // With commits restored, the active EQ and channel values go out under the channel's own keys,
    // then the switch is committed or, for a device report, recorded as sent.
    sendActiveEq(false);
    sendActiveChannel(false);
    if (isSendToDevice) {
        commitChanges();
    } else {
        // The device made the switch: it is not sent back.
        mSender.lastConfig.set(index);
    }
}

void ZQ40_PrivateWidget3::in_widgetPushButtonType_selectTypeChanged(int selectedState)
{
    // Only the selectable mask is saved here; the current configuration does not change.
    saveValue(kConfigListKey, selectedState);
}

// --- Values of one configuration

std::optional<ZQ40_PrivateWidget3::Target> ZQ40_PrivateWidget3::target(const QString& config, bool memory,
                                                                       int activeSlot) const
{
    // configOfText maps the configuration text to a slot, taking the memory flag into account; no
    // slot means the report is dropped. The target is active when its slot is the one the controls
    // show.
    const std::optional<int> slot = configOfText(config, memory);
    if (!slot) {
        return std::nullopt;
    }
    return Target{*slot, *slot == activeSlot};
}

void ZQ40_PrivateWidget3::finishReport(bool send, const Target& target, const std::function<void()>& markSent)
{
    // A value of another configuration is kept for it; the controls, and
    // what counts as sent, are the active slot's.
    if (send) {
        commitChanges();
    } else if (target.active) {
        markSent();
    }
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setGain(const QString& config, bool send, float gain)
{
    // NaN is dropped. The gain is settled by the slider's rules before it is stored, so the
    // stored, shown and recorded values are the same number.
    const std::optional<Target> to = target(config, mVolumeMemory, volumeConfigIndex());
    if (!to || std::isnan(gain)) {
        return *this;
    }
    const float value = settledGain(gain);
    storeConfigGain(to->slot, value);
    if (to->active) {
        showFader(value);
    }
    finishReport(send, *to, [this, value] { mSender.lastGain.set(value); });
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setMute(const QString& config, bool on, bool send)
{
    // The configuration text is ignored because the mute is shared by all configurations.
    Q_UNUSED(config);
    storeMute(on);
    showMute(on);
    if (send) {
        commitChanges();
    } else {
        mSender.lastMute.set(on);
    }
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setGainDevice(const QString& config, bool on, bool send)
{
    // The switch is stored in the resolved slot even when it is not the active one; only the
    // active slot changes the button's look.
    if (const std::optional<Target> to = target(config, mVolumeMemory, volumeConfigIndex())) {
        storeConfigGainDevice(on, to->slot);
        if (to->active) {
            showGainDevice(on);
        }
        finishReport(send, *to, [this, on] { mSender.lastGainDevice.set(on); });
    }
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setEqSwitch(const QString& config, bool on, bool send)
{
    if (const std::optional<Target> to = target(config, mPeqMemory, eqConfigIndex())) {
        storeConfigEqSwitch(on, to->slot);
        if (to->active) {
            showEq(on);
        }
        finishReport(send, *to, [this, on] { mSender.lastEqSwitch.set(on); });
    }
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setEqPreGain(const QString& config, bool send, float gain)
{
    // With PEQ memory on, an empty configuration text means the current configuration, taken as
    // active; otherwise it resolves like the other reports. Non-finite gains are dropped, and the
    // pre-gain has no slot field, so only the workspace keeps it.
    const std::optional<Target> to = config.isEmpty() && mPeqMemory
                                         ? std::optional<Target>(Target{mCurrentConfig, true})
                                         : target(config, mPeqMemory, eqConfigIndex());
    if (to && std::isfinite(gain)) {
        storeConfigEqPreGain(to->slot, gain);
        finishReport(send, *to, [this, gain] { mSender.lastPreGain.set(gain); });
    }
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setEqBandValue(const QString& config, const QString& band,
                                                         const QString& attribute, const QString& value, bool send)
{
    const std::optional<int> slot = configOfText(config, mPeqMemory);
    if (!slot) {
        return *this;
    }
    QList<EqWidgetItemData>& bands = mStore.slot(*slot).bands;
    bool ok = false;
    // Bands are numbered from 1 in the text: "3" edits bands[2], while "0", a non-number or a
    // number above the slot's band count is dropped, as is a field setField refuses.
    const int number = band.toInt(&ok, 10);
    if (!ok || number < 1 || number > bands.size() ||
        !OutputConfigStore::setField(bands[number - 1], attribute, value)) {
        return *this;
    }
    // The whole band is saved as text under its key; with send only this field goes out, under the
    // slot's own key, and no commit follows.
    setValue(OutputConfigStore::bandKey(*slot, number), OutputConfigStore::bandText(bands[number - 1]));
    if (send) {
        sendEqBandValue(*slot, number - 1, attribute, true);
    }
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setAudioSource(const QString& name)
{
    // A source index outside the device's sources arrives as no name.
    if (name.isEmpty()) {
        return *this;
    }
    // mLastSource, which mSender was given at construction, takes the name as the last known
    // source before the selector and workspace follow.
    mLastSource.set(name);
    mSelector->setCurrentAction(name);
    saveValue(kAudioSource, name);
    return *this;
}

// --- Stores

float ZQ40_PrivateWidget3::settledGain(float gain) const
{
    return mSlider->rules().settled(gain);
}

float ZQ40_PrivateWidget3::storedGain(const QVariant& stored) const
{
    // A missing value reads as 0. A value that is not a number or not finite falls back to the
    // fader's default, for example "abc" gives the default; either way the result is settled to
    // the fader's rules.
    if (!stored.isValid()) {
        return settledGain(0);
    }
    bool ok = false;
    const float gain = stored.toFloat(&ok);
    return settledGain(ok && std::isfinite(gain) ? gain : mFader->defaultValue());
}

float ZQ40_PrivateWidget3::eqPreGain(int config)
{
    bool ok = false;
    // A missing or unreadable pre-gain reads as 0.
    const float gain = value(OutputConfigStore::preGainKey(config)).toFloat(&ok);
    return ok && std::isfinite(gain) ? gain : 0.0f;
}

void ZQ40_PrivateWidget3::storeConfigGain(int config, float gain)
{
    // Invalid indices are ignored; a valid one updates both the slot and its workspace key.
    if (validIndex(config) >= 0) {
        mStore.slot(config).gain = gain;
        saveValue(OutputConfigStore::gainKey(config), gain);
    }
}

void ZQ40_PrivateWidget3::storeConfigGainDevice(bool on, int config)
{
    if (validIndex(config) >= 0) {
        mStore.slot(config).gainDevice = on;
        saveValue(OutputConfigStore::gainDeviceKey(config), on);
    }
}

void ZQ40_PrivateWidget3::storeConfigEqSwitch(bool on, int config)
{
    if (validIndex(config) >= 0) {
        mStore.slot(config).eqSwitch = on;
        saveValue(OutputConfigStore::eqSwitchKey(config), on);
    }
}

void ZQ40_PrivateWidget3::storeConfigEqPreGain(int config, float gain)
{
    // The pre-gain is written only to the workspace; eqPreGain reads it back from there.
    if (validIndex(config) >= 0) {
        saveValue(OutputConfigStore::preGainKey(config), gain);
    }
}

void ZQ40_PrivateWidget3::saveConfigDefaults(const QString& prefix)
{
    // Writes a slot's present values to the workspace under its keys, switches as switchText; an
    // unknown prefix writes nothing.
    const int config = indexOfPrefix(prefix);
    if (config < 0) {
        return;
    }
    const OutputConfigStore::Slot& slot = mStore.slot(config);
    saveValue(OutputConfigStore::gainKey(config), slot.gain);
    saveValue(OutputConfigStore::gainDeviceKey(config), switchText(slot.gainDevice));
    saveValue(OutputConfigStore::eqSwitchKey(config), switchText(slot.eqSwitch));
    for (int band = 0; band < slot.bands.size(); ++band) {
        setValue(OutputConfigStore::bandKey(config, band + 1), OutputConfigStore::bandText(slot.bands[band]));
    }
}

void ZQ40_PrivateWidget3::loadConfig(const QString& prefix)
{
    const int config = indexOfPrefix(prefix);
    // Without a workspace there is nothing to read: the memory stays.
    if (config < 0 || !workspaceOpen()) {
        return;
    }
    OutputConfigStore::Slot& slot = mStore.slot(config);
    // The gain goes through storedGain, so a missing or broken value still yields a gain inside
    // the fader's rules.
    slot.gain = storedGain(value(OutputConfigStore::gainKey(config)));
    slot.gainDevice = value(OutputConfigStore::gainDeviceKey(config)).toBool();
    slot.eqSwitch = value(OutputConfigStore::eqSwitchKey(config)).toBool();
    for (int band = 0; band < slot.bands.size(); ++band) {
        // Only the bands the slot already holds are read; the band count comes from the slot, not
        // from the workspace.
        OutputConfigStore::readBandText(value(OutputConfigStore::bandKey(config, band + 1)).toString(),
                                        slot.bands[band]);
    }
}

void ZQ40_PrivateWidget3::loadSettings()
{
    if (!workspaceOpen()) {
        return;
    }
    // What counts as sent is cleared for source and gain, and commits stay off while the workspace
    // is read.
    mLastSource.reset();
    mSender.lastMute.set(0);
    mSender.lastGain.reset();
    setCommitEnabled(false);
    // A workspace without this panel's group first gets defaults: the marker, source, selectable
    // list, configuration, outputs, and for each configuration the fader's present gain, both
    // switches off and pre-gain 0.
    if (groupMissing()) {
        setValue(objectName(), true);
        setValue(kAudioSource, mDefaultSource);
        setValue(kConfigListKey, kDefaultConfigList);
        setValue(kConfigKey, mCurrentConfig);
        setValue(kStateKey, mOutputState);
        for (int config = 0; config < kCount; ++config) {
            OutputConfigStore::Slot& slot = mStore.slot(config);
            slot.gain = faderValue();
            slot.gainDevice = false;
            slot.eqSwitch = false;
            saveValue(OutputConfigStore::preGainKey(config), 0.0f);
            saveConfigDefaults(OutputConfigStore::prefix(config));
        }
        // So that the first commit sends the mute.
        mSender.lastMute.set(!value(kMuteKey).toBool());
    }
    const QString source = value(kAudioSource).toString();
    mSelector->setCurrentAction(source);
    mMeterLeft->releaseLevels();
    mMeterRight->releaseLevels();

    // An edited file may hold a configuration that is none: the current one
    // stays and is saved back. A missing key reads as configuration 0.
    const QVariant storedConfig = value(kConfigKey);
    // A missing key gives ok true and configuration 0; a stored value is parsed, so "abc", or a
    // number validIndex rejects, warns and saves the current configuration back.
    bool ok = !storedConfig.isValid();
    const int config = ok ? 0 : storedConfig.toInt(&ok);
    if (ok && validIndex(config) >= 0) {
        mCurrentConfig = config;
    } else {
        qWarning().noquote() << QStringLiteral("ZQ40_PrivateWidget3::loadSettings // stored configuration %1 is none")
                                    .arg(storedConfig.toString());
        saveValue(kConfigKey, mCurrentConfig);
    }
    // The outputs by their three bits; an empty set leaves the present one.
    setOutputDeviceStateMask(value(kStateKey).toInt() & kAllOutputs, false);
    mMute = value(kMuteKey).toBool();
    // The selectable mask and the current configuration are set on the selector before every
    // configuration's slot is read.
    mType->setSelectableMask(value(kConfigListKey).toInt());
    mType->setCurrentType(mCurrentConfig);
    for (const QString& prefix : prefixes()) {
        loadConfig(prefix);
    }
    const OutputConfigStore::Slot& volume = mStore.slot(volumeConfigIndex());
    showEq(mStore.slot(eqConfigIndex()).eqSwitch);
    showGainDevice(volume.gainDevice);
    showMute(mMute);
    showFader(volume.gain);
    echoChannel(volume.gain);
    if (isSaveEchoEnabled()) {
        echoSaved(QStringLiteral("MUTE"), mMute);
    }

    // With commits on, slots 1 to kCount - 1 go out under their own slot keys and the active
    // values under slot 0's keys, then the full state is committed.
    setCommitEnabled(true);
    for (int slot = 1; slot < kCount; ++slot) {
        sendConfigEq(slot, true);
        sendConfigChannel(slot, true);
    }
    sendActiveEq(true);
    sendActiveChannel(true);
    commitChanges();
}

void ZQ40_PrivateWidget3::echoChannel(float gain)
{
    // Nothing is echoed unless save echoes are enabled.
    if (!isSaveEchoEnabled()) {
        return;
    }
    echoSaved(kChannelName, value(kChannelName));
    echoSaved(QStringLiteral("Enable"), isEnable());
    echoSaved(kAudioSource, value(kAudioSource));
    echoSaved(QStringLiteral("GAIN"), gain);
}

QString ZQ40_PrivateWidget3::saveEchoName() const
{
    return mSender.channelKey();
}

// --- Emission

void ZQ40_PrivateWidget3::commitChanges()
{
    // Dropped while commits are disabled. Otherwise the full state goes to mSender at once:
    // enable, source, the gain from mute and fader, both slot indices, EQ switch and pre-gain,
    // gain device, mute, outputs and configuration.
    if (!isCommitEnabled()) {
        return;
    }
    const int volumeSlot = volumeConfigIndex();
    const int eqSlot = eqConfigIndex();
    mSender.commit({isEnable(), value(kAudioSource).toString(), gainToSend(mMute, faderValue()), volumeSlot, eqSlot,
                    mStore.slot(eqSlot).eqSwitch, eqPreGain(eqSlot), mStore.slot(volumeSlot).gainDevice, mMute,
                    mOutputState, mCurrentConfig});
}

float ZQ40_PrivateWidget3::bulkGain(float gain) const
{
    // When muting is done by gain and the panel is muted, the bulk sends carry mMutedGain in place
    // of the stored gain.
    return mMuteByGain && mMute ? mMutedGain : gain;
}

void ZQ40_PrivateWidget3::sendActiveChannel(bool toSlotZero)
{
    const OutputConfigStore::Slot& volume = mStore.slot(volumeConfigIndex());
    // toSlotZero picks slot 0's key, which carries the active values; otherwise the channel's own
    // key is used.
    mSender.sendChannel(toSlotZero ? mSender.channelSlotKey(0) : mSender.channelKey(),
                        {bulkGain(volume.gain), mStore.slot(eqConfigIndex()).eqSwitch, volume.gainDevice});
}

void ZQ40_PrivateWidget3::sendActiveGain(bool toSlotZero)
{
    mSender.sendGain(toSlotZero ? mSender.channelSlotKey(0) : mSender.channelKey(),
                     bulkGain(mStore.slot(volumeConfigIndex()).gain));
}

void ZQ40_PrivateWidget3::sendActiveEqSwitch(bool toSlotZero)
{
    mSender.sendEqSwitch(toSlotZero ? mSender.channelSlotKey(0) : mSender.channelKey(),
                         mStore.slot(eqConfigIndex()).eqSwitch);
}

void ZQ40_PrivateWidget3::sendActiveEq(bool toSlotZero)
{
    const int eqSlot = eqConfigIndex();
    const auto bandKey = [this, toSlotZero](int band) {
        return toSlotZero ? mSender.bandSlotKey(0, band) : mSender.bandKey(band);
    };
    mSender.sendEq(bandKey, mStore.slot(eqSlot).bands, toSlotZero ? mSender.eqSlotKey(0) : mSender.eqKey(),
                   eqPreGain(eqSlot));
}

void ZQ40_PrivateWidget3::sendConfigChannel(int config, bool withSlot)
{
    // Only slots 1 to kCount - 1 are sent here; slot 0's key carries the active values instead.
    if (config < 1 || config >= kCount) {
        return;
    }
    const OutputConfigStore::Slot& slot = mStore.slot(config);
    mSender.sendChannel(withSlot ? mSender.channelSlotKey(config) : mSender.channelKey(),
                        {bulkGain(slot.gain), slot.eqSwitch, slot.gainDevice});
}

void ZQ40_PrivateWidget3::sendConfigGain(int config, bool withSlot)
{
    if (config >= 1 && config < kCount) {
        mSender.sendGain(withSlot ? mSender.channelSlotKey(config) : mSender.channelKey(),
                         bulkGain(mStore.slot(config).gain));
    }
}

void ZQ40_PrivateWidget3::sendConfigEqSwitch(int config, bool withSlot)
{
    if (config >= 1 && config < kCount) {
        mSender.sendEqSwitch(withSlot ? mSender.channelSlotKey(config) : mSender.channelKey(),
                             mStore.slot(config).eqSwitch);
    }
}

void ZQ40_PrivateWidget3::sendConfigEq(int config, bool withSlot)
{
    if (config < 1 || config >= kCount) {
        return;
    }
    const auto bandKey = [this, config, withSlot](int band) {
        return withSlot ? mSender.bandSlotKey(config, band) : mSender.bandKey(band);
    };
    mSender.sendEq(bandKey, mStore.slot(config).bands, withSlot ? mSender.eqSlotKey(config) : mSender.eqKey(),
                   eqPreGain(config));
}

void ZQ40_PrivateWidget3::sendEqBandValue(int config, int band0, const QString& attribute, bool withSlot)
{
    // band0 counts from 0 and must lie inside both the band count and the chosen slot's bands.
    if (band0 < 0 || band0 >= mStore.bandCount() || validIndex(config) < 0) {
        return;
    }
    const QList<EqWidgetItemData>& bands = mStore.slot(withSlot ? config : eqConfigIndex()).bands;
    if (band0 >= bands.size()) {
        return;
    }
    // Without a slot the values are the EQ slot's, the key slot 0's.
    mSender.sendBandField(mSender.bandSlotKey(withSlot ? config : 0, band0 + 1), bands[band0], attribute);
}

// --- Controls

void ZQ40_PrivateWidget3::applyStyle(const QString& key, int index)
{
    // An unknown key or an index without a picture leaves the button untouched.
    QPushButton* button = mStyledButtons.value(key);
    const QString picture = mPictures.value(key).value(index);
    if (button == nullptr || picture.isEmpty()) {
        return;
    }
    // Every state but off is lit. The picture is drawn from the process's one
    // copy: a sheet's image is decoded anew for each panel, and the pictures
    // the style caches for it are keyed by that copy, so each console would
    // leave its own behind in the picture cache.
    restyle(button, buttonSheet(index > 0));
    WidgetPicture::showOnButton(*button, QStringLiteral(":/Icon/") + picture + QStringLiteral(".png"));
}

void ZQ40_PrivateWidget3::showOutputs()
{
    // Each output button is lit exactly when its bit is set in mOutputState.
    applyStyle(kLineStyle, (mOutputState & kLine) ? 1 : 0);
    applyStyle(k635Style, (mOutputState & kHp635) ? 1 : 0);
    applyStyle(k35Style, (mOutputState & kHp35) ? 1 : 0);
}

void ZQ40_PrivateWidget3::showEq(bool on)
{
    // While the EQ is unavailable its button keeps the disabled look.
    if (mEqAvailable) {
        applyStyle(kEq, on ? 1 : 0);
    }
}

void ZQ40_PrivateWidget3::showGainDevice(bool on)
{
    applyStyle(kGainStyle, on ? 1 : 0);
}

void ZQ40_PrivateWidget3::showMute(bool on)
{
    applyStyle(kMuteName, on ? 1 : 0);
}

void ZQ40_PrivateWidget3::showFader(float gain)
{
    // Only the fader's position changes; nothing is stored or sent, which also holds for
    // setFaderValue.
    mFader->show(gain);
}

float ZQ40_PrivateWidget3::faderValue() const
{
    return mFader->value();
}

void ZQ40_PrivateWidget3::in_widgetLinkedVSlider_valueChanged(float value)
{
    // A fader move stores into the volume slot; with mFaderUnmutes it also clears a mute, then
    // commits everything.
    storeConfigGain(volumeConfigIndex(), value);
    if (mFaderUnmutes && mMute) {
        mMute = false;
        showMute(false);
        saveValue(kMuteKey, false);
    }
    commitChanges();
}

void ZQ40_PrivateWidget3::in_widgetToolButton_actionChanged(const QString& actionName)
{
    // The chosen source is saved, then committed with the rest of the state.
    saveValue(kAudioSource, actionName);
    commitChanges();
}

void ZQ40_PrivateWidget3::on_PushButtonMute_clicked()
{
    // The new state is the inverse of what mSender last recorded as sent, not of mMute. The look
    // and store come first, then the state handler commits.
    const bool on = !mSender.lastMute.value();
    showMute(on);
    storeMute(on);
    in_widgetPushButtonGroup1_stateChanged(kMuteName, switchText(on));
}

void ZQ40_PrivateWidget3::on_PushButtonEQ_clicked()
{
    // As for mute, the EQ flips from its last sent state and is stored in the EQ slot before the
    // commit.
    const bool on = !mSender.lastEqSwitch.value();
    showEq(on);
    storeConfigEqSwitch(on, eqConfigIndex());
    in_widgetPushButtonGroup2_stateChanged(kEq, switchText(on));
}

void ZQ40_PrivateWidget3::on_PushButtonGain_clicked()
{
    // The gain-device switch flips from its last sent state and is stored in the volume slot
    // before the commit.
    const bool on = !mSender.lastGainDevice.value();
    showGainDevice(on);
    storeConfigGainDevice(on, volumeConfigIndex());
    in_widgetPushButtonGroup2_stateChanged(kGainDevice, switchText(on));
}

void ZQ40_PrivateWidget3::in_widgetPushButtonGroup1_stateChanged(const QString& button, const QString& state)
{
    // A mute state of "1" or "0" commits; a "DEVICE" change saves the outputs first, since
    // toggleOutput changes mOutputState without saving it.
    if (button == kMuteName && isSwitchState(state)) {
        commitChanges();
    } else if (button == QLatin1String("DEVICE") && state == QLatin1String("Change")) {
        saveValue(kStateKey, mOutputState);
        commitChanges();
    }
}

void ZQ40_PrivateWidget3::in_widgetPushButtonGroup2_stateChanged(const QString& button, const QString& state)
{
    if (button == kEq && (state == QLatin1String("RightButtonSingle") || state == QLatin1String("LeftButtonDouble"))) {
        mSender.sendOnChannel(kEq, QStringLiteral("Show"));
    } else if ((button == kEq || button == kGainDevice) && isSwitchState(state)) {
        commitChanges();
    }
}

void ZQ40_PrivateWidget3::on_PushButton35_clicked()
{
    toggleOutput(kHp35);
}

void ZQ40_PrivateWidget3::on_PushButton635_clicked()
{
    toggleOutput(kHp635);
}

void ZQ40_PrivateWidget3::on_PushButtonLine_clicked()
{
    toggleOutput(kLine);
}

void ZQ40_PrivateWidget3::toggleOutput(int bit)
{
    // The last output on cannot be switched off.
    if (mOutputState != bit) {
        // XOR flips the one output. For example, with only LINE on, clicking LINE makes
        // mOutputState equal the bit and nothing toggles.
        mOutputState ^= bit;
        showOutputs();
        in_widgetPushButtonGroup1_stateChanged(QStringLiteral("DEVICE"), QStringLiteral("Change"));
    }
    // NoSync is never derived: any change while it is current leaves it.
    const int derived = configForOutputs(mOutputState);
    if (derived != mCurrentConfig) {
        // Switching with send commits, and the switch sets the outputs the derived configuration
        // names.
        setCurrentConfig(derived, true);
    }
}

// --- Meters and fader

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setMeterOriginLevelLeft(int level)
{
    mMeterLeft->setOriginLevel(level);
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setMeterOriginLevelRight(int level)
{
    mMeterRight->setOriginLevel(level);
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setMeterGainedLevelLeft(int level)
{
    mMeterLeft->setGainedLevel(level);
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setMeterGainedLevelRight(int level)
{
    mMeterRight->setGainedLevel(level);
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setMeterLevelLeft(int level)
{
    // Both meters scale the reported level by meterGain of the present mute and fader value.
    mMeterLeft->setLevel(level, meterGain(mMute, faderValue()));
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setMeterLevelRight(int level)
{
    mMeterRight->setLevel(level, meterGain(mMute, faderValue()));
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::releaseMeterLeft()
{
    mMeterLeft->releaseLevels();
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::releaseMeterRight()
{
    mMeterRight->releaseLevels();
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::resetMeterLeft()
{
    mMeterLeft->reset();
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::resetMeterRight()
{
    mMeterRight->reset();
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setFaderValue(float gain)
{
    showFader(gain);
    return *this;
}

ZQ40_PrivateWidget3& ZQ40_PrivateWidget3::setFaderLocked(bool locked)
{
    // A locked fader is a disabled slider, so it takes no input until unlocked.
    mSlider->setEnabled(!locked);
    return *this;
}

QRect ZQ40_PrivateWidget3::typeSelectorGlobalRect() const
{
    // The selector's rectangle in screen coordinates: its top-left mapped to global, with its own
    // size.
    return QRect(mType->mapToGlobal(QPoint(0, 0)), mType->size());
}

QRect ZQ40_PrivateWidget3::outputButtonsGlobalRect() const
{
    // Same for the output button row.
    return QRect(mGroup1->mapToGlobal(QPoint(0, 0)), mGroup1->size());
}

// --- Language and layout

void ZQ40_PrivateWidget3::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    // Only the Language attribute is handled. Chinese and English give the name field a fixed
    // label, and any other language leaves its text as it is.
    if (attribute != QLatin1String("Language")) {
        return;
    }
    mType->setLanguage(value);
    if (value == QLatin1String("Chinese")) {
        mNameBar->edit()->setText(QStringLiteral("模拟输出"));
    } else if (value == QLatin1String("English")) {
        mNameBar->edit()->setText(QStringLiteral("Analog"));
    }
}

void ZQ40_PrivateWidget3::resizeEvent(QResizeEvent* event)
{
    // The base class handles the resize first, then every child is placed for the new size.
    RoutingChannel::resizeEvent(event);
    layOut();
}

void ZQ40_PrivateWidget3::layOut()
{
    // All rectangles come from the panel's size and the output row's minimum size. For example, a
    // 67 wide panel whose type button starts at 50 gets a right text margin of 67 - 50 + 3 = 20.
    const OutputPanelLayout::Rects r = OutputPanelLayout::compute(size(), mGroup1->minimumSize());
    // The name ends a few pixels before the type button, which lies over the
    // name field's right end; a name too wide for that room is drawn smaller.
    mNameBar->edit()->setTextMargins(4, 0, std::max(0, width() - r.typeButton.left() + 3), 0);
    // The name field's font is fitted first, so that the selector's menu
    // takes the size the panel shows now.
    mNameBar->layout(width(), r.lineEdit.height(), QRect(), mFont, StripNameBar::FontRule::Stepped, r.radius);
    mType->setGeometry(r.typeButton);
    // The selector's menu uses a font two points below the panel's.
    mType->setMenuMetrics(mFont.pointSize() - 2, r.menuRow);
    mSelector->setGeometry(r.toolButton);
    mGroup2->setGeometry(r.group2);
    mMeterLeft->setGeometry(r.meterLeft);
    mSlider->setGeometry(r.fader);
    mMeterRight->setGeometry(r.meterRight);
    mGroup1->setGeometry(r.group1);
}
