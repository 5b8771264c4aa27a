/*
 * Builds and drives the S1 auto-gain strip. The constructor creates the meter, the GAIN dial, the
 * MUTE group, the 48V/AUTO/EQ/DUCKING column and, only with micSelector, the source group, all in
 * the name bar's frame, and wraps the dial in a gain knob. Clicks arrive through the three group
 * handlers, which either store a value and commit, start the automatic-gain run, or hand EQ and
 * DUCKING to effectClicked. loadSettings calls startLoad, writeDefaultsIfNew, the show steps,
 * echoLoaded and finishLoad in that order; finishLoad commits the whole strip.
 */
#include "OriginAutoGainStrip.h"

#include "widgets/buttons/groups/PushButtonGroupS1M11.h"
#include "widgets/buttons/groups/PushButtonGroupS1M4.h"
#include "widgets/buttons/groups/PushButtonGroupS1M9.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/meters/VolumeMeterS1M1.h"

#include <QFrame>
#include <QResizeEvent>

#include <algorithm>

namespace {

const QString kAuto = QStringLiteral("AUTO");
const QString kEq = QStringLiteral("EQ");
const QString kDucking = QStringLiteral("DUCKING");

bool isOn(const QString& state)
{
    // The state is parsed in base 10. Empty or non-numeric text gives 0 (off), and "2" counts as
    // on.
    return state.toInt(nullptr, 10) != 0;
}

QString switchState(bool on)
{
    // The "1"/"0" text that the button groups use for their states.
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

OriginAutoGainStrip::OriginAutoGainStrip(const QString& className, bool micSelector, QWidget* parent,
                                         const QString& name)
    : OriginChannel(parent, name), mMeter(new VolumeMeterS1M1(mNameBar->frame())),
      mDial(new DialS1M5(mNameBar->frame())), mMute(new PushButtonGroupS1M4(mNameBar->frame())),
      mColumn(new PushButtonGroupS1M11(mNameBar->frame()))
{
    // loadSettings uses the knob for the default gain and for showing the stored gain on the dial.
    mKnob = std::make_unique<GainKnobOf<DialS1M5>>(mDial);
    if (objectName().isEmpty()) {
        setObjectName(className);
    }
    setWindowTitle(QStringLiteral("Form"));
    setMinimumSize(80, 220);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mMeter->setObjectName(QStringLiteral("widgetVolumeMeter"));
    mDial->setObjectName(QStringLiteral("widgetDial"));
    mMute->setObjectName(QStringLiteral("widgetPushButtonGroup2"));
    mColumn->setObjectName(QStringLiteral("widgetPushButtonGroup3"));
    // The groups keep the shape of these sizes.
    mMute->setMinimumSize(12, 7);
    mColumn->setMinimumSize(6, 10);
    // The column lies under everything, the dial over everything.
    mColumn->lower();
    if (micSelector) {
        // Only with micSelector. Otherwise mSources stays null, and every use of it checks for
        // that first.
        mSources = new PushButtonGroupS1M9(mNameBar->frame());
        mSources->setObjectName(QStringLiteral("widgetPushButtonGroup1"));
        mSources->setMinimumSize(1, 1);
        mSources->stackUnder(mMeter);
        connect(mSources, &PushButtonGroupS1M9::stateChanged, this,
                &OriginAutoGainStrip::in_widgetPushButtonGroup1_stateChanged, Qt::UniqueConnection);
    }
    resize(minimumSize());

    mMeter->setHorizontalProportions(23, 30, 6, 35);
    mMeter->setVerticalProportions(8, 3, 2, 2, 85, 0);
    mMeter->setScaleTicksHidden(true);
    mDial->setArcVisible(false).setPlusSignVisible(true);
    makeAutoGain();

    connect(mMute, &PushButtonGroupS1M4::stateChanged, this,
            &OriginAutoGainStrip::in_widgetPushButtonGroup2_stateChanged, Qt::UniqueConnection);
    connect(mColumn, &PushButtonGroupS1M11::stateChanged, this,
            &OriginAutoGainStrip::in_widgetPushButtonGroup3_stateChanged, Qt::UniqueConnection);
    // Clicks and state changes from the column go to the same handler, which tells them apart by
    // button name.
    connect(mColumn, &PushButtonGroupS1M11::mouseClickEvent, this,
            &OriginAutoGainStrip::in_widgetPushButtonGroup3_stateChanged, Qt::UniqueConnection);
    // The lambda drops the dial's value; gainMoved receives no argument.
    connect(mDial, &DialS1M5::valueChanged, this, [this] { gainMoved(); });
    layOut();
}

OriginAutoGainStrip::~OriginAutoGainStrip() = default;

OriginAutoGainStrip& OriginAutoGainStrip::setFont(const QFont& font)
{
    mFont = font;
    mMeter->setFont(font);
    if (mSources) {
        mSources->setFont(font);
    }
    mMute->setFont(font);
    mColumn->setFont(font);
    mDial->setFont(font);
    if (mAutoGain) {
        mAutoGain->setFont(font);
    }
    layOut();
    update();
    return *this;
}

OriginAutoGainStrip& OriginAutoGainStrip::setGainRange(float minimum, float maximum)
{
    mDial->setRange(minimum, maximum);
    return *this;
}

OriginAutoGainStrip& OriginAutoGainStrip::setMeterLevel(int level)
{
    mMeter->setLevelLeft(level);
    // Each meter level is also passed to feedAutoGain.
    feedAutoGain(level);
    return *this;
}

OriginAutoGainStrip& OriginAutoGainStrip::resetMeter()
{
    mMeter->reset();
    return *this;
}

OriginAutoGainStrip& OriginAutoGainStrip::releaseMeter()
{
    mMeter->releaseLevels();
    return *this;
}

OriginAutoGainStrip& OriginAutoGainStrip::setMIC(const QString& mic)
{
    if (mSources) {
        // The copy is marked as sent before the group is set, and setState gets false, so a later
        // commit does not send this report back.
        mMicLast.set(mic);
        // Without a source group, the report is dropped entirely: nothing is shown and nothing is
        // stored.
        mSources->setState(mic, QStringLiteral("1"), false);
        saveValue(kMic, mic);
    }
    return *this;
}

OriginAutoGainStrip& OriginAutoGainStrip::set48V(int state)
{
    m48VLast.set(state);
    // The column receives the state as text, and the state is stored as the int it was given.
    mColumn->setState(k48V, QString::number(state), false);
    saveValue(k48V, state);
    return *this;
}

OriginAutoGainStrip& OriginAutoGainStrip::setEqState(int state)
{
    mColumn->setState(kEq, QString::number(state), false);
    return *this;
}

OriginAutoGainStrip& OriginAutoGainStrip::setDuckingState(int state)
{
    mColumn->setState(kDucking, QString::number(state), false);
    return *this;
}

bool OriginAutoGainStrip::isMuted()
{
    return isOn(mMute->getState(kMuteAttribute));
}

void OriginAutoGainStrip::showMute(bool on)
{
    mMute->setState(kMuteAttribute, switchState(on), false);
}

void OriginAutoGainStrip::clickMuteOff()
{
    // Passes true where showMute passes false, acting as a click on MUTE.
    mMute->setState(kMuteAttribute, QStringLiteral("0"), true);
}

void OriginAutoGainStrip::commitChanges()
{
    if (!isCommitEnabled()) {
        return;
    }
    // MIC and 48V go out only while the strip is enabled; commitGainMute runs either way.
    if (isEnable()) {
        if (mSources) {
            // The selected button goes out, whatever text is stored.
            commitValue(mMicLast, mSources->getSelectedButton(), kMic);
        }
        // The 48V state text is converted to an int, so "1" commits 1.
        commitValue(m48VLast, mColumn->getState(k48V).toInt(), k48V);
    }
    commitGainMute();
}

void OriginAutoGainStrip::loadSettings()
{
    // mMicLast is reset even without a source group.
    if (!startLoad({&m48VLast, &mLastMute}, {&mLastGain}, &mMicLast)) {
        return;
    }
    QList<QPair<QString, QVariant>> defaults;
    if (mSources) {
        // MIC gets a default only when there is a source group. The default GAIN comes from the
        // knob.
        defaults << qMakePair(kMic, QVariant(QStringLiteral("Mic1")));
    }
    defaults << qMakePair(k48V, QVariant(false)) << qMakePair(kMuteAttribute, QVariant(false))
             << qMakePair(kGain, QVariant(mKnob->defaultValue()));
    // writeDefaultsIfNew returns true only for a new group, so EQ "Off" is sent just once.
    if (writeDefaultsIfNew(defaults)) {
        // A new channel starts with its equalizer off on the device.
        send(kEq, QStringLiteral("Off"));
    }
    showStoredName();
    if (mSources) {
        mSources->setState(value(kMic).toString(), QStringLiteral("1"), false);
    }
    // The stored 48V value is shown as a switch, using "1" or "0".
    mColumn->setState(k48V, switchState(value(k48V).toBool()), false);
    mKnob->showStored(value(kGain));
    showMute(storedMute());
    QList<QPair<QString, bool>> echoed;
    if (mSources) {
        echoed << qMakePair(kMic, false);
    }
    // true echoes a key's stored value as a bool and false as text, so MIC and GAIN go out as
    // text.
    echoed << qMakePair(k48V, true) << qMakePair(kMuteAttribute, true) << qMakePair(kGain, false);
    echoLoaded(echoed);
    finishLoad();
}

void OriginAutoGainStrip::in_widgetPushButtonGroup1_stateChanged(const QString& button, const QString& state)
{
    // The button's name alone is the source; the state is not used.
    Q_UNUSED(state);
    saveValue(kMic, button);
    commitChanges();
}

void OriginAutoGainStrip::in_widgetPushButtonGroup2_stateChanged(const QString& button, const QString& state)
{
    if (button != kMuteAttribute) {
        return;
    }
    // MUTE is stored as a bool; clicks on any other button of this group are ignored.
    saveValue(kMuteAttribute, isOn(state));
    commitChanges();
}

void OriginAutoGainStrip::in_widgetPushButtonGroup3_stateChanged(const QString& button, const QString& state)
{
    if (button == k48V) {
        // The state text is stored as given.
        saveValue(k48V, state);
        commitChanges();
    } else if (button == kAuto) {
        runAutoGain(AutoGainAdapter::Rule::Stepped, false);
        // AUTO is unchecked without a signal right after the run starts, so it behaves as a
        // momentary button.
        mColumn->setState(kAuto, QStringLiteral("0"), false);
    } else if (button == kEq || button == kDucking) {
        effectClicked(button, state);
    }
}

void OriginAutoGainStrip::resizeEvent(QResizeEvent* event)
{
    OriginChannel::resizeEvent(event);
    layOut();
}

void OriginAutoGainStrip::layOut()
{
    const int W = width();
    const Percent w(W);
    const Percent h(height());
    // n is the height of the name band, which sets the meter's top.
    const int n = h.times(8);
    mMeter->setGeometry(w.times(8), n, w.times(32), h.times(57));
    if (mSources) {
        // Both sides use w.times(38), so the source group is square.
        mSources->setGeometry(w.times(48), int(float(n) + 8.0f * h.unit()), w.times(38), w.times(38));
    }
    // The dial starts below the meter's bottom (n plus its 57 %), after a further h.times(1) and
    // five units.
    const int dialTop = int(float(h.times(1) + h.times(57) + n) + 5.0f * h.unit());
    // The column keeps the shape of its minimum size and ends above the dial
    // (on strips wider than tall it would reach into it and hide DUCKING).
    const int columnTop = h.timesDouble(32.5);
    // Sixty percent of the width stretched by 10/6 keeps the column's 6:10 shape, capped at the
    // room left above the dial. For example, a height of 100 gives a width of 60.
    const int columnHeight = std::min(int(60.0f * w.unit() / 6.0f * 10.0f), dialTop - columnTop);
    mColumn->setGeometry(w.times(38), columnTop, std::min(w.times(60), columnHeight * 6 / 10), columnHeight);
    mDial->setGeometry(0, dialTop, W, h.times(19));
    // The MUTE group is inset 20.1 units from each side and shaped by its minimum size.
    placeShaped(mMute, w.timesDouble(20.1), h.times(87), double(W) - 40.2 * double(w.unit()));
    layOutNameBar(0.04);
    // Raised last, so the dial stays above every other child after each layout.
    mDial->raise();
}
