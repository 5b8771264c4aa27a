/*
 * Builds the tall input strip with a MIX fader and a low cut, parenting every control to the name
 * bar's frame and placing it in proportion to a 100 x 273 design. Fader and button handlers store
 * the new value and call commitChanges. loadSettings fills a first-run group with defaults, shows
 * what is stored, then re-enables commits and commits once so the device gets the full state.
 * Device reports go through setMix and setLowCut, which record the value as already sent.
 */
#include "InputS1M10.h"

#include "widgets/buttons/groups/PushButtonGroupS1M4.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/meters/VolumeMeterS1M1.h"
#include "widgets/sliders/VSliderS1M3.h"

#include <QFrame>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {

// MIX is stored and sent under one key; the low cut is stored as "EQ" but committed as "LCUT".
const QString kMix = QStringLiteral("MIX");
const QString kLowCutKey = QStringLiteral("EQ");

// The checkable picture buttons: normal, checked and held pictures.
const QString kAutoStyle = QStringLiteral(
    "QPushButton {   background-color: transparent;   image: url(:/Image/PushButtonGroup/PBG17_8.png);   border: "
    "none;}QPushButton:checked {   background-color: transparent;   image: "
    "url(:/Image/PushButtonGroup/PBG17_19.png);   border: none;}QPushButton:pressed {   background-color: "
    "transparent;   image: url(:/Image/PushButtonGroup/PBG17_30.png);   border: none;}");
const QString kLowCutStyle = QStringLiteral(
    "QPushButton {   background-color: transparent;   image: url(:/Image/PushButtonGroup/PBG24_0.png);   border: "
    "none;}QPushButton:checked {   background-color: transparent;   image: "
    "url(:/Image/PushButtonGroup/PBG24_1.png);   border: none;}QPushButton:pressed {   background-color: "
    "transparent;   image: url(:/Image/PushButtonGroup/PBG24_2.png);   border: none;}");

QPushButton* pictureButton(const QString& name, const QString& style, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setStyleSheet(style);
    return button;
}

} // namespace

InputS1M10::InputS1M10(QWidget* parent, const QString& name)
    : InputChannel(parent, name), mMeter(new VolumeMeterS1M1(mNameBar->frame())),
      mAuto(pictureButton(QStringLiteral("pushButtonAuto"), kAutoStyle, mNameBar->frame())),
      mLowCut(pictureButton(QStringLiteral("pushButtonEQ"), kLowCutStyle, mNameBar->frame())),
      mMix(new VSliderS1M3(mNameBar->frame())), mDial(new DialS1M5(mNameBar->frame())),
      mMute(new PushButtonGroupS1M4(mNameBar->frame()))
{
    mKnob = std::make_unique<GainKnobOf<DialS1M5>>(mDial);
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("InputS1M10"));
    }
    setWindowTitle(tr("Form"));
    setMinimumSize(100, 273);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mMeter->setObjectName(QStringLiteral("widgetVolumeMeter"));
    mMix->setObjectName(QStringLiteral("widgetVSlider"));
    mDial->setObjectName(QStringLiteral("widgetDial"));
    mMute->setObjectName(QStringLiteral("widgetPushButtonGroup2"));
    mMute->setMinimumSize(14, 5);
    // Starting at the minimum size means the layOut call at the end of the constructor works at
    // the 100 x 273 design size, where x and y are both 1.
    resize(minimumSize());

    mMeter->setHorizontalProportions(23, 30, 6, 35);
    mMeter->setVerticalProportions(8, 3, 2, 2, 85, 0);
    mMeter->setScaleTicksHidden(true);
    mMix->setSectionPercents(14, 6, 80);
    mDial->setArcVisible(false).setPlusSignVisible(true);
    mNameBar->frame()->setFocusPolicy(Qt::NoFocus);
    // Runs once over the children that exist now, the controls built above among them, so none of
    // them takes the keyboard focus.
    for (QWidget* child : mNameBar->frame()->findChildren<QWidget*>()) {
        child->setFocusPolicy(Qt::NoFocus);
    }
    makeAutoGain();

    connect(mMute, &PushButtonGroupS1M4::stateChanged, this, &InputS1M10::in_widgetPushButtonGroup2_stateChanged,
            Qt::UniqueConnection);
    connect(mMix, &VSliderS1M3::valueChanged, this, &InputS1M10::in_widgetVSlider_valueChanged, Qt::UniqueConnection);
    connect(mDial, &DialS1M5::valueChanged, this, &InputS1M10::gainMoved, Qt::UniqueConnection);
    connect(mAuto, &QPushButton::clicked, this, &InputS1M10::on_pushButtonAuto_clicked, Qt::UniqueConnection);
    connect(mLowCut, &QPushButton::clicked, this, &InputS1M10::on_pushButtonEQ_clicked, Qt::UniqueConnection);
    layOut();
}

InputS1M10::~InputS1M10() = default;

InputS1M10& InputS1M10::setFont(const QFont& font)
{
    mFont = font;
    mMeter->setFont(font);
    mAuto->setFont(font);
    mLowCut->setFont(font);
    mMute->setFont(font);
    mMix->setFont(font);
    mDial->setFont(font);
    if (mAutoGain) {
        mAutoGain->setFont(font);
    }
    // layOut derives the smaller font of AUTO, the low cut and the fader from mFont, so it has to
    // run after mFont changes.
    layOut();
    update();
    return *this;
}

InputS1M10& InputS1M10::setGainRange(float minimum, float maximum)
{
    mDial->setRange(minimum, maximum);
    return *this;
}

InputS1M10& InputS1M10::setGainValue(float value)
{
    return setGainSilent(value);
}

InputS1M10& InputS1M10::setGainDragDisabled(bool disabled)
{
    return setGainDragLocked(disabled);
}

InputS1M10& InputS1M10::setMixRange(float minimum, float maximum)
{
    // Both ends are truncated toward zero: a range of 0.5 .. 99.9 becomes 0 .. 99.
    mMix->setRange(int(minimum), int(maximum));
    return *this;
}

InputS1M10& InputS1M10::setMixDefault(float value)
{
    mMix->setDefaultValue(int(value));
    return *this;
}

InputS1M10& InputS1M10::setMeterLevel(int level)
{
    mMeter->setLevelLeft(level);
    feedAutoGain(level);
    return *this;
}

InputS1M10& InputS1M10::resetMeter()
{
    mMeter->reset();
    return *this;
}

InputS1M10& InputS1M10::releaseMeter()
{
    mMeter->releaseLevels();
    return *this;
}

// With a 0..100 fader, 42.7 shows as 42 and 150 as 100, while text such as "abc" or a NaN or
// infinite value shows as the fader's default.
int InputS1M10::mixShown(const QVariant& mix) const
{
    bool ok = false;
    const double value = mix.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return mMix->defaultValue();
    }
    return int(std::clamp(value, double(mMix->minimum()), double(mMix->maximum())));
}

InputS1M10& InputS1M10::setMix(float mix)
{
    // The report is recorded as last sent before the fader moves, so a commit the fader may
    // trigger finds nothing new to send. The unclamped value is what gets stored.
    mLastMix.set(mix);
    mMix->setValue(mixShown(mix));
    saveValue(kMix, mix);
    return *this;
}

InputS1M10& InputS1M10::setLowCut(bool on)
{
    mLastLowCut.set(on);
    mLowCut->setChecked(on);
    saveValue(kLowCutKey, on);
    return *this;
}

void InputS1M10::commitChanges()
{
    // loadSettings disables commits while it fills the widgets, so a commit triggered during the
    // load returns here.
    if (!isCommitEnabled()) {
        return;
    }
    // Gain and mute are sent before the enable check, so a disabled strip still sends them, while
    // MIX and the low cut wait until it is enabled again.
    commitGainMute();
    if (!isEnable()) {
        return;
    }
    commitValue(mLastMix, float(mMix->value()), kMix);
    commitValue(mLastLowCut, mLowCut->isChecked(), QStringLiteral("LCUT"));
}

void InputS1M10::loadSettings()
{
    if (!settings()) {
        return;
    }
    mLastMute.reset();
    mLastGain.reset();
    mLastMix.reset();
    // The low cut goes out at every load.
    mLastLowCut.reset();
    setCommitEnabled(false);
    // A missing entry under the strip's own object name marks a first run. The group is then
    // filled with defaults, MIX 50 and the low cut off, and EQ Off is sent.
    if (!value(objectName()).isValid()) {
        setValue(objectName(), true);
        setValue(kChannelName, defaultChannelName());
        setValue(kSolo, false);
        setValue(kMute, false);
        setValue(kGain, mDial->defaultValue());
        setValue(kMix, 50);
        setValue(kLowCutKey, false);
        send(QStringLiteral("EQ"), QStringLiteral("Off"));
    }
    mNameBar->showName(value(kChannelName).toString());
    mKnob->showStored(value(kGain));
    mMix->setValue(mixShown(value(kMix)));
    mLowCut->setChecked(value(kLowCutKey).toBool());
    loadSoloState(true, value(kSolo).toBool(), false, false, value(kMute).toBool(), false, false);
    if (isSaveEchoEnabled()) {
        echoSaved(kChannelName, value(kChannelName));
        echoSaved(QStringLiteral("Enable"), isEnable());
        echoSaved(kSolo, value(kSolo).toBool());
        echoSaved(kMute, value(kMute).toBool());
        echoSaved(kGain, value(kGain));
    }
    // Commits must be on again before this final commit; otherwise commitChanges would return at
    // its first check and send nothing.
    setCommitEnabled(true);
    commitChanges();
}

void InputS1M10::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    InputChannel::appSettingsChanged(objectName, attribute, value);
    if (attribute == QLatin1String("Language")) {
        mMute->setLanguage(value);
    }
}

void InputS1M10::setButtonState(const QString& button, bool on, bool asClick)
{
    // MUTE alone: the solo rule's SOLO requests find no button.
    if (button == kMute) {
        mMute->setState(button, switchText(on), asClick);
    }
}

bool InputS1M10::buttonState(const QString& button)
{
    // The group reports its state as text. Any nonzero integer counts as on; text that is not a
    // number reads as 0 and so as off.
    return button == kMute && mMute->getState(kMute).toInt(nullptr, 10) != 0;
}

void InputS1M10::in_widgetPushButtonGroup2_stateChanged(QString button, QString state)
{
    if (button == kMute) {
        soloMuteClicked(button, state);
    }
}

void InputS1M10::in_widgetVSlider_valueChanged(int value)
{
    saveValue(kMix, value);
    commitChanges();
}

void InputS1M10::on_pushButtonAuto_clicked()
{
    runAutoGain(AutoGainAdapter::Rule::Offset, true);
    // The button is checkable only for its pictures; unchecking it after the run makes it behave
    // as a push button.
    mAuto->setChecked(false);
}

void InputS1M10::on_pushButtonEQ_clicked()
{
    saveValue(kLowCutKey, mLowCut->isChecked());
    commitChanges();
}

void InputS1M10::resizeEvent(QResizeEvent* event)
{
    InputBase::resizeEvent(event);
    layOut();
}

void InputS1M10::layOut()
{
    // Positions are in units of a 100 x 273 design, with x and y the pixels per unit. At 200 x
    // 546, x = y = 2, so the meter sits at (22, 56) and is 54 x 310.
    const int W = width();
    const int H = height();
    const float x = float(W / 100.0);
    const float y = float(H / 273.0);
    const int name = int(22 * y);
    // The name bar's square icon is half the bar's height. At y = 1 the bar is 22 high and side is
    // 11, so the icon sits at x = int(W - 14.3), which is 85 when W = 100, and at y = 5.
    const float side = 22 * y / 100 * 50;
    mNameBar->layout(W, name, QRect(int(float(W) - 1.3f * side), int((22 * y - side) / 2), int(side), int(side)), mFont,
                     StripNameBar::FontRule::Plain, int(W * 0.04));
    mMeter->setGeometry(int(11 * x), int(28 * y), int(27 * x), int(155 * y));
    mAuto->setGeometry(int(48 * x), int(44 * y), int(38 * x), int(15 * y));
    mLowCut->setGeometry(int(48 * x), int(64 * y), int(38 * x), int(15 * y));
    mMix->setGeometry(int(58 * x), int(100 * y), int(16 * x), int(86 * y));
    mDial->setGeometry(0, int(194 * y), W, int(48 * y));
    mMute->setGeometry(int(10 * x), int(240 * y), int(80 * x), int(35 * y));
    QFont small = mFont;
    // The small font is two points below mFont but never less than 6: 10 gives 8 and 8 gives 6. A
    // font set in pixels reports a point size of -1, which also gives 6.
    small.setPointSize(mFont.pointSize() < 9 ? 6 : mFont.pointSize() - 2);
    mAuto->setFont(small);
    mLowCut->setFont(small);
    mMix->setFont(small);
}
