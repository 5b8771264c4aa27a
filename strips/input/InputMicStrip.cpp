/*
 * Builds the microphone/instrument strip and ties its widgets to the channel logic it inherits.
 * Three button groups report clicks: the source selector (group 1), the ANTI/AUTO/SOLO/MUTE row
 * (group 2) and the INST/48V/effect switches (group 3). Each click handler stores the value in the
 * strip's settings and then calls commitChanges, which sends only what differs from the last-sent
 * trackers. Device reports go the other way: they set the tracker first, so the value counts as
 * sent, then show it without a click signal and store it. loadSettings runs with commits off, then
 * turns them on and commits once; layOut runs on every resize and font change.
 */
#include "InputMicStrip.h"

#include "widgets/buttons/groups/PushButtonGroupS1M13.h"
#include "widgets/buttons/groups/PushButtonGroupS1M14.h"
#include "widgets/buttons/groups/PushButtonGroupS1M15.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/meters/VolumeMeterS1M1.h"
#include "widgets/sliders/HSliderS1M1.h"

#include <QFrame>
#include <QLineEdit>
#include <QResizeEvent>

namespace {

const QString kMic = QStringLiteral("MIC");
const QString kXlr = QStringLiteral("XLR");
const QString kMicHp = QStringLiteral("MicHP");
const QString kInst = QStringLiteral("INST");
const QString k48V = QStringLiteral("48V");
const QString kAnti = QStringLiteral("ANTI");
const QString kAuto = QStringLiteral("AUTO");
// The order matters: setNcState through setDuckingState pick their button by index 0 to 4, while
// setEffectButtonsDisabled and the group 3 handler go through the whole list.
const QStringList kEffects{QStringLiteral("NC"), QStringLiteral("EQ"), QStringLiteral("COMP"), QStringLiteral("EXP"),
                           QStringLiteral("DUCKING")};

// Button states travel as text. Any nonzero integer counts as on, and text that is not a number
// parses to 0, so it counts as off.
bool isOn(const QString& state)
{
    return state.toInt(nullptr, 10) != 0;
}

// A group's height for a width, in the shape of its minimum size.
int heightFor(const QWidget& group, float width)
{
    // Needs a nonzero minimum width, which the constructor sets before the first layOut. Example:
    // group 1 at 5 by 3 and width 30.4 gives int(3 * 30.4 / 5) = 18.
    return int(float(group.minimumHeight()) * width / float(group.minimumWidth()));
}

} // namespace

InputMicStrip::InputMicStrip(const Variant& variant, QWidget* parent, const QString& name)
    : InputChannel(parent, name), mMeter(new VolumeMeterS1M1(mNameBar->frame())),
      mGroup1(new PushButtonGroupS1M14(mNameBar->frame())), mGroup2(new PushButtonGroupS1M15(mNameBar->frame())),
      mGroup3(new PushButtonGroupS1M13(mNameBar->frame())), mDial(new DialS1M5(mNameBar->frame())),
      mSlider(new HSliderS1M1(mNameBar->frame()))
{
    // loadSettings reaches the dial only through mKnob (showStored), so mKnob must be set before
    // any load.
    mKnob = std::make_unique<GainKnobOf<DialS1M5>>(mDial);
    // loadSettings uses objectName() as the marker key of the settings group. A name given earlier
    // is kept; the variant's class name only fills in an empty one.
    if (objectName().isEmpty()) {
        setObjectName(variant.className);
    }
    setWindowTitle(tr("Form"));
    setMinimumSize(80, 220);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mMeter->setObjectName(QStringLiteral("widgetVolumeMeter"));
    mGroup1->setObjectName(QStringLiteral("widgetPushButtonGroup1"));
    mGroup2->setObjectName(QStringLiteral("widgetPushButtonGroup2"));
    mGroup3->setObjectName(QStringLiteral("widgetPushButtonGroup3"));
    mDial->setObjectName(QStringLiteral("widgetDial"));
    mSlider->setObjectName(QStringLiteral("widgetHSlider"));
    // The groups keep the shape of these sizes (their pictures' proportions).
    mGroup1->setMinimumSize(5, 3);
    mGroup2->setMinimumSize(10, 4);
    mGroup3->setMinimumSize(2, 5);
    // Starts at the 80 by 220 minimum, so the layOut at the end of the constructor divides a real
    // size.
    resize(minimumSize());

    mMeter->setHorizontalProportions(23, 30, 6, 35);
    mMeter->setVerticalProportions(8, 3, 2, 2, 85, 0);
    mMeter->setScaleTicksHidden(true);
    mDial->setArcVisible(false).setPlusSignVisible(true);
    makeAutoGain();

    connect(mGroup1, &PushButtonGroupS1M14::stateChanged, this, &InputMicStrip::in_widgetPushButtonGroup1_stateChanged,
            Qt::UniqueConnection);
    connect(mGroup2, &PushButtonGroupS1M15::stateChanged, this, &InputMicStrip::in_widgetPushButtonGroup2_stateChanged,
            Qt::UniqueConnection);
    connect(mGroup3, &PushButtonGroupS1M13::stateChanged, this, &InputMicStrip::in_widgetPushButtonGroup3_stateChanged,
            Qt::UniqueConnection);
    // Group 3's mouseClickEvent goes to the same handler as its stateChanged, so its two arguments
    // are read there as button and state.
    connect(mGroup3, &PushButtonGroupS1M13::mouseClickEvent, this,
            &InputMicStrip::in_widgetPushButtonGroup3_stateChanged, Qt::UniqueConnection);
    connect(mDial, &DialS1M5::valueChanged, this, &InputMicStrip::gainMoved, Qt::UniqueConnection);
    // The hidden slider's changes mean nothing.
    mSlider->hide();
    // A hidden selector still answers getSelectedButton, so commitChanges still sends MIC from it.
    mGroup1->setVisible(variant.micSelectorShown);
    layOut();
}

InputMicStrip::~InputMicStrip() = default;

InputMicStrip& InputMicStrip::setFont(const QFont& font)
{
    mFont = font;
    mMeter->setFont(font);
    mDial->setFont(font);
    mSlider->setFont(font);
    if (mAutoGain) {
        mAutoGain->setFont(font);
    }
    mGroup1->setFont(font);
    mGroup2->setFont(font);
    mGroup3->setFont(font);
    // The name bar is laid out with mFont, so a new font needs a new layout.
    layOut();
    update();
    return *this;
}

InputMicStrip& InputMicStrip::setGainRange(float minimum, float maximum)
{
    mDial->setRange(minimum, maximum);
    return *this;
}

InputMicStrip& InputMicStrip::setMeterLevel(int level)
{
    mMeter->setLevelLeft(level);
    // The same level also feeds the automatic-gain sampler.
    feedAutoGain(level);
    return *this;
}

InputMicStrip& InputMicStrip::setMic(const QString& mic)
{
    if (mic != kXlr && mic != kMicHp) {
        return *this;
    }
    // Tracker first, so the next commit does not send the report back. setState with false emits
    // no stateChanged, so the group 1 handler does not store or commit it a second time.
    mLastMic.set(mic);
    mGroup1->setState(mic, QStringLiteral("1"), false);
    saveValue(kMic, mic);
    return *this;
}

InputMicStrip& InputMicStrip::setInst(int state)
{
    // Any nonzero report becomes 1, so the tracker and the store hold only 0 or 1. For example, 5
    // becomes 1.
    const int on = state != 0;
    mLastInst.set(on);
    mGroup3->setState(kInst, switchText(on), false);
    saveValue(kInst, on);
    return *this;
}

InputMicStrip& InputMicStrip::set48V(int state)
{
    const int on = state != 0;
    mLast48V.set(on);
    mGroup3->setState(k48V, switchText(on), false);
    saveValue(k48V, on);
    return *this;
}

InputMicStrip& InputMicStrip::setAnti(int state)
{
    const int on = state != 0;
    mLastAnti.set(on);
    mGroup2->setState(kAnti, switchText(on), false);
    saveValue(kAnti, on);
    return *this;
}

InputMicStrip& InputMicStrip::setNcState(bool on)
{
    // The effect setters only show a state. They touch no tracker and no store, and commitChanges
    // never sends them.
    mGroup3->setState(kEffects[0], switchText(on), false);
    return *this;
}

InputMicStrip& InputMicStrip::setEqState(bool on)
{
    mGroup3->setState(kEffects[1], switchText(on), false);
    return *this;
}

InputMicStrip& InputMicStrip::setCompState(bool on)
{
    mGroup3->setState(kEffects[2], switchText(on), false);
    return *this;
}

InputMicStrip& InputMicStrip::setExpState(bool on)
{
    mGroup3->setState(kEffects[3], switchText(on), false);
    return *this;
}

InputMicStrip& InputMicStrip::setDuckingState(bool on)
{
    mGroup3->setState(kEffects[4], switchText(on), false);
    return *this;
}

InputMicStrip& InputMicStrip::setEffectButtonsDisabled(bool disabled)
{
    for (const QString& effect : kEffects) {
        mGroup3->setButtonEnabled(effect, !disabled);
    }
    return *this;
}

QRect InputMicStrip::dialGlobalRect() const
{
    const QRect knob = mDial->knobRect();
    // knobRect is in the dial's own coordinates; only its corner is mapped to the screen, and the
    // size is kept.
    return QRect(mDial->mapToGlobal(knob.topLeft()), knob.size());
}

QRect InputMicStrip::controlsGlobalRect() const
{
    // Spans from group 1's top-left corner to the bottom-right corner of group 3's input switches.
    // That corner is taken even while group 1 is hidden.
    return QRect(mGroup1->mapToGlobal(QPoint(0, 0)), mGroup3->inputSwitchesGlobalRect().bottomRight());
}

QRect InputMicStrip::effectButtonsGlobalRect() const
{
    return mGroup3->effectButtonsGlobalRect();
}

QRect InputMicStrip::soloMuteButtonsGlobalRect() const
{
    return mGroup2->buttonsGlobalRect();
}

bool InputMicStrip::on2(const QString& button) const
{
    return isOn(mGroup2->getState(button));
}

bool InputMicStrip::on3(const QString& button) const
{
    return isOn(mGroup3->getState(button));
}

void InputMicStrip::commitChanges()
{
    // Off during loadSettings, so widgets filled from the store send nothing halfway through.
    if (!isCommitEnabled()) {
        return;
    }
    // Enabled: MIC, 48V and INST go first, then GAIN and MUTE, then ANTI. Disabled: only GAIN/MUTE
    // and an ANTI of 0 go out. The source trackers keep their old values, so re-enabling sends
    // whatever has changed since. Example: disabled with ANTI on, the first commit sends ANTI 0
    // and a second commit sends nothing, because the tracker now holds 0.
    if (isEnable()) {
        commitValue(mLastMic, mGroup1->getSelectedButton(), kMic);
        commitValue(mLast48V, on3(k48V), k48V);
        commitValue(mLastInst, on3(kInst), kInst);
        commitGainMute();
        commitValue(mLastAnti, on2(kAnti), kAnti);
        return;
    }
    commitGainMute();
    commitValue(mLastAnti, 0, kAnti);
}

void InputMicStrip::loadSettings()
{
    if (!settings()) {
        return;
    }
    // INST keeps what was sent: after a reload it goes out only if it changed.
    mLastMic.reset();
    // After these resets, the final commit sends every reset value again.
    mLast48V.reset();
    mLastMute.reset();
    mLastAnti.reset();
    mLastGain.reset();
    setCommitEnabled(false);
    // No marker means the group has never been written, so defaults are stored, and EQ Off is sent
    // directly because commitChanges never sends EQ.
    if (!value(objectName()).isValid()) {
        setValue(objectName(), true);
        setValue(kChannelName, defaultChannelName());
        setValue(kMic, kXlr);
        setValue(kInst, false);
        setValue(k48V, false);
        setValue(kSolo, false);
        setValue(kMute, false);
        setValue(kAnti, false);
        setValue(kGain, mDial->defaultValue());
        send(QStringLiteral("EQ"), QStringLiteral("Off"));
    }
    const QString name = value(kChannelName).toString();
    const QString mic = value(kMic).toString();
    const bool solo = value(kSolo).toBool();
    const bool mute = value(kMute).toBool();
    const bool anti = value(kAnti).toBool();
    const bool phantom = value(k48V).toBool();
    const QVariant gain = value(kGain);
    mNameBar->showName(name);
    mGroup2->setState(kAnti, switchText(anti), false);
    // A stored MIC other than XLR or MicHP leaves the selector as it is; the final commit then
    // sends the selector's current source.
    if (mic == kXlr || mic == kMicHp) {
        mGroup1->setState(mic, QStringLiteral("1"), false);
    }
    mGroup3->setState(kInst, switchText(value(kInst).toBool()), false);
    mGroup3->setState(k48V, switchText(phantom), false);
    mKnob->showStored(gain);
    loadSoloState(true, solo, false, false, mute, false, false);
    if (isSaveEchoEnabled()) {
        echoSaved(kChannelName, name);
        echoSaved(QStringLiteral("Enable"), isEnable());
        echoSaved(kMic, mic);
        echoSaved(k48V, phantom);
        echoSaved(kSolo, solo);
        echoSaved(kMute, mute);
        echoSaved(kAnti, anti);
        echoSaved(kGain, gain);
    }
    setCommitEnabled(true);
    // Commits run again only now, once every widget shows the stored values.
    commitChanges();
}

void InputMicStrip::setButtonState(const QString& button, bool on, bool asClick)
{
    // SOLO, MUTE and ANTI live in group 2, so the shared SOLO/MUTE code (setMute, clickMuteOff,
    // isMuted) reaches them here.
    mGroup2->setState(button, switchText(on), asClick);
}

bool InputMicStrip::buttonState(const QString& button)
{
    return on2(button);
}

void InputMicStrip::in_widgetPushButtonGroup1_stateChanged(QString button, QString state)
{
    // The selector reports the pressed button, and that name is itself the source.
    Q_UNUSED(state);
    saveValue(kMic, button);
    commitChanges();
}

void InputMicStrip::in_widgetPushButtonGroup2_stateChanged(QString button, QString state)
{
    // SOLO and MUTE go through the shared solo rule first; only other buttons reach the checks
    // below.
    if (soloMuteClicked(button, state)) {
        return;
    }
    if (button == kAnti) {
        saveValue(kAnti, isOn(state));
        commitChanges();
    } else if (button == kAuto) {
        runAutoGain(AutoGainAdapter::Rule::Stepped, false);
        // Set back to 0 without a signal, so AUTO acts as a one-shot key after the wizard.
        mGroup2->setState(kAuto, QStringLiteral("0"), false);
    }
}

void InputMicStrip::in_widgetPushButtonGroup3_stateChanged(QString button, QString state)
{
    if (button == k48V || button == kInst) {
        // Stores the state text as given, whereas ANTI is stored as a bool. Effects are neither
        // stored nor committed here; effectClicked takes them.
        saveValue(button, state);
        commitChanges();
        return;
    }
    if (kEffects.contains(button)) {
        effectClicked(button, state);
    }
}

void InputMicStrip::resizeEvent(QResizeEvent* event)
{
    // The base class handles the event first, then the children are placed for the new size.
    InputBase::resizeEvent(event);
    layOut();
}

void InputMicStrip::layOut()
{
    // Everything is a percentage of the strip. At 80 by 220: w = 0.8, h = 2.2, n = 17, s = 8. The
    // meter sits at (6, 17) and is 25 by 125. Group 1 is at (40, 23) and is 30 by 18; group 3 is
    // at y 48 and 76 high. The dial starts at y 144 and is 41 high. Group 2 is at (7, 181) and is
    // 64 by 25.
    const int W = width();
    const int H = height();
    const float w = float(W) / 100.0f;
    const float h = float(H) / 100.0f;
    const int n = int(8 * h);
    const int s = int(0.5f * float(n));
    mNameBar->layout(W, n, QRect(int(float(W) - 1.3f * float(s)), (n - s) / 2, s, s), mFont,
                     StripNameBar::FontRule::Stepped, int(0.04f * float(W)));
    mMeter->setGeometry(int(8 * w), n, int(32 * w), int(57 * h));
    const float side = 38 * w;
    mGroup1->setGeometry(int(50 * w), int(float(n) + 3 * h), int(side), heightFor(*mGroup1, side));
    // Group 3 has a fixed top rather than one below group 1, so it keeps its place whether or not
    // the selector is shown.
    mGroup3->setGeometry(int(50 * w), int(22 * h), int(side), heightFor(*mGroup3, side));
    mSlider->setGeometry(int(48.9f * w), int(48 * h + float(n)), int(side), n);
    mDial->setGeometry(0, n + int(57 * h) + int(h), W, int(19 * h));
    const float bottom = float(W) - 19 * w;
    mGroup2->setGeometry(int(9.5f * w), int(82.4f * h), int(bottom), heightFor(*mGroup2, bottom));
}
