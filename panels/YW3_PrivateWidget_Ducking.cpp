/*
 * Builds the IN 1 ducking dialog and sends every dial and map-button change through
 * in_attributeChanged, which stores the value in the workspace and, when asked, sends it. Map
 * cells are stored as separate bool flags but go out together as the "MapIN1" mask that mapIN1
 * assembles from those flags. The setters update their control with its signals blocked and then
 * take the same path, so each change is stored once. loadSettings writes defaults when claimGroup
 * succeeds, then replays every stored value through the setters with send. relayout sizes spacing,
 * map buttons, the meter and fonts from the current widget sizes.
 */
#include "panels/YW3_PrivateWidget_Ducking.h"

#include "panels/FormParts.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/dials/StoredDialValue.h"
#include "widgets/meters/VolumeMeterS1M1.h"
#include "widgets/windows/DesignSize.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

DesignSize gDesignSize(522, 336);

using DuckingFrame::kParameters;
using DuckingFrame::Parameter;
using DuckingFrame::ParameterCount;

struct MapRow
{
    const char* button;
    const char* label;
    const char* text;
    const char* key;
};
// Rows are indexed by MapCell, so their order must match the enum, and row i is bit i of the
// MapIN1 mask: OTG is bit 0 (1) and Playback 5/6 is bit 3 (8). Every key contains "IN1", which is
// how in_attributeChanged tells map flags apart from dial values.
const std::array<MapRow, YW3_PrivateWidget_Ducking::MapCellCount> kMap{{
    {"btnOTG", "labelOTG", "OTG", "IN1OTGIN"},
    {"btnPlayback1_2", "labelpb12", "Playback 1/2", "IN1btnPlayback1_2"},
    {"btnPlayback3_4", "labelpb34", "Playback 3/4", "IN1btnPlayback3_4"},
    {"btnPlayback5_6", "labelpb56", "Playback 5/6", "IN1btnPlayback5_6"},
}};

// Up to six significant digits, shortest form: -12.5 gives "-12.5", and 1234567 gives
// "1.23457e+06".
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

struct YW3_PrivateWidget_Ducking::Form
{
    Form(QWidget* body, LanguageTexts& texts);

    FormParts::TitleRow top;
    QWidget* widget_2;
    QWidget* widgetInputCard;
    QLabel* labelInputTitle;
    VolumeMeterS1M1* widgetVolumeMeter;
    DuckingFrame::DialArea dials;
    QWidget* widgetDockingMap;
    QLabel* labelTitle_2;
    QGridLayout* mapGrid;
    QLabel* labelMapChannel;
    std::array<QPushButton*, MapCellCount> buttons;
    std::array<QLabel*, MapCellCount> labels;
};

// The body is a column: the title row (stretch 45) over a grid (stretch 290) that centres the
// input card, dial area and map card between two narrow spacer columns.
YW3_PrivateWidget_Ducking::Form::Form(QWidget* body, LanguageTexts& texts)
{
    using namespace FormParts;
    body->setObjectName(QStringLiteral("YW3_PrivateWidget_Ducking"));
    body->resize(556, 333);
    auto* column = tight<QVBoxLayout>(body);

    widget_2 = new QWidget;
    top = titleRow(body, widget_2, "widget_2", QStringLiteral("Ducking"));

    auto* middle = tight<QGridLayout>();
    middle->setHorizontalSpacing(10);

    widgetInputCard = named(new QWidget(body), "widgetInputCard");
    widgetInputCard->setMinimumWidth(96);
    auto* inputLayout = tight<QVBoxLayout>(widgetInputCard);
    inputLayout->setContentsMargins(0, 10, 10, 10);
    labelInputTitle = label("labelInputTitle", QStringLiteral("IN 1"), widgetInputCard, Qt::AlignCenter);
    labelInputTitle->setMinimumHeight(30);
    widgetVolumeMeter = named(new VolumeMeterS1M1(widgetInputCard), "widgetVolumeMeter");
    widgetVolumeMeter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    inputLayout->addWidget(labelInputTitle, 31);
    inputLayout->addWidget(widgetVolumeMeter, 239, Qt::AlignHCenter | Qt::AlignTop);

    dials = DuckingFrame::makeDialArea(body, DuckingFrame::kNarrowDialArea, true, texts);
    dials.area->setMinimumWidth(250);
    dials.outer->setContentsMargins(10, 12, 10, 12);

    widgetDockingMap = named(new QWidget(body), "widgetDockingMap");
    widgetDockingMap->setMinimumWidth(150);
    auto* mapLayout = tight<QVBoxLayout>(widgetDockingMap);
    labelTitle_2 = label("labelTitle_2", QStringLiteral("Ducking Map"), widgetDockingMap, Qt::AlignCenter);
    labelTitle_2->setMinimumHeight(30);
    auto* widget = named(new QWidget(widgetDockingMap), "widget");
    widget->setStyleSheet(QStringLiteral("background:transparent;color:rgba(222, 222, 222, 1)"));
    mapLayout->addWidget(labelTitle_2, 31);
    mapLayout->addWidget(widget, 239);
    mapGrid = new QGridLayout(widget);
    mapGrid->setContentsMargins(14, 14, 14, 14);
    mapGrid->setSpacing(10);
    labelMapChannel = label("labelMapChannel", QStringLiteral("IN 1"), widget, Qt::AlignLeft | Qt::AlignVCenter);
    mapGrid->addWidget(labelMapChannel, 0, 0, 1, 2);
    // Map rows start at 1 because row 0 holds the channel label, which spans both columns.
    for (int i = 0; i < MapCellCount; ++i) {
        buttons[i] = named(new QPushButton(widget), kMap[i].button);
        buttons[i]->setCheckable(true);
        buttons[i]->setFocusPolicy(Qt::NoFocus);
        buttons[i]->setStyleSheet(
            QStringLiteral("QPushButton { image: url(:/Icon/radioUncheck.svg); } QPushButton:checked { image: "
                           "url(:/Icon/radioCheck.svg); }"));
        labels[i] = label(kMap[i].label, QString::fromLatin1(kMap[i].text), widget, Qt::AlignLeft | Qt::AlignVCenter);
        mapGrid->addWidget(buttons[i], i + 1, 0, Qt::AlignCenter);
        mapGrid->addWidget(labels[i], i + 1, 1);
    }
    // Row 5 is a spacer that takes the rest of the height, so the four cells stay near the top;
    // the row stretches below cover rows 0 to 5.
    mapGrid->addItem(expanding(), 5, 0, 1, 2);
    stretches([this](int i, int f) { mapGrid->setRowStretch(i, f); }, {4, 12, 12, 12, 12, 18});
    stretches([this](int i, int f) { mapGrid->setColumnStretch(i, f); }, {16, 48});

    middle->addItem(expanding(), 0, 0);
    middle->addWidget(widgetInputCard, 0, 1);
    middle->addWidget(dials.area, 0, 2);
    middle->addWidget(widgetDockingMap, 0, 3);
    middle->addItem(expanding(), 0, 4);
    // The spacer under the dial area forms row 1, the bottom gap: 21 parts against the 270 of the
    // card row.
    middle->addItem(expanding(), 1, 2);
    stretches([middle](int i, int f) { middle->setColumnStretch(i, f); }, {10, 100, 262, 100, 10});
    stretches([middle](int i, int f) { middle->setRowStretch(i, f); }, {270, 21});

    column->addWidget(top.widget, 45);
    column->addLayout(middle, 290);

    texts.add(top.title, "Ducking", "闪避");
    texts.add(labelTitle_2, "Ducking Map", "闪避映射");
}

YW3_PrivateWidget_Ducking::YW3_PrivateWidget_Ducking(QWidget* parent, const QString& name)
    : FloatingDialog(parent, name, gDesignSize, ":/Icon/duckingBackground.svg", true)
{
    // Form must exist before setUpShell, which takes its title row and dial area.
    ui = std::make_unique<Form>(body(), languageTexts());
    setUpShell(ui->top.widget, ui->dials.area);

    connect(ui->top.close, &QPushButton::clicked, this, &QWidget::close);
    // User input always sends: each dial posts its parameter key with the value formatted by
    // number().
    for (int i = 0; i < ParameterCount; ++i) {
        connect(dial(Parameter(i)), &DialS1M5::valueChanged, this, [this, i](float value) {
            in_attributeChanged(QString(), QString::fromLatin1(kParameters[i].key), number(double(value)), true);
        });
    }
    // A toggled cell posts "1" or "0" under its key. Because the key holds "IN1", the flag is
    // stored and the whole MapIN1 mask is sent, not the single key.
    for (int i = 0; i < MapCellCount; ++i) {
        connect(ui->buttons[i], &QPushButton::toggled, this, [this, i](bool checked) {
            in_attributeChanged(QString(), mapKey(MapCell(i)), checked ? QStringLiteral("1") : QStringLiteral("0"),
                                true);
        });
    }

    const QString card = QStringLiteral("QWidget{background:rgb(22,22,22);border-radius:10px;color:rgb(222,222,222);}");
    ui->widgetInputCard->setStyleSheet(card);
    ui->widgetDockingMap->setStyleSheet(DuckingFrame::mapCardStyle());
    ui->labelInputTitle->setStyleSheet(DuckingFrame::cardHeaderStyle());
    ui->labelTitle_2->setStyleSheet(DuckingFrame::cardHeaderStyle());
    ui->widgetVolumeMeter->setScaleTicksHidden(true);
    ui->widgetVolumeMeter->setHorizontalProportions(23, 30, 6, 35);
    ui->widgetVolumeMeter->setVerticalProportions(8, 3, 2, 2, 85, 0);
    applyCurrentLanguage();
}

YW3_PrivateWidget_Ducking::~YW3_PrivateWidget_Ducking() = default;

// cell indexes kMap directly, so it must be below MapCellCount.
QString YW3_PrivateWidget_Ducking::mapKey(MapCell cell)
{
    return QString::fromLatin1(kMap[cell].key);
}

const DuckingFrame::DialArea& YW3_PrivateWidget_Ducking::dialArea() const
{
    return ui->dials;
}

const DuckingFrame::DialBlock& YW3_PrivateWidget_Ducking::dialBlock(Parameter parameter) const
{
    return ui->dials.blocks[parameter];
}

QPushButton* YW3_PrivateWidget_Ducking::mapButton(MapCell cell) const
{
    return ui->buttons[cell];
}

QPushButton* YW3_PrivateWidget_Ducking::closeButton() const
{
    return ui->top.close;
}

VolumeMeterS1M1* YW3_PrivateWidget_Ducking::meter() const
{
    return ui->widgetVolumeMeter;
}

// With signals blocked, setting the dial does not fire valueChanged, which would send a second
// time whatever send is. Restoring the earlier blocked state keeps any outer block in place. The
// value is stored as given, not as the dial limits it.
void YW3_PrivateWidget_Ducking::setParameter(Parameter parameter, float value, bool send)
{
    DialS1M5* knob = dial(parameter);
    const bool blocked = knob->blockSignals(true);
    knob->setValue(value);
    knob->blockSignals(blocked);
    in_attributeChanged(QString(), QString::fromLatin1(kParameters[parameter].key), number(double(value)), send);
}

// Same pattern as setParameter: the button changes silently, then its flag is stored and, with
// send, the mask goes out.
void YW3_PrivateWidget_Ducking::setMapCell(MapCell cell, bool on, bool send)
{
    QPushButton* button = ui->buttons[cell];
    const bool blocked = button->blockSignals(true);
    button->setChecked(on);
    button->blockSignals(blocked);
    in_attributeChanged(QString(), mapKey(cell), on ? QStringLiteral("1") : QStringLiteral("0"), send);
}

// Mask 5 (0101) turns on OTG and Playback 3/4 and turns off the other two; bits above 3 are
// ignored. With send, each of the four cells sends a mask. Each cell's flag is stored before it
// sends, so cell 0's mask carries its new bit alongside the older flags of cells 1 to 3.
void YW3_PrivateWidget_Ducking::setMapIN1(unsigned mask, bool send)
{
    for (int i = 0; i < MapCellCount; ++i) {
        setMapCell(MapCell(i), (mask >> i) & 1u, send);
    }
}

unsigned YW3_PrivateWidget_Ducking::mapIN1()
{
    unsigned mask = 0;
    for (int i = 0; i < MapCellCount; ++i) {
        // Without a workspace file nothing can be read back: the buttons,
        // which every path sets before it stores, are what is known.
        const bool on =
            settings() ? WorkspaceObserver::value(mapKey(MapCell(i))).toBool() : ui->buttons[i]->isChecked();
        mask |= on ? 1u << i : 0u;
    }
    return mask;
}

// The value arrives normalized, so a flag sent as "true" is stored and sent as "1", the same as a
// button's toggle.
void YW3_PrivateWidget_Ducking::in_attributeChanged(QString, QString attribute, QString value, bool isSendSig)
{
    if (value == QLatin1String("true")) {
        value = QStringLiteral("1");
    } else if (value == QLatin1String("false")) {
        value = QStringLiteral("0");
    }
    // "DuckingSwitchIN1" contains "IN1" but is a plain on/off value, so it is kept out of the map
    // mask.
    const bool mapFlag = attribute.contains(QLatin1String("IN1")) && attribute != QLatin1String("DuckingSwitchIN1");
    if (mapFlag) {
        bool ok = false;
        // A value that does not parse as an integer, such as "abc", stores false; "2" stores true.
        const int number = value.toInt(&ok);
        WorkspaceObserver::setValue(attribute, ok && number != 0);
    }
    // A map flag is already stored as a bool above, so it passes an empty value, which is not
    // stored as text. Sending is always done below, never here.
    storeAndSend(attribute, mapFlag ? QString() : value, false);
    if (!isSendSig) {
        return;
    }
    if (mapFlag) {
        // Built after the flag is stored, so the mask includes this change.
        send(QStringLiteral("MapIN1"), QString::number(mapIN1()));
    } else {
        send(attribute, value);
    }
}

void YW3_PrivateWidget_Ducking::in_attributeChanged(QString objectName, QString attribute, QString value)
{
    in_attributeChanged(objectName, attribute, value, true);
}

void YW3_PrivateWidget_Ducking::setInputTitle(const QString& title)
{
    ui->labelInputTitle->setText(title);
}

void YW3_PrivateWidget_Ducking::setMapChannelText(const QString& text)
{
    ui->labelMapChannel->setText(text);
}

void YW3_PrivateWidget_Ducking::setInputLevel(int level)
{
    // The meter is fed on its left channel only.
    ui->widgetVolumeMeter->setLevelLeft(level);
}

// claimGroup succeeding means the group is new, so defaults are written first: each dial's default
// and every map cell off.
void YW3_PrivateWidget_Ducking::loadSettings()
{
    if (claimGroup()) {
        for (int i = 0; i < ParameterCount; ++i) {
            WorkspaceObserver::setValue(kParameters[i].key, parameterDefault(Parameter(i)));
        }
        for (int i = 0; i < MapCellCount; ++i) {
            WorkspaceObserver::setValue(mapKey(MapCell(i)), false);
        }
    }
    // An edited file may hold anything: what is shown, kept and sent lies in
    // the dials' ranges.
    for (int i = 0; i < ParameterCount; ++i) {
        // storedValueInRange limits the stored value to this dial's minimum..maximum; the object
        // name labels the message it reports.
        const DialS1M5& knob = *dial(Parameter(i));
        setParameter(Parameter(i),
                     storedValueInRange(
                         WorkspaceObserver::value(kParameters[i].key), knob.minimum(), knob.maximum(), knob.minimum(),
                         QStringLiteral("YW3_PrivateWidget_Ducking::loadSettings // ") + knob.objectName()),
                     true);
    }
    // A stored flag that does not read as true turns the cell off; each cell sends its mask.
    for (int i = 0; i < MapCellCount; ++i) {
        setMapCell(MapCell(i), WorkspaceObserver::value(mapKey(MapCell(i))).toBool(), true);
    }
}

// The top row and dial blocks are placed first, because the sizes below are read from the dial
// area and cards after that.
void YW3_PrivateWidget_Ducking::relayout()
{
    DuckingFrame::layoutTopRow({ui->top.layout, ui->widget_2, ui->top.title, ui->top.close}, body()->size());
    DuckingFrame::placeDialBlocks(ui->dials, DuckingFrame::kYW3Blocks);

    const int w = ui->dials.area->width();
    const int h = ui->dials.area->height();
    // Spacing and cell size follow the dial area: at 300 x 200 the gaps are 6 and 12 and each map
    // button is 30 x 30.
    ui->mapGrid->setHorizontalSpacing(int(w * 0.02));
    ui->mapGrid->setVerticalSpacing(int(h * 0.06));
    const int cell = int(w * 0.1);
    for (QPushButton* button : ui->buttons) {
        button->setFixedSize(cell, cell);
    }
    const QSize card = ui->widgetInputCard->size();
    // A card of 100 x 250 gives a 43 x 200 meter.
    ui->widgetVolumeMeter->setFixedSize(int(0.43 * card.width()), int(0.8 * card.height()));

    // One font from the title and dials is shared, scaled per label: a map card 260 high gives 13
    // for the channel label and 10 for the cell labels.
    const QFont font = DuckingFrame::fitTitleAndDials(ui->top.title, ui->dials);
    DuckingFrame::fitLabels(font, int(card.height() * 0.05), {ui->labelInputTitle, ui->labelTitle_2});
    const int map = ui->widgetDockingMap->height();
    DuckingFrame::fitLabels(font, int(map * 0.05), {ui->labelMapChannel});
    DuckingFrame::fitLabels(font, int(map * 0.04), {ui->labels.begin(), ui->labels.end()});
}
