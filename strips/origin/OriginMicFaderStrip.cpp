/*
 * Builds one microphone strip in one of two forms. The Microphone form has a source-and-switch
 * column, and the Switches form has a 48V/MUTE row. The constructor creates exactly one of the two
 * button widgets, and later calls ask whichever exists. A click's button number becomes a name,
 * which is stored and then committed. Fader moves go through the whole-dB wrapper to gainMoved.
 * Device reports mark a value as last sent, show it without signal and store it. loadSettings
 * writes defaults for a new workspace, then shows and echoes every stored value.
 */
#include "OriginMicFaderStrip.h"

#include "strips/base/GainFader.h"
#include "widgets/buttons/rows/PushButtonS1M8.h"
#include "widgets/buttons/rows/PushButtonS1M9.h"
#include "widgets/meters/VolumeMeterS1M1.h"
#include "widgets/sliders/VSliderS1M1.h"

#include <QFrame>
#include <QResizeEvent>

namespace {

const QString kMic1 = QStringLiteral("Mic1");
const QString kMic35 = QStringLiteral("Mic35");
const QString kMicHP = QStringLiteral("MicHP");
// The buttons of each block in the order of its button numbers.
const QStringList kMicBlockKeys{kMic1, kMic35, kMicHP, QStringLiteral("48V"), QStringLiteral("MUTE")};
const QStringList kSwitchKeys{QStringLiteral("48V"), QStringLiteral("MUTE")};

// Maps a group's button number to its name by position; in the switch row 0 is 48V and 1 is MUTE.
// A number past the end gives an empty name, which the click handler stores nothing for but still
// commits.
QString keyOf(const QStringList& keys, int button)
{
    return keys.value(button);
}

} // namespace

OriginMicFaderStrip::OriginMicFaderStrip(const QString& className, Form form, QWidget* parent, const QString& name)
    : OriginChannel(parent, name), mForm(form), mFader(new VSliderS1M1(mNameBar->frame())),
      mMeter(new VolumeMeterS1M1(mNameBar->frame()))
{
    // The moved value is cut to int and then ignored by the handler, which only calls gainMoved.
    // mKnob is always this wrapper type here, which the cast in setGainRange relies on.
    auto fader = std::make_unique<WholeDbGainFader>(mFader);
    fader->onMoved(this, [this](float value) { in_widgetVSlider_valueChanged(int(value)); });
    mKnob = std::move(fader);
    if (objectName().isEmpty()) {
        setObjectName(className);
    }
    setWindowTitle(QStringLiteral("Form"));
    setMinimumSize(80, 220);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mNameBar->setInitialEditRadius(5);
    mFader->setObjectName(QStringLiteral("widgetVSlider"));
    mMeter->setObjectName(QStringLiteral("widgetVolumeMeter"));
    // The other widget pointer stays null, and most later methods pick the form by testing
    // mMicBlock.
    if (form == Form::Microphone) {
        mMicBlock = new PushButtonS1M8(mNameBar->frame());
        mMicBlock->setObjectName(QStringLiteral("widgetPushButtonGroup1"));
        connect(mMicBlock, &PushButtonS1M8::buttonStateChanged, this,
                [this](PushButtonS1M8::ButtonID button, bool state) {
                    in_widgetPushButtonGroup1_buttonStateChanged(keyOf(kMicBlockKeys, button), state);
                });
    } else {
        mSwitches = new PushButtonS1M9(mNameBar->frame());
        mSwitches->setObjectName(QStringLiteral("widgetPushButtonGroup1"));
        connect(mSwitches, &PushButtonS1M9::buttonStateChanged, this,
                [this](PushButtonS1M9::ButtonID button, bool state) {
                    in_widgetPushButtonGroup1_buttonStateChanged(keyOf(kSwitchKeys, button), state);
                });
    }
    for (QWidget* child : {static_cast<QWidget*>(mFader), static_cast<QWidget*>(mMeter),
                           mMicBlock ? static_cast<QWidget*>(mMicBlock) : mSwitches}) {
        child->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    resize(minimumSize());
    mMeter->setHorizontalProportions(18, 30, 10, 36);
    mFader->setRange(0, 88).setDefaultValue(0);
    // Unlike the dial strip, the bottom of the 0 to 88 range is not marked as infinity.
    mFader->setInfinityAtMin(false);
    layOut();
}

OriginMicFaderStrip::~OriginMicFaderStrip() = default;

OriginMicFaderStrip& OriginMicFaderStrip::setFont(const QFont& font)
{
    mFont = font;
    mMeter->setFont(font);
    mFader->setFont(font);
    if (mMicBlock) {
        mMicBlock->setFont(font);
    } else {
        mSwitches->setFont(font);
    }
    layOut();
    update();
    return *this;
}

OriginMicFaderStrip& OriginMicFaderStrip::setGainRange(float minimum, float maximum)
{
    static_cast<WholeDbGainFader&>(*mKnob).setRange(minimum, maximum);
    return *this;
}

OriginMicFaderStrip& OriginMicFaderStrip::setMeterLevel(int level)
{
    mMeter->setLevelLeft(level);
    return *this;
}

OriginMicFaderStrip& OriginMicFaderStrip::resetMeter()
{
    mMeter->reset();
    return *this;
}

OriginMicFaderStrip& OriginMicFaderStrip::releaseMeter()
{
    mMeter->releaseLevels();
    return *this;
}

OriginMicFaderStrip& OriginMicFaderStrip::setMIC(const QString& mic)
{
    // Recorded as last sent before it is stored, so a later commit does not send it back. An
    // unknown name shows Mic1 but is stored unchanged.
    mMicLast.set(mic);
    showMic(mic);
    saveValue(kMic, mic);
    return *this;
}

OriginMicFaderStrip& OriginMicFaderStrip::set48V(int state)
{
    // Any nonzero state counts as on, but the raw int is stored. set48V(2) shows on and stores 2,
    // which loadSettings reads back as true.
    m48VLast.set(state != 0);
    show48V(state != 0);
    saveValue(k48V, state);
    return *this;
}

bool OriginMicFaderStrip::isMuted()
{
    return mMicBlock ? mMicBlock->getStateMUTE() : mSwitches->getStateMUTE();
}

bool OriginMicFaderStrip::on48V() const
{
    return mMicBlock ? mMicBlock->getState48V() : mSwitches->getState48V();
}

void OriginMicFaderStrip::showMute(bool on)
{
    if (mMicBlock) {
        mMicBlock->setStateMUTE(on);
    } else {
        mSwitches->setStateMUTE(on);
    }
}

void OriginMicFaderStrip::show48V(bool on)
{
    if (mMicBlock) {
        mMicBlock->setState48V(on);
    } else {
        mSwitches->setState48V(on);
    }
}

void OriginMicFaderStrip::clickMuteOff()
{
    if (mMicBlock) {
        // Unlike showMute, this uses the notifying setter, so the change travels the way a click
        // on MUTE does.
        mMicBlock->setStateMUTEAndNotify(false);
    } else {
        mSwitches->setStateMUTEAndNotify(false);
    }
}

void OriginMicFaderStrip::showMic(const QString& mic)
{
    if (!mMicBlock) {
        return;
    }
    if (mic == kMic35) {
        mMicBlock->selectMic35();
    } else if (mic == kMicHP) {
        mMicBlock->selectMicHP();
    } else {
        mMicBlock->selectMic1();
    }
}

void OriginMicFaderStrip::commitChanges()
{
    if (!isCommitEnabled()) {
        return;
    }
    // A disabled strip skips MIC and 48V, so their last-sent markers stay put. The first commit
    // after enabling sends whatever differs by then.
    if (isEnable()) {
        if (mMicBlock) {
            // The stored text goes out, whichever button shows.
            commitValue(mMicLast, value(kMic).toString(), kMic);
        }
        commitValue(m48VLast, int(on48V()), k48V);
    }
    commitGainMute();
}

void OriginMicFaderStrip::loadSettings()
{
    // startLoad receives the last-sent markers of every value this strip sends; when it returns
    // false, nothing is loaded or shown.
    if (!startLoad({&m48VLast, &mLastMute}, {&mLastGain}, &mMicLast)) {
        return;
    }
    QList<QPair<QString, QVariant>> defaults;
    // MIC gets a default and an echo only in the Microphone form, in step with commitChanges
    // sending it only there.
    if (mMicBlock) {
        defaults << qMakePair(kMic, QVariant(kMic1));
    }
    defaults << qMakePair(k48V, QVariant(false)) << qMakePair(kMuteAttribute, QVariant(false))
             << qMakePair(kGain, QVariant(int(mKnob->defaultValue())));
    writeDefaultsIfNew(defaults);
    showStoredName();
    showMic(value(kMic).toString());
    show48V(value(k48V).toBool());
    mKnob->show(value(kGain).toFloat());
    showMute(storedMute());
    QList<QPair<QString, bool>> echoed;
    if (mMicBlock) {
        echoed << qMakePair(kMic, false);
    }
    echoed << qMakePair(k48V, true) << qMakePair(kMuteAttribute, true) << qMakePair(kGain, false);
    echoLoaded(echoed);
    finishLoad();
}

void OriginMicFaderStrip::in_widgetVSlider_valueChanged(int value)
{
    Q_UNUSED(value);
    gainMoved();
}

void OriginMicFaderStrip::in_widgetPushButtonGroup1_buttonStateChanged(const QString& button, bool state)
{
    // A source button stores its own name as MIC, whatever its state; 48V and MUTE store the
    // state.
    if (button == kMic1 || button == kMic35 || button == kMicHP) {
        saveValue(kMic, button);
    } else if (button == k48V) {
        saveValue(k48V, state);
    } else if (button == kMuteAttribute) {
        saveValue(kMuteAttribute, state);
    }
    commitChanges();
}

void OriginMicFaderStrip::resizeEvent(QResizeEvent* event)
{
    OriginChannel::resizeEvent(event);
    layOut();
}

void OriginMicFaderStrip::layOut()
{
    const int W = width();
    const int H = height();
    const Percent w(W);
    const Percent h(H);
    if (mForm == Form::Microphone) {
        // Meter and fader side by side under the name, the button column in
        // the room left below the meter (a 1 % margin at the bottom).
        const int top = h.times(8) + h.times(2);
        const int meterHeight = h.times(60);
        const int faderHeight = h.times(56);
        mMeter->setGeometry(w.times(19), top, w.times(32), meterHeight);
        // The shorter fader sits 70 % of the height difference below the meter's top. With heights
        // 132 and 123, the offset is int(0.7 × 9) = 6.
        mFader->setGeometry(w.times(19) + w.times(32) + w.times(10), top + int(0.7 * double(meterHeight - faderHeight)),
                            w.times(20), faderHeight);
        const int x = w.times(10);
        const int y = top + meterHeight + h.times(1);
        // A width of W − 1.2·x leaves x on the left and 0.2·x on the right. With W = 80 and x = 8,
        // that is int(80 − 9.6) = 70, leaving 2 px.
        mMicBlock->setGeometry(x, y, int(float(W) - 1.2f * float(x)), H - y - h.times(1));
    } else {
        const int top = h.of(8) + h.of(3);
        mMeter->setGeometry(w.of(19), top, w.of(32), h.of(60));
        mFader->setGeometry(w.of(19) + w.of(32) + w.of(10), int(top + 0.7 * double(h.of(60) - h.of(56))), w.of(20),
                            h.of(56));
        // The switch row spans the width less w.of(2) on each side and starts h.of(10) below the
        // meter.
        mSwitches->setGeometry(w.of(2), top + h.of(60) + h.of(10), W - 2 * w.of(2), h.of(16));
    }
    layOutNameBar(0.04);
}
