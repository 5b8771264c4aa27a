/*
 * Implements the J57 ducking dialog. Form builds the title row with its switch, the channel
 * header, the ducking dials and a map of checkable cells, eight sources by two inputs, that marks
 * which sources duck IN 1 or IN 2. Every user change goes through
 * in_mWidgetListAll_attributeChanged, which stores the change and runs commitChanges.
 * commitChanges compares the parameters, the switch and each input's mask with the last values
 * sent, sends only those that differ, and then sends the work state of each affected input.
 * loadSettings resets the last-sent copies, writes defaults into a new workspace group, brings
 * stored dial values into range and shows everything with signals blocked before one final commit.
 */
#include "panels/J57_PrivateWidget1.h"

#include "panels/FormParts.h"
#include "panels/J57_PrivateWidget1_1.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/dials/StoredDialValue.h"
#include "widgets/windows/DesignSize.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// One design size for every instance of this dialog; FloatingDialog adds the shadow and scales it.
DesignSize gDesignSize(521, 406);

using DuckingFrame::kParameters;
using DuckingFrame::Parameter;
using DuckingFrame::ParameterCount;

// These sentinels mark values not sent yet, so after resetSentValues the next commit sends each
// value it can read unless that value equals the sentinel.
constexpr double kNothingSent = std::numeric_limits<double>::max();
constexpr int kNoMaskSent = std::numeric_limits<int>::max();

// One map cell: its button's object name, its workspace key (which is also the attribute sent),
// its input (1 or 2) and its bit in that input's mask.
struct CellRow
{
    const char* button;
    const char* key;
    int input;
    int bit;
};

// In the order of J57_PrivateWidget1::Cell: source by source, IN 1 before IN 2.
const std::array<CellRow, J57_PrivateWidget1::CellCount> kCells{{
    {"IN1AUX", "IN1AUX", 1, 0},
    {"IN2AUX", "IN2AUX", 2, 0},
    {"IN1BT", "IN1BT", 1, 1},
    {"IN2BT", "IN2BT", 2, 1},
    {"IN1OTG", "IN1OTGIN", 1, 2},
    {"IN2OTG", "IN2OTGIN", 2, 2},
    {"playback1_2IN1", "IN1Playback1_2", 1, 3},
    {"playback1_2IN2", "IN2Playback1_2", 2, 3},
    {"playback3_4IN1", "IN1Playback3_4", 1, 4},
    {"playback3_4IN2", "IN2Playback3_4", 2, 4},
    {"playback5_6IN1", "IN1Playback5_6", 1, 5},
    {"playback5_6IN2", "IN2Playback5_6", 2, 5},
    {"playback7_8IN1", "IN1Playback7_8", 1, 6},
    {"playback7_8IN2", "IN2Playback7_8", 2, 6},
    {"playback9_10IN1", "IN1Playback9_10", 1, 7},
    {"playback9_10IN2", "IN2Playback9_10", 2, 7},
}};

// The map's source rows, top to bottom: label name and its texts.
struct SourceRow
{
    const char* label;
    const char* form;
    const char* english;
    const char* chinese;
};
// Row r of this table sits in grid row r + 2, level with the cells of bit r. form is the text the
// label is built with; english and chinese go to the language table.
const std::array<SourceRow, 8> kSources{{
    {"labelAUX", "AUX", "AUX", "AUX"},
    {"labelBT", "BT", "BT", "蓝牙"},
    {"labelOTG", "OTG IN", "OTG", "OTG"},
    {"labelpb12", "Playback 1/2", "Playback 1/2", "Playback 1/2"},
    {"labelpb34", "Playback 3/4", "Playback 3/4", "Playback 3/4"},
    {"labelpb56", "Playback 5/6", "Playback 5/6", "Playback 5/6"},
    {"labelpb78", "Playback 7/8", "Playback 7/8", "Playback 7/8"},
    {"labelpb910", "Playback 9/10", "Playback 9/10", "Playback 9/10"},
}};

QString number(double value)
{
    // Gives six significant digits, so -12.34567 becomes "-12.3457". loadSettings compares stored
    // text against this form, so dials and loading must format the same way.
    return QString::number(value, 'g', 6);
}

QString flag(bool on)
{
    // Cells and the switch are stored as these words, and QVariant::toBool reads them back.
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// Holds the pointers to the dialog's widgets, which all hang in the body's widget tree.
struct J57_PrivateWidget1::Form
{
    Form(QWidget* body, LanguageTexts& texts);

    FormParts::TitleRow top;
    QPushButton* buttonSwitch;
    J57_PrivateWidget1_1* input;
    DuckingFrame::DialArea dials;
    QWidget* widgetDockingMap;
    QLabel* labelTitle_2;
    QWidget* widget;
    QGridLayout* mapGrid;
    QLabel* labelIN1;
    QLabel* labelIN2;
    std::array<QLabel*, 8> sourceLabels;
    std::array<QPushButton*, CellCount> cells;
    QWidget* widgetBottom;
};

J57_PrivateWidget1::Form::Form(QWidget* body, LanguageTexts& texts)
{
    using namespace FormParts;
    body->setObjectName(QStringLiteral("J57_PrivateWidget1"));
    body->resize(755, 605);
    auto* column = tight<QVBoxLayout>(body);
    column->setObjectName(QStringLiteral("verticalLayout"));

    buttonSwitch = new QPushButton;
    buttonSwitch->setCheckable(true);
    buttonSwitch->setFocusPolicy(Qt::NoFocus);
    // The switch becomes the left square of the title row.
    top = titleRow(body, buttonSwitch, "buttonSwitch", QStringLiteral("Ducking"));

    input = new J57_PrivateWidget1_1(body, QString());
    input->setObjectName(QStringLiteral("input"));
    input->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    dials = DuckingFrame::makeDialArea(body, DuckingFrame::kWideDialArea, true, texts);

    widgetDockingMap = named(new QWidget(body), "widgetDockingMap");
    auto* mapLayout = tight<QGridLayout>(widgetDockingMap);
    labelTitle_2 = label("labelTitle_2", QStringLiteral("Ducking Map"), widgetDockingMap, Qt::AlignCenter);
    widget = named(new QWidget(widgetDockingMap), "widget");
    mapLayout->addWidget(labelTitle_2, 0, 0);
    mapLayout->addWidget(widget, 1, 0);
    mapLayout->setRowStretch(0, 1);
    mapLayout->setRowStretch(1, 9);

    mapGrid = new QGridLayout(widget);
    mapGrid->setObjectName(QStringLiteral("gridLayout_3"));
    mapGrid->setContentsMargins(0, 0, 0, 0);
    labelIN1 = label("labelIN1", QStringLiteral("IN1"), widget, Qt::AlignCenter);
    labelIN2 = label("labelIN2", QStringLiteral("IN2"), widget, Qt::AlignCenter);
    mapGrid->addWidget(labelIN1, 1, 1);
    mapGrid->addWidget(labelIN2, 1, 2);
    for (int i = 0; i < CellCount; ++i) {
        cells[i] = named(new QPushButton(widget), kCells[i].button);
        cells[i]->setCheckable(true);
        cells[i]->setFocusPolicy(Qt::NoFocus);
        DuckingFrame::styleRadio(*cells[i]);
        // Cells go to grid row bit + 2 and column input, because rows 0 and 1 hold a spacer and
        // the IN labels. AUX (bit 0) is therefore row 2, column 1 for IN 1 and column 2 for IN 2.
        mapGrid->addWidget(cells[i], kCells[i].bit + 2, kCells[i].input, Qt::AlignCenter);
    }
    for (int row = 0; row < int(kSources.size()); ++row) {
        sourceLabels[row] = label(kSources[row].label, QString::fromUtf8(kSources[row].form), widget, Qt::AlignCenter);
        texts.add(sourceLabels[row], kSources[row].english, kSources[row].chinese);
        // Source labels go in column 3, level with their cells, each row weighted 12.
        mapGrid->addWidget(sourceLabels[row], row + 2, 3);
        mapGrid->setRowStretch(row + 2, 12);
    }
    mapGrid->addItem(expanding(), 0, 2);
    mapGrid->addItem(expanding(), 1, 3);
    mapGrid->addItem(expanding(), 6, 0);
    mapGrid->addItem(expanding(), 6, 4);
    mapGrid->addItem(expanding(), 10, 2);
    mapGrid->setRowStretch(0, 18);
    mapGrid->setRowStretch(1, 14);
    mapGrid->setRowStretch(10, 30);
    // Column stretches for columns 0 to 4: left spacer 11, IN 1 16, IN 2 16, source labels 48,
    // right spacer 9.
    stretches([this](int i, int f) { mapGrid->setColumnStretch(i, f); }, {11, 16, 16, 48, 9});

    auto* middle = tight<QHBoxLayout>();
    middle->setObjectName(QStringLiteral("horizontalLayout_2"));
    middle->addItem(expanding());
    middle->addWidget(input);
    middle->addItem(expanding());
    middle->addWidget(dials.area);
    middle->addItem(expanding());
    middle->addWidget(widgetDockingMap);
    middle->addItem(expanding());
    // Stretches of the seven items in order: spacer 21, header 121, spacer 7, dials 220, spacer 7,
    // map 122, spacer 21.
    stretches([middle](int i, int f) { middle->setStretch(i, f); }, {21, 121, 7, 220, 7, 122, 21});

    widgetBottom = named(new QWidget(body), "widgetBottom");
    // The title row, the middle row and the bottom strip share the height 44 : 336 : 24.
    column->addWidget(top.widget, 44);
    column->addLayout(middle, 336);
    column->addWidget(widgetBottom, 24);

    texts.add(labelTitle_2, "Ducking Map", "闪避映射");
    texts.add(labelIN1, "IN 1", "IN 1");
    texts.add(labelIN2, "IN 2", "IN 2");
}

J57_PrivateWidget1::J57_PrivateWidget1(QWidget* parent, const QString& name)
    : FloatingDialog(parent, name, gDesignSize, ":/Icon/duckingBackground.svg", true)
{
    ui = std::make_unique<Form>(body(), languageTexts());
    // The dial area is the widget whose resizes run relayout.
    setUpShell(ui->top.widget, ui->dials.area);

    connect(ui->top.close, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->input, &J57_PrivateWidget1_1::attributeChanged, this,
            &J57_PrivateWidget1::in_mWidgetListAll_attributeChanged);
    for (int i = 0; i < ParameterCount; ++i) {
        // A dial change takes the same path as a header change, with the parameter's key and the
        // value formatted by number().
        connect(dial(Parameter(i)), &DialS1M5::valueChanged, this, [this, i](float value) {
            in_mWidgetListAll_attributeChanged(QString(), QString::fromLatin1(kParameters[i].key),
                                               number(double(value)));
        });
    }
    connect(ui->buttonSwitch, &QPushButton::toggled, this, &J57_PrivateWidget1::on_buttonOFF_toggled);
    for (int i = 0; i < CellCount; ++i) {
        connect(ui->cells[i], &QPushButton::toggled, this, [this, i](bool checked) {
            in_mWidgetListAll_attributeChanged(QString(), cellKey(Cell(i)), flag(checked));
        });
    }

    ui->widgetDockingMap->setStyleSheet(DuckingFrame::mapCardStyle());
    ui->widget->setStyleSheet(QStringLiteral("background:transparent;color:rgba(222, 222, 222, 1)"));
    ui->labelTitle_2->setStyleSheet(DuckingFrame::cardHeaderStyle());
    EffectWindowTop::styleSwitch(*ui->buttonSwitch);
    // Until loadSettings runs, no value counts as sent.
    resetSentValues();
}

J57_PrivateWidget1::~J57_PrivateWidget1() = default;

QString J57_PrivateWidget1::cellKey(Cell cell)
{
    return QString::fromLatin1(kCells[cell].key);
}

DialS1M5* J57_PrivateWidget1::dial(Parameter parameter) const
{
    return ui->dials.blocks[parameter].dial;
}

const DuckingFrame::DialBlock& J57_PrivateWidget1::dialBlock(Parameter parameter) const
{
    return ui->dials.blocks[parameter];
}

QPushButton* J57_PrivateWidget1::cellButton(Cell cell) const
{
    return ui->cells[cell];
}

QPushButton* J57_PrivateWidget1::switchButton() const
{
    return ui->buttonSwitch;
}

QPushButton* J57_PrivateWidget1::closeButton() const
{
    return ui->top.close;
}

J57_PrivateWidget1_1* J57_PrivateWidget1::header() const
{
    return ui->input;
}

void J57_PrivateWidget1::fontChanged()
{
    fontToChildren();
    ui->input->setFont(textFont());
}

void J57_PrivateWidget1::setInputName(const QString& name)
{
    ui->input->setName(name);
}

void J57_PrivateWidget1::setPlayback3To10Visible(bool visible)
{
    // Playback3_4IN1 and every cell after it in kCells belong to the playback 3/4 to 9/10 rows,
    // the same sources as label rows 4 to 7.
    for (int i = Playback3_4IN1; i < CellCount; ++i) {
        ui->cells[i]->setVisible(visible);
    }
    for (int row = 4; row < int(kSources.size()); ++row) {
        ui->sourceLabels[row]->setVisible(visible);
    }
}

void J57_PrivateWidget1::setParameter(Parameter parameter, float value)
{
    dial(parameter)->setValue(value);
}

void J57_PrivateWidget1::setCell(Cell cell, bool checked, bool send)
{
    QPushButton* button = ui->cells[cell];
    // Without send, the check changes silently: no toggled signal, so nothing is stored or sent.
    if (!send) {
        const bool blocked = button->blockSignals(true);
        button->setChecked(checked);
        button->blockSignals(blocked);
        return;
    }
    // With send, setChecked emits toggled only if the state changes, which stores and commits the
    // cell; the work state of the cell's input is sent in either case.
    button->setChecked(checked);
    sendWorkState(kCells[cell].input);
}

void J57_PrivateWidget1::setDuckingSwitch(bool on, bool send, bool sendWorkState)
{
    // Signals stay blocked for the whole call, so toggled never reaches on_buttonOFF_toggled; with
    // send, that slot is called directly instead.
    const bool blocked = ui->buttonSwitch->blockSignals(true);
    ui->buttonSwitch->setChecked(on);
    if (send) {
        on_buttonOFF_toggled(on);
    }
    // The state is recorded as sent even without send, so a later commit will not send this switch
    // state again.
    mLastDuckingSwitch = on ? 1 : 0;
    WorkspaceObserver::setValue(QStringLiteral("DuckingSwitch"), flag(on));
    WorkspaceObserver::setValue(QStringLiteral("DuckingSwitch"), on ? QStringLiteral("1") : QStringLiteral("0"));
    if (sendWorkState) {
        // Work states are computed from the last masks sent, not from the cells shown.
        this->sendWorkState(1);
        this->sendWorkState(2);
    }
    ui->buttonSwitch->blockSignals(blocked);
}

void J57_PrivateWidget1::in_mWidgetListAll_attributeChanged(QString, QString attribute, QString value)
{
    // The value is stored first because commitChanges reads from the workspace when there is one.
    // Without a workspace it reads mPendingKey and mPendingValue, and the key is cleared again
    // right after the commit.
    WorkspaceObserver::setValue(attribute, value);
    mPendingKey = attribute;
    mPendingValue = value;
    commitChanges();
    mPendingKey.clear();
}

void J57_PrivateWidget1::on_buttonOFF_toggled(bool checked)
{
    in_mWidgetListAll_attributeChanged(QString(), QStringLiteral("DuckingSwitch"), flag(checked));
}

std::optional<QVariant> J57_PrivateWidget1::stored(const QString& key)
{
    // With a workspace, the stored value is the source. Without one, only the key being committed
    // is known; every other key yields nothing, and commitChanges skips it.
    if (settings()) {
        return WorkspaceObserver::value(key);
    }
    if (key == mPendingKey) {
        return QVariant(mPendingValue);
    }
    return std::nullopt;
}

std::optional<int> J57_PrivateWidget1::duckingMapMask(int input)
{
    // Bits follow kCells: AUX 0, BT 1, OTG 2, then the playback pairs 3 to 7. IN 1 with only AUX
    // and Playback 1/2 on gives 1 + 8 = 9.
    int mask = 0;
    bool known = false;
    for (int i = 0; i < CellCount; ++i) {
        if (kCells[i].input != input) {
            continue;
        }
        bool on = false;
        if (settings()) {
            on = WorkspaceObserver::value(cellKey(Cell(i))).toBool();
            known = true;
        } else {
            // Without a workspace file the cells are all there is; they
            // count only when one of them is being committed.
            on = ui->cells[i]->isChecked();
            known = known || cellKey(Cell(i)) == mPendingKey;
        }
        mask |= on ? 1 << kCells[i].bit : 0;
    }
    // Returns nullopt when nothing about the input is known, and commitChanges then leaves that
    // input's map unsent.
    return known ? std::optional<int>(mask) : std::nullopt;
}

void J57_PrivateWidget1::commitChanges()
{
    for (int i = 0; i < ParameterCount; ++i) {
        const QString key = QString::fromLatin1(kParameters[i].key);
        const std::optional<QVariant> value = stored(key);
        if (!value) {
            continue;
        }
        const double read = value->toDouble();
        double& last = mLastParameters[i];
        // A parameter is sent only when its value differs from the last copy sent, so repeating a
        // value sends it once.
        if (read != last || std::isnan(read) || std::isnan(last)) {
            last = read;
            send(key, number(read));
        }
    }
    // Both masks are read before anything is sent, so the switch and the maps are judged from the
    // same state.
    const std::optional<int> mapIN1 = duckingMapMask(1);
    const std::optional<int> mapIN2 = duckingMapMask(2);
    bool switchSent = false;
    if (const std::optional<QVariant> value = stored(QStringLiteral("DuckingSwitch"))) {
        const int on = value->toBool() ? 1 : 0;
        if (on != mLastDuckingSwitch) {
            mLastDuckingSwitch = on;
            send(QStringLiteral("DuckingSwitch"), QString::number(on));
            switchSent = true;
        }
    }
    const auto sendMap = [this](const std::optional<int>& mask, int& last, const char* attribute) {
        if (!mask || *mask == last) {
            return false;
        }
        last = *mask;
        send(QString::fromLatin1(attribute), QString::number(last));
        return true;
    };
    const bool mapIN1Sent = sendMap(mapIN1, mLastMapIN1, "MapIN1");
    const bool mapIN2Sent = sendMap(mapIN2, mLastMapIN2, "MapIN2");
    // A changed switch affects the work state of both inputs; a changed map affects only its own
    // input.
    if (switchSent || mapIN1Sent) {
        sendWorkState(1);
    }
    if (switchSent || mapIN2Sent) {
        sendWorkState(2);
    }
}

void J57_PrivateWidget1::sendWorkState(int input)
{
    const int mask = input == 1 ? mLastMapIN1 : mLastMapIN2;
    // An input counts as working only while ducking is on and at least one source is mapped to it;
    // switch 1 with mask 0 sends "0".
    const bool working = mLastDuckingSwitch == 1 && mask != 0;
    send(input == 1 ? QStringLiteral("IN1WorkState") : QStringLiteral("IN2WorkState"),
         working ? QStringLiteral("1") : QStringLiteral("0"));
}

void J57_PrivateWidget1::resetSentValues()
{
    mLastParameters.fill(kNothingSent);
    // The mask sentinel also marks an unsent switch: since it is neither 0 nor 1, the next switch
    // value read is sent.
    mLastDuckingSwitch = kNoMaskSent;
    mLastMapIN1 = kNoMaskSent;
    mLastMapIN2 = kNoMaskSent;
}

void J57_PrivateWidget1::loadSettings()
{
    resetSentValues();
    // A new group gets defaults: channel name IN 1+2, ducking off, each dial's default value, and
    // every cell on.
    if (claimGroup()) {
        WorkspaceObserver::setValue(QStringLiteral("ChannelName"), QStringLiteral("IN 1+2"));
        WorkspaceObserver::setValue(QStringLiteral("DuckingSwitch"), false);
        for (int i = 0; i < ParameterCount; ++i) {
            WorkspaceObserver::setValue(kParameters[i].key, dial(Parameter(i))->defaultValue());
        }
        for (int i = 0; i < CellCount; ++i) {
            WorkspaceObserver::setValue(cellKey(Cell(i)), true);
        }
    }
    // An edited file may hold anything: what is shown, kept and sent lies in
    // the dials' ranges.
    std::array<float, ParameterCount> values;
    for (int i = 0; i < ParameterCount; ++i) {
        const QVariant read = WorkspaceObserver::value(kParameters[i].key);
        const DialS1M5& knob = *dial(Parameter(i));
        values[i] = storedValueInRange(read, knob.minimum(), knob.maximum(), knob.minimum(),
                                       QStringLiteral("J57_PrivateWidget1::loadSettings // ") + knob.objectName());
        // The stored text is rewritten when it differs from the value about to be shown; a stored
        // "1.50" that is in range becomes "1.5".
        if (read.toString() != number(double(values[i]))) {
            WorkspaceObserver::setValue(kParameters[i].key, number(double(values[i])));
        }
    }
    ui->input->setChannelName(WorkspaceObserver::value(QStringLiteral("ChannelName")).toString(), false);
    // With send, the switch is stored and a commit runs through the usual path before the dials
    // and cells are shown.
    setDuckingSwitch(WorkspaceObserver::value(QStringLiteral("DuckingSwitch")).toBool(), true, false);
    for (int i = 0; i < ParameterCount; ++i) {
        DialS1M5* knob = dial(Parameter(i));
        // Signals are blocked so that showing each stored value does not store and commit it
        // again.
        const bool blocked = knob->blockSignals(true);
        knob->setValue(values[i]);
        knob->blockSignals(blocked);
    }
    for (int i = 0; i < CellCount; ++i) {
        // Cells are set without send; the final commit reads their stored state.
        setCell(Cell(i), WorkspaceObserver::value(cellKey(Cell(i))).toBool(), false);
    }
    commitChanges();
}

void J57_PrivateWidget1::relayout()
{
    DuckingFrame::layoutTopRow({ui->top.layout, ui->buttonSwitch, ui->top.title, ui->top.close}, body()->size());
    DuckingFrame::placeDialBlocks(ui->dials, DuckingFrame::kJ57Blocks);

    const int w = ui->dials.area->width();
    const int h = ui->dials.area->height();
    // Map spacing follows the dial area, not the map: 2 % of its width between columns and 2.5 %
    // of its height between rows.
    ui->mapGrid->setHorizontalSpacing(int(w * 0.02));
    ui->mapGrid->setVerticalSpacing(int(h * 0.025));
    // Cells are squares a tenth of the dial area's width, so a 220-wide area gives 22-pixel cells.
    const int cell = int(w * 0.1);
    for (QPushButton* button : ui->cells) {
        button->setFixedSize(cell, cell);
    }
    // The font fitted to the title and dials is the base for the map labels, which are fitted to
    // 4.5 % and 3.22 % of the dial area's height.
    const QFont font = DuckingFrame::fitTitleAndDials(ui->top.title, ui->dials);
    DuckingFrame::fitLabels(font, int(h * 0.045), {ui->labelTitle_2, ui->labelIN1, ui->labelIN2});
    DuckingFrame::fitLabels(font, int(h * 0.0322), {ui->sourceLabels.begin(), ui->sourceLabels.end()});
}
