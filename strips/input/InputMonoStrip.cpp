/*
 * Builds a mono input strip in one of four shapes fixed at construction. The shape picks the
 * button group class, the knob and the group's minimum proportions, and layOut branches on it.
 * Tall strips get a free DialS1M5 and the others a zoned DialS1M6, and only that dial is created;
 * the code elsewhere branches on which pointer is set or on mShape. mKnob wraps whichever dial
 * exists, so the shared gain code stays the same for both. A commit sends GAIN and MUTE, plus ANTI
 * for the phase shape. loadSettings stores defaults on first use, shows the stored values with
 * commits off, then commits once.
 */
#include "InputMonoStrip.h"

#include "widgets/buttons/groups/PushButtonGroupS1M2.h"
#include "widgets/buttons/groups/PushButtonGroupS1M20.h"
#include "widgets/buttons/groups/PushButtonGroupS1M3.h"
#include "widgets/buttons/groups/PushButtonGroupS1M4.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/dials/DialS1M6.h"
#include "widgets/meters/VolumeMeterS1M2.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

namespace {

bool isOn(const QString& state)
{
    return state.toInt(nullptr, 10) != 0;
}

const QString kAnti = QStringLiteral("ANTI");

// Wide is not created inside the switch: it, and any value outside the enum, falls through to
// PushButtonGroupS1M2.
PushButtonGroupMask* makeGroup(InputMonoStrip::Shape shape, QWidget* parent)
{
    switch (shape) {
    case InputMonoStrip::Shape::Tall:
        return new PushButtonGroupS1M4(parent);
    case InputMonoStrip::Shape::Narrow:
        return new PushButtonGroupS1M20(parent);
    case InputMonoStrip::Shape::Phase:
        return new PushButtonGroupS1M3(parent);
    case InputMonoStrip::Shape::Wide:
        break;
    }
    return new PushButtonGroupS1M2(parent);
}

} // namespace

InputMonoStrip::InputMonoStrip(const Variant& variant, QWidget* parent, const QString& name)
    : InputChannel(parent, name), mShape(variant.shape), mMeter(new VolumeMeterS1M2(mNameBar->frame())),
      mGroup(makeGroup(variant.shape, mNameBar->frame()))
{
    if (objectName().isEmpty()) {
        setObjectName(variant.className);
    }
    setWindowTitle(tr("Form"));
    // Each variant carries its own minimum, and the constructor resizes to it so the first layOut
    // has a size.
    setMinimumSize(variant.minimum);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mMeter->setObjectName(QStringLiteral("widgetVolumeMeter"));
    mGroup->setObjectName(QStringLiteral("widgetPushButtonGroup2"));
    if (mShape == Shape::Tall) {
        mFreeDial = new DialS1M5(mNameBar->frame());
        mKnob = std::make_unique<GainKnobOf<DialS1M5>>(mFreeDial);
        // These minimums serve only as proportions in layOut: 14 by 5 for tall, 6 by 7 for phase
        // and 6 by 5 otherwise.
        mGroup->setMinimumSize(14, 5);
    } else {
        mZonedDial = new DialS1M6(mNameBar->frame());
        mZonedDial->setInfinityAtMin(true);
        mKnob = std::make_unique<GainKnobOf<DialS1M6>>(mZonedDial);
        mGroup->setMinimumSize(6, mShape == Shape::Phase ? 7 : 5);
    }
    // Named through mKnob, so both dial types get the same object name.
    mKnob->widget()->setObjectName(QStringLiteral("widgetDial"));
    resize(variant.minimum);

    mMeter->setHorizontalProportions(5, 10, 20, 26);
    mMeter->setVerticalProportions(8, 3, 2, 2, 85, 0);
    mMeter->setScaleTicksHidden(true);
    if (mShape == Shape::Tall) {
        mNameBar->frame()->setFocusPolicy(Qt::NoFocus);
        // findChildren is recursive, so the meter, the group, the dial and their children lose
        // focus too. Widgets added later keep their own policy.
        for (QWidget* child : mNameBar->frame()->findChildren<QWidget*>()) {
            child->setFocusPolicy(Qt::NoFocus);
        }
    }
    // Exactly one dial exists; this picks the one whose signal to connect.
    if (mFreeDial) {
        connect(mFreeDial, &DialS1M5::valueChanged, this, &InputMonoStrip::gainMoved, Qt::UniqueConnection);
    } else {
        connect(mZonedDial, &DialS1M6::valueChanged, this, &InputMonoStrip::gainMoved, Qt::UniqueConnection);
    }
    connect(mGroup, &PushButtonGroupMask::stateChanged, this, &InputMonoStrip::in_widgetPushButtonGroup2_stateChanged,
            Qt::UniqueConnection);
    layOut();
}

InputMonoStrip::~InputMonoStrip() = default;

InputMonoStrip& InputMonoStrip::setFont(const QFont& font)
{
    mFont = font;
    mMeter->setFont(font);
    if (mFreeDial) {
        mFreeDial->setFont(font);
    } else {
        mZonedDial->setFont(font);
    }
    mGroup->setFont(font);
    layOut();
    update();
    return *this;
}

InputMonoStrip& InputMonoStrip::setGainRange(int maximum, int threshold1, int threshold2, int minimum)
{
    if (mZonedDial) {
        mZonedDial->setZonedRange(maximum, threshold1, threshold2, minimum);
    }
    return *this;
}

// Overloads are chosen by argument count: setGainRange(0, 60) takes this one, and four ints take
// the zoned one.
InputMonoStrip& InputMonoStrip::setGainRange(int minimum, int maximum)
{
    if (mFreeDial) {
        mFreeDial->setRange(float(minimum), float(maximum));
    }
    return *this;
}

InputMonoStrip& InputMonoStrip::setMeterLevelLeft(int level)
{
    // Unlike the mic strip, meter levels feed no automatic-gain sampler.
    mMeter->setLevelLeft(level);
    return *this;
}

InputMonoStrip& InputMonoStrip::setMeterLevelRight(int level)
{
    mMeter->setLevelRight(level);
    return *this;
}

InputMonoStrip& InputMonoStrip::resetMeterLeft()
{
    mMeter->resetLeft();
    return *this;
}

InputMonoStrip& InputMonoStrip::resetMeterRight()
{
    mMeter->resetRight();
    return *this;
}

InputMonoStrip& InputMonoStrip::releaseMeterLeft()
{
    mMeter->releaseLeftLevel();
    return *this;
}

InputMonoStrip& InputMonoStrip::releaseMeterRight()
{
    mMeter->releaseRightLevel();
    return *this;
}

InputMonoStrip& InputMonoStrip::setAnti(int state)
{
    // Other shapes return before touching the tracker or the store, so their ANTI stays unset.
    if (mShape != Shape::Phase) {
        return *this;
    }
    const int on = state != 0;
    mLastAnti.set(on);
    mGroup->setState(kAnti, switchText(on), false);
    saveValue(kAnti, on);
    return *this;
}

void InputMonoStrip::commitChanges()
{
    if (!isCommitEnabled()) {
        return;
    }
    commitGainMute();
    if (mShape == Shape::Phase) {
        // A disabled phase strip sends ANTI 0 whatever is shown. Re-enabling sends the shown
        // state, because the tracker then differs.
        commitValue(mLastAnti, isEnable() ? int(buttonState(kAnti)) : 0, kAnti);
    }
}

void InputMonoStrip::loadSettings()
{
    if (!settings()) {
        return;
    }
    mLastMute.reset();
    mLastAnti.reset();
    mLastGain.reset();
    setCommitEnabled(false);
    const bool phase = mShape == Shape::Phase;
    // ANTI gets a default only in the phase shape.
    if (!value(objectName()).isValid()) {
        setValue(objectName(), true);
        setValue(kChannelName, defaultChannelName());
        if (phase) {
            setValue(kAnti, false);
        }
        setValue(kSolo, false);
        setValue(kMute, false);
        setValue(kGain, mKnob->defaultValue());
    }
    const QString name = value(kChannelName).toString();
    const QVariant gain = value(kGain);
    // Read in every shape, but used only when phase. A missing key reads as false.
    const bool anti = value(kAnti).toBool();
    const bool solo = value(kSolo).toBool();
    const bool mute = value(kMute).toBool();
    mNameBar->showName(name);
    if (phase) {
        mGroup->setState(kAnti, switchText(anti), false);
    }
    mKnob->showStored(gain);
    loadSoloState(true, solo, false, false, mute, false, false);
    if (isSaveEchoEnabled()) {
        echoSaved(kChannelName, name);
        echoSaved(QStringLiteral("Enable"), isEnable());
        if (phase) {
            echoSaved(kAnti, anti);
        }
        echoSaved(kSolo, solo);
        echoSaved(kMute, mute);
        echoSaved(kGain, gain);
    }
    setCommitEnabled(true);
    commitChanges();
}

void InputMonoStrip::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    // Only the tall group is given the application language.
    if (mShape == Shape::Tall && attribute == QLatin1String("Language")) {
        mGroup->setLanguage(value);
    }
}

void InputMonoStrip::setButtonState(const QString& button, bool on, bool asClick)
{
    mGroup->setState(button, switchText(on), asClick);
}

bool InputMonoStrip::buttonState(const QString& button)
{
    return isOn(mGroup->getState(button));
}

void InputMonoStrip::in_widgetPushButtonGroup2_stateChanged(QString button, QString state)
{
    // The tall strip has MUTE alone.
    if (button == kSolo && mShape == Shape::Tall) {
        return;
    }
    // The tall strip returns earlier for SOLO, so a SOLO click there is neither stored nor ruled
    // on.
    if (soloMuteClicked(button, state)) {
        return;
    }
    if (button == kAnti && mShape == Shape::Phase) {
        // Stored as a bool, then committed at once.
        saveValue(kAnti, state.toInt(nullptr, 10) != 0);
        commitChanges();
    }
}

void InputMonoStrip::resizeEvent(QResizeEvent* event)
{
    InputBase::resizeEvent(event);
    layOut();
}

void InputMonoStrip::layOut()
{
    const int W = width();
    const int H = height();
    const QWidget& group = *mGroup;
    const float minW = float(group.minimumWidth());
    const float minH = float(group.minimumHeight());
    QWidget* dial = mKnob->widget();
    // The name bar's corner radius, 6 percent of the width in every shape.
    const int radius = int(0.06 * W);
    // The tall shape divides its height into 273 units. At 100 by 273 the meter sits at (30, 28)
    // and is 40 by 155; the dial is at y 194 and 48 high; the group is at (10, 240) and is 80 by
    // 35.
    if (mShape == Shape::Tall) {
        const float fx = float(W) / 100.0f;
        const float fy = float(H) / 273.0f;
        const int n = int(20 * fy);
        const float s = 20 * fy / 100 * 50;
        mNameBar->layout(W, n, QRect(int(float(W) - 1.3f * s), int((20 * fy - s) * 0.5f), int(s), int(s)), mFont,
                         StripNameBar::FontRule::Plain, radius);
        mMeter->setGeometry(int(30 * fx), int(28 * fy), int(40 * fx), int(155 * fy));
        dial->setGeometry(0, int(194 * fy), W, int(48 * fy));
        mGroup->setGeometry(int(10 * fx), int(240 * fy), int(80 * fx), int(35 * fy));
        return;
    }
    const float fx = float(W) / 100.0f;
    const float fy = float(H) / 100.0f;
    const int n = int(8 * fy);
    const int s = int(float(n) / 100 * 50);
    mNameBar->layout(W, n, QRect(int(float(W) - 1.3f * float(s)), (n - s) / 2, s, s), mFont,
                     StripNameBar::FontRule::Stepped, radius);
    const int meterHeight = int(57 * fy);
    // Set for narrow and wide; the phase branch below moves the dial up under its shorter meter.
    dial->setGeometry(0, n + meterHeight + int(fy), W, int(19 * fy));
    if (mShape == Shape::Narrow) {
        mMeter->setGeometry(int(27 * fx), n, int(46 * fx), meterHeight);
        // At 100 by 100 the group is 59.8 wide at x 20 and int(59.8 / 6 * 5) = 49 high at y 82.
        const double width = W - 40.2 * double(fx);
        mGroup->setGeometry(int(20.1f * fx), int(82.5f * fy), int(width), int(width / minW * minH));
        return;
    }
    // The wide and the phase strips: meter and group nearly as wide as the strip.
    const float groupWidth = float(W) - 5 * fx;
    // At 100 by 100, groupWidth is 95. The group is int(5 * 95 / 6) = 79 high for wide and int(7 *
    // 95 / 6) = 110 high for phase.
    const int groupHeight = int(minH * (groupWidth / minW));
    if (mShape == Shape::Phase) {
        // Half the height instead of 57 percent, leaving room for ANTI above SOLO and MUTE. At a
        // height of 100 the dial starts at 8 + 50 + 1 = 59.
        const int shorter = int(50 * fy);
        mMeter->setGeometry(int(15 * fx), n, int(70 * fx), shorter);
        dial->setGeometry(0, n + shorter + int(fy), W, int(19 * fy));
        mGroup->setGeometry(int(2.5f * fx), int(75.5f * fy), int(groupWidth), groupHeight);
        return;
    }
    mMeter->setGeometry(int(15 * fx), n, int(68 * fx), meterHeight);
    mGroup->setGeometry(int(2.5f * fx), int(82.5f * fy), int(groupWidth), groupHeight);
}
