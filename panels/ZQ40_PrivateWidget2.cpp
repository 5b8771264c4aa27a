/*
 * Builds the ducking floating dialog: an input header (J57_PrivateWidget1_1), the DuckingFrame
 * dial area and a ducking map of checkable toggles. The toggles are one switch per input and one
 * cell per source row for each of IN1 and IN2. Dial and toggle changes, from the user or the
 * setters, go through in_mWidgetListAll_attributeChanged. It stores non-empty values in the
 * workspace and, when sending, sends either the whole mask of a map input or the value converted
 * by DuckingFrame::sentValue. kToggles gives each toggle its input (0 for the switches, 1 or 2 for
 * the map) and its bit. setMap spreads a mask over the cells, and mapMask rebuilds it from the
 * checked buttons.
 */
#include "panels/ZQ40_PrivateWidget2.h"

#include "app/GlobalFont.h"
#include "panels/FormParts.h"
#include "panels/J57_PrivateWidget1_1.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/dials/StoredDialValue.h"
#include "widgets/windows/DesignSize.h"

#include <QDebug>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The design size passed to FloatingDialog.
DesignSize gDesignSize(521, 406);

using DuckingFrame::kParameters;
using DuckingFrame::kToggles;

// The map's source rows, top to bottom: label name and text.
const std::array<std::pair<const char*, const char*>, 5> kSources{{
    {"labelOTG", "OTG IN"},
    {"labelpb12", "Playback 1/2"},
    {"labelpb34", "Playback 3/4"},
    {"labelpb56", "Playback 5/6"},
    {"labelpb78", "Playback 7/8"},
}};

QString number(float value)
{
    // Six significant digits, so 0.1f prints as "0.1" and not as its widened double.
    return QString::number(double(value), 'g', 6);
}

} // namespace

struct ZQ40_PrivateWidget2::Form
{
    Form(QWidget* body, LanguageTexts& texts);

    FormParts::TitleRow top;
    QWidget* widget_2;
    J57_PrivateWidget1_1* input;
    DuckingFrame::DialArea dials;
    QWidget* widgetDockingMap;
    QLabel* labelTitle_2;
    QWidget* widget;
    QGridLayout* mapGrid;
    QLabel* labelIN1;
    QLabel* labelIN2;
    std::array<QLabel*, 5> sourceLabels;
    std::array<QPushButton*, ToggleCount> buttons;
    QWidget* widgetBottom;
};

ZQ40_PrivateWidget2::Form::Form(QWidget* body, LanguageTexts& texts)
{
    using namespace FormParts;
    body->resize(725, 440);
    auto* column = tight<QVBoxLayout>(body);

    widget_2 = new QWidget;
    top = titleRow(body, widget_2, "widget_2", QStringLiteral("Ducking"));

    auto* middle = tight<QHBoxLayout>();
    input = new J57_PrivateWidget1_1(body, QString());
    input->setName(QStringLiteral("input"));
    input->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    input->setMinimumSize(0, 0);
    input->setStyleSheet(QString());

    dials = DuckingFrame::makeDialArea(body, DuckingFrame::kWideDialArea, false, texts);

    widgetDockingMap = named(new QWidget(body), "widgetDockingMap");
    auto* mapLayout = tight<QGridLayout>(widgetDockingMap);
    labelTitle_2 = label("labelTitle_2", QStringLiteral("Ducking Map"), widgetDockingMap, Qt::AlignCenter);
    mapLayout->addWidget(labelTitle_2, 0, 0);
    widget = named(new QWidget(widgetDockingMap), "widget");
    mapLayout->addWidget(widget, 1, 0);
    mapLayout->setRowStretch(0, 1);
    mapLayout->setRowStretch(1, 9);

    // Row 0 is a spacer, row 1 holds the two switches and row 2 the IN labels. Rows 3–7 are the
    // sources and row 8 is a spacer. Columns 0 and 4 are spacers, 1 is IN1, 2 is IN2 and 3 holds
    // the source names.
    mapGrid = new QGridLayout(widget);
    mapGrid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < ToggleCount; ++i) {
        buttons[i] = named(new QPushButton(widget), kToggles[i].button);
        buttons[i]->setCheckable(true);
        buttons[i]->setFocusPolicy(Qt::NoFocus);
    }
    mapGrid->addItem(expanding(), 0, 0);
    mapGrid->addItem(expanding(), 0, 4);
    mapGrid->addWidget(buttons[DuckingSwitchIN1], 1, 1, Qt::AlignCenter);
    mapGrid->addWidget(buttons[DuckingSwitchIN2], 1, 2, Qt::AlignCenter);
    labelIN1 = label("labelIN1", QStringLiteral("IN1"), widget, Qt::AlignCenter);
    labelIN2 = label("labelIN2", QStringLiteral("IN2"), widget, Qt::AlignCenter);
    mapGrid->addWidget(labelIN1, 2, 1);
    mapGrid->addWidget(labelIN2, 2, 2);
    for (int row = 0; row < int(kSources.size()); ++row) {
        mapGrid->addWidget(buttons[IN1OTGIN + 2 * row], row + 3, 1, Qt::AlignCenter);
        mapGrid->addWidget(buttons[IN2OTGIN + 2 * row], row + 3, 2, Qt::AlignCenter);
        sourceLabels[row] = label(kSources[row].first, QString::fromLatin1(kSources[row].second), widget,
                                  Qt::AlignLeft | Qt::AlignVCenter);
        mapGrid->addWidget(sourceLabels[row], row + 3, 3);
        mapGrid->setRowStretch(row + 3, 12);
    }
    mapGrid->addItem(expanding(), 8, 1);
    mapGrid->setRowStretch(0, 5);
    mapGrid->setRowStretch(2, 7);
    mapGrid->setRowStretch(8, 18);
    // The column stretches are 11, 16, 16, 48 and 9, giving the source names about half the width.
    for (auto [index, stretch] : {std::pair{0, 11}, {1, 16}, {2, 16}, {3, 48}, {4, 9}}) {
        mapGrid->setColumnStretch(index, stretch);
    }

    middle->addItem(expanding());
    middle->addWidget(input);
    middle->addItem(expanding());
    middle->addWidget(dials.area);
    middle->addItem(expanding());
    middle->addWidget(widgetDockingMap);
    middle->addItem(expanding());
    // The input header, dial area and map take 121, 220 and 122 parts, separated by spacers of 21,
    // 7, 7 and 21.
    for (auto [index, stretch] : {std::pair{0, 21}, {1, 121}, {2, 7}, {3, 220}, {4, 7}, {5, 122}, {6, 21}}) {
        middle->setStretch(index, stretch);
    }

    widgetBottom = named(new QWidget(body), "widgetBottom");
    // Heights in the ratio 44 : 336 : 24 for the title row, middle row and bottom strip.
    column->addWidget(top.widget, 44);
    column->addLayout(middle, 336);
    column->addWidget(widgetBottom, 24);
}

ZQ40_PrivateWidget2::ZQ40_PrivateWidget2(QWidget* parent, const QString& name)
    : FloatingDialog(parent, name, gDesignSize, ":/Icon/duckingBackground.svg", false)
{
    // The body is renamed before the Form is built on it.
    body()->setObjectName(QStringLiteral("mWidget"));
    ui = std::make_unique<Form>(body(), languageTexts());
    setUpShell(ui->top.widget, ui->dials.area);

    connect(ui->top.close, &QPushButton::clicked, this, &QWidget::close);
    for (int i = 0; i < ParameterCount; ++i) {
        connect(dial(Parameter(i)), &DialS1M5::valueChanged, this, [this, i](float value) {
            // A dial move is stored and sent under the parameter's key, formatted by number.
            in_mWidgetListAll_attributeChanged(QString(), parameterKey(Parameter(i)), number(value), true);
        });
    }
    for (int i = 0; i < ToggleCount; ++i) {
        // toggled fires on both user clicks and setChecked. The setters block button signals so
        // this slot does not repeat them.
        connect(ui->buttons[i], &QPushButton::toggled, this, [this, i](bool checked) {
            in_mWidgetListAll_attributeChanged(QString(), toggleKey(Toggle(i)),
                                               checked ? QStringLiteral("true") : QStringLiteral("false"), true);
        });
    }

    for (int i = 0; i < ToggleCount; ++i) {
        // Input 0 marks the two ducking switches, which get the switch style. Map cells get the
        // radio style.
        if (kToggles[i].input == 0) {
            EffectWindowTop::styleSwitch(*ui->buttons[i]);
        } else {
            DuckingFrame::styleRadio(*ui->buttons[i]);
        }
    }
    ui->widgetDockingMap->setStyleSheet(DuckingFrame::mapCardStyle());
    ui->widget->setStyleSheet(QStringLiteral("background:transparent;color:rgba(222, 222, 222, 1)"));
    ui->labelTitle_2->setStyleSheet(DuckingFrame::cardHeaderStyle());

    languageTexts().add(ui->top.title, "Ducking", "闪避");
    languageTexts().add(ui->labelTitle_2, "Ducking Map", "闪避映射");
}

ZQ40_PrivateWidget2::~ZQ40_PrivateWidget2() = default;

QString ZQ40_PrivateWidget2::parameterKey(Parameter parameter)
{
    // The workspace and device key comes from the parameter's DuckingFrame row.
    return QString::fromLatin1(kParameters[parameter].key);
}

QString ZQ40_PrivateWidget2::toggleKey(Toggle toggle)
{
    return QString::fromLatin1(kToggles[toggle].key);
}

const DuckingFrame::DialArea& ZQ40_PrivateWidget2::dialArea() const
{
    return ui->dials;
}

QWidget* ZQ40_PrivateWidget2::dialBlock(Parameter parameter) const
{
    return ui->dials.blocks[parameter].block;
}

QLabel* ZQ40_PrivateWidget2::dialTitle(Parameter parameter) const
{
    return ui->dials.blocks[parameter].title;
}

QPushButton* ZQ40_PrivateWidget2::button(Toggle toggle) const
{
    return ui->buttons[toggle];
}

QPushButton* ZQ40_PrivateWidget2::closeButton() const
{
    return ui->top.close;
}

QLabel* ZQ40_PrivateWidget2::titleLabel() const
{
    return ui->top.title;
}

QLabel* ZQ40_PrivateWidget2::mapTitleLabel() const
{
    return ui->labelTitle_2;
}

J57_PrivateWidget1_1* ZQ40_PrivateWidget2::header() const
{
    return ui->input;
}

void ZQ40_PrivateWidget2::fontChanged()
{
    fontToChildren();
    ui->input->setFont(textFont());
}

void ZQ40_PrivateWidget2::setParameter(Parameter parameter, float value, bool send)
{
    DialS1M5* dial = this->dial(parameter);
    // The dial's signals are blocked so its connected slot does not store and send a second time.
    // The previous blocking state is restored.
    const bool blocked = dial->blockSignals(true);
    dial->setValue(value);
    dial->blockSignals(blocked);
    // The value as given is stored and sent, not the dial's value after setValue.
    in_mWidgetListAll_attributeChanged(QString(), parameterKey(parameter), number(value), send);
}

void ZQ40_PrivateWidget2::setToggle(Toggle toggle, bool on, bool send)
{
    QPushButton* button = ui->buttons[toggle];
    const bool blocked = button->blockSignals(true);
    button->setChecked(on);
    button->blockSignals(blocked);
    in_mWidgetListAll_attributeChanged(QString(), toggleKey(toggle),
                                       on ? QStringLiteral("true") : QStringLiteral("false"), send);
}

// Only toggles of the given input change. Each takes the bit kToggles names from the mask: mask 5
// turns on the cells with bits 0 and 2 and turns the rest off. With send, each cell sends its
// input's whole mask again.
void ZQ40_PrivateWidget2::setMap(int input, unsigned mask, bool send)
{
    for (int toggle = IN1OTGIN; toggle < ToggleCount; ++toggle) {
        if (kToggles[toggle].input == input) {
            setToggle(Toggle(toggle), (mask >> kToggles[toggle].bit) & 1u, send);
        }
    }
}

void ZQ40_PrivateWidget2::setMapIN1(unsigned mask, bool send)
{
    setMap(1, mask, send);
}

void ZQ40_PrivateWidget2::setMapIN2(unsigned mask, bool send)
{
    setMap(2, mask, send);
}

unsigned ZQ40_PrivateWidget2::mapMask(int input) const
{
    // The cells themselves: every setter checks them before storing, and
    // without an open workspace file the stored values would read as off.
    unsigned mask = 0;
    // A cell sets its bit only if it belongs to the input and is checked.
    for (int toggle = IN1OTGIN; toggle < ToggleCount; ++toggle) {
        if (kToggles[toggle].input == input && ui->buttons[toggle]->isChecked()) {
            mask |= 1u << kToggles[toggle].bit;
        }
    }
    return mask;
}

void ZQ40_PrivateWidget2::sendMap(int input)
{
    // The attribute is "MapIN1" or "MapIN2". The value is the mask in decimal, such as "5".
    send(QString("MapIN%1").arg(input), QString::number(mapMask(input)));
}

void ZQ40_PrivateWidget2::in_mWidgetListAll_attributeChanged(QString, QString attribute, QString value, bool isSendSig)
{
    // An empty value is not stored, but it still reaches the send branch.
    if (!value.isEmpty()) {
        WorkspaceObserver::setValue(attribute, value);
    }
    if (!isSendSig) {
        return;
    }
    // A map cell never goes out alone: the whole mask of its input is sent instead.
    if (const int input = DuckingFrame::mapInputOf(attribute)) {
        sendMap(input);
    } else {
        send(attribute, DuckingFrame::sentValue(value));
    }
}

void ZQ40_PrivateWidget2::setVolumeMeterIN1(int level)
{
    // IN1 drives the header's left meter and IN2 its right meter.
    ui->input->setVolumeMeterLeft(level);
}

void ZQ40_PrivateWidget2::setVolumeMeterIN2(int level)
{
    ui->input->setVolumeMeterRight(level);
}

void ZQ40_PrivateWidget2::setInputName(const QString& name)
{
    ui->input->setName(name);
}

void ZQ40_PrivateWidget2::setInputChannelName(const QString& name)
{
    ui->input->setChannelName(name, false);
}

void ZQ40_PrivateWidget2::loadSettings()
{
    // Without a workspace file nothing is applied, not even defaults.
    if (!settings()) {
        return;
    }
    // A fresh group gets the channel name "IN 1+2", both switches off, each parameter's default
    // and every map cell on.
    if (claimGroup()) {
        WorkspaceObserver::setValue(QStringLiteral("ChannelName"), QStringLiteral("IN 1+2"));
        WorkspaceObserver::setValue(toggleKey(DuckingSwitchIN1), false);
        WorkspaceObserver::setValue(toggleKey(DuckingSwitchIN2), false);
        for (int i = 0; i < ParameterCount; ++i) {
            WorkspaceObserver::setValue(parameterKey(Parameter(i)), parameterDefault(Parameter(i)));
        }
        for (int toggle = IN1OTGIN; toggle < ToggleCount; ++toggle) {
            WorkspaceObserver::setValue(toggleKey(Toggle(toggle)), true);
        }
    }
    ui->input->setChannelName(WorkspaceObserver::value(QStringLiteral("ChannelName")).toString(), false);
    setDuckingSwitchIN1(WorkspaceObserver::value(toggleKey(DuckingSwitchIN1)).toBool(), true);
    setDuckingSwitchIN2(WorkspaceObserver::value(toggleKey(DuckingSwitchIN2)).toBool(), true);
    for (int i = 0; i < ParameterCount; ++i) {
        // An edited file may hold anything: the device gets values of the dials' ranges.
        const Parameter parameter = Parameter(i);
        // storedDialValue fits the stored value to the dial, with a tag naming this method.
        setParameter(parameter,
                     storedDialValue(WorkspaceObserver::value(parameterKey(parameter)), *dial(parameter),
                                     QStringLiteral("ZQ40_PrivateWidget2::loadSettings")),
                     true);
    }
    // The first eight cells go out silently; the last cell of each input
    // sends its complete mask.
    const bool blocked = blockSignals(true);
    // This covers the cells up to IN2Playback5_6.
    for (int toggle = IN1OTGIN; toggle <= IN2Playback5_6; ++toggle) {
        setToggle(Toggle(toggle), WorkspaceObserver::value(toggleKey(Toggle(toggle))).toBool(), true);
    }
    blockSignals(blocked);
    // The two last cells are set with signals unblocked. Each sends its input's whole mask, built
    // from the checked buttons, so the cells set earlier are included.
    setIN1Playback7_8(WorkspaceObserver::value(toggleKey(IN1Playback7_8)).toBool(), true);
    setIN2Playback7_8(WorkspaceObserver::value(toggleKey(IN2Playback7_8)).toBool(), true);
}

void ZQ40_PrivateWidget2::relayout()
{
    DuckingFrame::layoutTopRow({ui->top.layout, ui->widget_2, ui->top.title, ui->top.close}, body()->size());
    DuckingFrame::placeDialBlocks(ui->dials, DuckingFrame::kZQ40Blocks);

    const int w = ui->dials.area->width();
    const int h = ui->dials.area->height();
    // Spacing is 2% of the dial area's width horizontally and 6% of its height vertically.
    ui->mapGrid->setHorizontalSpacing(int(w * 0.02));
    ui->mapGrid->setVerticalSpacing(int(h * 0.06));
    const int cell = int(w * 0.1);
    for (int toggle = 0; toggle < ToggleCount; ++toggle) {
        // A cell is 10% of the dial area's width, and the switches are 80% of that. Example: width
        // 300 gives 30 px cells and 24 px switches.
        const int side = kToggles[toggle].input == 0 ? int(0.8 * cell) : cell;
        ui->buttons[toggle]->setFixedSize(side, side);
    }

    const QFont font = DuckingFrame::fitTitleAndDials(ui->top.title, ui->dials);
    // The map title and IN labels are fitted to 4.5% of the dial area's height, the source names
    // to 3.22%, starting from the font returned for the title and dials.
    DuckingFrame::fitLabels(font, int(h * 0.045), {ui->labelTitle_2, ui->labelIN1, ui->labelIN2});
    DuckingFrame::fitLabels(font, int(h * 0.0322), {ui->sourceLabels.begin(), ui->sourceLabels.end()});
}
