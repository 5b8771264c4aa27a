/*
 * Runs an effect strip panel: a level meter, a button group for the channel (IN1, IN2, IN12) and
 * type (OFF, NC1, NC2, NC3), a gain dial and a mute button, laid out under the shared name bar. A
 * user change saves the new value and commits; the commit passes each value and its last-value
 * holder to commitValue or commitGainMute, with channel and type only while the panel is enabled.
 * The set methods mirror the device: they record the value in its holder, show it without signals
 * and save it. loadSettings writes defaults for a new group, clamps gain, shows and echoes the
 * stored values, then commits once.
 */
#include "EffectS1M1.h"

#include "EffectFrame.h"
#include "StoredRange.h"
#include "widgets/dials/DialS1M3.h"
#include "widgets/meters/VolumeMeterS1M1.h"

#include <QFrame>
#include <QResizeEvent>
#include <QSignalBlocker>

#include <array>

namespace {

const QString kNCChannel = QStringLiteral("NCChannel");
const QString kNCType = QStringLiteral("NCType");

// The first button row: the key and the text each button stores.
struct ButtonKey
{
    const QString& key;
    const char* text;
};
// Indexed by the button ID, so the IDs' order must match this table: three channel buttons, then
// four types.
const std::array<ButtonKey, 7> kButtonKeys{{{kNCChannel, "IN1"},
                                            {kNCChannel, "IN2"},
                                            {kNCChannel, "IN12"},
                                            {kNCType, "OFF"},
                                            {kNCType, "NC1"},
                                            {kNCType, "NC2"},
                                            {kNCType, "NC3"}}};

} // namespace

EffectS1M1::EffectS1M1(QWidget* parent, const QString& name)
    : NamedChannel(parent, name), mMeter(new VolumeMeterS1M1(mNameBar->frame())),
      mButtons(new PushButtonS1M4(mNameBar->frame())), mDial(new DialS1M3(mNameBar->frame())),
      mMute(new PushButtonS1M7(mNameBar->frame()))
{
    // Named after its class until its owner names it; the workspace group is
    // the given name either way.
    setObjectName(QStringLiteral("EffectS1M1"));
    setWindowTitle(QStringLiteral("Form"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(80, 220);
    resize(minimumSize());
    mMeter->setObjectName(QStringLiteral("widgetVolumeMeter"));
    mMeter->setHorizontalProportions(23, 30, 6, 35);
    mMeter->setScaleTicksHidden(true);
    mButtons->setObjectName(QStringLiteral("widgetPushButtonGroup1"));
    mDial->setObjectName(QStringLiteral("widgetDial"));
    mDial->setRange(-90, 0).setDefaultValue(0).setInfinityAtMin(true);
    mMute->setObjectName(QStringLiteral("widgetPushButtonGroup2"));

    connect(mButtons, &PushButtonS1M4::buttonStateChanged, this,
            &EffectS1M1::in_widgetPushButtonGroup1_buttonStateChanged);
    connect(mDial, &DialS1M3::valueChanged, this, &EffectS1M1::in_widgetDial_valueChanged);
    connect(mMute, &PushButtonS1M7::buttonStateChanged, this,
            &EffectS1M1::in_widgetPushButtonGroup2_buttonStateChanged);
}

EffectS1M1& EffectS1M1::setFont(const QFont& font)
{
    mFont = font;
    mMeter->setFont(font);
    mButtons->setFont(font);
    mDial->setFont(font);
    mMute->setFont(font);
    // The synthetic resize lays the children out again with the new font.
    QResizeEvent resize(size(), size());
    resizeEvent(&resize);
    update();
    return *this;
}

EffectS1M1& EffectS1M1::setDialUnmutes(bool on)
{
    mDialUnmutes = on;
    return *this;
}

EffectS1M1& EffectS1M1::setMeterLevel(int tenths)
{
    mMeter->setLevelLeft(tenths);
    return *this;
}

EffectS1M1& EffectS1M1::resetMeter()
{
    mMeter->reset();
    return *this;
}

EffectS1M1& EffectS1M1::releaseMeter()
{
    mMeter->releaseLevels();
    return *this;
}

EffectS1M1& EffectS1M1::setDialValue(float value)
{
    // Blocked so a programmatic value does not reach in_widgetDial_valueChanged and commit.
    const QSignalBlocker quiet(mDial);
    mDial->setValue(value);
    return *this;
}

EffectS1M1& EffectS1M1::setDialDragDisabled(bool disabled)
{
    mDial->setDragEnabled(!disabled);
    return *this;
}

EffectS1M1& EffectS1M1::setGainRange(float minimum, float maximum)
{
    mDial->setRange(minimum, maximum);
    return *this;
}

EffectS1M1& EffectS1M1::setGainDefault(float value)
{
    mDial->setDefaultValue(value);
    return *this;
}

void EffectS1M1::showChannel(const QString& channel)
{
    // Any other text, empty included, selects IN1.
    if (channel == QLatin1String("IN2")) {
        mButtons->selectIN2();
    } else if (channel == QLatin1String("IN12")) {
        mButtons->selectIN12();
    } else {
        mButtons->selectIN1();
    }
}

void EffectS1M1::showType(const QString& type)
{
    // Any other text, empty included, selects OFF.
    if (type == QLatin1String("NC1")) {
        mButtons->selectNC1();
    } else if (type == QLatin1String("NC2")) {
        mButtons->selectNC2();
    } else if (type == QLatin1String("NC3")) {
        mButtons->selectNC3();
    } else {
        mButtons->selectOFF();
    }
}

EffectS1M1& EffectS1M1::setNCChannel(const QString& channel)
{
    mLastNCChannel.set(channel);
    showChannel(channel);
    saveValue(kNCChannel, channel);
    return *this;
}

EffectS1M1& EffectS1M1::setNCType(const QString& type)
{
    mLastNCType.set(type);
    showType(type);
    saveValue(kNCType, type);
    return *this;
}

EffectS1M1& EffectS1M1::setGain(float gain)
{
    mLastGain.set(gain);
    setDialValue(gain);
    saveValue(kGain, gain);
    return *this;
}

EffectS1M1& EffectS1M1::setMute(int mute)
{
    mLastMute.set(mute);
    // Any nonzero value shows muted.
    mMute->setStateMUTE(mute != 0);
    saveValue(kMuteAttribute, mute);
    return *this;
}

void EffectS1M1::in_widgetPushButtonGroup1_buttonStateChanged(PushButtonS1M4::ButtonID button, bool state)
{
    Q_UNUSED(state);
    // An ID outside the table saves nothing but still commits.
    if (button >= 0 && size_t(button) < kButtonKeys.size()) {
        saveValue(kButtonKeys[button].key, QString::fromLatin1(kButtonKeys[button].text));
    }
    commitChanges();
}

void EffectS1M1::in_widgetDial_valueChanged(float value)
{
    // Gain is saved and committed before any unmute, so it goes out first.
    saveValue(kGain, value);
    commitChanges();
    if (mDialUnmutes && mMute->getStateMUTE()) {
        // The button reports the change, so MUTE is stored and committed too.
        mMute->setStateMUTEAndNotify(false);
    }
}

void EffectS1M1::in_widgetPushButtonGroup2_buttonStateChanged(PushButtonS1M7::ButtonID button, bool state)
{
    // Other buttons of the group are ignored.
    if (button != PushButtonS1M7::buttonMUTE) {
        return;
    }
    saveValue(kMuteAttribute, state);
    commitChanges();
}

void EffectS1M1::commitChanges()
{
    if (!isCommitEnabled()) {
        return;
    }
    // Channel and type go out only while enabled; gain and mute always, read from the widgets
    // rather than the store.
    if (isEnable()) {
        commitValue(mLastNCChannel, value(kNCChannel).toString(), kNCChannel);
        commitValue(mLastNCType, value(kNCType).toString(), kNCType);
    }
    commitGainMute(mLastGain, mLastMute, mDial->value(), mMute->getStateMUTE());
}

void EffectS1M1::loadSettings()
{
    // The holders are reset and commit stays off until every value is in place, so the single
    // commit at the end covers them all.
    mLastNCChannel.reset();
    mLastNCType.reset();
    mLastMute.reset();
    mLastGain.reset();
    setCommitEnabled(false);
    if (EffectFrame::startGroup(*this, defaultChannelName())) {
        setValue(kNCChannel, QStringLiteral("IN1"));
        setValue(kNCType, QStringLiteral("OFF"));
        setValue(kGain, 0);
        setValue(kMuteAttribute, false);
    }
    // Gain is brought into the dial's range in the store before it is read back below.
    StoredRange::clamp(*this, kGain, mDial->minimum(), mDial->maximum(), false);
    const QString name = value(kChannelName).toString();
    const QString channel = value(kNCChannel).toString();
    const QString type = value(kNCType).toString();
    const QVariant gain = value(kGain);
    const bool mute = value(kMuteAttribute).toBool();
    mNameBar->showName(name);
    showChannel(channel);
    showType(type);
    setDialValue(gain.toFloat());
    mMute->setStateMUTE(mute);
    // The echoes repeat every stored value, name and enable state included.
    if (isSaveEchoEnabled()) {
        echoSaved(kChannelName, name);
        echoSaved(QStringLiteral("Enable"), isEnable());
        echoSaved(kNCChannel, channel);
        echoSaved(kNCType, type);
        echoSaved(kGain, gain);
        echoSaved(kMuteAttribute, mute);
    }
    setCommitEnabled(true);
    commitChanges();
}

void EffectS1M1::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    // The panel has no texts of its own to switch.
    Q_UNUSED(objectName);
    Q_UNUSED(attribute);
    Q_UNUSED(value);
}

void EffectS1M1::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event);
    const int W = width();
    const int H = height();
    const float w = float(W) / 100.0f;
    const float h = float(H) / 100.0f;
    // Everything below starts at the name bar's height e.
    const int e = EffectFrame::layoutName(*mNameBar, W, H, mFont, int(float(W) * 0.04f));
    // In hundredths of the size. E.g. 80 x 220: w 0.8, h 2.2, e 17; meter at (10, 17), 25 x 127;
    // buttons at x 10 + 25 + 4 = 39, 33 wide.
    mMeter->setGeometry(int(13 * w), e, int(32 * w), int(58 * h));
    mButtons->setGeometry(int(13 * w) + int(32 * w) + int(6 * w), e, int(42 * w), int(58 * h));
    // E.g. at 80 x 220: d = 17 + 127 + 2 = 146; the dial is 39 tall and mute sits at 146 + 39 + 8
    // = 193, 13 tall.
    const int d = e + int(58 * h) + int(h);
    mDial->setGeometry(0, d, W, int(18 * h));
    mMute->setGeometry(0, d + int(18 * h) + int(4 * h), W, int(6 * h));
}
