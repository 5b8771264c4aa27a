/*
 * Builds the reverb panel on PerTypePanel with the reverb type table: a disabled title, a large
 * dry/wet knob, three small knobs for room, decay and width, and a column of four picture buttons.
 * The first three buttons pick a type and the fourth toggles bypass. User input goes into mModel
 * through select, selectBypass and change, and the model's table and stored values come back
 * through the showType and showValues overrides. Fonts set by setFont take effect only in
 * resizeEvent, which recomputes every geometry from the panel size.
 */
#include "EffectS1M4.h"

#include "EffectPanelLook.h"
#include "app/GlobalFont.h"
#include "widgets/LanguageTexts.h"
#include "widgets/buttons/pictures/PictureSelector.h"
#include "widgets/dials/DialS1M1.h"
#include "widgets/dials/DialS1M5.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Creates a centred label owned by parent, with the text decoded as UTF-8 and the given object
// name.
QLabel* caption(QWidget* parent, const char* name, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Creates a bare knob with no text or arc, a range of minimum..maximum and a default of reset; for
// example, the room knob spans 1..6 with default 4.
DialS1M1* smallKnob(QWidget* parent, const char* name, float minimum, float maximum, float reset)
{
    auto* dial = new DialS1M1(parent);
    dial->setObjectName(QLatin1String(name));
    dial->setRange(minimum, maximum).setDefaultValue(reset);
    dial->setTextVisible(false).setArcVisible(false);
    return dial;
}

} // namespace

EffectS1M4::EffectS1M4(QWidget* parent, const QString& name)
    : PerTypePanel(parent, name, PerType::reverb()), mTitle(new QLineEdit(this)), mDryWet(new DialS1M5(this)),
      mDry(caption(this, "labelDry", "Dry ")), mWet(caption(this, "labelWet", "Wet")),
      mRoomCaption(caption(this, "labelRoomSize", "Room Size")), mRoom(smallKnob(this, "dialRoom", 1, 6, 4)),
      mDecayCaption(caption(this, "labelDecayRate", "Decay")), mDecay(smallKnob(this, "dialDecay", 0, 18, 11)),
      mWidthCaption(caption(this, "labelWidth", "Width")), mWidth(smallKnob(this, "dialWidth", 0, 1, 0.7f)),
      mTexts(std::make_unique<LanguageTexts>())
{
    mTitle->setObjectName(QStringLiteral("lineEditReverb"));
    mTitle->setAlignment(Qt::AlignCenter);
    mTitle->setEnabled(false);
    mTitle->setText(QStringLiteral("Reverb"));
    mDryWet->setObjectName(QStringLiteral("dialDryWet"));
    mDryWet->setRange(0, 100);
    // Width spans 0..1, so a step of 0.05 gives 20 increments for both dragging and the wheel; the
    // other small knobs set no step here.
    mWidth->setStep(0.05f).setWheelStep(0.05f);

    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("rbWidget"));
    // The four buttons sit in their own column widget, which resizeEvent positions through
    // mTypes->widget(); indices 0 to 2 are the types and 3 is bypass, the only checkable one.
    mTypes = std::make_unique<PictureSelector>(
        column, PushButtonGroupTable::kReverbColumn, QStringLiteral("gridLayout_3"),
        QStringList{QStringLiteral("pushButtonReverbStudio"), QStringLiteral("pushButtonReverbLive"),
                    QStringLiteral("pushButtonReverbHall"), QStringLiteral("pushButtonBypassReverb")});
    mTypes->button(3)->setCheckable(true);

    mTexts->add(mTitle, "Reverb", "混响");
    mTexts->add(mDry, "Dry", "干声");
    mTexts->add(mWet, "Wet", "混响");
    mTexts->add(mRoomCaption, "Room Size", "空间大小");
    mTexts->add(mWidthCaption, "Width", "宽度");
    mTexts->add(mDecayCaption, "Decay", "衰减");
    resize(311, 644);

    // key is captured by value, so button k selects types[k] of the model's table; the table needs
    // at least three types.
    for (int key = 0; key < 3; ++key) {
        connect(mTypes->button(key), &QPushButton::clicked, this,
                [this, key] { mModel.select(mModel.table().types[key]); });
    }
    // The click's checked state goes to the model first and is then written back to the button, so
    // the button ends in the clicked state whatever the model has shown in between.
    connect(mTypes->button(3), &QPushButton::clicked, this, [this](bool checked) {
        mModel.selectBypass(checked);
        mTypes->button(3)->setChecked(checked);
    });
    // Each knob reports its own quantity to the model; showQuantity blocks these signals, so only
    // user moves arrive here.
    connect(mDryWet, &DialS1M5::valueChanged, this, [this](float value) { mModel.change(DryWet, value); });
    connect(mRoom, &DialS1M1::valueChanged, this, [this](float value) { mModel.change(Room, value); });
    connect(mDecay, &DialS1M1::valueChanged, this, [this](float value) { mModel.change(Decay, value); });
    connect(mWidth, &DialS1M1::valueChanged, this, [this](float value) { mModel.change(Width, value); });
}

EffectS1M4::~EffectS1M4() = default;

EffectS1M4& EffectS1M4::setName(const QString& name)
{
    rename(name);
    return *this;
}

EffectS1M4& EffectS1M4::setFont(const QFont& font)
{
    mFont = font;
    return *this;
}

EffectS1M4& EffectS1M4::setSendOnLoad(bool on)
{
    mModel.setSendOnLoad(on);
    return *this;
}

EffectS1M4& EffectS1M4::setTitleText(const QString& text)
{
    mTitle->setText(text);
    return *this;
}

// Stores the value under the key for this quantity and the current type, then shows it with
// signals blocked, so no model change fires.
void EffectS1M4::setQuantity(Quantity quantity, float value)
{
    setValue(mModel.key(quantity, mModel.type()), value);
    showQuantity(quantity, value);
}

void EffectS1M4::showQuantity(Quantity quantity, float value)
{
    switch (quantity) {
    case DryWet: {
        const QSignalBlocker quiet(mDryWet);
        mDryWet->setValue(value);
        break;
    }
    case Decay: {
        const QSignalBlocker quiet(mDecay);
        mDecay->setValue(value);
        break;
    }
    case Room: {
        const QSignalBlocker quiet(mRoom);
        mRoom->setValue(value);
        break;
    }
    case Width: {
        const QSignalBlocker quiet(mWidth);
        mWidth->setValue(value);
        break;
    }
    }
}

EffectS1M4& EffectS1M4::setDryWet(float value)
{
    setQuantity(DryWet, value);
    return *this;
}

EffectS1M4& EffectS1M4::setRoom(float value)
{
    setQuantity(Room, value);
    return *this;
}

EffectS1M4& EffectS1M4::setDecay(float value)
{
    setQuantity(Decay, value);
    return *this;
}

EffectS1M4& EffectS1M4::setWidth(float value)
{
    setQuantity(Width, value);
    return *this;
}

EffectS1M4& EffectS1M4::setReverbType(const QString& type, bool loadValues)
{
    mModel.apply(type, loadValues);
    return *this;
}

// Bypass is detected by equality with the table's bypass type; in bypass all four knobs are
// disabled but keep their values, and the check mark follows the type.
void EffectS1M4::showType(const QString& type)
{
    const bool bypass = type == mModel.table().bypassType;
    mTypes->showPicture(PerType::pictures(mModel.table(), type)[0]);
    mTypes->button(3)->setChecked(bypass);
    mDryWet->setEnabled(!bypass);
    for (DialS1M1* dial : {mRoom, mDecay, mWidth}) {
        dial->setEnabled(!bypass);
    }
}

// Loads each quantity stored for the given type, not for the current one, into its knob without
// signals.
void EffectS1M4::showValues(const QString& type)
{
    for (Quantity quantity : {Room, DryWet, Decay, Width}) {
        showQuantity(quantity, mModel.stored(quantity, type));
    }
}

void EffectS1M4::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    // The texts change only for the Language attribute with a value that
    // EffectPanelLook::isLanguage accepts; everything else is ignored.
    if (attribute == QLatin1String("Language") && EffectPanelLook::isLanguage(value)) {
        mTexts->apply(value);
    }
}

void EffectS1M4::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event);
    // Every geometry is a fraction of the size: at the initial 311 by 644 the dry/wet knob is
    // int(0.19 * 644) = 122 pixels square, at x = int((311 - 122.36) * 0.5) = 94 and y = 77.
    const int W = width();
    const double H = height();
    const int d = int(0.19 * H);
    mDryWet->setGeometry(int((W - 0.19 * H) * 0.5), int(0.12 * H), d, d);
    // The knob keeps the font the title had before this resize's fitting.
    mDryWet->setFont(mFont);
    mDry->setGeometry(int(0.07 * W), int(0.25 * H), int(0.19 * W), int(0.05 * H));
    mWet->setGeometry(int(0.76 * W), int(0.25 * H), int(0.19 * W), int(0.05 * H));
    mRoomCaption->setGeometry(0, int(0.335 * H), W, int(0.04 * H));
    const int r = int(0.1 * H);
    mRoom->setGeometry(int((W - 0.1 * H) * 0.5), int(0.38 * H), r, r);
    mDecayCaption->setGeometry(0, int(0.503 * H), int(0.5 * W), int(0.04 * H));
    mDecay->setGeometry(0, int(0.55 * H), int(0.5 * W), r);
    mWidthCaption->setGeometry(int(0.5 * W), int(0.503 * H), int(0.5 * W), int(0.04 * H));
    mWidth->setGeometry(int(0.5 * W), int(0.55 * H), int(0.5 * W), r);
    // The picture column keeps a width-to-height ratio of 2:3; at 644 high it is int(0.342 * 644)
    // = 220 tall and int(220 / 1.5) = 146 wide, at x = (311 - 146) / 2 = 82.
    const int h = int(0.342 * H);
    const int w = int(h / 1.5);
    mTypes->widget()->setGeometry((W - w) / 2, int(0.662 * H), w, h);
    layoutTitle(*mTitle);

    // One size, fitted to the room caption's text and box and never below 1, goes to all five
    // captions so they match.
    QFont captions = mFont;
    captions.setPointSize(
        std::max(1, GlobalFont::fitPixelSize(std::as_const(captions), mRoomCaption->text(), mRoomCaption->geometry())));
    for (QLabel* label : {mDry, mWet, mRoomCaption, mDecayCaption, mWidthCaption}) {
        label->setFont(captions);
    }
}
