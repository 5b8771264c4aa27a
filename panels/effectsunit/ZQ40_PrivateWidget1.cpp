/*
 * Builds and drives an effects-unit panel: two input sends (fader and balance dial each), a delay
 * section, a reverb section, and an FX return fader beside a level meter. The setters share one
 * pattern. They store a value in the workspace group through setValue and show it on its control.
 * When the send flag is true, they also report it through attributeChanged, tagged with the object
 * name. Control signals call the setters with send true; loadSettings calls them with false and
 * then emits one full burst. The delay time is kept as Time in milliseconds, BPM as a note index
 * and BPMText as a tempo, and the Unit key decides which of them the time dial and text field
 * show.
 */
#include "ZQ40_PrivateWidget1.h"

#include "DelayTime.h"
#include "EffectUnitSizer.h"
#include "EffectUnitValues.h"
#include "app/GlobalFont.h"
#include "connect/USBAudioAPI.h"
#include "widgets/SharedResources.h"
#include "widgets/WidgetPicture.h"
#include "widgets/buttons/FlowBorderButton.h"
#include "widgets/dials/DialS1M1.h"
#include "widgets/dials/DialS1M3.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/dials/DialS1M7.h"
#include "widgets/meters/VolumeMeterS1M3.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSlider>

#include <array>

namespace {

const QString kTime = QStringLiteral("Time");
const QString kBpm = QStringLiteral("BPM");

// Up to six significant digits: 25 gives "25", 0.7 gives "0.7", 1234567 gives "1.23457e+06".
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// Switch states travel to the device as "1" or "0".
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Object names matter: applyLanguage finds its captions by these names with findChild, and style
// sheets can address them.
template <typename T> T* make(QWidget* parent, const char* name)
{
    auto* child = new T(parent);
    child->setObjectName(QLatin1String(name));
    return child;
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* child = make<QLabel>(parent, name);
    child->setText(text);
    child->setAlignment(Qt::AlignCenter);
    return child;
}

// A null picture name leaves the button bare; the channel button gets its pictures from
// refreshChannelButton instead. NoFocus keeps clicks from taking keyboard focus away from the time
// field.
QPushButton* imageButton(QWidget* parent, const char* name, const char* normal, const char* checked)
{
    auto* button = make<QPushButton>(parent, name);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    if (normal) {
        // The shared pictures: a sheet's images are decoded for every button.
        WidgetPicture::showOnButton(*button, QStringLiteral(":/Icon/") + QLatin1String(normal),
                                    QStringLiteral(":/Icon/") + QLatin1String(checked));
    }
    return button;
}

// The -90..0 range matches the level limits and the floor that levelText shows as -∞; a page step
// of 1 makes a click on the groove move one dB.
QSlider* fader(QWidget* parent, const char* name)
{
    auto* slider = make<QSlider>(parent, name);
    slider->setOrientation(Qt::Vertical);
    slider->setRange(-90, 0);
    slider->setPageStep(1);
    return slider;
}

// "-∞" at the floor, a sign before positive levels.
QString levelText(int dB)
{
    if (dB <= -90) {
        return QStringLiteral("-∞");
    }
    return dB > 0 ? QStringLiteral("+%1").arg(dB) : QString::number(dB);
}

// "C" in the middle, "L"/"R" at the ends, else the distance from the middle.
QString balanceText(float value)
{
    // Examples: 50 gives "C", 30 gives "L20", 0 gives "L", 72.5 gives "R22.5", 100 or more gives
    // "R".
    if (value == 50) {
        return QStringLiteral("C");
    }
    if (value < 50) {
        return value <= 0 ? QStringLiteral("L") : QStringLiteral("L") + QString::number(double(50 - value), 'g', 6);
    }
    return value >= 100 ? QStringLiteral("R") : QStringLiteral("R") + QString::number(double(value - 50), 'g', 6);
}

struct Texts
{
    const char* name;
    const char* english;
    const char* chinese;
};

// Captions rewritten by applyLanguage, looked up by object name; a name matching a line edit sets
// its text, otherwise a label of that name is used.
const Texts kTexts[] = {
    {"lineEditDelay", "Delay", "延迟"},    {"lineEditReverb", "Reverb", "混响"},
    {"labelDry_2", "Dry", "干声"},         {"labelDelay", "Delay", "延迟"},
    {"labelFeedback", "Feedback", "反馈"}, {"labelDry", "Dry", "干声"},
    {"labelWet", "Wet", "混响"},           {"labelRoomSize", "Room Size", "空间大小"},
    {"labelWidth", "Width", "宽度"},       {"labelDecayRate", "Decay", "衰减"},
    {"labelFxIn", "FX\nIN", "效果\n输入"}, {"labelFxOut", "FX\nOUT", "效果\n输出"},
};

} // namespace

// One fader with its level text; the two send faders also have a balance knob.
struct ZQ40_PrivateWidget1::Fader
{
    QSlider* slider = nullptr;
    QLabel* level = nullptr;
    // The workspace key under which the level is stored, and also the attribute name it is emitted
    // with.
    const char* key = nullptr;
};

struct ZQ40_PrivateWidget1::Send
{
    Fader fader;
    DialS1M3* dial = nullptr;
    QLabel* value = nullptr;
    // Attribute names: the dial's own value goes out under dialKey, and the fader level split by
    // the balance goes out under balance1 and balance2.
    const char* dialKey = nullptr;
    const char* balance1 = nullptr;
    const char* balance2 = nullptr;
};

struct ZQ40_PrivateWidget1::Form
{
    QWidget* widget1 = nullptr;
    QWidget* widget2 = nullptr;
    QWidget* widget3 = nullptr;
    QWidget* widgetDelay = nullptr;
    QWidget* widgetReverb = nullptr;
    // Index 0 is IN1 and 1 is IN2; the index is the sendIndex passed to setFaderLevel, setBalance
    // and emitBalancePair.
    std::array<Send, 2> sends;
    // The return fader has no balance; it passes sendIndex -1 so no pair is emitted.
    Fader fx;
    QLineEdit* lineEditDelay = nullptr;
    QLineEdit* lineEditReverb = nullptr;
    QLineEdit* lineEditTime = nullptr;
    DialS1M5* dialDryDelay = nullptr;
    DialS1M5* dialDryWet = nullptr;
    QPushButton* btnTime = nullptr;
    DialS1M7* dialTime = nullptr;
    FlowBorderButton* btnTap = nullptr;
    DialS1M1* dialFeedback = nullptr;
    DialS1M1* dialRoom = nullptr;
    DialS1M1* dialDecay = nullptr;
    DialS1M1* dialWidth = nullptr;
    QPushButton* btnDelayPingpong = nullptr;
    QPushButton* btnDelayChannel = nullptr;
    QPushButton* btnDelayBypass = nullptr;
    // Studio, Live, Hall, Bypass: the order of the type words.
    std::array<QPushButton*, 4> reverbButtons{};
    QPushButton* pushButtonMuteFx = nullptr;
    VolumeMeterS1M3* meter = nullptr;
    // Translucent cover raised above everything and hidden until setOverlayVisible(true).
    QWidget* overlay = nullptr;
    QPushButton* processMode = nullptr;
};

// ui is allocated in the initialiser list so buildForm can fill it, and connectControls runs last
// because it needs every control to exist. The observers get the name as given, even an empty one,
// while the object name falls back to the class name.
ZQ40_PrivateWidget1::ZQ40_PrivateWidget1(QWidget* parent, const QString& name)
    : EffectBase(parent), WorkspaceObserver(name), AppSettingsObserver(name), ui(std::make_unique<Form>())
{
    buildForm();
    setObjectName(name.isEmpty() ? QStringLiteral("ZQ40_PrivateWidget1") : name);
    connectControls();
}

ZQ40_PrivateWidget1::~ZQ40_PrivateWidget1() = default;

void ZQ40_PrivateWidget1::buildForm()
{
    setMinimumSize(370, 270);
    setStyleSheet(QStringLiteral("QWidget {   color: rgb(161, 161, 161);}"));
    Form& f = *ui;
    f.widget1 = make<QWidget>(this, "widget1");
    f.widget2 = make<QWidget>(this, "widget2");
    f.widget3 = make<QWidget>(this, "widget3");
    f.widget2->setStyleSheet(QStringLiteral("background-color: rgb(31,31,31);"));
    f.widget3->setStyleSheet(QStringLiteral(
        "QWidget {   background-color: transparent;   border-radius: 8px;}QLabel{background:transparent}"));

    // FX inputs.
    label(f.widget1, "labelInput1", QStringLiteral("IN1"));
    label(f.widget1, "labelInput2", QStringLiteral("IN2"));
    // Parallel tables indexed by send, so the loop below gives each send its own child names and
    // keys.
    const char* const dials[] = {"dialIN1", "dialIN2"};
    const char* const values[] = {"valueIN1", "valueIN2"};
    const char* const sliders[] = {"sliderInput1", "sliderInput2"};
    const char* const levels[] = {"labelInputLevel1", "labelInputLevel2"};
    const char* const levelKeys[] = {"Input1Level", "Input2Level"};
    const char* const dialKeys[] = {"Input1Dial", "Input2Dial"};
    const char* const balances[][2] = {{"Input1Balance1", "Input1Balance2"}, {"Input2Balance1", "Input2Balance2"}};
    for (int i = 0; i < 2; ++i) {
        Send& send = f.sends[i];
        send.dial = make<DialS1M3>(f.widget1, dials[i]);
        // Bipolar 0..100 dial with its rest at 50, the centre that balanceText shows as "C".
        send.dial->setBipolar(true).setTextVisible(false).setRange(0, 100).setDefaultValue(50);
        send.value = label(f.widget1, values[i], QString());
        send.fader = {fader(f.widget1, sliders[i]), label(f.widget1, levels[i], QString()), levelKeys[i]};
        send.dialKey = dialKeys[i];
        send.balance1 = balances[i][0];
        send.balance2 = balances[i][1];
    }

    // Effects: the delay and reverb sections side by side.
    f.widgetDelay = make<QWidget>(f.widget2, "widgetDelay");
    f.widgetReverb = make<QWidget>(f.widget2, "widgetReverb");
    QWidget* delay = f.widgetDelay;
    f.lineEditDelay = make<QLineEdit>(delay, "lineEditDelay");
    f.lineEditDelay->setText(QStringLiteral("Delay"));
    f.dialDryDelay = make<DialS1M5>(delay, "dialDryDelay");
    f.dialDryDelay->setRange(0, 100);
    f.dialDryDelay->setInactiveColor(QColor(81, 81, 81));
    label(delay, "labelDry_2", QStringLiteral("Dry "));
    label(delay, "labelDelay", QStringLiteral("Delay"));
    f.btnTime = make<QPushButton>(delay, "btnTime");
    f.btnTime->setText(QStringLiteral("TIME"));
    f.btnTime->setIcon(sharedIcon(QStringLiteral(":/Icon/toggle.png")));
    f.btnTime->setLayoutDirection(Qt::RightToLeft);
    f.btnTime->setFocusPolicy(Qt::NoFocus);
    f.btnTime->setStyleSheet(QStringLiteral("background:transparent"));
    f.dialTime = make<DialS1M7>(delay, "dialTime");
    f.btnTap = make<FlowBorderButton>(delay, "btnTap");
    f.btnTap->setText(QStringLiteral("TAP"));
    f.btnTap->setFocusPolicy(Qt::NoFocus);
    f.lineEditTime = make<QLineEdit>(delay, "lineEditTime");
    f.lineEditTime->setAlignment(Qt::AlignCenter);
    // The filter catches FocusIn, so editing starts from the bare value rather than the text with
    // its unit suffix.
    f.lineEditTime->installEventFilter(this);
    label(delay, "labelFeedback", QStringLiteral("Feedback"));
    f.dialFeedback = make<DialS1M1>(delay, "dialFeedback");
    f.dialFeedback->setRange(0, 99).setDefaultValue(30).setTextVisible(false).setArcVisible(false);
    f.btnDelayPingpong = imageButton(delay, "btnDelayPingpong", "PINGPONG_normal.png", "PINGPONG_checked.png");
    f.btnDelayChannel = imageButton(delay, "btnDelayChannel", nullptr, nullptr);
    f.btnDelayBypass = imageButton(delay, "btnDelayBypass", "BYPASS_normal.png", "BYPASS_checked.png");

    QWidget* reverb = f.widgetReverb;
    f.lineEditReverb = make<QLineEdit>(reverb, "lineEditReverb");
    f.lineEditReverb->setText(QStringLiteral("Reverb"));
    f.dialDryWet = make<DialS1M5>(reverb, "dialDryWet");
    f.dialDryWet->setRange(0, 100);
    f.dialDryWet->setInactiveColor(QColor(81, 81, 81));
    label(reverb, "labelDry", QStringLiteral("Dry "));
    label(reverb, "labelWet", QStringLiteral("Wet"));
    label(reverb, "labelRoomSize", QStringLiteral("Room Size"));
    label(reverb, "labelDecayRate", QStringLiteral("Decay"));
    label(reverb, "labelWidth", QStringLiteral("Width"));
    f.dialRoom = make<DialS1M1>(reverb, "dialRoom");
    f.dialRoom->setRange(1, 6).setDefaultValue(4).setTextVisible(false).setArcVisible(false);
    f.dialDecay = make<DialS1M1>(reverb, "dialDecay");
    f.dialDecay->setRange(0, 18).setDefaultValue(11).setTextVisible(false).setArcVisible(false);
    f.dialWidth = make<DialS1M1>(reverb, "dialWidth");
    // Width moves in 0.05 steps over 0..1, so a full turn is 20 steps.
    f.dialWidth->setRange(0, 1).setStep(0.05f).setWheelStep(0.05f).setDefaultValue(0.7f);
    f.dialWidth->setTextVisible(false).setArcVisible(false);
    f.reverbButtons = {imageButton(reverb, "btnReverbStudio", "STUDIO_normal.png", "STUDIO_checked.png"),
                       imageButton(reverb, "btnReverbLive", "Live_normal.png", "LIVE_checked.png"),
                       imageButton(reverb, "btnReverbHall", "HALL_normal.png", "HALL_checked.png"),
                       imageButton(reverb, "btnReverbBypass", "BYPASS_normal.png", "BYPASS_checked.png")};
    // Auto-exclusive buttons sharing a parent act as one radio group; Studio starts checked until
    // loadSettings shows the stored type.
    for (QPushButton* button : f.reverbButtons) {
        button->setAutoExclusive(true);
    }
    f.reverbButtons[0]->setChecked(true);

    // FX output.
    label(f.widget3, "labelFxIn", QStringLiteral("FX IN"));
    label(f.widget3, "labelFxOut", QStringLiteral("FX OUT"));
    f.meter = make<VolumeMeterS1M3>(f.widget3, "widgetVolumeMeter");
    // The FX field's colour, which would show through the meter: painted
    // by the meter, it makes the meter opaque, so a repaint of its levels
    // draws the meter alone rather than every widget under it.
    f.meter->setBackgroundColor(QColor(31, 31, 31));
    f.meter->setHorizontalProportions(6, 15, 6, 6, 20);
    f.meter->setVerticalProportions(2, 2, 96, 0);
    f.meter->setScaleTicksHidden(true);
    f.fx = {fader(f.widget3, "sliderFX"), label(f.widget3, "labelSliderFX", QString()), "SliderFx"};
    f.pushButtonMuteFx = imageButton(f.widget3, "pushButtonMuteFx", "MUTEFX_normal.png", "MUTEFX_checked.png");

    // The three faders are filtered for double-clicks, which eventFilter turns into a reset to 0
    // dB.
    for (QSlider* slider : {f.sends[0].fader.slider, f.sends[1].fader.slider, f.fx.slider}) {
        slider->installEventFilter(this);
    }
    // The section headers are disabled line edits used as captions; applyLanguage still rewrites
    // their text.
    f.lineEditDelay->setEnabled(false);
    f.lineEditReverb->setEnabled(false);

    // Above everything: the process-mode button, and over it the overlay.
    f.processMode = make<QPushButton>(this, "pushButtonProcessMode");
    f.processMode->setCheckable(true);
    f.processMode->setChecked(true);
    f.processMode->setFocusPolicy(Qt::NoFocus);
    f.processMode->setStyleSheet(
        QStringLiteral("QPushButton{background:transparent;border-image:url(:/Icon/"
                       "expanded.png)}QPushButton:checked{border-image:url(:/Icon/collapsed.png)}"));
    f.overlay = make<QWidget>(this, "widgetOverlay");
    f.overlay->setStyleSheet(QStringLiteral("QWidget {   background-color: rgba(31, 31, 31, 153);}"));
    f.overlay->hide();
    // Plain widgets paint the backgrounds of their style sheets only when asked.
    for (QWidget* styled : {f.widget1, f.widget2, f.widget3, f.widgetDelay, f.widgetReverb, f.overlay}) {
        styled->setAttribute(Qt::WA_StyledBackground);
    }
    // The overlay is raised after the process-mode button, so when shown it covers that button
    // too.
    f.processMode->raise();
    f.overlay->raise();
    // The channel button got no pictures from imageButton; this call gives it its first picture
    // and enabled state.
    refreshChannelButton();
    // layoutChildren dereferences mSizer, so it has to exist before any resize or setFont reaches
    // layoutChildren.
    mSizer = std::make_unique<EffectUnitSizer>(this);
}

void ZQ40_PrivateWidget1::connectControls()
{
    Form& f = *ui;
    for (int i = 0; i < 2; ++i) {
        connect(f.sends[i].fader.slider, &QSlider::valueChanged, this,
                [this, i](int value) { setFaderLevel(ui->sends[i].fader, i, float(value), true); });
        connect(f.sends[i].dial, &DialS1M3::valueChanged, this, [this, i](float value) { setBalance(i, value, true); });
    }
    connect(f.fx.slider, &QSlider::valueChanged, this, [this](int value) { setSliderFx(float(value), true); });
    connect(f.dialDryDelay, &DialS1M5::valueChanged, this, [this](float value) { setDelay(value, true); });
    connect(f.dialFeedback, &DialS1M1::valueChanged, this, [this](float value) { setFeedback(value, true); });
    connect(f.btnDelayPingpong, &QPushButton::clicked, this, [this](bool on) { setPingPong(on, true); });
    connect(f.btnDelayChannel, &QPushButton::clicked, this, [this](bool on) { setChannel(on, true); });
    connect(f.btnDelayBypass, &QPushButton::clicked, this, [this](bool on) { setDelayBypass(on, true); });
    connect(f.pushButtonMuteFx, &QPushButton::clicked, this, [this](bool on) { setMuteFX(on, true); });
    // Only the first three buttons map directly: reverbButtons and reverbTypes() share their
    // order, and button 3 (Bypass) is handled below.
    for (int i = 0; i < 3; ++i) {
        connect(f.reverbButtons[i], &QPushButton::clicked, this,
                [this, i] { setReverbType(EffectUnitValues::reverbTypes()[i], true); });
    }
    // Bypass toggles back to the last real type.
    connect(f.reverbButtons[3], &QPushButton::clicked, this, [this] {
        // Because the buttons are auto-exclusive, Bypass stays checked when clicked again; with
        // Hall remembered, a second click restores Hall, and setReverbType checks the Hall button.
        if (storedText("ReverbType") == EffectUnitValues::kBypass) {
            setReverbType(mRememberedReverbType.isEmpty() ? EffectUnitValues::reverbTypes()[0] : mRememberedReverbType,
                          true);
        } else {
            setReverbType(EffectUnitValues::kBypass, true);
        }
    });
    connect(f.dialDryWet, &DialS1M5::valueChanged, this, [this](float value) { setDryWet(value, true); });
    connect(f.dialRoom, &DialS1M1::valueChanged, this, [this](float value) { setRoom(value, true); });
    connect(f.dialDecay, &DialS1M1::valueChanged, this, [this](float value) { setDecay(value, true); });
    connect(f.dialWidth, &DialS1M1::valueChanged, this, [this](float value) { setWidth(value, true); });
    connect(f.processMode, &QPushButton::clicked, this, [this](bool on) {
        // The Expanded attribute goes out before ProcessMode is stored and emitted.
        emitValue(QStringLiteral("Expanded"), flag(on));
        setProcessMode(on, true);
    });

    // Delay time.
    connect(f.dialTime, &DialS1M7::valueChanged, this,
            [this](float value) { applyTimeChange(storedUnit(), int(value)); });
    connect(f.btnTime, &QPushButton::clicked, this, [this] {
        const QString unit = storedUnit();
        // Swaps BPM and Time; any other stored word is kept as it is.
        setUnit(unit == kBpm ? kTime : (unit == kTime ? kBpm : unit), true);
    });
    // The tap interval is in milliseconds: in Time mode it becomes the delay time, otherwise the
    // note stays and the tempo is derived from the interval.
    connect(f.btnTap, &FlowBorderButton::sigTimeChanged, this, [this](int interval) {
        if (interval <= 0) {
            return; // two presses in one millisecond
        }
        if (storedUnit() == kTime) {
            applyTimeChange(kTime, interval);
        } else {
            applyTapInterval(interval);
        }
    });
    connect(f.lineEditTime, &QLineEdit::editingFinished, this, [this] {
        // The field shows values like "140BPM", so the suffix is removed before parsing. Text that
        // is no integer stores 0 as the tempo, which limitedTempo then corrects; an empty field
        // keeps the old tempo.
        QString text = ui->lineEditTime->text().trimmed();
        text.remove(kBpm);
        if (!text.isEmpty()) {
            bool ok = false;
            const int tempo = text.toInt(&ok, 10);
            setValue("BPMText", QString::number(ok ? tempo : 0));
        }
        // The time is recomputed from the current note and the new tempo, and all three values are
        // emitted.
        applyTimeChange(kBpm, int(EffectUnitValues::number(kBpm, WorkspaceObserver::value("BPM"))));
    });
    // Dropping focus on Return means the next focus-in reloads the bare value.
    connect(f.lineEditTime, &QLineEdit::returnPressed, f.lineEditTime, &QWidget::clearFocus);
}

ZQ40_PrivateWidget1& ZQ40_PrivateWidget1::setName(const QString& name)
{
    // All three names are kept equal, because emitValue tags attributes with objectName() while
    // the observers use their own name for stored values.
    setObjectName(name);
    WorkspaceObserver::setObserverName(name);
    AppSettingsObserver::setObserverName(name);
    return *this;
}

ZQ40_PrivateWidget1& ZQ40_PrivateWidget1::setFont(const QFont& font)
{
    mFont = font;
    QWidget::setFont(font);
    // Every descendant gets the font explicitly, and the relayout follows because the sizer works
    // from mFont.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setFont(font);
    }
    layoutChildren();
    return *this;
}

void ZQ40_PrivateWidget1::setOverlayVisible(bool visible)
{
    ui->overlay->setVisible(visible);
}

QRect ZQ40_PrivateWidget1::sendControlsGlobalRect() const
{
    const QWidget* section = ui->widget1;
    // The bottom-right corner uses width-1 and height-1, so the rectangle covers exactly the
    // section's own pixels in screen coordinates.
    return QRect(section->mapToGlobal(QPoint(0, 0)),
                 section->mapToGlobal(QPoint(section->width() - 1, section->height() - 1)));
}

void ZQ40_PrivateWidget1::emitValue(const QString& attribute, const QString& value)
{
    emit attributeChanged(objectName(), attribute, value);
}

QString ZQ40_PrivateWidget1::storedText(const char* key)
{
    return WorkspaceObserver::value(QLatin1String(key)).toString();
}

QString ZQ40_PrivateWidget1::storedUnit()
{
    return storedText("Unit");
}

// --- FX inputs and return

void ZQ40_PrivateWidget1::setFaderLevel(const Fader& fader, int sendIndex, float dB, bool send)
{
    // The blocker stops the slider's valueChanged from calling back into this setter while the
    // value is shown.
    const QSignalBlocker blocker(fader.slider);
    fader.slider->setValue(int(dB));
    fader.level->setText(levelText(int(dB)));
    setValue(QLatin1String(fader.key), double(dB));
    if (send) {
        // The balance pair is emitted after the level because its gains depend on the fader
        // position just set.
        emitValue(QLatin1String(fader.key), number(dB));
        if (sendIndex >= 0) {
            emitBalancePair(sendIndex);
        }
    }
}

void ZQ40_PrivateWidget1::setBalance(int sendIndex, float balance, bool send)
{
    const Send& target = ui->sends[sendIndex];
    target.dial->setValue(balance);
    target.value->setText(balanceText(balance));
    setValue(QLatin1String(target.dialKey), double(balance));
    if (send) {
        emitValue(QLatin1String(target.dialKey), number(balance));
        emitBalancePair(sendIndex);
    }
}

// The send split by its balance, in the device's fixed point, worked in
// single precision: 0 puts it all on the first, 100 on the second.
void ZQ40_PrivateWidget1::emitBalancePair(int sendIndex)
{
    const Send& source = ui->sends[sendIndex];
    // decibelToFixed is given the fader's integer dB and -90, the fader floor.
    const float gain = float(USBAudioAPI::decibelToFixed(source.fader.slider->value(), -90));
    const float balance = source.dial->value();
    // With balance 25, the first output gets 75/100 of the gain and the second 25/100; each
    // product is truncated toward zero by the qint64 conversion.
    emitValue(QLatin1String(source.balance1), QString::number(qint64((100.0f - balance) * gain / 100.0f)));
    emitValue(QLatin1String(source.balance2), QString::number(qint64(balance * gain / 100.0f)));
}

void ZQ40_PrivateWidget1::setInput1Level(float dB, bool send)
{
    setFaderLevel(ui->sends[0].fader, 0, dB, send);
}

void ZQ40_PrivateWidget1::setInput2Level(float dB, bool send)
{
    setFaderLevel(ui->sends[1].fader, 1, dB, send);
}

void ZQ40_PrivateWidget1::setInput1Dial(float balance, bool send)
{
    setBalance(0, balance, send);
}

void ZQ40_PrivateWidget1::setInput2Dial(float balance, bool send)
{
    setBalance(1, balance, send);
}

void ZQ40_PrivateWidget1::setSliderFx(float dB, bool send)
{
    setFaderLevel(ui->fx, -1, dB, send);
}

void ZQ40_PrivateWidget1::setSwitch(const char* key, QPushButton* button, bool on, bool send)
{
    // Stored as a bool; the device gets "1" or "0" through flag.
    setValue(QLatin1String(key), on);
    button->setChecked(on);
    if (send) {
        emitValue(QLatin1String(key), flag(on));
    }
}

void ZQ40_PrivateWidget1::setMuteFX(bool on, bool send)
{
    setSwitch("MuteFX", ui->pushButtonMuteFx, on, send);
}

void ZQ40_PrivateWidget1::setProcessMode(bool on, bool send)
{
    setSwitch("ProcessMode", ui->processMode, on, send);
}

// The meter's bars, left to right: IN 1, IN 2, return left, return right.
void ZQ40_PrivateWidget1::setInput1MeterLevel(int tenths)
{
    ui->meter->setLeftOriginLevel(tenths);
}

void ZQ40_PrivateWidget1::setInput2MeterLevel(int tenths)
{
    ui->meter->setLeftGainedLevel(tenths);
}

void ZQ40_PrivateWidget1::setOutputMeterLevelLeft(int tenths)
{
    ui->meter->setRightGainedLevel(tenths);
}

void ZQ40_PrivateWidget1::setOutputMeterLevelRight(int tenths)
{
    ui->meter->setRightOriginLevel(tenths);
}

// --- Delay

void ZQ40_PrivateWidget1::setDelay(float mix, bool send)
{
    setValue("Delay", double(mix));
    ui->dialDryDelay->setValue(mix);
    if (send) {
        emitValue(QStringLiteral("Delay"), number(mix));
    }
}

void ZQ40_PrivateWidget1::setFeedback(float feedback, bool send)
{
    setValue("Feedback", double(feedback));
    ui->dialFeedback->setValue(feedback);
    if (send) {
        emitValue(QStringLiteral("Feedback"), number(feedback));
    }
}

void ZQ40_PrivateWidget1::setPingPong(bool on, bool send)
{
    setSwitch("PingPong", ui->btnDelayPingpong, on, send);
    // The channel button depends on ping-pong, so its state and picture are refreshed after each
    // change.
    refreshChannelButton();
}

void ZQ40_PrivateWidget1::setChannel(bool right, bool send)
{
    // A checked channel button means the right side, as refreshChannelButton shows.
    setSwitch("Channel", ui->btnDelayChannel, right, send);
    refreshChannelButton();
}

// The channel button reads LEFT or RIGHT and works only with ping-pong on
// (and the delay not bypassed).
void ZQ40_PrivateWidget1::refreshChannelButton()
{
    QPushButton* channel = ui->btnDelayChannel;
    // Examples: ping-pong on, no bypass, checked gives RIGHT_checked.png; ping-pong off and
    // unchecked gives LEFT_disabled.png.
    const bool enabled = ui->btnDelayPingpong->isChecked() && !ui->btnDelayBypass->isChecked();
    channel->setEnabled(enabled);
    WidgetPicture::showOnButton(*channel,
                                QStringLiteral(":/Icon/%1_%2.png")
                                    .arg(channel->isChecked() ? QStringLiteral("RIGHT") : QStringLiteral("LEFT"),
                                         enabled ? QStringLiteral("checked") : QStringLiteral("disabled")));
}

void ZQ40_PrivateWidget1::setDelayBypass(bool bypass, bool send)
{
    Form& f = *ui;
    setValue("Bypass", bypass);
    f.btnDelayBypass->setChecked(bypass);
    for (QWidget* control :
         std::initializer_list<QWidget*>{f.dialDryDelay, f.dialTime, f.dialFeedback, f.btnDelayPingpong, f.btnTap}) {
        control->setEnabled(!bypass);
    }
    // In Time mode the field stays disabled even outside bypass, because setUnit disables it
    // there.
    f.lineEditTime->setEnabled(!bypass && storedUnit() != kTime);
    // Leaving bypass must not free the channel button while ping-pong is off.
    refreshChannelButton();
    if (send) {
        emitValue(QStringLiteral("Bypass"), flag(bypass));
    }
}

// --- Reverb

void ZQ40_PrivateWidget1::setReverbType(const QString& type, bool send)
{
    // The last real type is remembered so the Bypass button can toggle back to it.
    if (type != EffectUnitValues::kBypass) {
        mRememberedReverbType = type;
    }
    setValue("ReverbType", type);
    const bool active = type != EffectUnitValues::kBypass;
    for (QWidget* knob : std::initializer_list<QWidget*>{ui->dialRoom, ui->dialDryWet, ui->dialDecay, ui->dialWidth}) {
        knob->setEnabled(active);
    }
    const QStringList& types = EffectUnitValues::reverbTypes();
    // The match ignores case; if nothing matches, the buttons keep their current checks.
    for (int i = 0; i < types.size(); ++i) {
        if (type.compare(types[i], Qt::CaseInsensitive) == 0) {
            ui->reverbButtons[i]->setChecked(true);
            break;
        }
    }
    if (send) {
        emitValue(QStringLiteral("ReverbType"), type);
    }
}

// The reverb parameters are kept per type; the knob shows the value clamped to its range.
void ZQ40_PrivateWidget1::setReverbParameter(int parameter, float value, bool send)
{
    static const char* const kWords[] = {"DryWet", "Room", "Decay", "Width"};
    const QString word = QLatin1String(kWords[parameter]);
    // The key is the word plus the stored type, e.g. Room with type Hall stores RoomHall, while
    // the device gets the bare word.
    setValue(word + storedText("ReverbType"), double(value));
    switch (parameter) {
    case 0:
        ui->dialDryWet->setValue(value);
        break;
    case 1:
        ui->dialRoom->setValue(value);
        break;
    case 2:
        ui->dialDecay->setValue(value);
        break;
    default:
        ui->dialWidth->setValue(value);
        break;
    }
    if (send) {
        emitValue(word, number(value));
    }
}

void ZQ40_PrivateWidget1::setDryWet(float value, bool send)
{
    setReverbParameter(0, value, send);
}

void ZQ40_PrivateWidget1::setRoom(float value, bool send)
{
    setReverbParameter(1, value, send);
}

void ZQ40_PrivateWidget1::setDecay(float value, bool send)
{
    setReverbParameter(2, value, send);
}

void ZQ40_PrivateWidget1::setWidth(float value, bool send)
{
    setReverbParameter(3, value, send);
}

// --- Delay time

QString ZQ40_PrivateWidget1::noteValueText(float index)
{
    // Given to the time dial as its text formatter in BPM mode, turning a note index into its note
    // text.
    return DelayTime::noteText(index);
}

void ZQ40_PrivateWidget1::setUnit(const QString& unit, bool send)
{
    Form& f = *ui;
    setValue("Unit", unit);
    // Reads the key named by the unit itself, so Time gives milliseconds and BPM a note index; an
    // unknown unit uses 0.
    const float stored = unit == kTime || unit == kBpm ? WorkspaceObserver::value(unit).toFloat() : 0.0f;
    if (unit == kBpm) {
        QList<float> notes;
        for (int i = 0; i <= DelayTime::kLastOfferedNote; ++i) {
            notes << float(i);
        }
        // BPM mode: the dial steps through the note indexes 0..kLastOfferedNote and shows each one
        // as note text.
        f.dialTime->setValueList(notes).setStepMode(1).setListStep(1);
        f.dialTime->setTextVisible(true).setArcVisible(false).setDefaultValue(0);
        f.dialTime->setTextFormatter(&ZQ40_PrivateWidget1::noteValueText);
        f.lineEditTime->setEnabled(true);
        showTimeText(kBpm, storedText("BPMText"));
    } else if (unit == kTime) {
        // Time mode: a plain range of 1..1500 ms with no text, and the field becomes read-only.
        f.dialTime->setStepMode(0).setRange(1, 1500).setStep(100);
        f.dialTime->setTextVisible(false).setArcVisible(false).setDefaultValue(1);
        f.dialTime->setTextFormatter({});
        f.lineEditTime->setEnabled(false);
        showTimeText(kTime, number(stored));
    }
    // The value is set after the dial is reconfigured, so it is read in the new unit's range.
    f.dialTime->setValue(stored);
    // The time button's caption depends on the unit, so it is relabelled here.
    applyLanguage();
    if (send) {
        emitValue(QStringLiteral("Unit"), unit);
    }
}

void ZQ40_PrivateWidget1::setTimeValue(const QString& key, float value, bool send)
{
    setValue(key, double(value));
    // Only the key that matches the shown unit moves the dial; the other key is just stored.
    if (key == storedUnit()) {
        ui->dialTime->setValue(value);
        if (key == kTime) {
            // The text takes the dial's value after the dial has applied its own range, not the
            // raw argument.
            showTimeText(kTime, number(ui->dialTime->value()));
        }
    }
    if (send) {
        emitValue(key, number(value));
    }
}

void ZQ40_PrivateWidget1::showTimeText(const QString& unit, const QString& text)
{
    if (unit == kBpm) {
        // The tempo is limited and stored even in Time mode, but it is only written into the field
        // in BPM mode, e.g. "140" shows "140BPM".
        const int tempo = DelayTime::limitedTempo(text);
        setValue("BPMText", QString::number(tempo));
        if (storedUnit() == kBpm) {
            ui->lineEditTime->setText(QString::number(tempo) + kBpm);
        }
    } else if (unit == kTime && storedUnit() == kTime) {
        ui->lineEditTime->setText(text + QStringLiteral("ms"));
    }
}

void ZQ40_PrivateWidget1::applyTimeChange(const QString& unit, int value)
{
    QString tempo = storedText("BPMText");
    int milliseconds = 0;
    int note = 0;
    // Time mode: the note is derived from the milliseconds and the tempo is reset to kTimeTempo.
    // BPM mode: the milliseconds come from the note and the limited tempo. Any other unit gives 0
    // and 0 and leaves the tempo unchanged.
    if (unit == kTime) {
        // A time always resets the tempo.
        milliseconds = value;
        tempo = QString::number(DelayTime::kTimeTempo);
        note = DelayTime::noteOfTime(value);
    } else if (unit == kBpm) {
        // The tempo is limited before the time is computed from it.
        const int limited = DelayTime::limitedTempo(tempo);
        tempo = QString::number(limited);
        note = value;
        milliseconds = DelayTime::timeOfNote(note, limited);
    }
    // Both keys are stored and emitted each time, Time first, then BPM, then the tempo.
    setTimeValue(kTime, float(milliseconds), true);
    setTimeValue(kBpm, float(note), true);
    showTimeText(kBpm, tempo);
    emitValue(QStringLiteral("BPMText"), tempo);
}

void ZQ40_PrivateWidget1::applyTapInterval(int milliseconds)
{
    if (milliseconds <= 0) {
        return;
    }
    // The current note stays and only the tempo follows the interval; the note is clamped to 0..18
    // first.
    const int note = int(EffectUnitValues::number(kBpm, WorkspaceObserver::value(kBpm)));
    const QString tempo = QString::number(DelayTime::tempoOfInterval(note, milliseconds));
    setTimeValue(kTime, float(milliseconds), true);
    setTimeValue(kBpm, float(note), true);
    showTimeText(kBpm, tempo);
    emitValue(QStringLiteral("BPMText"), tempo);
}

// --- Workspace

void ZQ40_PrivateWidget1::commitChanges()
{
    // Every change is sent when it is made; nothing waits here.
}

void ZQ40_PrivateWidget1::loadSettings()
{
    using namespace EffectUnitValues;
    Form& f = *ui;
    mRememberedReverbType = reverbTypes()[0];
    // With no settings file, no defaults are written and the reads below get whatever
    // WorkspaceObserver::value returns.
    if (QSettings* file = settings()) {
        file->beginGroup(objectName());
        // The marker is a key named after the object inside the group of the same name; without it
        // the group is treated as new and seeded with the defaults.
        const bool known = file->contains(objectName());
        file->endGroup();
        if (!known) {
            setValue(objectName(), true);
            for (const Default& entry : defaults(defaultChannelName())) {
                setValue(entry.key, entry.value);
            }
        }
    }
    // Each number is read back through the limits, so a hand-edited value is clamped or replaced
    // by its default before any control or the device sees it.
    const auto stored = [this](const QString& key) {
        return EffectUnitValues::number(key, WorkspaceObserver::value(key));
    };
    const auto storedFlag = [this](const char* key) {
        // Writing the flag back stores it as a real bool, whatever text it was saved as.
        const bool on = WorkspaceObserver::value(QLatin1String(key)).toBool();
        setValue(QLatin1String(key), on);
        return on;
    };

    setInput1Level(float(stored(QStringLiteral("Input1Level"))), false);
    setInput1Dial(float(stored(QStringLiteral("Input1Dial"))), false);
    setInput2Level(float(stored(QStringLiteral("Input2Level"))), false);
    setInput2Dial(float(stored(QStringLiteral("Input2Dial"))), false);
    const float delay = float(stored(QStringLiteral("Delay")));
    setValue("Delay", double(delay));
    f.dialDryDelay->setValue(delay);
    const float feedback = float(stored(QStringLiteral("Feedback")));
    setValue("Feedback", double(feedback));
    f.dialFeedback->setValue(feedback);
    // The time values within their limits before the unit shows them.
    for (const QString& key : {kTime, kBpm}) {
        setValue(key, stored(key));
    }
    // The tempo is clamped to 120..2500 and stored as whole-number text, e.g. "99.7" becomes "120"
    // and "300.9" becomes "300".
    setValue("BPMText", QString::number(int(stored(QStringLiteral("BPMText")))));
    // unit() narrows the stored word, so setUnit only gets Time or BPM.
    setUnit(unit(WorkspaceObserver::value("Unit")), false);
    f.btnDelayPingpong->setChecked(storedFlag("PingPong"));
    f.btnDelayChannel->setChecked(storedFlag("Channel"));
    // setChecked does not emit clicked, so the channel button is refreshed by hand once both flags
    // are set.
    refreshChannelButton();
    // Called after setUnit because it enables the time field according to the stored unit.
    setDelayBypass(WorkspaceObserver::value("Bypass").toBool(), false);
    f.processMode->setChecked(storedFlag("ProcessMode"));
    const QString type = reverbType(WorkspaceObserver::value("ReverbType"));
    setReverbType(type, false);
    // A loaded Bypass type leaves nothing to return to, so the knobs show the Studio values and
    // the Bypass button toggles to Studio.
    if (type == kBypass) {
        mRememberedReverbType = reverbTypes()[0];
    }
    const QString& kept = mRememberedReverbType;
    setDryWet(float(stored(QStringLiteral("DryWet") + kept)), false);
    setRoom(float(stored(QStringLiteral("Room") + kept)), false);
    setDecay(float(stored(QStringLiteral("Decay") + kept)), false);
    setWidth(float(stored(QStringLiteral("Width") + kept)), false);
    f.pushButtonMuteFx->setChecked(storedFlag("MuteFX"));
    setSliderFx(float(stored(QStringLiteral("SliderFx"))), false);

    // One burst of everything the device holds.
    for (const char* key : {"Input1Level", "Input1Dial", "Input2Level", "Input2Dial"}) {
        emitValue(QLatin1String(key), number(stored(QLatin1String(key))));
    }
    emitBalancePair(0);
    emitBalancePair(1);
    emitValue(QStringLiteral("Unit"), storedUnit());
    for (const char* key : {"BPM", "BPMText", "Time"}) {
        emitValue(QLatin1String(key), number(stored(QLatin1String(key))));
    }
    emitValue(QStringLiteral("Feedback"), number(feedback));
    emitValue(QStringLiteral("Delay"), number(delay));
    emitValue(QStringLiteral("PingPong"), flag(f.btnDelayPingpong->isChecked()));
    emitValue(QStringLiteral("Channel"), flag(f.btnDelayChannel->isChecked()));
    emitValue(QStringLiteral("Bypass"), flag(f.btnDelayBypass->isChecked()));
    emitValue(QStringLiteral("ReverbType"), type);
    for (const char* word : {"DryWet", "Room", "Decay", "Width"}) {
        // The reverb values go out under the bare words, read from the remembered type's keys.
        emitValue(QLatin1String(word), number(stored(QLatin1String(word) + kept)));
    }
    emitValue(QStringLiteral("MuteFX"), flag(f.pushButtonMuteFx->isChecked()));
    emitValue(QStringLiteral("SliderFx"), number(stored(QStringLiteral("SliderFx"))));
}

// --- Language

void ZQ40_PrivateWidget1::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    // Only the Language attribute is handled; other app settings are ignored.
    if (attribute == QLatin1String("Language")) {
        mLanguage = value;
        applyLanguage();
    }
}

void ZQ40_PrivateWidget1::applyLanguage()
{
    const bool english = mLanguage == QLatin1String("English");
    // Any language other than English or Chinese leaves all captions as they are.
    if (!english && mLanguage != QLatin1String("Chinese")) {
        return;
    }
    for (const Texts& text : kTexts) {
        const QString shown = QString::fromUtf8(english ? text.english : text.chinese);
        if (auto* edit = findChild<QLineEdit*>(QLatin1String(text.name))) {
            edit->setText(shown);
        } else if (auto* caption = findChild<QLabel*>(QLatin1String(text.name))) {
            caption->setText(shown);
        }
    }
    const QString unit = storedUnit();
    if (unit == kBpm) {
        // The time button reads "BPM" in both languages.
        ui->btnTime->setText(kBpm);
    } else if (unit == kTime) {
        ui->btnTime->setText(english ? QStringLiteral("Time") : QStringLiteral("时间"));
    }
}

// --- Events

bool ZQ40_PrivateWidget1::eventFilter(QObject* watched, QEvent* event)
{
    Form& f = *ui;
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (QSlider* slider : {f.sends[0].fader.slider, f.sends[1].fader.slider, f.fx.slider}) {
            if (watched == slider) {
                // If the fader is not already at 0, the unblocked valueChanged reaches
                // setFaderLevel with send true. Returning true keeps the slider from also handling
                // the double-click.
                slider->setValue(0); // a change reaches the fader's setter as a user change
                return true;
            }
        }
    }
    if (watched == f.lineEditTime && event->type() == QEvent::FocusIn) {
        // On focus the field shows the bare value: the milliseconds in Time mode, or the stored
        // tempo, so "140BPM" becomes "140".
        f.lineEditTime->setText(storedUnit() == kTime ? number(WorkspaceObserver::value(kTime).toDouble())
                                                      : storedText("BPMText"));
    }
    // The FocusIn case is not consumed, so the line edit still receives its focus event.
    return EffectBase::eventFilter(watched, event);
}

void ZQ40_PrivateWidget1::resizeEvent(QResizeEvent* event)
{
    EffectBase::resizeEvent(event);
    // The base class handles the resize first, then the sizer places the children for the new
    // size.
    layoutChildren();
}

void ZQ40_PrivateWidget1::layoutChildren()
{
    mSizer->apply(mFont);
}
