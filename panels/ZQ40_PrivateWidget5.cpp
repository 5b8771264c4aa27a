/*
 * Builds and runs a frameless ducking dialog: four knobs for threshold, attack, reduction and
 * release, an input level meter, and a map of image buttons made of two per-input switches and a
 * grid of cells that route OTG and playback pairs to IN1 and IN2. Form lays the widgets out in
 * code, and the constructor wires each knob and button into setParameter or setToggle. Those
 * setters keep mFlags, the knobs and the buttons in step, save the value to the workspace through
 * saveValue, and, when asked to send, emit attributeChanged: for attributes
 * DuckingFrame::mapInputOf ties to an input, the whole mask from mapMask goes out, otherwise a
 * single value. loadSettings seeds the workspace on first use and replays it through the same
 * path. appSettingsChanged swaps the language and theme, and relayout resizes everything whenever
 * a watched widget is resized.
 */
#include "panels/ZQ40_PrivateWidget5.h"

#include "app/GlobalFont.h"
#include "panels/DuckingFrame.h"
#include "panels/FormParts.h"
#include "panels/GameDialog.h"
#include "widgets/buttons/PushButtonS2M1.h"
#include "widgets/dials/DialS1M9.h"
#include "widgets/meters/VolumeMeterS2M2.h"
#include "widgets/windows/DesignSize.h"

#include <QDebug>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The design size passed to GameDialog::applyScaleFactor; it is half of the 728 x 484 the form
// starts at.
DesignSize gDesignSize(364, 242);

// One knob's constants: name is both the workspace and attribute key and the English caption;
// container, knob and caption are the object names of its widgets; minimum, maximum, step and
// fallback set the knob's range, step and default.
struct ParameterRow
{
    const char* name;
    const char* container;
    const char* knob;
    const char* caption;
    float minimum;
    float maximum;
    float step;
    float fallback;
    // Caption shown when the language is Chinese.
    const char* chineseCaption;
    // Scale labels, left and right, per language.
    const char* englishLeft;
    const char* englishRight;
    const char* chineseLeft;
    const char* chineseRight;
};

// The Threshold knob runs from -60 at its left end to -1 at its right: "-∞"
// stands at the left, "0dB" at the right.
const std::array<ParameterRow, ZQ40_PrivateWidget5::ParameterCount> kParameters{{
    {"Threshold", "widgetThreshold", "DialThreshold", "DialThresholdT", -60, -1, 1, -30, "闪避阈值", "-∞", "0dB", "-∞",
     "0dB"},
    {"Attack", "widgetlAttack", "DialAttack", "DialAttackT", 0, 1000, 50, 200, "启动时间", "Fast", "Slow", "快", "慢"},
    {"Reduction", "widgeReduction", "DialReduction", "DialReductionT", 1, 30, 1, 16, "闪避量", "0dB", "Max", "0dB",
     "Max"},
    {"Release", "widgetRelease", "DialRelease", "DialReleaseT", 10, 2000, 50, 1000, "释放时间", "Fast", "Slow", "快",
     "慢"},
}};

using DuckingFrame::kToggles;

// The map rows with cells, top to bottom: row label and its text.
const std::array<std::pair<const char*, const char*>, 4> kMapRows{{
    {"labelOTG", "OTG IN"},
    {"labelpb12", "Playback 1/2"},
    {"labelpb34", "Playback 3/4"},
    {"labelpb56", "Playback 5/6"},
}};

// The Playback 7/8 bit of each input's map lives in the workspace only.
QString playback78Key(int input)
{
    // For input 2 this gives "IN2Playback7_8"; mapMask ORs its stored truth in as bit 4, and
    // loadSettings seeds it true for both inputs.
    return QString("IN%1Playback7_8").arg(input);
}

QString number(float value)
{
    // Six significant digits, so a float such as 0.1f, which widens to 0.100000001490116, is
    // written "0.1", and -30 is written "-30".
    return QString::number(double(value), 'g', 6);
}

using FormParts::expanding;
using FormParts::named;
using FormParts::tight;

// Switch and cell pictures: a rounded switch and a check cell, on and off.
const char* const kSwitchOff = ":/Icon/DuckingSwitchOff.png";
const char* const kSwitchOn = ":/Icon/DuckingSwitchOn.png";
const char* const kCellOff = ":/Icon/DuckingMapOff.png";
const char* const kCellOn = ":/Icon/DuckingMapOn.png";

} // namespace

// Widgets built in code for the dialog body; the arrays are indexed by Parameter and Toggle, so
// the accessors can return ui->dials[parameter] and ui->buttons[toggle] directly.
struct ZQ40_PrivateWidget5::Form
{
    explicit Form(QWidget* body);

    QWidget* widgetTop;
    QHBoxLayout* topLayout;
    QWidget* widgetTopSpacing;
    QLabel* labelTitle;
    PushButtonS2M1* buttonClose;
    QWidget* widgetVolume;
    QLabel* labelTitleVolume;
    VolumeMeterS2M2* input;
    QWidget* widgetDials;
    std::array<QWidget*, ParameterCount> containers;
    std::array<QLabel*, ParameterCount> captions;
    std::array<DialS1M9*, ParameterCount> dials;
    QWidget* widgetDockingMap;
    QLabel* labelTitleDockingMap;
    QWidget* widgetDockingMap1;
    QGridLayout* mapGrid;
    QLabel* labelIN1;
    QLabel* labelIN2;
    std::array<QLabel*, 4> rowLabels;
    // Indexes 0 and 1 are the switches and 2 onward the map cells, in kToggles order; the
    // constructor's clickSlots table and the grid placement below both rely on that order.
    std::array<PushButtonS2M1*, ToggleCount> buttons;
    QWidget* widgetBottom;
};

ZQ40_PrivateWidget5::Form::Form(QWidget* body)
{
    // A name already given to the body is kept; only an unnamed body gets the default.
    if (body->objectName().isEmpty()) {
        body->setObjectName("ZQ40_PrivateWidget5");
    }
    body->setWindowTitle("Form");
    body->resize(728, 484);
    // Three bands stacked with stretches 38, 165 and 28: the title bar, the middle band and an
    // empty bottom strip.
    auto* top = tight<QVBoxLayout>(body);

    widgetTop = named(new QWidget(body), "widgetTop");
    topLayout = tight<QHBoxLayout>(widgetTop);
    topLayout->setAlignment(Qt::AlignTop);
    widgetTopSpacing = named(new QWidget(widgetTop), "widgetTopSpacing");
    topLayout->addWidget(widgetTopSpacing);
    // Equal expanding spacers on both sides keep the title centred between the small spacing
    // widget and the close button.
    topLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    labelTitle = named(new QLabel("DUCKING", widgetTop), "labelTitle");
    labelTitle->setAlignment(Qt::AlignCenter);
    topLayout->addWidget(labelTitle);
    topLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonClose = named(new PushButtonS2M1(widgetTop), "buttonClose");
    topLayout->addWidget(buttonClose);
    top->addWidget(widgetTop, 38);

    // The middle band alternates spacers with the three blocks; the stretches set near the end of
    // this constructor give its seven items their shares.
    auto* middle = tight<QHBoxLayout>();
    middle->addItem(expanding());
    widgetVolume = named(new QWidget(body), "widgetVolume");
    auto* volumeLayout = tight<QVBoxLayout>(widgetVolume);
    labelTitleVolume = named(new QLabel("IN 1", widgetVolume), "labelTitleVolume");
    labelTitleVolume->setAlignment(Qt::AlignCenter);
    volumeLayout->addWidget(labelTitleVolume, 1);
    input = named(new VolumeMeterS2M2(widgetVolume), "input");
    // The channel name takes a tenth of the height and the meter nine tenths.
    volumeLayout->addWidget(input, 9);
    middle->addWidget(widgetVolume);
    middle->addItem(expanding());

    widgetDials = named(new QWidget(body), "widgetDials");
    auto* dialGrid = new QGridLayout(widgetDials);
    dialGrid->setContentsMargins(0, 0, 0, 0);
    dialGrid->setSpacing(0);
    // The four knobs go in the corners of a 3 x 3 grid in kParameters order: Threshold and Attack
    // in the first row, Reduction and Release in the third, with the spacer added at 1,1 as the
    // centre gap.
    const int cells[ParameterCount][2] = {{0, 0}, {0, 2}, {2, 0}, {2, 2}};
    for (int i = 0; i < ParameterCount; ++i) {
        containers[i] = named(new QWidget(widgetDials), kParameters[i].container);
        captions[i] =
            named(new QLabel(QString::fromLatin1(kParameters[i].name), containers[i]), kParameters[i].caption);
        captions[i]->setAlignment(Qt::AlignCenter);
        dials[i] = named(new DialS1M9(containers[i]), kParameters[i].knob);
        dialGrid->addWidget(containers[i], cells[i][0], cells[i][1]);
    }
    dialGrid->addItem(expanding(), 1, 1);
    // Rows are 52:18:52 and columns 69:18:69; at 244 px tall, for example, each knob row gets
    // about 104 px and the gap about 36.
    dialGrid->setRowStretch(0, 52);
    dialGrid->setRowStretch(1, 18);
    dialGrid->setRowStretch(2, 52);
    dialGrid->setColumnStretch(0, 69);
    dialGrid->setColumnStretch(1, 18);
    dialGrid->setColumnStretch(2, 69);
    middle->addWidget(widgetDials);
    middle->addItem(expanding());

    widgetDockingMap = named(new QWidget(body), "widgetDockingMap");
    auto* mapLayout = tight<QVBoxLayout>(widgetDockingMap);
    labelTitleDockingMap = named(new QLabel("Ducking Map", widgetDockingMap), "labelTitleDockingMap");
    labelTitleDockingMap->setAlignment(Qt::AlignCenter);
    mapLayout->addWidget(labelTitleDockingMap, 1);
    widgetDockingMap1 = named(new QWidget(widgetDockingMap), "widgetDockingMap1");
    mapGrid = new QGridLayout(widgetDockingMap1);
    mapGrid->setContentsMargins(0, 0, 0, 0);
    // Expanding spacers in columns 0 and 5 centre the used columns; the inputs sit in columns 1
    // and 3 and the row labels in column 4, with column 2 left empty as a gap.
    mapGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    mapGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 5);
    for (int i = 0; i < ToggleCount; ++i) {
        buttons[i] = named(new PushButtonS2M1(widgetDockingMap1), kToggles[i].button);
        // The buttons show only their images.
        buttons[i]->setText(QString());
    }
    // Row 0: the switches with their input labels under them.
    for (int input = 1; input <= 2; ++input) {
        auto* cell = tight<QVBoxLayout>();
        // buttons[0] and buttons[1] are the IN1 and IN2 switches.
        cell->addWidget(buttons[input - 1], 0, Qt::AlignHCenter);
        QLabel* label =
            named(new QLabel(QString("IN%1").arg(input), widgetDockingMap1), input == 1 ? "labelIN1" : "labelIN2");
        label->setAlignment(Qt::AlignCenter);
        cell->addWidget(label);
        // The input's name stands right under its switch.
        cell->addStretch(1);
        (input == 1 ? labelIN1 : labelIN2) = label;
        // The IN1 switch block goes in column 1 and the IN2 block in column 3, above their cells.
        mapGrid->addLayout(cell, 0, input == 1 ? 1 : 3);
    }
    for (int row = 0; row < 4; ++row) {
        for (int input = 1; input <= 2; ++input) {
            // The cell index is 2 + 2*row + input - 1: row 0 (OTG) gives 2 and 3, and row 3
            // (Playback 5/6) gives 8 and 9, matching the click slot table in the constructor.
            mapGrid->addWidget(buttons[2 + 2 * row + input - 1], row + 1, input == 1 ? 1 : 3, Qt::AlignHCenter);
        }
        rowLabels[row] =
            named(new QLabel(QString::fromLatin1(kMapRows[row].second), widgetDockingMap1), kMapRows[row].first);
        // Only the last row label is right-aligned; the others use the default alignment.
        mapGrid->addWidget(rowLabels[row], row + 1, 4, row == 3 ? Qt::Alignment(Qt::AlignRight) : Qt::Alignment());
    }
    mapLayout->addWidget(widgetDockingMap1, 9);
    middle->addWidget(widgetDockingMap);
    middle->addItem(expanding());
    // Shares for the middle band's seven items: spacer 23, meter 48, spacer 34, knobs 122, spacer
    // 34, map 80, spacer 21.
    for (auto [index, stretch] : {std::pair{0, 23}, {1, 48}, {2, 34}, {3, 122}, {4, 34}, {5, 80}, {6, 21}}) {
        middle->setStretch(index, stretch);
    }
    top->addLayout(middle, 165);

    widgetBottom = named(new QWidget(body), "widgetBottom");
    top->addWidget(widgetBottom, 28);
}

ZQ40_PrivateWidget5::ZQ40_PrivateWidget5(QWidget* parent, const QString& name)
    : FramelessWindow2(parent), WorkspaceObserver(name), AppSettingsObserver(name), mBody(new QWidget)
{
    // Form builds into mBody, and GameDialog::setUpWindow then places that body in the frame, so
    // the body must exist before either call.
    ui = std::make_unique<Form>(mBody);
    GameDialog::setUpWindow(*this, mBody, true);
    connect(ui->buttonClose, &QPushButton::clicked, this, &QWidget::close);
    for (int i = 0; i < ParameterCount; ++i) {
        // A knob turned by the user saves and sends its value at once; setParameter blocks these
        // signals so that a value set in code is not sent twice.
        connect(ui->dials[i], &DialS1M9::valueChanged, this, [this, i](double value) {
            in_mWidgetListAll_attributeChanged(QString(), parameterName(Parameter(i)), number(float(value)), true);
        });
    }
    // A table of member functions in button order; entry i is connected to buttons[i], so its
    // order must match the order Form builds the buttons in.
    void (ZQ40_PrivateWidget5::*const clickSlots[ToggleCount])() = {
        &ZQ40_PrivateWidget5::on_buttonSwitchIN1_clicked, &ZQ40_PrivateWidget5::on_buttonSwitchIN2_clicked,
        &ZQ40_PrivateWidget5::on_IN1OTG_clicked,          &ZQ40_PrivateWidget5::on_IN2OTG_clicked,
        &ZQ40_PrivateWidget5::on_playback1_2IN1_clicked,  &ZQ40_PrivateWidget5::on_playback1_2IN2_clicked,
        &ZQ40_PrivateWidget5::on_playback3_4IN1_clicked,  &ZQ40_PrivateWidget5::on_playback3_4IN2_clicked,
        &ZQ40_PrivateWidget5::on_playback5_6IN1_clicked,  &ZQ40_PrivateWidget5::on_playback5_6IN2_clicked};
    for (int i = 0; i < ToggleCount; ++i) {
        connect(ui->buttons[i], &QPushButton::clicked, this, clickSlots[i]);
        // Toggles with input 0 are the two switches and get the switch pictures; the rest are map
        // cells and get the cell pictures.
        const bool isSwitch = kToggles[i].input == 0;
        const char* off = isSwitch ? kSwitchOff : kCellOff;
        const char* on = isSwitch ? kSwitchOn : kCellOn;
        ui->buttons[i]->setImages(off, on, off, on);
    }
    ui->buttonClose->setImages(":/Icon/GameBtnClose.png", ":/Icon/GameBtnClose.png", ":/Icon/GameBtnClose.png",
                               ":/Icon/GameBtnClose.png");
    ui->buttonClose->setCheckable(false);
    // The styles use mThemeColor as it stands before any Theme setting arrives.
    applyThemeStyles();
    ui->widgetVolume->setStyleSheet("background:transparent;");
    for (QWidget* container : ui->containers) {
        container->setStyleSheet("background:transparent");
    }
    for (int i = 0; i < ParameterCount; ++i) {
        const ParameterRow& row = kParameters[i];
        DialS1M9& dial = *ui->dials[i];
        dial.setStep(row.step).setArcMode(0);
        // The scale labels start in Chinese while the captions start in English, until a Language
        // setting replaces both.
        dial.setScaleLabels(QString::fromUtf8(row.chineseLeft), QString::fromUtf8(row.chineseRight));
        dial.setRange(row.minimum, row.maximum).setDefaultValue(row.fallback);
        // Until the first load the knob shows what a double click would restore.
        dial.setValue(row.fallback, false);
    }
    // Meter range is -600 to 0; setThemeColor sets it again after changing the meter's colours.
    ui->input->setRange(-600, 0);
    // The knob blocks and the map follow their sizes.
    for (QWidget* watched : std::initializer_list<QWidget*>{mBody, ui->widgetDials, ui->containers[0],
                                                            ui->containers[1], ui->containers[2], ui->containers[3]}) {
        // Each resize of these widgets runs relayout again through eventFilter, so the knob
        // geometry follows the containers' own sizes once the grid has sized them.
        watched->installEventFilter(this);
    }
}

ZQ40_PrivateWidget5::~ZQ40_PrivateWidget5() = default;

QString ZQ40_PrivateWidget5::parameterName(Parameter parameter)
{
    // Indexes kParameters with no bounds check, so only values below ParameterCount may be passed.
    return QString::fromLatin1(kParameters[parameter].name);
}

QString ZQ40_PrivateWidget5::toggleKey(Toggle toggle)
{
    // The key is both the workspace key and the attribute name passed to
    // in_mWidgetListAll_attributeChanged.
    return QString::fromLatin1(kToggles[toggle].key);
}

DialS1M9* ZQ40_PrivateWidget5::dial(Parameter parameter) const
{
    return ui->dials[parameter];
}

QLabel* ZQ40_PrivateWidget5::caption(Parameter parameter) const
{
    return ui->captions[parameter];
}

PushButtonS2M1* ZQ40_PrivateWidget5::button(Toggle toggle) const
{
    return ui->buttons[toggle];
}

PushButtonS2M1* ZQ40_PrivateWidget5::closeButton() const
{
    return ui->buttonClose;
}

VolumeMeterS2M2* ZQ40_PrivateWidget5::meter() const
{
    return ui->input;
}

void ZQ40_PrivateWidget5::setName(const QString& name)
{
    // loadSettings looks for the object name as a key inside the group named by the workspace
    // observer's name, so renaming changes which first-run marker it checks.
    setObjectName(name);
    WorkspaceObserver::setObserverName(name);
    AppSettingsObserver::setObserverName(name);
}

void ZQ40_PrivateWidget5::setFont(const QFont& font)
{
    QWidget::setFont(font);
    // Depth first over every widget of the dialog.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setFont(font);
    }
    ui->input->setFont(font);
}

void ZQ40_PrivateWidget5::setScaleFactor(double factor)
{
    // mScaleFactor changes only when GameDialog::applyScaleFactor reports success, so a rejected
    // factor leaves the previous one in place.
    if (GameDialog::applyScaleFactor(*this, gDesignSize, factor)) {
        mScaleFactor = factor;
    }
}

void ZQ40_PrivateWidget5::setMeterName(const QString& name)
{
    // The meter is renamed together with both of its observer names, the same way setName does it
    // for the dialog.
    ui->input->setObjectName(name);
    ui->input->WorkspaceObserver::setObserverName(name);
    ui->input->AppSettingsObserver::setObserverName(name);
}

void ZQ40_PrivateWidget5::setChannelName(const QString& text)
{
    ui->labelTitleVolume->setText(text);
}

void ZQ40_PrivateWidget5::setMeterLevelLeft(int level)
{
    ui->input->setLevelLeft(level);
}

void ZQ40_PrivateWidget5::setMeterLevelRight(int level)
{
    ui->input->setLevelRight(level);
}

void ZQ40_PrivateWidget5::setParameter(Parameter parameter, float value, bool send)
{
    DialS1M9* dial = ui->dials[parameter];
    // Blocks the knob's valueChanged so the lambda from the constructor does not send a second
    // time; the earlier blocking state is restored afterwards, not simply cleared.
    const bool blocked = dial->blockSignals(true);
    dial->setValue(value, false);
    // send only decides whether attributeChanged goes out; the formatted value is saved in either
    // case.
    in_mWidgetListAll_attributeChanged(QString(), parameterName(parameter), number(value), send);
    dial->blockSignals(blocked);
}

void ZQ40_PrivateWidget5::setParameterRange(Parameter parameter, float minimum, float maximum)
{
    ui->dials[parameter]->setRange(minimum, maximum);
}

void ZQ40_PrivateWidget5::setParameterDefault(Parameter parameter, float value)
{
    ui->dials[parameter]->setDefaultValue(value);
}

float ZQ40_PrivateWidget5::parameterDefault(Parameter parameter) const
{
    // Read back from the knob, so setParameterDefault changes what loadSettings seeds and what it
    // falls back to.
    return float(ui->dials[parameter]->defaultValue());
}

void ZQ40_PrivateWidget5::setParameterLeftText(Parameter parameter, const QString& text)
{
    DialS1M9* dial = ui->dials[parameter];
    // The other side keeps the knob's current label.
    dial->setScaleLabels(text, dial->rightScaleLabel());
}

void ZQ40_PrivateWidget5::setParameterRightText(Parameter parameter, const QString& text)
{
    DialS1M9* dial = ui->dials[parameter];
    dial->setScaleLabels(dial->leftScaleLabel(), text);
}

void ZQ40_PrivateWidget5::setToggle(Toggle toggle, bool on, bool send)
{
    // mFlags is what toggleClicked inverts and mapMask reads; the button's checked state only sets
    // its picture.
    mFlags[toggle] = on;
    ui->buttons[toggle]->setChecked(on);
    in_mWidgetListAll_attributeChanged(QString(), toggleKey(toggle), on ? "true" : "false", send);
}

void ZQ40_PrivateWidget5::setToggleState(Toggle toggle, bool on)
{
    // Changes only the flag; the button picture and the workspace stay as they are.
    mFlags[toggle] = on;
}

void ZQ40_PrivateWidget5::setToggleChecked(Toggle toggle, bool on)
{
    // Changes only the picture, not the flag that mapMask reads.
    ui->buttons[toggle]->setChecked(on);
}

void ZQ40_PrivateWidget5::toggleClicked(Toggle toggle)
{
    // Inverts the stored flag, not the button's state, then saves and sends the result.
    setToggle(toggle, !mFlags[toggle], true);
}

void ZQ40_PrivateWidget5::on_buttonSwitchIN1_clicked()
{
    // Each click slot names one Toggle and hands it to toggleClicked.
    toggleClicked(DuckingSwitchIN1);
}

void ZQ40_PrivateWidget5::on_buttonSwitchIN2_clicked()
{
    toggleClicked(DuckingSwitchIN2);
}

void ZQ40_PrivateWidget5::on_IN1OTG_clicked()
{
    toggleClicked(IN1OTGIN);
}

void ZQ40_PrivateWidget5::on_IN2OTG_clicked()
{
    toggleClicked(IN2OTGIN);
}

void ZQ40_PrivateWidget5::on_playback1_2IN1_clicked()
{
    toggleClicked(IN1Playback1_2);
}

void ZQ40_PrivateWidget5::on_playback1_2IN2_clicked()
{
    toggleClicked(IN2Playback1_2);
}

void ZQ40_PrivateWidget5::on_playback3_4IN1_clicked()
{
    toggleClicked(IN1Playback3_4);
}

void ZQ40_PrivateWidget5::on_playback3_4IN2_clicked()
{
    toggleClicked(IN2Playback3_4);
}

void ZQ40_PrivateWidget5::on_playback5_6IN1_clicked()
{
    toggleClicked(IN1Playback5_6);
}

void ZQ40_PrivateWidget5::on_playback5_6IN2_clicked()
{
    toggleClicked(IN2Playback5_6);
}

void ZQ40_PrivateWidget5::setMap(int input, int mask, bool send)
{
    // Each toggle whose input matches takes bit kToggles[toggle].bit of mask; where mapInputOf
    // ties a cell to its input, each cell set with send emits a whole mask, so cells later in the
    // loop still go out with their old values in the earlier sends.
    for (int toggle = 0; toggle < ToggleCount; ++toggle) {
        if (kToggles[toggle].input == input) {
            setToggle(Toggle(toggle), (mask >> kToggles[toggle].bit) & 1, send);
        }
    }
}

void ZQ40_PrivateWidget5::setMapIN1(int mask, bool send)
{
    setMap(1, mask, send);
}

void ZQ40_PrivateWidget5::setMapIN2(int mask, bool send)
{
    setMap(2, mask, send);
}

int ZQ40_PrivateWidget5::mapMask(int input)
{
    // The cells are the flags (the workspace mirrors them while a file is
    // open, and without one it would read every cell as off).
    int mask = 0;
    for (int toggle = 0; toggle < ToggleCount; ++toggle) {
        if (kToggles[toggle].input == input && mFlags[toggle]) {
            mask |= 1 << kToggles[toggle].bit;
        }
    }
    // Bit 4 is not a cell; it comes from the playback78Key entry in the workspace, so with only
    // Playback 7/8 on the mask is 16.
    if (WorkspaceObserver::value(playback78Key(input)).toBool()) {
        mask |= 1 << 4;
    }
    return mask;
}

void ZQ40_PrivateWidget5::sendMap(int input)
{
    // The attribute is "MapIN1" or "MapIN2" and the value is the mask in decimal, for example
    // "16".
    emit attributeChanged(objectName(), QString("MapIN%1").arg(input), QString::number(mapMask(input)));
}

void ZQ40_PrivateWidget5::saveValue(const QString& key, const QString& text)
{
    // An empty text leaves the stored value unchanged.
    if (!text.isEmpty()) {
        WorkspaceObserver::setValue(key, text);
    }
}

void ZQ40_PrivateWidget5::in_mWidgetListAll_attributeChanged(QString objectName, QString attribute, QString value,
                                                             bool isSendSig)
{
    Q_UNUSED(objectName);
    // Saving happens before the send check, so a change that is not sent is still kept in the
    // workspace.
    saveValue(attribute, value);
    if (!isSendSig) {
        return;
    }
    // Attributes that DuckingFrame::mapInputOf ties to an input are not sent on their own; the
    // whole mask for that input goes out instead, and all others go out as DuckingFrame::sentValue
    // gives them.
    if (const int input = DuckingFrame::mapInputOf(attribute)) {
        sendMap(input);
    } else {
        emit attributeChanged(this->objectName(), attribute, DuckingFrame::sentValue(value));
    }
}

void ZQ40_PrivateWidget5::loadSettings()
{
    // Without a settings file nothing is seeded or loaded, and the widgets keep their constructor
    // values.
    QSettings* file = settings();
    if (!file) {
        return;
    }
    const QString marker = objectName();
    file->beginGroup(WorkspaceObserver::observerName());
    // First use is detected by the object name being absent as a key in the observer's group; the
    // seeding below writes that key, so later loads skip it.
    const bool known = file->contains(marker);
    file->endGroup();
    if (!known) {
        WorkspaceObserver::setValue(marker, true);
        WorkspaceObserver::setValue(QStringLiteral("ChannelName"), QStringLiteral("IN 1+2"));
        WorkspaceObserver::setValue(toggleKey(DuckingSwitchIN1), false);
        WorkspaceObserver::setValue(toggleKey(DuckingSwitchIN2), false);
        for (int i = 0; i < ParameterCount; ++i) {
            WorkspaceObserver::setValue(parameterName(Parameter(i)), parameterDefault(Parameter(i)));
        }
        // Seeds every map cell on; together with both playback 7/8 keys, each input starts with
        // all its cells and Playback 7/8 on.
        for (int toggle = IN1OTGIN; toggle < ToggleCount; ++toggle) {
            WorkspaceObserver::setValue(toggleKey(Toggle(toggle)), true);
        }
        WorkspaceObserver::setValue(playback78Key(1), true);
        WorkspaceObserver::setValue(playback78Key(2), true);
    }
    ui->labelTitleVolume->setText(WorkspaceObserver::value(QStringLiteral("ChannelName")).toString());
    setDuckingSwitchIN1(WorkspaceObserver::value(toggleKey(DuckingSwitchIN1)).toBool(), true);
    setDuckingSwitchIN2(WorkspaceObserver::value(toggleKey(DuckingSwitchIN2)).toBool(), true);
    for (int i = 0; i < ParameterCount; ++i) {
        // An edited file may hold anything: the device gets values from the
        // knob's range only, and a text that is no number gets the default.
        const Parameter parameter = Parameter(i);
        const DialS1M9& dial = *ui->dials[i];
        bool ok = false;
        const float stored = WorkspaceObserver::value(parameterName(parameter)).toFloat(&ok);
        // An unreadable or non-finite text falls back to the default, and the result is bounded to
        // the knob's range. For example, Threshold stored as "-75" becomes -60 with a warning, and
        // "abc" becomes the default -30.
        float value = ok && std::isfinite(stored) ? stored : parameterDefault(parameter);
        value = qBound(float(dial.minimum()), value, float(dial.maximum()));
        if (!ok || value != stored) {
            qWarning().noquote() << QString("ZQ40_PrivateWidget5::loadSettings // %1 \"%2\" taken as %3")
                                        .arg(parameterName(parameter),
                                             WorkspaceObserver::value(parameterName(parameter)).toString(),
                                             number(value));
        }
        // Sent even when the value is unchanged, so every knob value goes out on load.
        setParameter(parameter, value, true);
    }
    // The first six cells go out silently; the last cell of each input sends
    // its complete mask.
    const bool blocked = blockSignals(true);
    // blockSignals on the dialog stops attributeChanged, but each setToggle still saves the value
    // and updates mFlags and the button.
    for (int toggle = IN1OTGIN; toggle <= IN2Playback3_4; ++toggle) {
        setToggle(Toggle(toggle), WorkspaceObserver::value(toggleKey(Toggle(toggle))).toBool(), true);
    }
    blockSignals(blocked);
    // By now mFlags holds the six cells set above, so a mask built from here on reflects every
    // stored cell.
    setIN1Playback5_6(WorkspaceObserver::value(toggleKey(IN1Playback5_6)).toBool(), true);
    setIN2Playback5_6(WorkspaceObserver::value(toggleKey(IN2Playback5_6)).toBool(), true);
}

void ZQ40_PrivateWidget5::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    if (attribute == QLatin1String("Language")) {
        const bool english = value == QLatin1String("English");
        // Any language value other than English or Chinese leaves the texts as they are.
        if (!english && value != QLatin1String("Chinese")) {
            return;
        }
        for (int i = 0; i < ParameterCount; ++i) {
            const ParameterRow& row = kParameters[i];
            // The captions switch between the English name and the Chinese caption, and the knob
            // scale labels switch with them.
            ui->captions[i]->setText(english ? QString::fromLatin1(row.name) : QString::fromUtf8(row.chineseCaption));
            ui->dials[i]->setScaleLabels(QString::fromUtf8(english ? row.englishLeft : row.chineseLeft),
                                         QString::fromUtf8(english ? row.englishRight : row.chineseRight));
        }
        ui->labelTitleDockingMap->setText(english ? QStringLiteral("Ducking Map") : QStringLiteral("闪避映射"));
    } else if (attribute == QLatin1String("Theme")) {
        // A value QColor cannot parse gives an invalid colour, which setThemeColor ignores.
        setThemeColor(QColor::fromString(value));
    }
}

void ZQ40_PrivateWidget5::applyThemeStyles()
{
    const QString text = QString("color:%1;").arg(mThemeColor.name());
    for (QLabel* label : {ui->labelTitle, ui->labelTitleVolume, ui->labelTitleDockingMap}) {
        label->setStyleSheet(text);
    }
    for (QLabel* label : ui->captions) {
        label->setStyleSheet(text);
    }
    // The map and knob panels get a transparent background along with the theme text colour.
    const QString panel = QString("background:transparent;color:%1;").arg(mThemeColor.name());
    for (QWidget* widget : {ui->widgetDockingMap, ui->widgetDockingMap1, ui->widgetDials}) {
        widget->setStyleSheet(panel);
    }
}

void ZQ40_PrivateWidget5::setThemeColor(const QColor& color)
{
    if (!color.isValid()) {
        return;
    }
    mThemeColor = color;
    applyThemeStyles();
    ui->buttonClose->setTintColor(color);
    for (PushButtonS2M1* button : ui->buttons) {
        button->setTintColor(color);
    }
    for (DialS1M9* dial : ui->dials) {
        GameDialog::tintDial(*dial, color);
    }
    // The meter's track is the theme colour at 20% opacity, and its fill is the full colour.
    QColor track = color;
    track.setAlphaF(0.2f);
    ui->input->setTextColor(color);
    ui->input->setMeterColors(track, color);
    ui->input->setRange(-600, 0);
    FramelessWindow2::setThemeColor(color);
}

void ZQ40_PrivateWidget5::moveBy(QPointF delta)
{
    // The window drags only while the pointer is over the top bar, so drags that start on the
    // knobs or cells do not move it.
    if (ui->widgetTop->underMouse()) {
        FramelessWindow2::moveBy(delta);
    }
}

bool ZQ40_PrivateWidget5::eventFilter(QObject* watched, QEvent* event)
{
    // Resizes of mContentFrame are passed on without a relayout; every event still reaches
    // FramelessWindow2::eventFilter.
    if (event->type() == QEvent::Resize && watched != mContentFrame) {
        relayout();
    }
    return FramelessWindow2::eventFilter(watched, event);
}

void ZQ40_PrivateWidget5::relayout()
{
    const int w = mBody->width();
    const int h = mBody->height();
    // At the form's 728 x 484: t = 53, spacing 21, close button 26, side margins 11, top margin 6
    // and title height 42.
    const int t = int(h * 0.11);
    const int spacing = int(t * 0.4);
    ui->widgetTopSpacing->setFixedSize(spacing, spacing);
    const int close = int(t * 0.5);
    ui->buttonClose->setFixedSize(close, close);
    const int side = int(w * 0.0161);
    ui->topLayout->setContentsMargins(side, int(w * 0.009), side, 0);
    ui->labelTitle->setFixedHeight(int(t * 0.8));

    for (int i : {int(Attack), int(Reduction), int(Release), int(Threshold)}) {
        // Each knob block has its caption across the top 17.73% of its height and the knob 80% of
        // its width, centred, 75% of its height, starting 7% below the caption. A 138 x 100 block,
        // for example, gets a 17 px caption and a 110 x 75 knob at x 14, y 23.
        const int cw = ui->containers[i]->width();
        const float u = ui->containers[i]->height() / 100.0f;
        const int captionHeight = int(u * 17.73f);
        ui->captions[i]->setGeometry(0, 0, cw, captionHeight);
        QFont font = GlobalFont::font();
        // The caption's pixel size is fitted to its height and never goes below 1.
        font.setPixelSize(std::max(1, GlobalFont::fitPixelSizeToHeight(std::as_const(font), captionHeight)));
        ui->captions[i]->setFont(font);
        const int k = int(cw / 100.0 * 80);
        ui->dials[i]->setGeometry(cw / 2 - k / 2, int(7 * u + captionHeight - 1), k, int(75 * u));
    }

    // Map spacing follows the knob area's size: 2% of its width across and 6% of its height down.
    ui->mapGrid->setHorizontalSpacing(int(ui->widgetDials->width() * 0.02));
    ui->mapGrid->setVerticalSpacing(int(ui->widgetDials->height() * 0.06));
    const int d = ui->widgetDockingMap->height() / 10;
    for (int toggle = 0; toggle < ToggleCount; ++toggle) {
        // d is a tenth of the map block's height; switches get 0.8 d and cells 0.4 d, for example
        // 24 and 12 px when the block is 300 px tall.
        const int square = int((kToggles[toggle].input == 0 ? 0.8 : 0.4) * d);
        ui->buttons[toggle]->setFixedSize(square, square);
    }

    QFont title = ui->labelTitle->font();
    // The title font is fitted to 80% of the title's height, and the knobs reuse it.
    title.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(title), int(ui->labelTitle->height() * 0.8)));
    ui->labelTitle->setFont(title);
    for (DialS1M9* dial : ui->dials) {
        dial->setFont(title);
    }
    // Relies on the caption loop above having set the Attack caption's pixel size; the smaller
    // labels get two pixels less, never below 1.
    QFont small = ui->captions[Attack]->font();
    small.setPixelSize(std::max(1, small.pixelSize() - 2));
    for (QLabel* label : {ui->labelTitleVolume, ui->labelTitleDockingMap, ui->labelIN1, ui->labelIN2}) {
        label->setFont(small);
    }
    for (QLabel* label : ui->rowLabels) {
        label->setFont(small);
    }
}
