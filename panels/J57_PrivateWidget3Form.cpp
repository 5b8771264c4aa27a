/*
 * Builds the panel's widgets for J57_PrivateWidget3: five columns laid side by side in frameMain,
 * holding the level faders, noise reduction, the compressor, reverb and the effect meter. Small
 * helpers create centred labels, disabled title fields, two kinds of dial and picture selectors,
 * each given an object name. setupUi fills the Form members that the panel's other code drives,
 * such as strips, dials, selectors and the meter. captions and pictureButtons hand back fixed
 * groups of those members so the panel can treat them together.
 */
#include "panels/J57_PrivateWidget3Form.h"

namespace {

QLabel* label(QWidget* parent, const char* name, const char* text)
{
    // The text is converted from UTF-8 so non-ASCII captions such as "-∞" survive.
    auto* created = new QLabel(QString::fromUtf8(text), parent);
    created->setObjectName(QLatin1String(name));
    created->setAlignment(Qt::AlignCenter);
    return created;
}

QLineEdit* title(QWidget* parent, const char* name, const char* text)
{
    auto* created = new QLineEdit(QString::fromUtf8(text), parent);
    created->setObjectName(QLatin1String(name));
    created->setAlignment(Qt::AlignCenter);
    // Disabled, so the title can only be changed through the panel's title setters.
    created->setEnabled(false);
    return created;
}

DialS1M5* mixKnob(QWidget* parent, const char* name, float minimum, float maximum)
{
    auto* dial = new DialS1M5(parent);
    dial->setObjectName(QLatin1String(name));
    dial->setRange(minimum, maximum);
    // This colour is passed as the dial's inactive colour; the noise and reverb sections disable
    // their dials in bypass.
    dial->setInactiveColor(QColor(81, 81, 81));
    return dial;
}

DialS1M1* smallKnob(QWidget* parent, const char* name, float minimum, float maximum, float reset)
{
    auto* dial = new DialS1M1(parent);
    dial->setObjectName(QLatin1String(name));
    dial->setRange(minimum, maximum).setDefaultValue(reset);
    // Only the value changes through the reset default; the text and the arc stay hidden.
    dial->setTextVisible(false).setArcVisible(false);
    return dial;
}

std::unique_ptr<PictureSelector> picture(QWidget* parent, const char* name,
                                         const PushButtonGroupTable::SelectorPicture& drawn, const char* grid,
                                         const QStringList& buttons)
{
    // The container widget belongs to the parent through Qt's parent-child ownership. The returned
    // selector is owned by the Form through the unique_ptr.
    auto* widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    return std::make_unique<PictureSelector>(widget, drawn, QLatin1String(grid), buttons);
}

} // namespace

void J57_PrivateWidget3::Form::setupUi(J57_PrivateWidget3* panel)
{
    panel->setObjectName(QStringLiteral("J57_PrivateWidget3"));
    panel->setWindowTitle(QStringLiteral("Form"));
    panel->resize(900, 649);
    // The minimum width of 393 equals the sum of the column stretches below.
    panel->setMinimumSize(393, 220);
    verticalLayout = new QVBoxLayout(panel);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    frameMain = new QFrame(panel);
    frameMain->setObjectName(QStringLiteral("frameMain"));
    frameMain->setFrameShape(QFrame::NoFrame);
    frameMain->setFrameShadow(QFrame::Raised);
    verticalLayout->addWidget(frameMain);
    columnsLayout = new QHBoxLayout(frameMain);
    columnsLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    columnsLayout->setSpacing(0);
    columnsLayout->setContentsMargins(0, 0, 0, 0);
    const char* const names[] = {"widget1", "widget2", "widget5", "widget3", "widget4"};
    // The stretches sum to 393. At the initial width of 900 the fader column gets about 101/393 ×
    // 900 ≈ 231 px and each 80 column about 183 px, before layoutColumns adjusts them.
    const int stretches[] = {101, 80, 80, 80, 52};
    for (int i = 0; i < 5; ++i) {
        columns[i] = new QWidget(frameMain);
        columns[i]->setObjectName(QLatin1String(names[i]));
        columnsLayout->addWidget(columns[i], stretches[i]);
    }

    // Level faders.
    struct StripForm
    {
        const char* name;
        const char* fader;
        const char* value;
        const char* text;
        const char* valueText;
        const char* key;
    };
    // The value texts are only initial; loadSettings replaces each one with levelText. The last
    // field is both the workspace key and the attribute name sent for the strip.
    const StripForm stripForms[StripCount] = {
        {"labelInput1", "sliderInput1", "labelInputLevel1", "IN1", "+12", "Input1Level"},
        {"labelInput2", "sliderInput2", "labelInput2Level", "IN2", "-∞", "Input2Level"},
        {"labelAux", "sliderAux", "labelAuxLevel", "AUX", "-99", "AuxLevel"},
        {"labelBluetooth", "sliderBluetooth", "labelBluetoothLevel", "BT", "-99", "BluetoothLevel"},
        {"labelOtg", "sliderOtg", "labelOtgLevel", "OTG", "-99", "OtgLevel"},
    };
    for (int i = 0; i < StripCount; ++i) {
        LevelStrip& strip = strips[i];
        strip.name = label(columns[0], stripForms[i].name, stripForms[i].text);
        strip.fader = new QSlider(Qt::Vertical, columns[0]);
        strip.fader->setObjectName(QLatin1String(stripForms[i].fader));
        // This is the same -90 to 12 dB range the load clamps to. A page step of 1 moves one dB
        // per page.
        strip.fader->setRange(-90, 12);
        strip.fader->setPageStep(1);
        strip.value = label(columns[0], stripForms[i].value, stripForms[i].valueText);
        strip.key = QLatin1String(stripForms[i].key);
    }

    // Noise reduction.
    QWidget* noise = columns[1];
    lineEditNoiseReduction = title(noise, "lineEditNoiseReduction", "Noise Reduction");
    // The noise-reduction level dial spans 1 to 70.
    dialNoiseReduction = mixKnob(noise, "dialNoiseReduction", 1, 70);
    labelNoiseClass = label(noise, "labelNoiseClass", "Level");
    ncPair = picture(noise, "ncWidget", PushButtonGroupTable::kNoiseReductionPair, "gridLayout",
                     {QStringLiteral("pushButtonNC1"), QStringLiteral("pushButtonNC2")});
    // NC3 is created hidden, yet it still appears in pictureButtons.
    pushButtonNC3 = new QPushButton(QStringLiteral("NC3"), noise);
    pushButtonNC3->setObjectName(QStringLiteral("pushButtonNC3"));
    pushButtonNC3->hide();
    ncBypass = picture(noise, "ncBypassWidget", PushButtonGroupTable::kBypassSwitch, "gridLayout_2",
                       {QStringLiteral("pushButtonBypassNoise")});
    // Checkable, so setNoiseReductionType and loadSettings can show the bypass state on it.
    ncBypass->button(0)->setCheckable(true);

    // Compressor.
    compressor = std::make_unique<CompressorSection>(columns[2], true);

    // Reverb.
    QWidget* reverb = columns[3];
    lineEditReverb = title(reverb, "lineEditReverb", "Reverb");
    dialDryWet = mixKnob(reverb, "dialDryWet", 0, 100);
    labelDry = label(reverb, "labelDry", "Dry ");
    labelWet = label(reverb, "labelWet", "Wet");
    labelRoomSize = label(reverb, "labelRoomSize", "Room Size");
    labelDecayRate = label(reverb, "labelDecayRate", "Decay");
    labelWidth = label(reverb, "labelWidth", "Width");
    // Room spans 1 to 6 with reset value 4; decay spans 0 to 18 with reset 11; width spans 0 to 1
    // with reset 0.7.
    dialRoom = smallKnob(reverb, "dialRoom", 1, 6, 4);
    dialDecay = smallKnob(reverb, "dialDecay", 0, 18, 11);
    dialWidth = smallKnob(reverb, "dialWidth", 0, 1, 0.7f);
    // At steps of 0.05 the width dial has 20 steps across its range.
    dialWidth->setStep(0.05f).setWheelStep(0.05f);
    reverbColumn = picture(reverb, "rbWidget", PushButtonGroupTable::kReverbColumn, "gridLayout_3",
                           {QStringLiteral("pushButtonReverbStudio"), QStringLiteral("pushButtonReverbLive"),
                            QStringLiteral("pushButtonReverbHall"), QStringLiteral("pushButtonBypassReverb")});
    // Button 3 is the reverb bypass; the three type buttons before it stay uncheckable.
    reverbColumn->button(3)->setCheckable(true);

    // Effect meter and MUTE FX.
    QWidget* meterColumn = columns[4];
    labelFxIn = label(meterColumn, "labelFxIn", "FX IN");
    labelFxOut = label(meterColumn, "labelFxOut", "FX OUT");
    meter = new VolumeMeterS1M7(meterColumn);
    meter->setObjectName(QStringLiteral("widgetVolumeMeter"));
    meter->setBackgroundColor(Qt::transparent);
    meter->setHorizontalProportions(13, 24, 26);
    meter->setVerticalProportions(2, 2, 96, 0);
    meter->setScaleTicksHidden(true);
    muteFx = picture(meterColumn, "mutefxWidget", PushButtonGroupTable::kMuteFxSwitch, "gridLayout_4",
                     {QStringLiteral("pushButtonMuteFx")});
    // Checkable, so loadSettings can set it from the stored "MuteFX" value.
    muteFx->button(0)->setCheckable(true);

    // Only these widgets get a second text; every other widget keeps the text set above. The FX IN
    // and FX OUT texts carry a line break.
    texts.add(strips[Bluetooth].name, "BT", "蓝牙");
    texts.add(lineEditNoiseReduction, "Noise Reduction", "降噪");
    texts.add(labelNoiseClass, "Level", "降噪量");
    texts.add(lineEditReverb, "Reverb", "混响");
    texts.add(labelDry, "Dry", "干声");
    texts.add(labelWet, "Wet", "混响");
    texts.add(labelRoomSize, "Room Size", "空间大小");
    texts.add(labelWidth, "Width", "宽度");
    texts.add(labelDecayRate, "Decay", "衰减");
    texts.add(labelFxIn, "FX\nIN", "效果\n输入");
    texts.add(labelFxOut, "FX\nOUT", "效果\n输出");
}

QList<QWidget*> J57_PrivateWidget3::Form::captions() const
{
    // Returns the six caption labels of the noise and reverb sections.
    return {labelDry, labelWet, labelRoomSize, labelDecayRate, labelWidth, labelNoiseClass};
}

QList<QPushButton*> J57_PrivateWidget3::Form::pictureButtons() const
{
    // Returns ten buttons, including the hidden NC3 and the compressor's bypass button, which is
    // taken from the compressor section rather than created here.
    return {ncPair->button(0),       ncPair->button(1),
            pushButtonNC3,           ncBypass->button(0),
            reverbColumn->button(0), reverbColumn->button(1),
            reverbColumn->button(2), reverbColumn->button(3),
            muteFx->button(0),       compressor->bypassSelector().button(0)};
}
