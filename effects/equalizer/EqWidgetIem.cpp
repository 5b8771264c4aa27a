/*
 * Builds one band column of the list equalizer and turns each user edit into one dataChanged
 * report. Every control's signal goes through report(), which runs that field's take* setter. The
 * setter updates mData and sets the field's bit in changedMask only when the value differs.
 * report() then emits the data and clears the mask. Choosing lowpass or highpass also resets the
 * gain to its default and disables the gain knob, all within the same report. setValue and setData
 * write mData and the controls directly without going through report(), and relayout places the
 * controls at fixed fractions of the row's height.
 */
#include "effects/equalizer/EqWidgetIem.h"

#include "app/GlobalFont.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/selectors/ComboBoxS1M3.h"

#include <QCheckBox>
#include <QLabel>
#include <QResizeEvent>
#include <QVariant>

#include <array>

namespace {

// The frequencies and Qs the knobs step through.
const QList<float> kFrequencies{
    20,   21,   23,   25,   26,   28,    30,    32,    35,    37,    40,    43,    46,    49,    53,    56,    60,
    65,   69,   74,   80,   85,   91,    98,    105,   112,   121,   129,   138,   148,   159,   170,   182,   195,
    209,  224,  240,  258,  276,  296,   317,   340,   364,   390,   418,   448,   480,   514,   551,   590,   632,
    678,  726,  778,  834,  893,  957,   1026,  1099,  1178,  1262,  1352,  1449,  1552,  1664,  1783,  1910,  2047,
    2193, 2350, 2518, 2698, 2891, 3098,  3319,  3557,  3811,  4083,  4376,  4688,  5024,  5383,  5768,  6181,  6623,
    7096, 7604, 8148, 8730, 9355, 10024, 10741, 11509, 12332, 13214, 14159, 15172, 16257, 17419, 18665, 20000, 22000};
const QList<float> kQs{0.1f,    0.104f,  0.112f,  0.119f,  0.125f,  0.135f,   0.1405f, 0.1563f, 0.1953f, 0.2f,
                       0.2168f, 0.2293f, 0.2441f, 0.2679f, 0.3052f, 0.3433f,  0.3815f, 0.4239f, 0.4421f, 0.4768f,
                       0.5395f, 0.596f,  0.68f,   0.707f,  0.903f,  1.1642f,  1.3206f, 1.4552f, 1.819f,  2.0213f,
                       2.2737f, 2.412f,  2.5623f, 2.8422f, 3.1452f, 3.5527f,  3.8477f, 4.4409f, 4.9865f, 5.5511f,
                       6.0724f, 6.9389f, 7.7348f, 8.6736f, 10.842f, 13.5525f, 15.0f};

// The knobs start at these values, while mData starts from newBand at 1000 Hz and Q 0.7.
constexpr float kGainDefault = 0;
constexpr float kFreqDefault = 632;
constexpr float kQDefault = 0.707f;
const QColor kDimmedColor("#515151");

// The type selector's entries by language, in type-code order.
const QHash<QString, QStringList>& typeEntries()
{
    // Both lists hold five entries in type-code order, so the selector's index is the type code;
    // takeType and setData rely on that.
    static const QHash<QString, QStringList> entries{
        {"English", {"peaking", "lowpass", "highpass", "lowshelf", "highshelf"}},
        {"Chinese", {"峰值", "低通", "高通", "低架", "高架"}}};
    return entries;
}

const QString kRowStyle =
    QStringLiteral("EqWidgetIem {    background-color: rgb(22,22,22);}QLabel {    color: #A1A1A1;}");
// %1 is the indicator's side and %2 its corner radius, both in px and filled in by relayout.
const QString kSwitchStyle =
    QStringLiteral("QCheckBox::indicator {width: %1px;height: %1px;border-radius: %2px;}"
                   "QCheckBox::indicator:checked {    image:url(:/Icon/CheckBox_Checked.png);}"
                   "QCheckBox::indicator:unchecked {    image:url(:/Icon/CheckBox_Uncheck.png);}");

// Codes 1 and 2 are lowpass and highpass in the type list, the filters without a gain.
bool lacksGain(const QString& type)
{
    return type == QLatin1String("1") || type == QLatin1String("2");
}

} // namespace

EqWidgetIem::EqWidgetIem(int index, QWidget* parent)
    : QFrame(parent), mIndex(index), mData(EqWidgetItemData::newBand(index))
{
    // The registration lets dataChanged carry the struct across queued connections.
    qRegisterMetaType<EqWidgetItemData>("EqWidgetItemData");
    // The sheet before the controls: they are made under it instead of all
    // being re-polished by it.
    setStyleSheet(kRowStyle);
    setupUi();
    setupConnections();
}

void EqWidgetIem::setupUi()
{
    mLabelIndex = new QLabel(QString::number(mIndex), this);
    mLabelIndex->setAlignment(Qt::AlignCenter);

    mComboBoxType = new ComboBoxS1M3(this, Qt::AlignCenter, QColor(0xA1, 0xA1, 0xA1));
    mComboBoxType->setIndicatorScale(0.5);
    // The selector starts in English; setLanguage later renames the entries in place, so the
    // indices stay the type codes.
    mComboBoxType->addItems(typeEntries().value("English"));

    mDialGain = new DialS1M5(this);
    // The range -12 to 12 matches EqualizerBand's gain limits.
    mDialGain->setRange(-12, 12)
        .setDefaultValue(kGainDefault)
        .setValue(kGainDefault)
        .setStep(0.1f)
        .setWheelStep(0.5f)
        .setKeyStep(1)
        .setDecimals(1)
        .setPlusSignVisible(true)
        .setSampleText("00.000")
        .setEditorEnabled(true)
        .setEditorDecimals(1)
        .setInactiveColor(kDimmedColor);

    mDialFreq = new DialS1M5(this);
    // The frequency knob takes its values from kFrequencies, 20 Hz to 22 kHz as in EqualizerBand's
    // limits, and shows whole numbers.
    mDialFreq->setStepMode(1)
        .setValueList(kFrequencies)
        .setDefaultValue(kFreqDefault)
        .setValue(kFreqDefault)
        .setStep(1)
        .setWheelStep(1)
        .setKeyStep(1)
        .setDecimals(0)
        .setSampleText("00.000")
        .setEditorEnabled(true)
        .setEditorDecimals(0)
        .setInactiveColor(kDimmedColor);

    mDialQ = new DialS1M5(this);
    // The Q knob takes its values from kQs, 0.1 to 15 as in EqualizerBand's limits, with three
    // decimals.
    mDialQ->setStepMode(1)
        .setValueList(kQs)
        .setDefaultValue(kQDefault)
        .setValue(kQDefault)
        .setStep(1)
        .setWheelStep(1)
        .setKeyStep(1)
        .setDecimals(3)
        .setSampleText("00.000")
        .setEditorEnabled(true)
        .setEditorDecimals(3)
        .setInactiveColor(kDimmedColor);

    mCheckBoxSwitch = new QCheckBox(this);
    // Checked to match newBand's switch, which starts on.
    mCheckBoxSwitch->setChecked(true);
}

void EqWidgetIem::setupConnections()
{
    // activated fires only on a user choice, not on setCurrentIndex, so loading a type from
    // setValue or setData does not reach report().
    connect(mComboBoxType, &QComboBox::activated, this,
            [this](int index) { report(EqWidgetItemData::TypeField, index); });
    connect(mDialGain, &DialS1M5::valueChanged, this,
            [this](float value) { report(EqWidgetItemData::GainField, value); });
    connect(mDialFreq, &DialS1M5::valueChanged, this,
            [this](float value) { report(EqWidgetItemData::FreqField, value); });
    connect(mDialQ, &DialS1M5::valueChanged, this, [this](float value) { report(EqWidgetItemData::QField, value); });
    // clicked, unlike toggled, is not sent by setChecked, so only the user's clicks are reported.
    connect(mCheckBoxSwitch, &QCheckBox::clicked, this,
            [this](bool checked) { report(EqWidgetItemData::SwitchField, checked); });
}

void EqWidgetIem::report(EqWidgetItemData::Field field, const QVariant& value)
{
    // The field setters by mask bit: one table for every control.
    static const std::array<std::pair<EqWidgetItemData::Field, FieldSetter>, 5> kSetters{{
        {EqWidgetItemData::TypeField, &EqWidgetIem::takeType},
        {EqWidgetItemData::GainField, &EqWidgetIem::takeGain},
        {EqWidgetItemData::FreqField, &EqWidgetIem::takeFreq},
        {EqWidgetItemData::QField, &EqWidgetIem::takeQ},
        {EqWidgetItemData::SwitchField, &EqWidgetIem::takeSwitch},
    }};
    // Each field is a single bit, so at most one entry matches; a field missing from the table
    // runs no setter and still emits.
    for (const auto& [bit, setter] : kSetters) {
        if (bit == field)
            (this->*setter)(value);
    }
    // The report goes out even when nothing changed, for example when the current type is picked
    // again, and then the mask is 0; receivers act on the mask.
    emit dataChanged(mIndex, mData);
    // The signal carries a copy of the data, so clearing here leaves receivers untouched and
    // starts the next edit from an empty mask.
    mData.changedMask = 0;
}

// The value is the selector index, which is also the type code.
void EqWidgetIem::takeType(const QVariant& value)
{
    const QString type = QString::number(value.toInt());
    if (type != mData.type) {
        mData.type = type;
        mData.changedMask |= EqWidgetItemData::TypeField;
    }
    // Switching to lowpass or highpass pulls the gain back to 0 and records it in the same report:
    // a gain of 4.5 becomes 0 with mask Type|Gain = 3.
    if (lacksGain(type)) {
        mDialGain->setValue(kGainDefault);
        takeKnobValue(mData.gain, mDialGain->value(), EqWidgetItemData::GainField);
    }
    // Reads the selector rather than mData.type, so the knob follows what the selector shows.
    updateGainEnabled();
}

void EqWidgetIem::takeGain(const QVariant& value)
{
    takeKnobValue(mData.gain, value.toFloat(), EqWidgetItemData::GainField);
}

void EqWidgetIem::takeFreq(const QVariant& value)
{
    takeKnobValue(mData.freq, value.toFloat(), EqWidgetItemData::FreqField);
}

void EqWidgetIem::takeQ(const QVariant& value)
{
    takeKnobValue(mData.q, value.toFloat(), EqWidgetItemData::QField);
}

void EqWidgetIem::takeSwitch(const QVariant& value)
{
    if (value.toBool() != mData.switchOn) {
        mData.switchOn = value.toBool();
        mData.changedMask |= EqWidgetItemData::SwitchField;
    }
}

void EqWidgetIem::takeKnobValue(float& field, float value, EqWidgetItemData::Field bit)
{
    // A NaN on either side counts as a change.
    if (!(value == field)) {
        field = value;
        mData.changedMask |= bit;
    }
}

// An empty selector gives index -1, which leaves the gain knob enabled.
void EqWidgetIem::updateGainEnabled()
{
    const int type = mComboBoxType->currentIndex();
    mDialGain->setEnabled(type != 1 && type != 2);
}

// Returns this for chaining; relayout fits copies of mFont to each control's height.
EqWidgetIem* EqWidgetIem::setFont(const QFont& font)
{
    mFont = font;
    mComboBoxType->setFont(font);
    for (DialS1M5* dial : {mDialGain, mDialFreq, mDialQ})
        dial->setFont(font);
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    return this;
}

void EqWidgetIem::setScaleFactor(double factor)
{
    mScaleFactor = factor;
    relayout();
}

void EqWidgetIem::setIndex(int index)
{
    mIndex = index;
    mLabelIndex->setText(QString::number(index));
}

void EqWidgetIem::setLanguage(const QString& language)
{
    // An unknown language returns early and keeps the current texts. Only the first min(entries,
    // count) items are renamed, so the selection and indices stay.
    const auto entries = typeEntries().constFind(language);
    if (entries == typeEntries().constEnd())
        return;
    for (int i = 0; i < entries->size() && i < mComboBoxType->count(); ++i)
        mComboBoxType->setItemText(i, entries->at(i));
}

void EqWidgetIem::setValue(const QString& attribute, const QString& value)
{
    // The knob shows the value within its range or list; the data keeps it as given.
    mData.setField(attribute, value);
    if (attribute == QLatin1String("Type")) {
        // The type text is read as the selector index: text that is no integer shows as index 0
        // (peaking), while mData keeps the text as given.
        mComboBoxType->setCurrentIndex(value.toInt());
        updateGainEnabled();
    } else if (attribute == QLatin1String("Gain")) {
        // setField has already parsed the gain, so the knob gets a finite number, 0 for bad text.
        mDialGain->setValue(mData.gain);
    } else if (attribute == QLatin1String("Freq")) {
        mDialFreq->setValue(mData.freq);
    } else if (attribute == QLatin1String("Q")) {
        mDialQ->setValue(mData.q);
    } else if (attribute == QLatin1String("Switch")) {
        mCheckBoxSwitch->setChecked(mData.switchOn);
    }
}

// Replaces the whole data, including its index and mask, then loads every control from it.
void EqWidgetIem::setData(const EqWidgetItemData& data)
{
    mData = data;
    // An empty type, as setItemDatas gives to placeholder bands, reads as 0 and shows peaking.
    mComboBoxType->setCurrentIndex(data.type.toInt());
    // Done before the gain is set, so the knob's enabled state already matches the new type.
    updateGainEnabled();
    mDialGain->setValue(data.gain);
    mDialFreq->setValue(data.freq);
    mDialQ->setValue(data.q);
    mCheckBoxSwitch->setChecked(data.switchOn);
}

void EqWidgetIem::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
}

// Stacks the controls top to bottom at fixed fractions of the height. For h 500 the label is 35
// tall and the selector sits at 45, 30 tall. The knobs, 117 each, sit at 92, 218 and 344. The 35
// px switch is centred at 461.
void EqWidgetIem::relayout()
{
    const int w = width();
    const double h = height();
    const int labelHeight = int(0.07 * h);
    const int typeTop = int(labelHeight + 0.02 * h);
    const int typeHeight = int(0.06 * h);
    const int gainTop = int(typeTop + typeHeight + 0.035 * h);
    const int knobHeight = int(0.2341 * h);
    const int freqTop = int(gainTop + knobHeight + 0.019 * h);
    const int qTop = int(freqTop + knobHeight + 0.019 * h);
    mLabelIndex->setGeometry(0, 0, w, labelHeight);
    mComboBoxType->setGeometry(0, typeTop, w, typeHeight);
    mDialGain->setGeometry(0, gainTop, w, knobHeight);
    mDialFreq->setGeometry(0, freqTop, w, knobHeight);
    mDialQ->setGeometry(0, qTop, w, knobHeight);
    mCheckBoxSwitch->setGeometry((w - labelHeight) / 2, qTop + knobHeight, labelHeight, labelHeight);

    // The indicator fills 90% of the switch box, with a radius of a tenth of that: a 35 px box
    // gives 31 px and radius 3.1.
    const int indicator = int(0.9 * mCheckBoxSwitch->height());
    mCheckBoxSwitch->setStyleSheet(kSwitchStyle.arg(indicator).arg(QString::number(indicator * 0.1)));

    QFont labelFont = mFont;
    labelFont.setPointSize(GlobalFont::fitPointSizeToHeight(labelFont, mLabelIndex->height()));
    mLabelIndex->setFont(labelFont);

    QFont controlFont = mFont;
    // The knobs' text is sized to 95% of the selector's height.
    controlFont.setPointSize(GlobalFont::fitPointSizeToHeight(controlFont, int(0.95 * mComboBoxType->height())));
    for (DialS1M5* dial : {mDialGain, mDialFreq, mDialQ})
        dial->setFont(controlFont);
    // A narrow row would cut the longer type names: the selector's font also
    // fits the widest entry beside the arrow.
    QFont typeFont = controlFont;
    // Keeps 0.4 × the selector height clear for the arrow: with width 80 and height 30 the text
    // gets 80 - 12 = 68 px.
    const int textWidth = int(w - 0.8 * 0.5 * mComboBoxType->height());
    QString widest;
    for (int i = 0; i < mComboBoxType->count(); ++i)
        widest = GlobalFont::widerText(std::as_const(typeFont), widest, mComboBoxType->itemText(i));
    // Shrinks one point at a time until that name fits or the font reaches GlobalFont::kMinSize,
    // where it stops regardless.
    while (typeFont.pointSize() > GlobalFont::kMinSize && !GlobalFont::textFitsWidth(typeFont, widest, textWidth))
        typeFont.setPointSize(typeFont.pointSize() - 1);
    mComboBoxType->setFont(typeFont);
}
