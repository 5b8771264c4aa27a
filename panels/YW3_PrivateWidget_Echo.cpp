/*
 * Builds the echo dialog, with the chart on the left and a knob grid with tap, channel and
 * ping-pong buttons on the right. Each setX updates its control with signals blocked, passes the
 * value to the chart where it draws it, and goes through in_attributeChanged to storeAndSend. User
 * input reaches the same setters through signal connections that always send. loadSettings writes
 * defaults when claimGroup succeeds, limits stored knob values to the ranges in kKnobs and replays
 * every setting with send. relayout sizes the title row, margins and fonts from the body's size.
 */
#include "panels/YW3_PrivateWidget_Echo.h"

#include "app/GlobalFont.h"
#include "panels/FormParts.h"
#include "panels/YW3_PrivateWidget_Echo_Chart.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/dials/StoredDialValue.h"
#include "widgets/windows/DesignSize.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

DesignSize gDesignSize(521, 406);

QString whole(float value)
{
    // Rounds half away from zero: 4.5 gives "5", and 4.4 gives "4".
    return QString::number(std::lround(double(value)));
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Knob order indexes kKnobs, Form::captions, Form::dials and the grid cell table, so all four must
// agree.
enum Knob
{
    Time,
    Feedback,
    Output,
    Mix,
    KnobCount
};

struct KnobRow
{
    const char* block;
    const char* label;
    const char* dial; // its name once built
    const char* key;
    float minimum;
    float maximum;
    float fallback;
    float step; // 0: the knob's own
    const char* formText;
    const char* english;
    const char* chinese;
};

// Columns: container, caption and dial object names, workspace key, range, default, step (0 keeps
// the dial's own), form text, and the English and Chinese captions. The fallback column becomes
// the dial's default, which loadSettings writes for a new group.
const std::array<KnobRow, KnobCount> kKnobs{{
    {"widget1", "labelTime", "dialTimeOrBPM", "Delay", 1, 1500, 230, 100, "Time", "Time", "时间"},
    {"widget4", "labelFeedback", "dialFeedback", "Feedback", 1, 6, 5, 0, "Feedback", "Feedback", "反馈"},
    {"widget2", "labelOutput", "dialBPMText", "Output", 40, 300, 120, 1, "Output", "Output", "输出"},
    {"widget5", "labelMix", "dialDelay", "Mix", 0, 100, 25, 0, "Mix", "Dry/Wet Ratio", "干湿比"},
}};

// Images come from the PBG<set> family: PBG31_0 is the normal look. With checkedLook, _1 is
// checked and _2 is pressed; without it, _1 is pressed.
QString pictureStyle(int set, bool checkedLook)
{
    QString style = QStringLiteral("QPushButton { background-color: transparent; image: "
                                   "url(:/Image/PushButtonGroup/PBG%1_0.png); border: none; }")
                        .arg(set);
    if (checkedLook) {
        style += QStringLiteral("QPushButton:checked { image: url(:/Image/PushButtonGroup/PBG%1_1.png); }"
                                "QPushButton:pressed { image: url(:/Image/PushButtonGroup/PBG%1_2.png); }")
                     .arg(set);
    } else {
        style += QStringLiteral("QPushButton:pressed { image: url(:/Image/PushButtonGroup/PBG%1_1.png); }").arg(set);
    }
    return style;
}

} // namespace

struct YW3_PrivateWidget_Echo::Form
{
    Form(QWidget* body, LanguageTexts& texts);

    FormParts::TitleRow top;
    QWidget* widget_titleSpace;
    QWidget* bottomWidget;
    QGridLayout* bottomLayout;
    QWidget* widget_ChartBackground;
    YW3_PrivateWidget_Echo_Chart* echoChart;
    QPushButton* buttonDirection;
    std::array<QLabel*, KnobCount> captions;
    std::array<DialS1M5*, KnobCount> dials;
    QPushButton* buttonTap;
    QPushButton* buttonChannel;
    QPushButton* buttonPingPong;
};

YW3_PrivateWidget_Echo::Form::Form(QWidget* body, LanguageTexts& texts)
{
    using namespace FormParts;
    body->setObjectName(QStringLiteral("YW3_PrivateWidget_Echo"));
    body->resize(724, 422);
    auto* column = tight<QVBoxLayout>(body);

    widget_titleSpace = new QWidget;
    top = titleRow(body, widget_titleSpace, "widget_titleSpace", QStringLiteral("Echo"));

    bottomWidget = named(new QWidget(body), "bottomWidget");
    bottomLayout = tight<QGridLayout>(bottomWidget);

    auto* chartArea = named(new QWidget(bottomWidget), "widget");
    auto* chartColumn = tight<QVBoxLayout>(chartArea);
    widget_ChartBackground = named(new QWidget(chartArea), "widget_ChartBackground");
    auto* chartRow = tight<QHBoxLayout>(widget_ChartBackground);
    echoChart = named(new YW3_PrivateWidget_Echo_Chart(widget_ChartBackground), "echoChart");
    echoChart->setFocusPolicy(Qt::NoFocus);
    chartRow->addWidget(echoChart);
    chartColumn->addWidget(widget_ChartBackground, 270);
    chartColumn->addItem(expanding());
    chartColumn->setStretch(1, 25);

    auto* controls = named(new QWidget(bottomWidget), "widget_3");
    auto* controlColumn = tight<QVBoxLayout>(controls);
    controlColumn->setSpacing(16);
    auto* directionRow = tight<QHBoxLayout>();
    buttonDirection = named(new QPushButton(controls), "buttonDirection");
    QFont directionFont = buttonDirection->font();
    directionFont.setPointSize(16);
    buttonDirection->setFont(directionFont);
    directionRow->addWidget(buttonDirection);
    directionRow->addItem(expanding());
    auto* grid = new QGridLayout();
    grid->setSpacing(0);
    grid->setContentsMargins(-1, -1, -1, 0);
    // Time and Feedback sit in row 0 and Output and Mix in row 3. Columns 0 and 2 hold knobs, and
    // column 1 is the gap between them.
    const int cells[KnobCount][2] = {{0, 0}, {0, 2}, {3, 0}, {3, 2}};
    for (int i = 0; i < KnobCount; ++i) {
        auto* block = named(new QWidget(controls), kKnobs[i].block);
        auto* blockColumn = tight<QVBoxLayout>(block);
        captions[i] = label(kKnobs[i].label, QString::fromLatin1(kKnobs[i].formText), block, Qt::AlignCenter);
        // The text is fitted to the width the layout gives, never the reverse.
        captions[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        dials[i] = named(new DialS1M5(block), kKnobs[i].dial);
        blockColumn->addWidget(captions[i], 8);
        blockColumn->addItem(expanding());
        blockColumn->addWidget(dials[i], 70);
        blockColumn->setStretch(1, 2);
        grid->addWidget(block, cells[i][0], cells[i][1]);
        texts.add(captions[i], kKnobs[i].english, kKnobs[i].chinese);
    }
    buttonTap = named(new QPushButton(controls), "buttonTap");
    buttonChannel = named(new QPushButton(controls), "buttonChannel");
    buttonChannel->setCheckable(true);
    buttonChannel->setMinimumSize(1, 1);
    buttonPingPong = named(new QPushButton(controls), "buttonPingPong");
    buttonPingPong->setCheckable(true);
    for (QPushButton* button : {buttonDirection, buttonTap, buttonChannel, buttonPingPong}) {
        button->setFocusPolicy(Qt::NoFocus);
    }
    for (QPushButton* button : {buttonTap, buttonChannel, buttonPingPong}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    // The buttons share column 0: tap under the top knobs, then channel and ping-pong under the
    // bottom knobs.
    grid->addWidget(buttonTap, 1, 0);
    grid->addItem(expanding(), 2, 0);
    grid->addItem(expanding(), 3, 1);
    grid->addWidget(buttonChannel, 4, 0);
    grid->addWidget(buttonPingPong, 5, 0);
    grid->addItem(expanding(), 6, 0);
    // Seven rows: top knobs 60, tap 18, gap 10, bottom knobs 60, channel 18, ping-pong 18, bottom
    // space 20.
    stretches([grid](int i, int f) { grid->setRowStretch(i, f); }, {60, 18, 10, 60, 18, 18, 20});
    stretches([grid](int i, int f) { grid->setColumnStretch(i, f); }, {65, 20, 65});
    controlColumn->addLayout(directionRow, 22);
    controlColumn->addLayout(grid, 210);

    bottomLayout->addItem(expanding(), 0, 0);
    bottomLayout->addWidget(chartArea, 0, 1);
    bottomLayout->addItem(expanding(), 0, 2);
    bottomLayout->addWidget(controls, 0, 3);
    bottomLayout->addItem(expanding(), 0, 4);
    // The chart column gets 300 of the 514 parts and the controls 152, with spacers between and
    // around them.
    stretches([this](int i, int f) { bottomLayout->setColumnStretch(i, f); }, {24, 300, 18, 152, 20});

    column->addWidget(top.widget);
    column->addWidget(bottomWidget);
    texts.add(top.title, "Echo", "回声");
}

YW3_PrivateWidget_Echo::YW3_PrivateWidget_Echo(QWidget* parent, const QString& name)
    : FloatingDialog(parent, name, gDesignSize, ":/Icon/EchoBackground.png", true)
{
    ui = std::make_unique<Form>(body(), languageTexts());
    setUpShell(ui->top.widget, ui->widget_ChartBackground);
    // The captions are fitted to their widths, which the layout settles
    // after the chart's: their resizes lay the dialog out as well.
    for (QLabel* caption : ui->captions) {
        caption->installEventFilter(this);
    }

    ui->bottomWidget->setStyleSheet(QStringLiteral("color:rgb(222, 222, 222);"));
    ui->buttonDirection->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    ui->buttonTap->setStyleSheet(pictureStyle(29, false));
    ui->buttonChannel->setStyleSheet(pictureStyle(30, false));
    ui->buttonPingPong->setStyleSheet(pictureStyle(31, true));
    for (int i = 0; i < KnobCount; ++i) {
        const KnobRow& row = kKnobs[i];
        DialS1M5& knob = *ui->dials[i];
        // The range must be set before the default, so the default falls inside it.
        knob.setRange(row.minimum, row.maximum).setDefaultValue(row.fallback);
        knob.setArcVisible(false).setTextVisible(true).setDecimals(0);
        if (row.step > 0) {
            knob.setStep(row.step);
        }
    }
    ui->dials[Time]->setSampleText(QStringLiteral("1500"));

    connect(ui->top.close, &QPushButton::clicked, this, &QWidget::close);
    // The direction button is not checkable; mDirectionLeft holds its state, and each click flips
    // it and sends.
    connect(ui->buttonDirection, &QPushButton::clicked, this, [this] { setDirectionLeft(!mDirectionLeft, true); });
    // Time and Output are integers downstream: a dial at 229.6 becomes 230 before setDelay.
    connect(ui->dials[Time], &DialS1M5::valueChanged, this,
            [this](float value) { setDelay(int(std::lround(double(value))), true); });
    connect(ui->dials[Feedback], &DialS1M5::valueChanged, this, [this](float value) { setFeedback(value, true); });
    connect(ui->dials[Output], &DialS1M5::valueChanged, this,
            [this](float value) { setOutput(int(std::lround(double(value))), true); });
    connect(ui->dials[Mix], &DialS1M5::valueChanged, this, [this](float value) { setMix(value, true); });
    connect(ui->buttonTap, &QPushButton::clicked, this, &YW3_PrivateWidget_Echo::tap);
    connect(ui->buttonPingPong, &QPushButton::toggled, this, [this](bool on) { setPingPong(on, true); });
    connect(ui->buttonChannel, &QPushButton::toggled, this, [this](bool on) { setChannel(on, true); });
    applyCurrentLanguage();
}

YW3_PrivateWidget_Echo::~YW3_PrivateWidget_Echo() = default;

YW3_PrivateWidget_Echo_Chart* YW3_PrivateWidget_Echo::chart() const
{
    return ui->echoChart;
}

DialS1M5* YW3_PrivateWidget_Echo::timeDial() const
{
    return ui->dials[Time];
}

DialS1M5* YW3_PrivateWidget_Echo::feedbackDial() const
{
    return ui->dials[Feedback];
}

DialS1M5* YW3_PrivateWidget_Echo::outputDial() const
{
    return ui->dials[Output];
}

DialS1M5* YW3_PrivateWidget_Echo::mixDial() const
{
    return ui->dials[Mix];
}

QPushButton* YW3_PrivateWidget_Echo::directionButton() const
{
    return ui->buttonDirection;
}

QPushButton* YW3_PrivateWidget_Echo::tapButton() const
{
    return ui->buttonTap;
}

QPushButton* YW3_PrivateWidget_Echo::channelButton() const
{
    return ui->buttonChannel;
}

QPushButton* YW3_PrivateWidget_Echo::pingPongButton() const
{
    return ui->buttonPingPong;
}

QPushButton* YW3_PrivateWidget_Echo::closeButton() const
{
    return ui->top.close;
}

void YW3_PrivateWidget_Echo::setKnob(DialS1M5* knob, float value)
{
    const bool blocked = knob->blockSignals(true);
    knob->setValue(value);
    knob->blockSignals(blocked);
}

void YW3_PrivateWidget_Echo::setChecked(QPushButton* button, bool on)
{
    const bool blocked = button->blockSignals(true);
    button->setChecked(on);
    button->blockSignals(blocked);
}

// Green "L" for left, red "R" for right; the chart mirrors the same choice.
void YW3_PrivateWidget_Echo::setDirectionLeft(bool left, bool send)
{
    mDirectionLeft = left;
    ui->buttonDirection->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: transparent; border: none; }")
            .arg(left ? QStringLiteral("#3FBC72") : QStringLiteral("#F43F5E")));
    ui->buttonDirection->setText(left ? QStringLiteral("L") : QStringLiteral("R"));
    ui->echoChart->setDirectionLeft(left);
    // Stored and sent as "1" or "0", like the other flags.
    in_attributeChanged(QString(), QStringLiteral("DirectionLeft"), flag(left), send);
}

void YW3_PrivateWidget_Echo::setDelay(int ms, bool send)
{
    // The dial shows ms after it is converted back to float, so an int delay round-trips exactly.
    setKnob(ui->dials[Time], float(ms));
    ui->echoChart->setDelay(ms);
    in_attributeChanged(QString(), QStringLiteral("Delay"), QString::number(ms), send);
}

void YW3_PrivateWidget_Echo::setFeedback(float value, bool send)
{
    setKnob(ui->dials[Feedback], value);
    ui->echoChart->setFeedback(double(value));
    in_attributeChanged(QString(), QStringLiteral("Feedback"), whole(value), send);
}

void YW3_PrivateWidget_Echo::setOutput(int value, bool send)
{
    setKnob(ui->dials[Output], float(value));
    in_attributeChanged(QString(), QStringLiteral("Output"), QString::number(value), send);
}

void YW3_PrivateWidget_Echo::setMix(float value, bool send)
{
    setKnob(ui->dials[Mix], value);
    in_attributeChanged(QString(), QStringLiteral("Mix"), whole(value), send);
}

void YW3_PrivateWidget_Echo::setPingPong(bool on, bool send)
{
    setChecked(ui->buttonPingPong, on);
    ui->echoChart->setPingPong(on);
    in_attributeChanged(QString(), QStringLiteral("PingPong"), flag(on), send);
}

void YW3_PrivateWidget_Echo::setChannel(bool on, bool send)
{
    setChecked(ui->buttonChannel, on);
    in_attributeChanged(QString(), QStringLiteral("Channel"), flag(on), send);
}

// Only when the tap tempo yields an interval is it applied, as a sent delay in ms.
void YW3_PrivateWidget_Echo::tap()
{
    if (const std::optional<int> elapsed = mTapTempo.tap()) {
        setDelay(*elapsed, true);
    }
}

// Unlike the ducking dialog, values are neither normalized nor regrouped: each attribute is stored
// and sent as itself.
void YW3_PrivateWidget_Echo::in_attributeChanged(QString, QString attribute, QString value, bool isSendSig)
{
    storeAndSend(attribute, value, isSendSig);
}

void YW3_PrivateWidget_Echo::in_attributeChanged(QString objectName, QString attribute, QString value)
{
    in_attributeChanged(objectName, attribute, value, true);
}

void YW3_PrivateWidget_Echo::loadSettings()
{
    if (claimGroup()) {
        WorkspaceObserver::setValue(QStringLiteral("DirectionLeft"), true);
        for (const KnobRow& row : kKnobs) {
            // The pointer difference gives the row's index, which matches the dial's index because
            // both follow Knob order.
            WorkspaceObserver::setValue(row.key, ui->dials[&row - kKnobs.data()]->defaultValue());
        }
        WorkspaceObserver::setValue(QStringLiteral("PingPong"), false);
        WorkspaceObserver::setValue(QStringLiteral("Channel"), false);
    }
    // An edited file may hold anything: what is shown, kept and sent lies in
    // the knobs' ranges (a delay's fraction is dropped).
    std::array<float, KnobCount> values;
    for (int i = 0; i < KnobCount; ++i) {
        const KnobRow& row = kKnobs[i];
        // The range minimum is also passed as the value used in place of a stored value that
        // cannot be read.
        values[i] = storedValueInRange(WorkspaceObserver::value(row.key), row.minimum, row.maximum, row.minimum,
                                       QStringLiteral("YW3_PrivateWidget_Echo::loadSettings // ") +
                                           QString::fromLatin1(row.key));
    }
    // Replayed in a fixed order, with direction first, and each setter sends, so the device gets
    // the full state.
    setDirectionLeft(WorkspaceObserver::value(QStringLiteral("DirectionLeft")).toBool(), true);
    // int() truncates rather than rounding: a stored 230.9 gives 230, and a Mix of 25.7 gives 25.
    setDelay(int(values[Time]), true);
    setFeedback(values[Feedback], true);
    setOutput(int(values[Output]), true);
    setMix(float(int(values[Mix])), true);
    setPingPong(WorkspaceObserver::value(QStringLiteral("PingPong")).toBool(), true);
    setChannel(WorkspaceObserver::value(QStringLiteral("Channel")).toBool(), true);
}

void YW3_PrivateWidget_Echo::relayout()
{
    const int w = body()->width();
    const int h = body()->height();
    // On the design body of 521 x 406, the title row is 48 high and its square widgets are 24 on a
    // side.
    const int top = int(h * 0.1197);
    ui->top.widget->setFixedHeight(top);
    const int side = int(top * 0.5);
    ui->widget_titleSpace->setFixedSize(side, side);
    ui->top.close->setFixedSize(side, side);
    // The margin never drops below 8: a width of 521 gives 8.857, which truncates to 8 and stays
    // 8.
    const int m = std::max(8, int(w * 0.017));
    ui->top.layout->setContentsMargins(m, int(w * 0.013), m, 0);
    ui->top.title->setFixedHeight(side);

    QFont font = textFont();
    font.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(font), int(side * 0.95)));
    ui->top.title->setFont(font);
    // The captions share one size, which fits the longest in its width
    // with a little room on each side.
    font = textFont();
    // The common caption size starts from the height fit (about 18 at h = 406) and shrinks to the
    // smallest width fit among the captions, each taken at 90% of its width.
    int captionSize = GlobalFont::fitPixelSizeToHeight(std::as_const(font), int(h * 0.046));
    for (QLabel* caption : ui->captions) {
        captionSize = std::min(captionSize, GlobalFont::fitPixelSizeToWidth(std::as_const(font), caption->text(),
                                                                            int(caption->width() * 0.9)));
    }
    // The lower bound of 1 keeps the pixel size positive when the captions are squeezed to almost
    // nothing.
    font.setPixelSize(std::max(1, captionSize));
    for (QLabel* caption : ui->captions) {
        caption->setFont(font);
    }
    for (DialS1M5* knob : ui->dials) {
        knob->setFont(textFont());
    }
    ui->echoChart->setMargins(0, 6, 0, 8);
    // Side margins are 4% of the width and the bottom margin 4% of the height: 20 and 16 at the
    // design size.
    ui->bottomLayout->setContentsMargins(int(w * 0.04), 0, int(w * 0.04), int(h * 0.04));
    ui->bottomLayout->setHorizontalSpacing(m);
}
