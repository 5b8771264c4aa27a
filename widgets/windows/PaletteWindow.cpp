/*
 * A frameless colour-picker dialog made of seven colour swatches, an HSV wheel, a preview patch,
 * red, green and blue slider and number-field rows, and Apply and Reset buttons. The wheel holds
 * the current colour: swatches, sliders and fields all write into it, and its colorChanged signal
 * drives showColor, which repaints the preview and syncs the rows with their signals blocked.
 * Apply emits the wheel's colour as a ThemeChanged attribute, while app settings switch the texts'
 * language or set the theme colour. A scale factor fixes the window size, and each show restyles
 * the form from the window height.
 */
#include "widgets/windows/PaletteWindow.h"

#include "app/GlobalFont.h"
#include "widgets/windows/DesignSize.h"
#include "widgets/windows/WidgetHsvPalette.h"

#include <QBoxLayout>
#include <QDebug>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>

#include <array>

namespace {

// The form's size at scale 1; setScaleFactor gives it the shadow size and the factor to get the
// window's fixed size.
DesignSize gDesignSize(480, 286);

// Sizes Form::pushButtons and sets which spacer in the swatch row gets the wide trailing share.
constexpr int kSwatches = 7;

// One colour row: the object names of its letter label, slider and field, and the colour at the
// right end of its slider groove.
struct Channel
{
    const char* label;
    const char* slider;
    const char* field;
    const char* colour;
};

// Index order is red, green, blue, the same indices setChannel and showColor use.
constexpr std::array<Channel, 3> kChannels{{
    {"label_4", "horizontalSliderR", "lineEdit", "rgba(255, 0, 0, 255)"},
    {"label_5", "horizontalSliderG", "lineEdit_2", "rgba(0, 255, 0, 255)"},
    {"label_6", "horizontalSliderB", "lineEdit_3", "rgba(0, 0, 255, 255)"},
}};

// Object names of widgets whose text follows the Language setting, with the text for each language
// key.
struct LanguageText
{
    const char* widget;
    const char* english;
    const char* chinese;
};

// The names must match those given in Form, since the constructor finds these widgets by name.
constexpr std::array<LanguageText, 4> kLanguageTexts{{
    {"label", "Common colors", "常用颜色"},
    {"label_2", "Preview", "预览"},
    {"pushButtonApply", "Apply", "应用"},
    {"pushButtonReset", "Reset", "重置"},
}};

// Channel numbers 0..255. QIntValidator lets a number with no more digits than
// its top through as intermediate ("300"), which the field would then pass on;
// a number past the top is refused here as it is typed.
class ChannelValidator : public QIntValidator
{
public:
    explicit ChannelValidator(QObject* parent) : QIntValidator(0, 255, parent) {}

    // Example: "300" has no more digits than 255, so the base returns Intermediate; it parses to
    // 300 > 255 and becomes Invalid. Empty input fails toInt and stays Intermediate.
    State validate(QString& input, int& pos) const override
    {
        const State state = QIntValidator::validate(input, pos);
        bool ok = false;
        const int value = input.toInt(&ok);
        return state == Intermediate && ok && value > top() ? Invalid : state;
    }
};

// The stretch goes on the item just appended, which is the layout's last.
void addSpacer(QBoxLayout* layout, int stretch)
{
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    layout->setStretch(layout->count() - 1, stretch);
}

// A layout without margins or spacing: the stretch factors alone share the room.
template <typename Layout> Layout* tight(QWidget* parent = nullptr)
{
    auto* layout = new Layout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// Sets the object name inline so that findChild and name-based style sheets can find the widget.
template <typename T> T* named(T* object, const char* name)
{
    object->setObjectName(name);
    return object;
}

} // namespace

// The form's widgets; proportions come from the layouts' stretch factors.
struct PaletteWindow::Form
{
    // Builds every widget under content; each widget ends up owned through the layouts it is added
    // to.
    explicit Form(QWidget* content);

    QLabel* label;
    QWidget* widget_3;
    QWidget* widget;
    std::array<QPushButton*, kSwatches> pushButtons;
    WidgetHsvPalette* widget_2;
    QLabel* label_2;
    QLabel* label_3;
    std::array<QLabel*, 3> channelLabels;
    std::array<QSlider*, 3> sliders;
    std::array<QLineEdit*, 3> lineEdits;
    QPushButton* pushButtonApply;
    QPushButton* pushButtonReset;
};

PaletteWindow::Form::Form(QWidget* content)
{
    content->setObjectName("PaletteWindow");
    content->setWindowTitle("Form");
    auto* top = tight<QVBoxLayout>(content);

    auto* grid = tight<QGridLayout>();
    // A spacer down column 0 across all three rows forms the left margin, sized by the 38:442
    // column stretches.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding), 0, 0, 3, 1);
    // Rows: swatch block, gap, picker row.
    for (auto [row, stretch] : {std::pair{0, 37}, {1, 24}, {2, 142}}) {
        grid->setRowStretch(row, stretch);
    }
    grid->setColumnStretch(0, 38);
    grid->setColumnStretch(1, 442);

    // The swatch block.
    auto* swatchBlock = tight<QGridLayout>();
    label = named(new QLabel("常用颜色"), "label");
    swatchBlock->addWidget(label, 0, 0);
    swatchBlock->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    widget_3 = named(new QWidget, "widget_3");
    swatchBlock->addWidget(widget_3, 1, 0);
    widget = named(new QWidget, "widget");
    widget->setMinimumSize(1, 1);
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    swatchBlock->addWidget(widget, 2, 0, 1, 2);
    for (auto [row, stretch] : {std::pair{0, 12}, {1, 7}, {2, 25}}) {
        swatchBlock->setRowStretch(row, stretch);
    }
    swatchBlock->setColumnStretch(0, 12);
    swatchBlock->setColumnStretch(1, 402);
    auto* swatchRow = tight<QHBoxLayout>(widget);
    for (int i = 0; i < kSwatches; ++i) {
        pushButtons[i] = new QPushButton;
        pushButtons[i]->setObjectName(QString("pushButton_%1").arg(i + 1));
        // Ignored size hints let the stretch factors alone set each swatch's size.
        pushButtons[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        pushButtons[i]->setFocusPolicy(Qt::NoFocus);
        pushButtons[i]->setStyleSheet("background:white;");
        swatchRow->addWidget(pushButtons[i], 40);
        // Each swatch gets 40, with a 6 between swatches and 128 after the last: 7·40 + 6·6 + 128
        // = 444, so the swatches take 280/444 of the row.
        addSpacer(swatchRow, i + 1 < kSwatches ? 6 : 128);
    }
    grid->addLayout(swatchBlock, 0, 1);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 1);

    // The picker row: wheel, preview column, RGB column.
    auto* pickerRow = tight<QHBoxLayout>();
    widget_2 = named(new WidgetHsvPalette, "widget_2");
    widget_2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The picker row's stretches add up to 142+30+46+30+168+26 = 442, the same as grid column 1's
    // stretch.
    pickerRow->addWidget(widget_2, 142);
    addSpacer(pickerRow, 30);

    auto* previewColumn = tight<QVBoxLayout>();
    addSpacer(previewColumn, 27);
    auto* previewBlock = tight<QVBoxLayout>();
    label_2 = named(new QLabel("预览"), "label_2");
    label_2->setAlignment(Qt::AlignCenter);
    previewBlock->addWidget(label_2, 12);
    addSpacer(previewBlock, 9);
    label_3 = named(new QLabel, "label_3");
    label_3->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    label_3->setStyleSheet("background:white;");
    previewBlock->addWidget(label_3, 46);
    previewColumn->addLayout(previewBlock, 67);
    addSpacer(previewColumn, 48);
    pickerRow->addLayout(previewColumn, 46);
    addSpacer(pickerRow, 30);

    auto* rgbColumn = tight<QVBoxLayout>();
    addSpacer(rgbColumn, 29);
    auto* rgbBlock = tight<QVBoxLayout>();
    for (int i = 0; i < 3; ++i) {
        auto* row = tight<QHBoxLayout>();
        // The row's letter: index 0 gives "R", 1 "G", 2 "B".
        channelLabels[i] = named(new QLabel(QString("RGB").at(i)), kChannels[i].label);
        row->addWidget(channelLabels[i], 8);
        addSpacer(row, 6);
        sliders[i] = named(new QSlider(Qt::Horizontal), kChannels[i].slider);
        sliders[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        row->addWidget(sliders[i], 111);
        addSpacer(row, 7);
        lineEdits[i] = named(new QLineEdit, kChannels[i].field);
        lineEdits[i]->setAlignment(Qt::AlignCenter);
        lineEdits[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        row->addWidget(lineEdits[i], 31);
        rgbBlock->addLayout(row, 14);
        // Spacers go only between the three rows, never after the last.
        if (i < 2) {
            addSpacer(rgbBlock, 21);
        }
    }
    rgbColumn->addLayout(rgbBlock, 84);
    addSpacer(rgbColumn, 29);
    pickerRow->addLayout(rgbColumn, 168);
    addSpacer(pickerRow, 26);
    grid->addLayout(pickerRow, 2, 1);
    // Vertical shares of the whole form: grid 203, gap 16, button row 44, bottom margin 23.
    top->addLayout(grid, 203);
    addSpacer(top, 16);

    auto* buttonRow = tight<QHBoxLayout>();
    // The buttons sit on the right: 356 of spacer before them and 23 after.
    addSpacer(buttonRow, 356);
    // The buttons keep the height of their text; the row's share sets their width.
    pushButtonApply = named(new QPushButton("应用"), "pushButtonApply");
    pushButtonApply->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    buttonRow->addWidget(pushButtonApply, 44, Qt::AlignVCenter);
    addSpacer(buttonRow, 10);
    pushButtonReset = named(new QPushButton("重置"), "pushButtonReset");
    pushButtonReset->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    buttonRow->addWidget(pushButtonReset, 44, Qt::AlignVCenter);
    addSpacer(buttonRow, 23);
    top->addLayout(buttonRow, 44);
    addSpacer(top, 23);
}

// The content widget is made inside contentParent(), so setContentWidget does not have to move it
// and re-polish it whole.
PaletteWindow::PaletteWindow(const QString& name, QWidget* parent)
    : FramelessWindow2(parent), AppSettingsObserver(name), mContentWidget(new QWidget(contentParent()))
{
    // The form must exist before the findChild lookups and connectForm below.
    ui = std::make_unique<Form>(mContentWidget);
#if defined(Q_OS_MACOS)
    // A splash-type window stays above the console without a Dock entry. Linux
    // window managers keep keyboard focus off splash windows, so the number
    // fields could not be typed into: there it stays a tool window.
    setWindowFlags(windowFlags() | Qt::SplashScreen);
#endif
    setResizable(false);
    setContentWidget(mContentWidget);
    for (const LanguageText& text : kLanguageTexts) {
        mLanguageTexts.insert(
            mContentWidget->findChild<QObject*>(text.widget),
            {{"English", QString::fromUtf8(text.english)}, {"Chinese", QString::fromUtf8(text.chinese)}});
    }
    // Set directly, before the first layout, in place of the 0.005 default.
    mBorderWidthRatio = 0.01f;
    for (int i = 0; i < 3; ++i) {
        ui->sliders[i]->setRange(0, 255);
        // Each field owns its validator.
        ui->lineEdits[i]->setValidator(new ChannelValidator(ui->lineEdits[i]));
    }
    mCommonColorButtons = QList<QPushButton*>(ui->pushButtons.begin(), ui->pushButtons.end());
    connectForm();
}

PaletteWindow::~PaletteWindow() = default;

WidgetHsvPalette* PaletteWindow::picker() const
{
    return ui->widget_2;
}

void PaletteWindow::connectForm()
{
    // Sliders and fields write to the wheel, and the wheel's signal comes back here; showColor
    // blocks the row signals, so the round trip ends.
    connect(ui->widget_2, &WidgetHsvPalette::colorChanged, this, &PaletteWindow::showColor);
    for (QPushButton* swatch : ui->pushButtons) {
        connect(swatch, &QPushButton::clicked, this, [this, swatch] {
            // A swatch that never received a colour has nothing to give.
            const QColor color = QColor::fromString(swatch->property("color").toString());
            if (color.isValid()) {
                ui->widget_2->setColor(color);
            }
        });
    }
    for (int i = 0; i < 3; ++i) {
        connect(ui->sliders[i], &QSlider::valueChanged, this, [this, i](int value) { setChannel(i, value); });
        // Signals also fire on programmatic text changes, but showColor blocks them. Empty,
        // non-numeric or out-of-range text changes nothing.
        connect(ui->lineEdits[i], &QLineEdit::textChanged, this, [this, i](const QString& text) {
            bool ok = false;
            const int value = text.toInt(&ok, 10);
            if (ok && value >= 0 && value <= 255) {
                setChannel(i, value);
            }
        });
    }
    // The sender name is the window's object name, and the value is the wheel colour as "#rrggbb".
    connect(ui->pushButtonApply, &QPushButton::clicked, this,
            [this] { emit attributeChanged(objectName(), "ThemeChanged", ui->widget_2->color().name()); });
    // The preview is painted white directly, as well as through the wheel.
    connect(ui->pushButtonReset, &QPushButton::clicked, this, [this] {
        ui->widget_2->setColor(Qt::white);
        ui->label_3->setStyleSheet(QString("background:%1").arg(QColor(Qt::white).name()));
    });
}

// Reads the wheel colour, swaps one channel and writes it back. Example: (10,20,30) with
// setChannel(1, 200) gives (10,200,30). Channel 0 is red, 1 is green and any other value is blue.
void PaletteWindow::setChannel(int channel, int value)
{
    QColor color = ui->widget_2->color();
    if (channel == 0) {
        color.setRed(value);
    } else if (channel == 1) {
        color.setGreen(value);
    } else {
        color.setBlue(value);
    }
    ui->widget_2->setColor(color);
}

// blockSignals returns the earlier state, which is restored afterwards. Unblocked, setValue would
// call setChannel and write the wheel again mid-update.
void PaletteWindow::showColor(const QColor& color)
{
    ui->label_3->setStyleSheet(QString("background:%1").arg(color.name()));
    const int values[3] = {color.red(), color.green(), color.blue()};
    for (int i = 0; i < 3; ++i) {
        const bool sliderBlocked = ui->sliders[i]->blockSignals(true);
        const bool fieldBlocked = ui->lineEdits[i]->blockSignals(true);
        ui->sliders[i]->setValue(values[i]);
        ui->lineEdits[i]->setText(QString::number(values[i]));
        ui->sliders[i]->blockSignals(sliderBlocked);
        ui->lineEdits[i]->blockSignals(fieldBlocked);
    }
}

// The object name is also what Apply sends as the sender name.
void PaletteWindow::setName(const QString& name)
{
    setObjectName(name);
    setObserverName(name);
}

// The factor is stored only once the new size is set, because updateScaledStyle reads height().
void PaletteWindow::setScaleFactor(double factor)
{
    if (!DesignSize::usable(factor)) {
        qWarning() << "PaletteWindow::setScaleFactor // ignoring the unusable factor" << factor;
        return;
    }
    setFixedSize(gDesignSize.scaled(shadowSize(), factor));
    mScaleFactor = float(factor);
    updateScaledStyle();
}

// Colour i goes to swatch i. Colours past the seventh are ignored, and swatches past the list's
// end or given an unreadable colour keep what they had. The property keeps the string as given,
// while the style sheet uses the normalised name.
void PaletteWindow::setCommonColors(const QStringList& colors)
{
    for (int i = 0; i < colors.size() && i < mCommonColorButtons.size(); ++i) {
        const QColor color = QColor::fromString(colors[i]);
        if (!color.isValid()) {
            qWarning() << "PaletteWindow::setCommonColors // keeping swatch" << i + 1 << "for the unreadable colour"
                       << colors[i];
            continue;
        }
        mCommonColorButtons[i]->setProperty("color", colors[i]);
        mCommonColorButtons[i]->setStyleSheet(QString("background:%1").arg(color.name()));
    }
}

// For Language, the value is the key into each widget's texts ("English" or "Chinese"); any other
// key yields an empty text. For Theme, the value must parse as a colour and goes to both the frame
// and the wheel.
void PaletteWindow::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    if (attribute == QLatin1String("Language")) {
        for (auto it = mLanguageTexts.cbegin(); it != mLanguageTexts.cend(); ++it) {
            const QString text = it.value().value(value);
            if (auto* label = qobject_cast<QLabel*>(it.key())) {
                label->setText(text);
            } else if (auto* button = qobject_cast<QPushButton*>(it.key())) {
                button->setText(text);
            }
        }
    } else if (attribute == QLatin1String("Theme")) {
        const QColor color = QColor::fromString(value);
        if (!color.isValid()) {
            qWarning() << "PaletteWindow::appSettingsChanged // keeping the theme, unreadable colour" << value;
            return;
        }
        setThemeColor(color);
        ui->widget_2->setColor(color);
    }
}

// Example: height 20 gives a 4px groove with 2px radius and a 12px handle; the -4px margin lets
// the handle stand out over the groove. The groove runs from black to the channel colour.
QString PaletteWindow::sliderStyleSheet(int height, const QString& color)
{
    const int groove = qRound(0.2 * height);
    const int handle = qRound(0.6 * height);
    const int margin = std::max(0, (handle - groove) / 2);
    return QString("QSlider:horizontal{height: %1px;background: transparent;}"
                   "QSlider::groove:horizontal{height: %2px;"
                   "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgba(0, 0, 0, 255), stop:1 %3);"
                   "border: none;border-radius: %4px;}"
                   "QSlider::handle:horizontal{width: %5px;height: %5px;margin: -%6px 0;border: none;"
                   "background: transparent;image: url(:/Icon/SliderHandle.png);}")
        .arg(height)
        .arg(groove)
        .arg(color)
        .arg(groove / 2)
        .arg(handle)
        .arg(margin);
}

// Everything scales from the window height. Example: h = 400 gives a 2px border and 20px fields. A
// height under 200 gives a 0px border.
void PaletteWindow::updateScaledStyle()
{
    const int h = height();
    mContentWidget->setStyleSheet("background:transparent;color:white");
    const QString border = QString("border:%1px solid rgba(217, 217, 217, 1);").arg(h / 200);
    const int fieldHeight = int(0.05 * h);
    for (QLineEdit* field : ui->lineEdits) {
        field->setStyleSheet(border);
        field->setFixedHeight(fieldHeight);
    }
    ui->pushButtonApply->setStyleSheet(border);
    ui->pushButtonReset->setStyleSheet(border);

    // The font size that fits the field height: labels, buttons and fields use 80% of it, the
    // channel letters 90%, and neither goes below 1px.
    const int fitted = GlobalFont::fitPixelSizeToHeight(std::as_const(mFont), fieldHeight);
    QFont font = mFont;
    font.setPixelSize(std::max(1, int(0.8 * fitted)));
    for (QWidget* widget :
         std::initializer_list<QWidget*>{ui->label, ui->pushButtonApply, ui->pushButtonReset, ui->label_2,
                                         ui->lineEdits[0], ui->lineEdits[1], ui->lineEdits[2]}) {
        widget->setFont(font);
    }
    font.setPixelSize(std::max(1, int(0.9 * fitted)));
    for (int i = 0; i < 3; ++i) {
        ui->channelLabels[i]->setFont(font);
        ui->sliders[i]->setStyleSheet(sliderStyleSheet(fieldHeight, kChannels[i].colour));
    }
}

// Paints only a filled rounded rectangle with a faint theme-coloured border (alpha 70) and a
// radius of 2% of the height, in place of FramelessWindow2's hatching and corner brackets.
void PaletteWindow::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor border = mThemeColor;
    border.setAlpha(70);
    painter.setPen(QPen(border, mBorderWidth));
    painter.setBrush(mBackgroundColor);
    const qreal radius = 0.02 * height();
    painter.drawRoundedRect(QRectF(0, 0, width(), height()), radius, radius);
}

// Restyles on every show from the current height, so the form is styled even if setScaleFactor
// never ran.
void PaletteWindow::showEvent(QShowEvent* event)
{
    FramelessWindow2::showEvent(event);
    updateScaledStyle();
}
