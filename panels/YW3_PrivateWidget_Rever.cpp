/*
 * Builds the reverb floating dialog: a mix dial, three smaller dials for width, room size and
 * decay, and three checkable type buttons, all driven by the tables kValues and kTypes. Dial moves
 * go through setValue and button clicks through setReverbType, each with send set. setValue
 * updates the knob with its signals blocked and stores the value under the key prefix plus current
 * type name; in_attributeChanged passes it to storeAndSend. setReverbType stores and sends the
 * type, then reapplies that type's stored set in kApplyOrder. loadSettings seeds defaults when
 * claimGroup succeeds, validates the stored ReverbType and applies it.
 */
#include "panels/YW3_PrivateWidget_Rever.h"

#include "app/GlobalFont.h"
#include "panels/FormParts.h"
#include "widgets/dials/DialS1M1.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/dials/StoredDialValue.h"
#include "widgets/windows/DesignSize.h"
#include "widgets/windows/EffectWindowTop.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The design size passed to FloatingDialog equals the size the Form gives the body.
DesignSize gDesignSize(250, 312);

using Dialog = YW3_PrivateWidget_Rever;

// One row per Value. prefix starts the workspace key. block, label and dial are object names.
// minimum, maximum and fallback set the dial's range and default. english and chinese are
// registered with LanguageTexts. The Mix row's empty names and texts go unused, because the mix
// widgets are built separately.
struct ValueRow
{
    const char* prefix;
    const char* block;
    const char* label;
    const char* dial;
    float minimum;
    float maximum;
    float fallback;
    float step;
    const char* english;
    const char* chinese;
    const char* form; // shown until the first language notification
};

// In the order of YW3_PrivateWidget_Rever::Value. A step of 0 keeps the dial's own.
const std::array<ValueRow, Dialog::ValueCount> kValues{{
    {"Mix", "widgetMix", "", "DialMix", 0, 100, 25, 0, "", "", ""},
    {"Width", "widgetWidth", "LabelWidth", "DialWidth", 0, 1, 0.7f, 0.05f, "Width", "宽度", "宽度"},
    {"Space", "widgetSpace", "LabelSpace", "DialSpace", 1, 6, 4, 0, "Room Size", "空间大小", "空间大小"},
    {"DecayRate", "widgetDecayRate", "LabelDecayRate", "DialDecayRate", 0, 18, 11, 0, "Decay", "衰减", "衰减率"},
}};

// The type buttons from Studio on, with their pictures' set.
struct TypeRow
{
    // Object name of the type's button. pictures selects the image set used by pictureStyle.
    const char* button;
    int pictures;
};
// Entry i belongs to type i + 1: Studio uses set 26, Live 27, Hall 28.
const std::array<TypeRow, 3> kTypes{{{"btnSTUDIO", 26}, {"btnLIVE", 27}, {"btnHALL", 28}}};

// The order in which a type's set is applied.
constexpr std::array<Dialog::Value, Dialog::ValueCount> kApplyOrder{Dialog::Mix, Dialog::Space, Dialog::DecayRate,
                                                                    Dialog::Width};

// Six significant digits drop float noise: 0.7f widened to double is 0.699999988…, and this prints
// it as "0.7".
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

QString pictureStyle(int set)
{
    // Set 26 gives PBG26_0 for the normal state, PBG26_1 when checked and PBG26_2 while pressed.
    return QStringLiteral("QPushButton { background-color: transparent; image: "
                          "url(:/Image/PushButtonGroup/PBG%1_0.png); border: none; }QPushButton:checked { image: "
                          "url(:/Image/PushButtonGroup/PBG%1_1.png); }QPushButton:pressed { image: "
                          "url(:/Image/PushButtonGroup/PBG%1_2.png); }")
        .arg(set);
}

} // namespace

struct YW3_PrivateWidget_Rever::Form
{
    Form(QWidget* body, LanguageTexts& texts);

    FormParts::TitleRow top;
    QWidget* widget_titleSpace;
    QWidget* widgetMix;
    DialS1M5* dialMix;
    QLabel* labelMixL;
    QLabel* labelMixR;
    // Indexed by Value. The Mix slots stay nullptr because the loops start at Width and the mix
    // dial lives in dialMix.
    std::array<DialS1M1*, ValueCount> dials{};
    std::array<QLabel*, ValueCount> labels{};
    // Index = type - 1. Bypass has no button.
    std::array<QPushButton*, 3> buttons;
};

YW3_PrivateWidget_Rever::Form::Form(QWidget* body, LanguageTexts& texts)
{
    using namespace FormParts;
    body->setObjectName(QStringLiteral("YW3_PrivateWidget_Rever"));
    body->resize(250, 312);
    auto* column = tight<QVBoxLayout>(body);

    widget_titleSpace = new QWidget;
    top = titleRow(body, widget_titleSpace, "widget_titleSpace", QStringLiteral("混响"));

    auto* grid = tight<QGridLayout>();
    auto* mixRow = tight<QHBoxLayout>();
    widgetMix = named(new QWidget(body), "widgetMix");
    dialMix = named(new DialS1M5(widgetMix), "DialMix");
    labelMixL = label("LabelMixL", QStringLiteral("干声"), widgetMix, Qt::AlignLeft | Qt::AlignVCenter);
    labelMixR = label("LabelMixR", QStringLiteral("混响"), widgetMix, Qt::AlignRight | Qt::AlignVCenter);
    mixRow->addItem(expanding());
    mixRow->addWidget(widgetMix);
    mixRow->addItem(expanding());
    // The mix widget sits between two expanding spacers with stretches 45, 63 and 45, so it takes
    // about 41% of the row's width.
    stretches([mixRow](int i, int f) { mixRow->setStretch(i, f); }, {45, 63, 45});

    auto* dialRow = tight<QHBoxLayout>();
    // Mix is skipped here because its dial is a DialS1M5 built above. Each other value gets a
    // block with its label over its dial in a 9 : 38 height ratio.
    for (int i = Width; i < ValueCount; ++i) {
        auto* block = named(new QWidget(body), kValues[i].block);
        auto* blockLayout = tight<QVBoxLayout>(block);
        blockLayout->setSpacing(11);
        labels[i] = label(kValues[i].label, QString::fromUtf8(kValues[i].form), block, Qt::AlignCenter);
        dials[i] = named(new DialS1M1(block), kValues[i].dial);
        blockLayout->addWidget(labels[i], 9);
        blockLayout->addWidget(dials[i], 38);
        dialRow->addWidget(block);
        // The label starts with the form text and is registered for switching between the English
        // and Chinese text.
        texts.add(labels[i], kValues[i].english, kValues[i].chinese);
    }

    auto* buttonRow = tight<QHBoxLayout>();
    buttonRow->setSpacing(14);
    for (std::size_t i = 0; i < kTypes.size(); ++i) {
        buttons[i] = named(new QPushButton(body), kTypes[i].button);
        buttons[i]->setCheckable(true);
        buttons[i]->setFocusPolicy(Qt::NoFocus);
        // The buttons are checkable and take no focus. They are not in an exclusive group, so
        // setReverbType keeps at most one of them checked.
        buttons[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        buttons[i]->setStyleSheet(pictureStyle(kTypes[i].pictures));
        buttonRow->addWidget(buttons[i]);
    }

    // The content sits in column 1 between side spacers (stretch 23 / 150 / 23). Rows alternate
    // spacers with the mix row, dial row and button row, using the row stretches below.
    grid->addItem(expanding(), 0, 1);
    grid->addLayout(mixRow, 1, 1);
    grid->addItem(expanding(), 1, 0);
    grid->addItem(expanding(), 1, 2);
    grid->addItem(expanding(), 2, 1);
    grid->addLayout(dialRow, 3, 1);
    grid->addItem(expanding(), 4, 1);
    grid->addLayout(buttonRow, 5, 1);
    grid->addItem(expanding(), 6, 1);
    stretches([grid](int i, int f) { grid->setColumnStretch(i, f); }, {23, 150, 23});
    stretches([grid](int i, int f) { grid->setRowStretch(i, f); }, {14, 55, 23, 58, 20, 21, 22});

    column->addWidget(top.widget);
    column->addLayout(grid);

    texts.add(top.title, "Reverb", "混响");
    texts.add(labelMixL, "Dry", "干声");
    texts.add(labelMixR, "Wet", "混响");
}

YW3_PrivateWidget_Rever::YW3_PrivateWidget_Rever(QWidget* parent, const QString& name)
    : FloatingDialog(parent, name, gDesignSize, ":/Icon/ReverBackground.png", true)
{
    // The Form must exist before setUpShell, which is given its title widget and mix widget.
    ui = std::make_unique<Form>(body(), languageTexts());
    setUpShell(ui->top.widget, ui->widgetMix);

    const ValueRow& mix = kValues[Mix];
    // Mix takes 0..100, defaulting to 25. The dial starts at its default.
    ui->dialMix->setRange(mix.minimum, mix.maximum).setDefaultValue(mix.fallback).setValue(mix.fallback);
    ui->dialMix->setBackgroundColor(Qt::transparent).setArcVisible(false);
    for (int i = Width; i < ValueCount; ++i) {
        const ValueRow& row = kValues[i];
        DialS1M1& knob = *ui->dials[i];
        knob.setRange(row.minimum, row.maximum).setDefaultValue(row.fallback).setValue(row.fallback);
        knob.setBackgroundColor(Qt::transparent).setArcVisible(false).setTextVisible(false);
        // A step of 0 keeps the dial's own step. Only Width has a step, 0.05.
        if (row.step > 0) {
            knob.setStep(row.step).setWheelStep(row.step);
        }
    }
    setStyleSheet(QStringLiteral("color: white;"));

    connect(ui->top.close, &QPushButton::clicked, this, &QWidget::close);
    // Each dial gets a slot bound to its Value. The slot compares the new value with mValues, so a
    // value equal to the one stored is not stored or sent again.
    const auto follow = [this](Value which) {
        return [this, which](float value) {
            // NaN differs from everything, itself included.
            if (!(value == mValues[which])) {
                setValue(which, value, true);
            }
        };
    };
    connect(ui->dialMix, &DialS1M5::valueChanged, this, follow(Mix));
    for (int i = Width; i < ValueCount; ++i) {
        connect(ui->dials[i], &DialS1M1::valueChanged, this, follow(Value(i)));
    }
    for (std::size_t i = 0; i < kTypes.size(); ++i) {
        const int type = int(i) + 1;
        connect(ui->buttons[i], &QPushButton::clicked, this, [this, type](bool checked) {
            // Unchecking the checked button asks for Bypass, and checking another button asks for
            // that type. The comparison skips a request for the type already active.
            const int asked = checked ? type : Bypass;
            if (asked != mReverbType) {
                setReverbType(asked, true);
            }
        });
    }
    applyCurrentLanguage();
}

YW3_PrivateWidget_Rever::~YW3_PrivateWidget_Rever() = default;

QString YW3_PrivateWidget_Rever::reverbTypeName(int type)
{
    // Indexed by Type. Any code outside 0..3 gives an empty string.
    static const std::array<const char*, TypeCount> names{"Bypass", "Studio", "Live", "Hall"};
    return type >= 0 && type < TypeCount ? QString::fromLatin1(names[type]) : QString();
}

QString YW3_PrivateWidget_Rever::valueKey(Value which, int type)
{
    // Example: valueKey(Space, Hall) is "SpaceHall". An out-of-range type leaves only the prefix,
    // such as "Space".
    return QString::fromLatin1(kValues[which].prefix) + reverbTypeName(type);
}

DialS1M5* YW3_PrivateWidget_Rever::mixDial() const
{
    return ui->dialMix;
}

DialS1M1* YW3_PrivateWidget_Rever::dial(Value which) const
{
    return ui->dials[which];
}

QPushButton* YW3_PrivateWidget_Rever::typeButton(Type type) const
{
    // Bypass has no button and returns nullptr. Hall maps to buttons[2].
    return type == Bypass ? nullptr : ui->buttons[type - 1];
}

QPushButton* YW3_PrivateWidget_Rever::closeButton() const
{
    return ui->top.close;
}

void YW3_PrivateWidget_Rever::setValue(Value which, float value, bool send)
{
    // mValues is updated first, so a later valueChanged with the same value finds nothing new in
    // follow.
    mValues[which] = value;
    QWidget* knob = which == Mix ? static_cast<QWidget*>(ui->dialMix) : ui->dials[which];
    // Signals are blocked while the dial is set, so the dial does not call follow back. The
    // earlier blocking state is restored afterwards instead of being forced off.
    const bool blocked = knob->blockSignals(true);
    if (which == Mix) {
        ui->dialMix->setValue(value);
    } else {
        ui->dials[which]->setValue(value);
    }
    knob->blockSignals(blocked);
    // The key uses mReverbType at the time of the call, so the value lands in the current type's
    // set. The value is stored as given, even if the dial limits what it shows.
    in_attributeChanged(QString(), valueKey(which, mReverbType), number(double(value)), send);
}

void YW3_PrivateWidget_Rever::setReverbType(int type, bool send)
{
    // An unknown code is logged and treated as Bypass, never rejected.
    if (type < Bypass || type >= TypeCount) {
        qWarning() << "YW3_PrivateWidget_Rever::setReverbType // no such type, taken as Bypass:" << type;
        type = Bypass;
    }
    // mReverbType must change before the set is applied below, because setValue builds its keys
    // from it.
    mReverbType = type;
    for (std::size_t i = 0; i < kTypes.size(); ++i) {
        QPushButton* button = ui->buttons[i];
        const bool blocked = button->blockSignals(true);
        // Each button is checked only if it matches the type, so Bypass leaves all three
        // unchecked.
        button->setChecked(int(i) + 1 == type);
        button->blockSignals(blocked);
    }
    // The workspace stores the type as a number, but the device is sent its name. Both happen
    // whatever send says.
    WorkspaceObserver::setValue(QStringLiteral("ReverbType"), type);
    this->send(QStringLiteral("ReverbType"), reverbTypeName(type));
    // Without a workspace file there is no set to apply.
    if (!settings()) {
        return;
    }
    // The stored set is applied in the order Mix, Space, DecayRate, Width, each value passing on
    // send.
    for (Value which : kApplyOrder) {
        setValue(which, storedValue(which, type), send);
    }
}

float YW3_PrivateWidget_Rever::storedValue(Value which, int type)
{
    const QVariant stored = WorkspaceObserver::value(valueKey(which, type));
    const ValueRow& row = kValues[which];
    // The Bypass set is written by no load: it reads 0 until the user
    // changes it, and 0 stays a value of it.
    const float minimum = type == Bypass ? std::min(0.0f, row.minimum) : row.minimum;
    if (type == Bypass && !stored.isValid()) {
        return 0;
    }
    // The stored value is checked against the row's range, with minimum also passed as the fourth
    // argument and a tag naming the key.
    return storedValueInRange(stored, minimum, row.maximum, minimum,
                              QStringLiteral("YW3_PrivateWidget_Rever::setReverbType // ") + valueKey(which, type));
}

void YW3_PrivateWidget_Rever::in_attributeChanged(QString, QString attribute, QString value, bool isSendSig)
{
    // objectName is ignored. Every change, from a dial or from code, ends here.
    storeAndSend(attribute, value, isSendSig);
}

void YW3_PrivateWidget_Rever::in_attributeChanged(QString objectName, QString attribute, QString value)
{
    // The three-argument slot always sends.
    in_attributeChanged(objectName, attribute, value, true);
}

void YW3_PrivateWidget_Rever::loadSettings()
{
    // On a fresh group, Studio, Live and Hall get each value's fallback and the type starts as
    // Bypass. The Bypass set is left unwritten, so storedValue reads it as 0.
    if (claimGroup()) {
        for (Value which : {Mix, Space, DecayRate, Width}) {
            for (int type = Studio; type < TypeCount; ++type) {
                WorkspaceObserver::setValue(valueKey(which, type), kValues[which].fallback);
            }
        }
        WorkspaceObserver::setValue(QStringLiteral("ReverbType"), int(Bypass));
    }
    bool ok = false;
    const QVariant stored = WorkspaceObserver::value(QStringLiteral("ReverbType"));
    int type = stored.toInt(&ok);
    // A non-numeric or out-of-range stored type is logged with its text and replaced by Bypass.
    if (!ok || type < Bypass || type >= TypeCount) {
        qWarning().noquote() << QString("YW3_PrivateWidget_Rever::loadSettings // ReverbType \"%1\" taken as Bypass")
                                    .arg(stored.toString());
        type = Bypass;
    }
    // The type is applied with send, which also pushes its whole stored set to the device.
    setReverbType(type, true);
}

void YW3_PrivateWidget_Rever::relayout()
{
    const QSize content = body()->size();
    // The title row is placed with the fractions 0.14 and 0.0161 of the body size.
    EffectWindowTop::layout({ui->top.layout, ui->widget_titleSpace, ui->top.title, ui->top.close}, content, 0.14,
                            0.0161);
    QFont font = textFont();
    // The title font is fitted to 80% of the title label's height.
    font.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(font), int(ui->top.title->height() * 0.8)));
    ui->top.title->setFont(font);

    const int w = ui->widgetMix->width();
    const int h = ui->widgetMix->height();
    // The mix dial is a square of 94% of widgetMix's height, centred horizontally. Example: 200 ×
    // 100 gives a side of 94 at x = 53.
    const int side = int(0.94 * h);
    ui->dialMix->setGeometry((w - side) / 2, 0, side, side);
    // The Dry and Wet labels take the bottom 20% of the height and split the width: 200 × 100 puts
    // them at y = 80, each 100 wide and 20 high.
    const int labelHeight = int(0.2 * h);
    ui->labelMixL->setGeometry(0, h - labelHeight, w / 2, labelHeight);
    ui->labelMixR->setGeometry(w / 2, h - labelHeight, w / 2, labelHeight);
    font = textFont();
    // The pixel size is fitted to 85% of the label height and kept at 1 or more.
    font.setPixelSize(std::max(1, GlobalFont::fitPixelSizeToHeight(std::as_const(font), int(0.85 * labelHeight))));
    ui->labelMixL->setFont(font);
    ui->labelMixR->setFont(font);

    font = textFont();
    // The value labels share one font fitted to 4.5% of the body height.
    font.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(font), int(0.045 * content.height())));
    for (int i = Width; i < ValueCount; ++i) {
        ui->labels[i]->setFont(font);
    }
}
