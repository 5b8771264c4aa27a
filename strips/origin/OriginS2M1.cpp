/*
 * Builds a game-style input unit on GameRoutedUnit: a row of input buttons (HP mic, mic, guitar,
 * 48V), a row of three effect dials next to the row mute button, and a second mute button in the
 * top-right corner. Each user action writes its member (mHpMic, mInput, m48V, mDeNoise,
 * mVoiceBoost, mDucking), saves it under its key and calls commitChanges. commitChanges sends each
 * value that differs from its matching ...Last record. Device reports use the set... methods,
 * which store and show a value and then either send it or record it as already sent. The store...
 * methods only save, and the show... methods only change buttons. loadSettings reads every key
 * with commits disabled, sets the Last records, then commits once.
 */
#include "OriginS2M1.h"

#include "widgets/buttons/PushButtonS2M1.h"
#include "widgets/dials/DialS1M8.h"
#include "widgets/dials/DialS1M9.h"
#include "widgets/indicators/FrameViewS1M1.h"

#include <QBoxLayout>

#include <algorithm>

namespace {

// Layout units of the unit's height and of its rows.
constexpr double kBaseHeight = 256;
constexpr double kTitleHeight = 22;
constexpr double kMuteTopRightHeight = 19;
constexpr double kRoutingRowHeight = 19;
constexpr double kKnobRowHeight = 80;
constexpr double kInputRowHeight = 25;
constexpr double kDialRowHeight = 52;
// The device's voice-boost threshold that means off.
constexpr float kVoiceBoostOff = -37.0f;

// These are workspace keys, and the names sent differ from them. HpMic goes out as MIC, Input as
// INST and Noise as DeNoise. 48V and Ducking keep their own names.
const QString kHpMicKey = QStringLiteral("HpMic");
const QString kInputKey = QStringLiteral("Input");
const QString k48V = QStringLiteral("48V");
const QString kNoiseKey = QStringLiteral("Noise");
const QString kVoiceKey = QStringLiteral("Voice");
const QString kDuckingKey = QStringLiteral("Ducking");

// Common setup for the three effect dials. The arc mode set here can be replaced per dial through
// the set...ArcMode setters.
DialS1M9* makeDial(QWidget* parent, const QString& name)
{
    auto* dial = new DialS1M9(parent);
    dial->setObjectName(name);
    dial->setArcMode(0);
    dial->setCaptionHeightRatio(0.24);
    return dial;
}

} // namespace

OriginS2M1::OriginS2M1(QWidget* parent, const QString& name)
    : GameRoutedUnit(parent, name,
                     {"OriginS2M1", QSize(197, 407), QSize(118, 192), kBaseHeight, LevelMix::Mean, 0.0f, "GameBtnMute"})
{
    auto* inputs = new QHBoxLayout;
    inputs->setObjectName(QStringLiteral("horizontalLayout_2"));
    widget_btnGroup2 = makeRow(QStringLiteral("widget_btnGroup2"), inputs);
    btnHpMic = makeButton(widget_btnGroup2, QStringLiteral("btnHpMic"), QStringLiteral("GameBtnHPMic"));
    btnMic = makeButton(widget_btnGroup2, QStringLiteral("btnMic"), QStringLiteral("GameBtnMic"));
    btnGuitar = makeButton(widget_btnGroup2, QStringLiteral("btnGuitar"), QStringLiteral("GameBtnGuitar"));
    btn48v = makeButton(widget_btnGroup2, QStringLiteral("btn48v"), QStringLiteral("GameBtn48v"));
    // Stretches on both sides keep the four buttons centred. layOutRows sets the spacing between
    // them.
    inputs->addStretch();
    for (PushButtonS2M1* button : {btnHpMic, btnMic, btnGuitar, btn48v}) {
        inputs->addWidget(button, 0, Qt::AlignVCenter);
    }
    inputs->addStretch();

    auto* effects = new QHBoxLayout;
    effects->setObjectName(QStringLiteral("horizontalLayout_3"));
    widget_btnGroup3 = makeRow(QStringLiteral("widget_btnGroup3"), effects);
    widgetDialDeNoise = makeDial(widget_btnGroup3, QStringLiteral("widgetDialDeNoise"));
    widgetDialVoiceBoost = makeDial(widget_btnGroup3, QStringLiteral("widgetDialVoiceBoost"));
    widgetDialDucking = makeDial(widget_btnGroup3, QStringLiteral("widgetDialDucking"));
    effects->addStretch();
    // dials() fixes the order: DeNoise, VoiceBoost, Ducking, with the row mute button after them.
    for (DialS1M9* dial : dials()) {
        effects->addWidget(dial);
    }
    effects->addWidget(muteButton(), 0, Qt::AlignCenter);
    effects->addStretch();

    // The corner mute is a child of background(), not of a row, so layOutRows places it by hand.
    // Its clicks run the same handler as the row mute.
    btnMute_TopRight = makeButton(background(), QStringLiteral("btnMute_TopRight"), QStringLiteral("GameBtnMainMute2"));
    addMuteView(btnMute_TopRight);

    connect(widgetDialDeNoise, &DialS1M9::valueChanged, this, &OriginS2M1::in_widgetDialDeNoise_valueChanged);
    connect(widgetDialVoiceBoost, &DialS1M9::valueChanged, this, &OriginS2M1::in_widgetDialVOiceBoost_valueChanged);
    connect(widgetDialDucking, &DialS1M9::valueChanged, this, &OriginS2M1::in_widgetDialDucking_valueChanged);
    connect(btnHpMic, &QAbstractButton::clicked, this, &OriginS2M1::on_btnHpMic_clicked);
    connect(btnMic, &QAbstractButton::clicked, this, &OriginS2M1::on_btnMic_clicked);
    connect(btnGuitar, &QAbstractButton::clicked, this, &OriginS2M1::on_btnGuitar_clicked);
    connect(btn48v, &QAbstractButton::clicked, this, &OriginS2M1::on_btn48v_clicked);
    connect(btnMute_TopRight, &QAbstractButton::clicked, this, &OriginS2M1::on_btnMute_TopRight_clicked);

    // Default ranges are DeNoise 0 to 70, VoiceBoost 0 to 36 as the positive form of the device
    // threshold, and Ducking 0 to 100 in whole steps. The setter macros below can replace them.
    widgetDialDeNoise->setRange(0, 70);
    widgetDialVoiceBoost->setRange(0, 36);
    widgetDialVoiceBoost->setDefaultValue(0);
    widgetDialVoiceBoost->setLeadingZero(false);
    widgetDialDucking->setRange(0, 100);
    widgetDialDucking->setStep(1);
}

QList<DialS1M9*> OriginS2M1::dials() const
{
    return {widgetDialDeNoise, widgetDialVoiceBoost, widgetDialDucking};
}

bool OriginS2M1::eventFilter(QObject* watched, QEvent* event)
{
    return GameRoutedUnit::eventFilter(watched, event);
}

void OriginS2M1::nameApplied(const QString& name)
{
    // Only Input_IN1 and Input_IN2 turn off the gain knob's infinity at minimum; any other name
    // leaves the knob unchanged.
    if (name == QLatin1String("Input_IN1") || name == QLatin1String("Input_IN2")) {
        gainKnob()->setInfinityAtMin(false);
    }
}

void OriginS2M1::fontApplied(const QFont& font)
{
    btnMute_TopRight->setFont(font);
    for (DialS1M9* dial : dials()) {
        dial->setFont(font);
    }
}

void OriginS2M1::themeApplied(const QColor& color)
{
    // The scale and knob fill use the theme colour at 20% and 30% opacity; text and borders use it
    // unchanged.
    QColor scale = color;
    scale.setAlphaF(0.2f);
    QColor knob = color;
    knob.setAlphaF(0.3f);
    for (DialS1M9* dial : dials()) {
        dial->setTextColor(color);
        dial->setScaleColors(scale, color);
        dial->setKnobBorderColor(color);
        dial->setKnobColor(knob);
    }
}

void OriginS2M1::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    // The base handles every setting first. Only Language then changes the dial captions, and any
    // language other than the two handled leaves the captions as they are.
    GameRoutedUnit::appSettingsChanged(objectName, attribute, value);
    if (attribute != QLatin1String("Language")) {
        return;
    }
    if (value == QLatin1String("English")) {
        widgetDialDeNoise->setCaption(QStringLiteral("DeNoise"));
        widgetDialVoiceBoost->setCaption(QStringLiteral("Voice Boost"));
        widgetDialDucking->setCaption(QStringLiteral("Ducking"));
    } else if (value == QLatin1String("Chinese")) {
        widgetDialDeNoise->setCaption(QStringLiteral("降噪"));
        widgetDialVoiceBoost->setCaption(QStringLiteral("人声增强"));
        widgetDialDucking->setCaption(QStringLiteral("闪避"));
    }
}

// Type 2 hides the corner mute, the input buttons and the dials. Type 1 hides the row mute. Type 0
// hides the row mute and HP mic. Widgets are only hidden here, never shown again, so a second call
// adds to what the first one hid. mType also chooses the HP and Phone defaults in loadSettings.
OriginS2M1& OriginS2M1::setType(int type)
{
    mType = type;
    QList<QWidget*> hidden;
    if (type == 2) {
        hidden = {btnMute_TopRight, btnHpMic, btnMic, btnGuitar, btn48v};
        for (DialS1M9* dial : dials()) {
            hidden.append(dial);
        }
    } else if (type == 1) {
        hidden = {muteButton()};
    } else if (type == 0) {
        hidden = {btnHpMic, muteButton()};
    }
    for (QWidget* widget : std::as_const(hidden)) {
        widget->hide();
    }
    return *this;
}

// Generates five setters per dial. Each forwards to the dial and returns *this so calls can be
// chained.
#define ORIGIN_S2M1_DIAL_SETTERS(Name, dial)                                                                           \
    OriginS2M1& OriginS2M1::set##Name##ArcMode(int mode)                                                               \
    {                                                                                                                  \
        dial->setArcMode(mode);                                                                                        \
        return *this;                                                                                                  \
    }                                                                                                                  \
    OriginS2M1& OriginS2M1::set##Name##Default(float value)                                                            \
    {                                                                                                                  \
        dial->setDefaultValue(value);                                                                                  \
        return *this;                                                                                                  \
    }                                                                                                                  \
    OriginS2M1& OriginS2M1::set##Name##Range(float minimum, float maximum)                                             \
    {                                                                                                                  \
        dial->setRange(minimum, maximum);                                                                              \
        return *this;                                                                                                  \
    }                                                                                                                  \
    OriginS2M1& OriginS2M1::set##Name##Step(float step)                                                                \
    {                                                                                                                  \
        dial->setStep(step);                                                                                           \
        return *this;                                                                                                  \
    }                                                                                                                  \
    OriginS2M1& OriginS2M1::set##Name##OffAtMin(bool on)                                                               \
    {                                                                                                                  \
        dial->setOffAtMin(on);                                                                                         \
        return *this;                                                                                                  \
    }

ORIGIN_S2M1_DIAL_SETTERS(DeNoise, widgetDialDeNoise)
ORIGIN_S2M1_DIAL_SETTERS(VoiceBoost, widgetDialVoiceBoost)
ORIGIN_S2M1_DIAL_SETTERS(Ducking, widgetDialDucking)

#undef ORIGIN_S2M1_DIAL_SETTERS

void OriginS2M1::applyInput(bool hpMic, int input, const QString& key)
{
    // The caller's key is saved even when its value is unchanged; the other value is saved only if
    // it changed. Example: setInst(true) while HP mic is on gives hpMic false and input 1, which
    // saves Input for its key and HpMic because it changed.
    const bool hpMicChanged = hpMic != mHpMic;
    const bool inputChanged = input != mInput;
    mHpMic = hpMic;
    mInput = input;
    if (hpMicChanged || key == kHpMicKey) {
        saveValue(kHpMicKey, mHpMic);
    }
    if (inputChanged || key == kInputKey) {
        saveValue(kInputKey, mInput);
    }
}

void OriginS2M1::adoptInput(bool hpMic, int input, const QString& key, bool send)
{
    applyInput(hpMic, input, key);
    showInputGroup();
    // With send false, the Last records take the new values, so a later commit does not send a
    // reported choice back to the device.
    if (send) {
        commitChanges();
    } else {
        mHpMicLast.set(mHpMic ? 1 : 0);
        mInputLast.set(mInput);
    }
}

OriginS2M1& OriginS2M1::setHpMic(bool on, bool send)
{
    // Turning HP mic on forces input 0 (mic); turning it off keeps the current input.
    adoptInput(on, on ? 0 : mInput, kHpMicKey, send);
    return *this;
}

OriginS2M1& OriginS2M1::storeHpMic(bool on)
{
    applyInput(on, on ? 0 : mInput, kHpMicKey);
    return *this;
}

OriginS2M1& OriginS2M1::showHpMic(bool on)
{
    btnHpMic->setChecked(on);
    return *this;
}

OriginS2M1& OriginS2M1::setInst(bool on, bool send)
{
    // Inst on clears HP mic and picks input 1. Inst off picks input 0 and keeps HP mic as it is.
    adoptInput(on ? false : mHpMic, on ? 1 : 0, kInputKey, send);
    return *this;
}

OriginS2M1& OriginS2M1::setMic(bool on, bool send)
{
    // Mic is the opposite choice of inst.
    return setInst(!on, send);
}

OriginS2M1& OriginS2M1::storeInst(bool on)
{
    applyInput(on ? false : mHpMic, on ? 1 : 0, kInputKey);
    return *this;
}

OriginS2M1& OriginS2M1::showInst(bool on)
{
    // Mic and guitar are shown as exclusive, both derived from one input value.
    btnMic->setChecked(!on);
    btnGuitar->setChecked(on);
    return *this;
}

OriginS2M1& OriginS2M1::set48V(bool on, bool send)
{
    adoptSwitch(m48V, m48VLast, k48V, on, send, btn48v);
    return *this;
}

OriginS2M1& OriginS2M1::store48V(bool on)
{
    m48V = on;
    saveValue(k48V, on);
    return *this;
}

OriginS2M1& OriginS2M1::show48V(bool on)
{
    btn48v->setChecked(on);
    return *this;
}

OriginS2M1& OriginS2M1::setDeNoise(float value, bool send)
{
    adoptValue(mDeNoise, mDeNoiseLast, kNoiseKey, value, send,
               [this](float shown) { widgetDialDeNoise->setValue(shown, false); });
    return *this;
}

OriginS2M1& OriginS2M1::storeDeNoise(float value)
{
    mDeNoise = value;
    saveValue(kNoiseKey, value);
    return *this;
}

OriginS2M1& OriginS2M1::setVoiceBoost(float deviceValue, bool send)
{
    // A report of -37 means off and shows as 0. Any other threshold t shows as -t, so -20 becomes
    // 20.
    return setVoiceBoostValue(deviceValue == kVoiceBoostOff ? 0.0f : -deviceValue, send);
}

OriginS2M1& OriginS2M1::setVoiceBoostValue(float dialValue, bool send)
{
    adoptValue(mVoiceBoost, mVoiceBoostLast, kVoiceKey, dialValue, send,
               [this](float shown) { widgetDialVoiceBoost->setValue(shown, false); });
    return *this;
}

OriginS2M1& OriginS2M1::storeVoiceBoost(float dialValue)
{
    mVoiceBoost = dialValue;
    saveValue(kVoiceKey, dialValue);
    return *this;
}

OriginS2M1& OriginS2M1::setDucking(float value, bool send)
{
    adoptValue(mDucking, mDuckingLast, kDuckingKey, value, send,
               [this](float shown) { widgetDialDucking->setValue(shown, false); });
    return *this;
}

OriginS2M1& OriginS2M1::storeDucking(float value)
{
    mDucking = value;
    saveValue(kDuckingKey, value);
    return *this;
}

void OriginS2M1::showInputGroup()
{
    btnHpMic->setChecked(mHpMic);
    showInst(mInput == 1);
}

void OriginS2M1::on_btn48v_clicked()
{
    toggleSwitch(m48V, m48VLast, k48V, btn48v);
}

void OriginS2M1::on_btnMute_TopRight_clicked()
{
    on_btnMute_clicked();
}

void OriginS2M1::on_btnHpMic_clicked()
{
    // mHpMic is read before applyInput flips it. Turning HP mic on forces input 0, and turning it
    // off keeps the input.
    applyInput(!mHpMic, mHpMic ? mInput : 0, kHpMicKey);
    showInputGroup();
    commitChanges();
}

void OriginS2M1::on_btnMic_clicked()
{
    // Mic keeps HP mic as it is, while guitar below clears it.
    applyInput(mHpMic, 0, kInputKey);
    showInputGroup();
    commitChanges();
}

void OriginS2M1::on_btnGuitar_clicked()
{
    applyInput(false, 1, kInputKey);
    showInputGroup();
    commitChanges();
}

void OriginS2M1::in_widgetDialDeNoise_valueChanged(double value)
{
    // Each dial handler saves before committing, so the stored value is the one the commit
    // compares.
    mDeNoise = float(value);
    saveValue(kNoiseKey, mDeNoise);
    commitChanges();
}

void OriginS2M1::in_widgetDialVOiceBoost_valueChanged(double value)
{
    mVoiceBoost = float(value);
    saveValue(kVoiceKey, mVoiceBoost);
    commitChanges();
}

void OriginS2M1::in_widgetDialDucking_valueChanged(double value)
{
    mDucking = float(value);
    saveValue(kDuckingKey, mDucking);
    commitChanges();
}

void OriginS2M1::commitChanges()
{
    // When canSend is false, nothing is sent and no Last record changes, so the pending values go
    // out at a later commit.
    if (!canSend()) {
        return;
    }
    // The sending order is routing, MIC, INST, 48V, mute, gain, DeNoise, VoiceBoost, Ducking.
    commitRouting();
    // MIC is compared as 1 or 0 but sent as the text MicHP or XLR.
    commitChoice(mHpMicLast, mHpMic ? 1 : 0, QStringLiteral("MIC"),
                 mHpMic ? QStringLiteral("MicHP") : QStringLiteral("XLR"));
    commitValue(mInputLast, mInput, QStringLiteral("INST"));
    commitSwitch(m48VLast, m48V, k48V);
    commitMute();
    commitGain();
    commitValue(mDeNoiseLast, mDeNoise, QStringLiteral("DeNoise"));
    // The device takes the threshold: dial 20 goes as -20, and 0 as "0".
    if (mVoiceBoostLast.change(mVoiceBoost)) {
        send(QStringLiteral("VoiceBoost"), StripBase::gainText(mVoiceBoost == 0.0f ? 0.0f : -mVoiceBoost));
    }
    commitValue(mDuckingLast, mDucking, QStringLiteral("Ducking"));
}

void OriginS2M1::loadSettings()
{
    // Commits stay off until every value and Last record is set, so the reads below send nothing
    // piece by piece.
    setCommitEnabled(false);
    writeDefaultsIfNew({{kGainKey, gainKnob()->defaultValue()},
                        {kHP, mType == 2},
                        {kPhone, mType != 2},
                        {kLive, true},
                        {kHpMicKey, false},
                        {kInputKey, 0},
                        {k48V, false},
                        {kMuteKey, false},
                        {kNoiseKey, widgetDialDeNoise->defaultValue()},
                        {kVoiceKey, widgetDialVoiceBoost->defaultValue()},
                        {kDuckingKey, widgetDialDucking->defaultValue()}});
    showStoredCaption();
    loadGain();
    loadRouting();
    mHpMic = value(kHpMicKey).toBool();
    saveValue(kHpMicKey, mHpMic);
    mInput = readChoice(kInputKey, 0, 0, 1);
    // Input 1 clears HP mic in memory, after HpMic has already been saved; only Input is written
    // again.
    if (mInput == 1) {
        mHpMic = false;
    }
    saveValue(kInputKey, mInput);
    loadSwitch(m48V, m48VLast, k48V, btn48v);
    loadMute();

    // Clamps the value to the dial's range, saves the clamped value and shows it without a signal.
    // Using max for high makes a range whose maximum is below its minimum collapse to the minimum.
    // Example: DeNoise 90 on 0 to 70 is stored and shown as 70.
    auto readDial = [this](const QString& key, DialS1M9* dial, float read) {
        const float low = float(dial->minimum());
        const float high = float(std::max(dial->minimum(), dial->maximum()));
        const float limited = std::clamp(read, low, high);
        saveValue(key, limited);
        dial->setValue(limited, false);
        return limited;
    };
    mDeNoise = readDial(kNoiseKey, widgetDialDeNoise,
                        readNumber(kNoiseKey, float(widgetDialDeNoise->defaultValue()), -1e9f, 1e9f));
    // A stored voice boost is the dial value, or a device threshold from older files.
    float voice = readNumber(kVoiceKey, float(widgetDialVoiceBoost->defaultValue()), -1e9f, 1e9f);
    // Positive values are dial values and stay as they are. -37 becomes 0, and any other
    // non-positive value flips sign: -20 becomes 20, and 0 stays 0.
    voice = voice > 0 ? voice : (voice == kVoiceBoostOff ? 0.0f : -voice);
    mVoiceBoost = readDial(kVoiceKey, widgetDialVoiceBoost, voice);
    mDucking = readDial(kDuckingKey, widgetDialDucking,
                        readNumber(kDuckingKey, float(widgetDialDucking->defaultValue()), -1e9f, 1e9f));
    showInputGroup();

    // mInputLast is set to the other choice, so INST goes out in the commit below. The other
    // records are set from the loaded values through differentFrom.
    mHpMicLast.set(differentFrom(mHpMic));
    mInputLast.set(mInput == 0 ? 1 : 0);
    mDeNoiseLast.set(differentFrom(mDeNoise));
    mVoiceBoostLast.set(differentFrom(mVoiceBoost));
    mDuckingLast.set(differentFrom(mDucking));
    setCommitEnabled(true);
    commitChanges();
}

void OriginS2M1::layOutRows(Rows& rows)
{
    const int cw = rows.width();
    const QRect corner = rows.band(10, kMuteTopRightHeight);
    // The corner button fits a box one sixth of the row width plus one. It is aligned to the right
    // edge and centred vertically in its band.
    const QSize cornerBox(cw / 6 + 1, corner.height());
    const QSize cornerSize = aspectFit(btnMute_TopRight->normalImageSize(), cornerBox);
    btnMute_TopRight->setFixedSize(cornerSize);
    btnMute_TopRight->move(rows.right() + 1 - cornerSize.width(),
                           corner.top() + (corner.height() - cornerSize.height()) / 2);

    layOutRouting(rows, 2 * kTitleHeight, kRoutingRowHeight);

    gainKnob()->setGeometry(rows.next(kKnobRowHeight, 0.15));

    const QRect inputs = rows.next(kInputRowHeight, 0.2);
    widget_btnGroup2->setGeometry(inputs);
    // Each input button gets a quarter of the width minus a twelfth: 120 px gives 30 - 10 = 20 px.
    const int inputWidth = inputs.width() / 4 - inputs.width() / 12;
    const QSize inputBox(inputWidth, inputs.height());
    for (PushButtonS2M1* button : {btnHpMic, btnMic, btnGuitar, btn48v}) {
        button->setFixedSize(aspectFit(button->normalImageSize(), inputBox));
    }
    const int hpMicWidth = aspectFit(btnHpMic->normalImageSize(), inputBox).width();
    // The spacing is a third of the smaller of the slot width and the HP mic button's fitted
    // width.
    setRowSpacing(widget_btnGroup2, std::min(inputWidth / 3, hpMicWidth / 3), inputs.width());

    const QRect effects = rows.next(kDialRowHeight, 0.1);
    widget_btnGroup3->setGeometry(effects);
    muteButton()->setFixedSize(
        aspectFit(muteButton()->normalImageSize(), QSize(int(0.55 * effects.width()), int(0.5 * effects.height()))));
    for (DialS1M9* dial : dials()) {
        dial->setFixedSize(int(0.33 * effects.width()), effects.height());
    }
    setRowSpacing(widget_btnGroup3, 6, effects.width());
}

PushButtonS2M1* OriginS2M1::cloneMuteTopRightButton(bool checked) const
{
    return tourCopy(btnMute_TopRight, checked);
}

QRect OriginS2M1::gainKnobGlobalRect() const
{
    const QRect knob = gainKnob()->knobRect();
    // Maps the knob's own rectangle, not the whole widget, to screen coordinates.
    return QRect(gainKnob()->mapToGlobal(knob.topLeft()), gainKnob()->mapToGlobal(knob.bottomRight()));
}

QRect OriginS2M1::inputButtonsGlobalRect() const
{
    // The span runs from mic to 48V, which leaves the HP mic button outside it.
    return globalSpan(btnMic, btn48v);
}

QRect OriginS2M1::effectDialsGlobalRect() const
{
    return globalSpan(widgetDialDeNoise, widgetDialDucking);
}

QRect OriginS2M1::muteTopRightGlobalRect() const
{
    // A span of one widget gives that widget's own screen rectangle.
    return globalSpan(btnMute_TopRight, btnMute_TopRight);
}
