/*
 * Builds and drives an input channel strip: a level meter, a gain dial with an auto-gain run, a
 * switch group and a button group, plus an optional microphone selector and, on the balance
 * variant, a balance slider. The user's changes are saved and then passed on through
 * commitChanges, while setters called from outside set a control without a click and record the
 * value. loadSettings writes defaults for a new strip, shows the stored values, echoes them when
 * asked and commits once at the end. layOut places every child by percentages of the strip's size.
 */
#include "InputAutoStrip.h"

#include "widgets/buttons/groups/PushButtonGroupS1M11.h"
#include "widgets/buttons/groups/PushButtonGroupS1M12.h"
#include "widgets/buttons/groups/PushButtonGroupS1M2.h"
#include "widgets/buttons/groups/PushButtonGroupS1M3.h"
#include "widgets/buttons/groups/PushButtonGroupS1M9.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/meters/VolumeMeterS1M1.h"
#include "widgets/sliders/HSliderS1M1.h"

#include <QResizeEvent>

namespace {

const QString kMic = QStringLiteral("MIC");
const QString kMic1 = QStringLiteral("Mic1");
const QString k48V = QStringLiteral("48V");
const QString kAnti = QStringLiteral("ANTI");
const QString kAuto = QStringLiteral("AUTO");
const QString kBalance = QStringLiteral("Balance");

// Reads a state as a base-10 integer: "1" is on, while "0" and text that does not parse (toInt
// gives 0) are off.
bool isOn(const QString& state)
{
    return state.toInt(nullptr, 10) != 0;
}

} // namespace

// The meter and dial are built on the name bar's frame in the initializer list, so the
// InputChannel base must already have made mNameBar.
InputAutoStrip::InputAutoStrip(const Variant& variant, QWidget* parent, const QString& name)
    : InputChannel(parent, name), mKind(variant.kind), mMeter(new VolumeMeterS1M1(mNameBar->frame())),
      mDial(new DialS1M5(mNameBar->frame()))
{
    QWidget* frame = mNameBar->frame();
    if (variant.micSelector) {
        mSelector = new PushButtonGroupS1M9(frame);
        mSelector->setObjectName(QStringLiteral("widgetPushButtonGroup1"));
        // heightFor scales a group by its minimum size, so this 1 by 1 minimum keeps the selector
        // square: 38 percent of an 80-pixel strip is 30.4 wide and 30 high.
        mSelector->setMinimumSize(1, 1);
    }
    if (mKind == Kind::Balance) {
        mSwitches = new PushButtonGroupS1M11(frame);
        // These minimums are also the shapes heightFor keeps: 6 by 10 here, so the switches at 48
        // pixels wide stand 80 high.
        mSwitches->setMinimumSize(6, 10);
        mButtons = new PushButtonGroupS1M2(frame);
        mButtons->setMinimumSize(6, 5);
        mBalance = new HSliderS1M1(frame);
        mBalance->setObjectName(QStringLiteral("widgetHSlider"));
    } else {
        mSwitches = new PushButtonGroupS1M12(frame);
        mSwitches->setMinimumSize(6, 8);
        mButtons = new PushButtonGroupS1M3(frame);
        mButtons->setMinimumSize(6, 7);
    }
    // The switches are the first group of a strip without the selector.
    mSwitches->setObjectName(mSelector ? QStringLiteral("widgetPushButtonGroup3")
                                       : QStringLiteral("widgetPushButtonGroup1"));
    mButtons->setObjectName(QStringLiteral("widgetPushButtonGroup2"));
    mMeter->setObjectName(QStringLiteral("widgetVolumeMeter"));
    mDial->setObjectName(QStringLiteral("widgetDial"));
    mKnob = std::make_unique<GainKnobOf<DialS1M5>>(mDial);
    // A name the caller gave is kept; otherwise the variant's class name is used, and loadSettings
    // keys its first-time check on this name.
    if (objectName().isEmpty()) {
        setObjectName(variant.className);
    }
    setWindowTitle(tr("Form"));
    setMinimumSize(80, 220);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    resize(minimumSize());

    mMeter->setHorizontalProportions(23, 30, 6, 35);
    mMeter->setVerticalProportions(8, 3, 2, 2, 85, 0);
    mMeter->setScaleTicksHidden(true);
    mDial->setArcVisible(false).setPlusSignVisible(true);
    // Where a wide strip lets the switches reach into the knob's row, the
    // knob stays visible: on top of the phase strips, over the switches of
    // the balance strips (which lie lowest).
    if (mKind == Kind::Phase) {
        mDial->raise();
    } else {
        mSwitches->lower();
    }
    makeAutoGain();

    if (mSelector) {
        connect(mSelector, &PushButtonGroupS1M9::stateChanged, this,
                &InputAutoStrip::in_widgetPushButtonGroupSelector_stateChanged, Qt::UniqueConnection);
    }
    connect(mButtons, &PushButtonGroupMask::stateChanged, this, &InputAutoStrip::in_widgetPushButtonGroup2_stateChanged,
            Qt::UniqueConnection);
    connect(mSwitches, &PushButtonGroupMask::stateChanged, this,
            &InputAutoStrip::in_widgetPushButtonGroupSwitches_stateChanged, Qt::UniqueConnection);
    connect(mSwitches, &PushButtonGroupMask::mouseClickEvent, this,
            &InputAutoStrip::in_widgetPushButtonGroupSwitches_stateChanged, Qt::UniqueConnection);
    connect(mDial, &DialS1M5::valueChanged, this, &InputAutoStrip::gainMoved, Qt::UniqueConnection);
    if (mBalance) {
        connect(mBalance, &HSliderS1M1::valueChanged, this, &InputAutoStrip::in_widgetHSlider_valueChanged,
                Qt::UniqueConnection);
    }
    layOut();
}

InputAutoStrip::~InputAutoStrip() = default;

// The font is kept for layOut, which hands it to the name bar to have its point size rewritten for
// the name row; the children take it as given.
InputAutoStrip& InputAutoStrip::setFont(const QFont& font)
{
    mFont = font;
    mMeter->setFont(font);
    if (mSelector) {
        mSelector->setFont(font);
    }
    mSwitches->setFont(font);
    mButtons->setFont(font);
    mDial->setFont(font);
    if (mAutoGain) {
        mAutoGain->setFont(font);
    }
    if (mBalance) {
        mBalance->setFont(font);
    }
    layOut();
    update();
    return *this;
}

InputAutoStrip& InputAutoStrip::setGainRange(float minimum, float maximum)
{
    mDial->setRange(minimum, maximum);
    return *this;
}

InputAutoStrip& InputAutoStrip::setBalanceDefault(float value)
{
    // Truncated toward zero: 2.7 gives 2 and -2.7 gives -2; defaultOf returns it as the balance
    // first stored for a new strip.
    mBalanceDefault = int(value);
    return *this;
}

InputAutoStrip& InputAutoStrip::setBalance(float value)
{
    if (mBalance) {
        mBalance->setValue(value, true);
    }
    return *this;
}

InputAutoStrip& InputAutoStrip::setMeterLevel(int level)
{
    mMeter->setLevelLeft(level);
    feedAutoGain(level);
    return *this;
}

InputAutoStrip& InputAutoStrip::resetMeter()
{
    mMeter->reset();
    return *this;
}

InputAutoStrip& InputAutoStrip::releaseMeter()
{
    mMeter->releaseLevels();
    return *this;
}

InputAutoStrip& InputAutoStrip::setMic(const QString& mic)
{
    if (!mSelector) {
        return *this;
    }
    mLastMic.set(mic);
    // The last argument is the asClick flag that setButtonState also passes; false sets the state
    // without acting as a click.
    mSelector->setState(mic, QStringLiteral("1"), false);
    saveValue(kMic, mic);
    return *this;
}

InputAutoStrip& InputAutoStrip::set48V(int state)
{
    mLast48V.set(state);
    mSwitches->setState(k48V, QString::number(state), false);
    saveValue(k48V, state);
    return *this;
}

InputAutoStrip& InputAutoStrip::setAnti(int state)
{
    if (mKind != Kind::Phase) {
        return *this;
    }
    mLastAnti.set(state);
    mButtons->setState(kAnti, QString::number(state), false);
    saveValue(kAnti, state);
    return *this;
}

InputAutoStrip& InputAutoStrip::setEqState(bool on)
{
    mSwitches->setState(QStringLiteral("EQ"), switchText(on), false);
    return *this;
}

InputAutoStrip& InputAutoStrip::setDuckingState(bool on)
{
    mSwitches->setState(QStringLiteral("DUCKING"), switchText(on), false);
    return *this;
}

void InputAutoStrip::commitChanges()
{
    // loadSettings holds commits off while it sets the controls from storage.
    if (!isCommitEnabled()) {
        return;
    }
    // A disabled strip commits only its gain and mute and, on the phase strips, ANTI as 0; the
    // selector and 48V are not committed.
    if (isEnable()) {
        if (mSelector) {
            commitValue(mLastMic, mSelector->getSelectedButton(), kMic);
        }
        commitValue(mLast48V, mSwitches->getState(k48V).toInt(), k48V);
        commitGainMute();
        if (mKind == Kind::Phase) {
            commitValue(mLastAnti, mButtons->getState(kAnti).toInt(), kAnti);
        }
        return;
    }
    commitGainMute();
    if (mKind == Kind::Phase) {
        commitValue(mLastAnti, 0, kAnti);
    }
}

// One list drives both the first-time defaults and the echo: a phase strip with the selector gives
// MIC, 48V, ANTI, solo, mute, gain.
QStringList InputAutoStrip::storedKeys() const
{
    QStringList keys;
    if (mSelector) {
        keys << kMic;
    }
    keys << k48V;
    if (mKind == Kind::Phase) {
        keys << kAnti;
    }
    keys << kSolo << kMute << kGain;
    if (mKind == Kind::Balance) {
        keys << kBalance;
    }
    return keys;
}

QVariant InputAutoStrip::defaultOf(const QString& key) const
{
    if (key == kMic) {
        return kMic1;
    }
    if (key == kGain) {
        return mDial->defaultValue();
    }
    if (key == kBalance) {
        return mBalanceDefault;
    }
    return false;
}

void InputAutoStrip::loadSettings()
{
    if (!settings()) {
        return;
    }
    mLastMic.reset();
    mLast48V.reset();
    mLastMute.reset();
    mLastAnti.reset();
    mLastGain.reset();
    // Commits stay off until every control shows its stored value, so commitChanges runs once with
    // the whole strip loaded.
    setCommitEnabled(false);
    const QStringList keys = storedKeys();
    // A strip whose own name is not yet a stored key is new: the key is written along with the
    // default name and every default.
    if (!value(objectName()).isValid()) {
        setValue(objectName(), true);
        setValue(kChannelName, defaultChannelName());
        for (const QString& key : keys) {
            setValue(key, defaultOf(key));
        }
        send(QStringLiteral("EQ"), QStringLiteral("Off"));
    }
    mNameBar->showName(value(kChannelName).toString());
    if (mSelector) {
        mSelector->setState(value(kMic).toString(), QStringLiteral("1"), false);
    }
    // Stored switches read through QVariant::toBool, so the text "1" and the integer 1 are on, and
    // "0", 0 or "false" are off.
    mSwitches->setState(k48V, switchText(value(k48V).toBool()), false);
    if (mKind == Kind::Phase) {
        mButtons->setState(kAnti, switchText(value(kAnti).toBool()), false);
    }
    mKnob->showStored(value(kGain));
    if (mBalance) {
        mBalance->setValue(value(kBalance).toFloat(), false);
        send(QStringLiteral("BalanceLoad"), value(kBalance).toString());
    }
    loadSoloState(true, value(kSolo).toBool(), false, false, value(kMute).toBool(), false, false);
    if (isSaveEchoEnabled()) {
        echoSaved(kChannelName, value(kChannelName));
        echoSaved(QStringLiteral("Enable"), isEnable());
        for (const QString& key : keys) {
            // Switches echo as "0"/"1" whatever form they were stored in.
            const QVariant stored = value(key);
            // 48V can be stored as the switch group's text from a click or as an integer from
            // set48V; both echo as one boolean.
            const bool isSwitch = key == k48V || key == kAnti || key == kSolo || key == kMute;
            echoSaved(key, isSwitch ? QVariant(stored.toBool()) : stored);
        }
    }
    setCommitEnabled(true);
    commitChanges();
}

void InputAutoStrip::setButtonState(const QString& button, bool on, bool asClick)
{
    mButtons->setState(button, switchText(on), asClick);
}

bool InputAutoStrip::buttonState(const QString& button)
{
    return isOn(mButtons->getState(button));
}

void InputAutoStrip::in_widgetPushButtonGroupSelector_stateChanged(QString button, QString state)
{
    Q_UNUSED(state);
    saveValue(kMic, button);
    commitChanges();
}

void InputAutoStrip::in_widgetPushButtonGroup2_stateChanged(QString button, QString state)
{
    if (soloMuteClicked(button, state)) {
        return;
    }
    if (button == kAnti && mKind == Kind::Phase) {
        // ANTI is saved as a boolean, unlike 48V, which is saved as the switch text.
        saveValue(kAnti, isOn(state));
        commitChanges();
    }
}

void InputAutoStrip::in_widgetPushButtonGroupSwitches_stateChanged(QString button, QString state)
{
    if (button == k48V) {
        saveValue(k48V, state);
        commitChanges();
    } else if (button == kAuto) {
        // The balance strips place the wizard on the main window themselves.
        runAutoGain(AutoGainAdapter::Rule::Stepped, mKind == Kind::Balance);
        // AUTO acts as a momentary switch: once the run is started it is set back to "0" without a
        // click.
        mSwitches->setState(kAuto, QStringLiteral("0"), false);
    } else if (button == QLatin1String("EQ") || button == QLatin1String("DUCKING")) {
        effectClicked(button, state);
    }
}

void InputAutoStrip::in_widgetHSlider_valueChanged(float value)
{
    saveValue(kBalance, value);
    send(kBalance, gainText(value));
}

void InputAutoStrip::resizeEvent(QResizeEvent* event)
{
    InputBase::resizeEvent(event);
    layOut();
}

namespace {

// A group's height for a width, in the shape of its minimum size.
int heightFor(const QWidget& group, float width)
{
    // Truncates; with a 6 by 8 group, a width of 48 gives 48 / 6 * 8 = 64.
    return int(width / float(group.minimumWidth()) * float(group.minimumHeight()));
}

int heightFor(const QWidget& group, double width)
{
    return int(width / group.minimumWidth() * group.minimumHeight());
}

} // namespace

void InputAutoStrip::layOut()
{
    // At 80 by 220, w is 0.8 and h is 2.2; the name row is int(17.6) = 17 high and the close
    // button a square of int(8.5) = 8.
    const int W = width();
    const int H = height();
    const float w = float(W / 100.0);
    const float h = float(H / 100.0);
    const int name = int(8 * h);
    const int side = int(name / 100.0 * 50);
    // The close button sits at x = int(80 - 10.4) = 69, centred in the row at y = (17 - 8) / 2 =
    // 4; the corner radius is int(3.2) = 3.
    mNameBar->layout(W, name, QRect(int(W - 1.3 * side), (name - side) / 2, side, side), mFont,
                     StripNameBar::FontRule::Stepped, int(W * 0.04));
    // The bottom buttons leave 20.1 percent on each side: at width 80 they start at 16 and are
    // int(47.84) = 47 wide.
    const double bottomWidth = W - 40.2 * w;
    const double bottomX = 20.1 * w;
    if (mKind == Kind::Balance) {
        mMeter->setGeometry(int(8 * w), name, int(32 * w), int(57 * h));
        if (mSelector) {
            mSelector->setGeometry(int(48 * w), int(name + 3 * h), int(38 * w), heightFor(*mSelector, 38 * w));
        }
        mSwitches->setGeometry(int(38 * w), int(22 * h), int(60 * w), heightFor(*mSwitches, 60 * w));
        mBalance->setGeometry(int(48.9 * w), int(name + 48 * h), int(38 * w), name);
        // The dial fills the width one h below the meter: at 80 by 220, y = 17 + 125 + 2 = 144.
        mDial->setGeometry(0, name + int(57 * h) + int(h), W, int(19 * h));
        mButtons->setGeometry(int(bottomX), int(82.5 * h), int(bottomWidth), heightFor(*mButtons, bottomWidth));
        return;
    }
    const int meter = int(50 * h);
    mMeter->setGeometry(int(8 * w), name, int(32 * w), meter);
    if (mSelector) {
        mSelector->setGeometry(int(48 * w), int(name + 8 * h), int(38 * w), heightFor(*mSelector, 38 * w));
    }
    mSwitches->setGeometry(int(38 * w), int(31 * h), int(60 * w), heightFor(*mSwitches, 60 * w));
    // On the other strips the meter is 110 high, so at 80 by 220 the dial starts at 17 + 110 + 2 =
    // 129 and is int(41.8) = 41 tall.
    mDial->setGeometry(0, name + meter + int(h), W, int(19 * h));
    // The buttons start at int(166.1) = 166 and, 6 by 7 in shape, are int(47.84 / 6 * 7) = 55
    // high.
    mButtons->setGeometry(int(bottomX), int(75.5 * h), int(bottomWidth), heightFor(*mButtons, bottomWidth));
}
