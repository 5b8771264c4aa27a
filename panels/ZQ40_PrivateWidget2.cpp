#include "panels/ZQ40_PrivateWidget2.h"

#include "app/GlobalFont.h"
#include "panels/DuckingFrame.h"
#include "panels/GameDialog.h"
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

DesignSize gDesignSize(521, 406);

struct ParameterRow
{
    const char* key;
    const char* block;
    const char* dial;
    float minimum;
    float maximum;
    float step;
    float wheelStep;
    float fallback;
    const char* minimumText;
    const char* maximumText;
    const char* chineseTitle;
};

const std::array<ParameterRow, ZQ40_PrivateWidget2::ParameterCount> kParameters{{
    {"Threshold", "widgetThreshold", "DialThreshold", -60, -1, 1, 1, -30, "-60dB", "-1dB", "闪避阈值"},
    {"Attack", "widgetlAttack", "DialAttack", 0, 1000, 50, 10, 200, "0ms", "1000ms", "启动时间"},
    {"Reduction", "widgeReduction", "DialReduction", 1, 30, 1, 1, 16, "1dB", "30dB", "闪避量"},
    {"Release", "widgetRelease", "DialRelease", 10, 2000, 50, 10, 1000, "10ms", "2000ms", "释放时间"},
}};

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
    return QString::number(double(value), 'g', 6);
}

QSpacerItem* expanding()
{
    return new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding);
}

template <typename T> T* named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

template <typename Layout> Layout* tight(QWidget* parent = nullptr)
{
    auto* layout = new Layout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QLabel* label(const char* name, const QString& text, QWidget* parent, Qt::Alignment alignment)
{
    QLabel* label = named(new QLabel(text, parent), name);
    label->setAlignment(alignment);
    return label;
}

} // namespace

struct ZQ40_PrivateWidget2::Form
{
    explicit Form(QWidget* body);

    QWidget* widgetTop;
    QHBoxLayout* topLayout;
    QWidget* widget_2;
    QLabel* labelTitle;
    QPushButton* buttonClose;
    J57_PrivateWidget1_1* input;
    QWidget* widgetDials;
    std::array<QWidget*, ParameterCount> blocks;
    std::array<QLabel*, ParameterCount> titles;
    std::array<DialS1M5*, ParameterCount> dials;
    std::array<QLabel*, ParameterCount> minimumLabels;
    std::array<QLabel*, ParameterCount> maximumLabels;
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

ZQ40_PrivateWidget2::Form::Form(QWidget* body)
{
    body->resize(725, 440);
    auto* column = tight<QVBoxLayout>(body);

    widgetTop = named(new QWidget(body), "widgetTop");
    topLayout = tight<QHBoxLayout>(widgetTop);
    topLayout->setAlignment(Qt::AlignTop);
    widget_2 = named(new QWidget(widgetTop), "widget_2");
    labelTitle = label("labelTitle", QStringLiteral("Ducking"), widgetTop, Qt::AlignCenter);
    buttonClose = named(new QPushButton(widgetTop), "buttonClose");
    buttonClose->setFocusPolicy(Qt::NoFocus);
    topLayout->addWidget(widget_2);
    topLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    topLayout->addWidget(labelTitle);
    topLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    topLayout->addWidget(buttonClose);

    auto* middle = tight<QHBoxLayout>();
    input = new J57_PrivateWidget1_1(body, QString());
    input->setName(QStringLiteral("input"));
    input->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    input->setMinimumSize(0, 0);
    input->setStyleSheet(QString());

    widgetDials = named(new QWidget(body), "widgetDials");
    auto* outer = tight<QGridLayout>(widgetDials);
    auto* inner = tight<QGridLayout>();
    const int cells[ParameterCount][2] = {{0, 0}, {0, 2}, {2, 0}, {2, 2}};
    for (int i = 0; i < ParameterCount; ++i) {
        const ParameterRow& row = kParameters[i];
        blocks[i] = named(new QWidget(widgetDials), row.block);
        const QString key = QString::fromLatin1(row.dial);
        titles[i] = label("", QString::fromLatin1(row.key), blocks[i], Qt::AlignCenter);
        titles[i]->setObjectName(key + QLatin1Char('T'));
        dials[i] = named(new DialS1M5(blocks[i]), row.dial);
        minimumLabels[i] = label("", QString::fromLatin1(row.minimumText), blocks[i], Qt::AlignLeft | Qt::AlignTop);
        minimumLabels[i]->setObjectName(key + QLatin1Char('L'));
        maximumLabels[i] = label("", QString::fromLatin1(row.maximumText), blocks[i], Qt::AlignRight | Qt::AlignTop);
        maximumLabels[i]->setObjectName(key + QLatin1Char('R'));
        inner->addWidget(blocks[i], cells[i][0], cells[i][1]);
    }
    inner->addItem(expanding(), 1, 1);
    for (auto [index, stretch] : {std::pair{0, 78}, {1, 40}, {2, 78}}) {
        inner->setRowStretch(index, stretch);
    }
    for (auto [index, stretch] : {std::pair{0, 60}, {1, 45}, {2, 60}}) {
        inner->setColumnStretch(index, stretch);
    }
    outer->addItem(expanding(), 0, 1);
    outer->addItem(expanding(), 1, 0);
    outer->addLayout(inner, 1, 1);
    outer->addItem(expanding(), 1, 2);
    outer->addItem(expanding(), 2, 1);
    for (auto [index, stretch] : {std::pair{0, 68}, {1, 198}, {2, 69}}) {
        outer->setRowStretch(index, stretch);
    }
    for (auto [index, stretch] : {std::pair{0, 26}, {1, 170}, {2, 24}}) {
        outer->setColumnStretch(index, stretch);
    }

    widgetDockingMap = named(new QWidget(body), "widgetDockingMap");
    auto* mapLayout = tight<QGridLayout>(widgetDockingMap);
    labelTitle_2 = label("labelTitle_2", QStringLiteral("Ducking Map"), widgetDockingMap, Qt::AlignCenter);
    mapLayout->addWidget(labelTitle_2, 0, 0);
    widget = named(new QWidget(widgetDockingMap), "widget");
    mapLayout->addWidget(widget, 1, 0);
    mapLayout->setRowStretch(0, 1);
    mapLayout->setRowStretch(1, 9);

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
    for (auto [index, stretch] : {std::pair{0, 11}, {1, 16}, {2, 16}, {3, 48}, {4, 9}}) {
        mapGrid->setColumnStretch(index, stretch);
    }

    middle->addItem(expanding());
    middle->addWidget(input);
    middle->addItem(expanding());
    middle->addWidget(widgetDials);
    middle->addItem(expanding());
    middle->addWidget(widgetDockingMap);
    middle->addItem(expanding());
    for (auto [index, stretch] : {std::pair{0, 21}, {1, 121}, {2, 7}, {3, 220}, {4, 7}, {5, 122}, {6, 21}}) {
        middle->setStretch(index, stretch);
    }

    widgetBottom = named(new QWidget(body), "widgetBottom");
    column->addWidget(widgetTop, 44);
    column->addLayout(middle, 336);
    column->addWidget(widgetBottom, 24);
}

ZQ40_PrivateWidget2::ZQ40_PrivateWidget2(QWidget* parent, const QString& name)
    : FramelessWindow(parent), WorkspaceObserver(name), AppSettingsObserver(name), mWidget(new QWidget)
{
    mWidget->setObjectName(QStringLiteral("mWidget"));
    ui = std::make_unique<Form>(mWidget);
    DuckingFrame::setUpWindow(*this, mWidget, false);

    connect(ui->buttonClose, &QPushButton::clicked, this, &QWidget::close);
    for (int i = 0; i < ParameterCount; ++i) {
        connect(ui->dials[i], &DialS1M5::valueChanged, this, [this, i](float value) {
            in_mWidgetListAll_attributeChanged(QString(), parameterKey(Parameter(i)), number(value), true);
        });
    }
    for (int i = 0; i < ToggleCount; ++i) {
        connect(ui->buttons[i], &QPushButton::toggled, this, [this, i](bool checked) {
            in_mWidgetListAll_attributeChanged(QString(), toggleKey(Toggle(i)),
                                               checked ? QStringLiteral("true") : QStringLiteral("false"), true);
        });
    }

    ui->labelTitle->setStyleSheet(QStringLiteral("color:rgb(222, 222, 222);"));
    ui->buttonClose->setStyleSheet(EffectWindowTop::closeStyle());
    for (int i = 0; i < ToggleCount; ++i) {
        ui->buttons[i]->setStyleSheet(
            kToggles[i].input == 0
                ? EffectWindowTop::switchStyle()
                : QStringLiteral(
                      "QPushButton { border: none; background: transparent; image: "
                      "url(:/Icon/radioUncheck.svg); }QPushButton:checked { image: url(:/Icon/radioCheck.svg); }"));
    }
    ui->widgetDockingMap->setStyleSheet(
        QStringLiteral("QWidget{background:rgb(22, 22, 22);border-radius:10px;color:rgb(222, 222, 222)}"));
    ui->widget->setStyleSheet(QStringLiteral("background:transparent;color:rgba(222, 222, 222, 1)"));
    ui->labelTitle_2->setStyleSheet(
        QStringLiteral("background:rgb(22, 22, 22);   border-top-left-radius: 10px;   border-top-right-radius: 10px;   "
                       "border-bottom-left-radius: 0px;   border-bottom-right-radius: 0px;   border-bottom: 1px solid "
                       "rgb(31,31,31);   color:rgb(255, 255, 255);"));
    ui->widgetDials->setStyleSheet(
        QStringLiteral("QWidget{background:rgb(22, 22, 22);border-radius:10px;color:rgb(170,170,170)}"));

    mLanguageTexts.add(ui->labelTitle, "Ducking", "闪避");
    mLanguageTexts.add(ui->labelTitle_2, "Ducking Map", "闪避映射");
    for (int i = 0; i < ParameterCount; ++i) {
        const ParameterRow& row = kParameters[i];
        ui->blocks[i]->setStyleSheet(QStringLiteral("background:transparent"));
        ui->titles[i]->setStyleSheet(QStringLiteral("color:rgba(222, 222, 222, 1)"));
        mLanguageTexts.add(ui->titles[i], row.key, row.chineseTitle);
        DialS1M5& dial = *ui->dials[i];
        dial.setRange(row.minimum, row.maximum).setDefaultValue(row.fallback);
        dial.setStep(row.step).setWheelStep(row.wheelStep).setSampleText(QStringLiteral("+888888"));
    }
    ui->widgetDials->installEventFilter(this);
}

ZQ40_PrivateWidget2::~ZQ40_PrivateWidget2() = default;

QString ZQ40_PrivateWidget2::parameterKey(Parameter parameter)
{
    return QString::fromLatin1(kParameters[parameter].key);
}

QString ZQ40_PrivateWidget2::toggleKey(Toggle toggle)
{
    return QString::fromLatin1(kToggles[toggle].key);
}

DialS1M5* ZQ40_PrivateWidget2::dial(Parameter parameter) const
{
    return ui->dials[parameter];
}

QWidget* ZQ40_PrivateWidget2::dialBlock(Parameter parameter) const
{
    return ui->blocks[parameter];
}

QLabel* ZQ40_PrivateWidget2::dialTitle(Parameter parameter) const
{
    return ui->titles[parameter];
}

QLabel* ZQ40_PrivateWidget2::minimumLabel(Parameter parameter) const
{
    return ui->minimumLabels[parameter];
}

QLabel* ZQ40_PrivateWidget2::maximumLabel(Parameter parameter) const
{
    return ui->maximumLabels[parameter];
}

QPushButton* ZQ40_PrivateWidget2::button(Toggle toggle) const
{
    return ui->buttons[toggle];
}

QPushButton* ZQ40_PrivateWidget2::closeButton() const
{
    return ui->buttonClose;
}

QLabel* ZQ40_PrivateWidget2::titleLabel() const
{
    return ui->labelTitle;
}

QLabel* ZQ40_PrivateWidget2::mapTitleLabel() const
{
    return ui->labelTitle_2;
}

J57_PrivateWidget1_1* ZQ40_PrivateWidget2::header() const
{
    return ui->input;
}

ZQ40_PrivateWidget2* ZQ40_PrivateWidget2::setName(const QString& name)
{
    setObjectName(name);
    WorkspaceObserver::setObserverName(name);
    AppSettingsObserver::setObserverName(name);
    return this;
}

ZQ40_PrivateWidget2* ZQ40_PrivateWidget2::setFont(const QFont& font)
{
    QWidget::setFont(font);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setFont(font);
    }
    ui->input->setFont(font);
    return this;
}

void ZQ40_PrivateWidget2::setScaleFactor(double factor)
{
    GameDialog::applyScaleFactor(*this, gDesignSize, factor);
}

void ZQ40_PrivateWidget2::setParameter(Parameter parameter, float value, bool send)
{
    DialS1M5* dial = ui->dials[parameter];
    const bool blocked = dial->blockSignals(true);
    dial->setValue(value);
    dial->blockSignals(blocked);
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
    for (int toggle = IN1OTGIN; toggle < ToggleCount; ++toggle) {
        if (kToggles[toggle].input == input && ui->buttons[toggle]->isChecked()) {
            mask |= 1u << kToggles[toggle].bit;
        }
    }
    return mask;
}

void ZQ40_PrivateWidget2::sendMap(int input)
{
    emit attributeChanged(objectName(), QString("MapIN%1").arg(input), QString::number(mapMask(input)));
}

void ZQ40_PrivateWidget2::in_mWidgetListAll_attributeChanged(QString, QString attribute, QString value, bool isSendSig)
{
    if (!value.isEmpty()) {
        WorkspaceObserver::setValue(attribute, value);
    }
    if (!isSendSig) {
        return;
    }
    if (const int input = DuckingFrame::mapInputOf(attribute)) {
        sendMap(input);
    } else {
        emit attributeChanged(objectName(), attribute, DuckingFrame::sentValue(value));
    }
}

void ZQ40_PrivateWidget2::setVolumeMeterIN1(int level)
{
    ui->input->setVolumeMeterLeft(level);
}

void ZQ40_PrivateWidget2::setVolumeMeterIN2(int level)
{
    ui->input->setVolumeMeterRight(level);
}

void ZQ40_PrivateWidget2::setParameterRange(Parameter parameter, float minimum, float maximum)
{
    ui->dials[parameter]->setRange(minimum, maximum);
}

void ZQ40_PrivateWidget2::setParameterDefault(Parameter parameter, float value)
{
    ui->dials[parameter]->setDefaultValue(value);
}

float ZQ40_PrivateWidget2::parameterDefault(Parameter parameter) const
{
    return ui->dials[parameter]->defaultValue();
}

void ZQ40_PrivateWidget2::setParameterMinText(Parameter parameter, const QString& text)
{
    ui->minimumLabels[parameter]->setText(text);
}

void ZQ40_PrivateWidget2::setParameterMaxText(Parameter parameter, const QString& text)
{
    ui->maximumLabels[parameter]->setText(text);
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
    if (!settings()) {
        return;
    }
    if (!containsKey(objectName())) {
        WorkspaceObserver::setValue(objectName(), true);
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
        setParameter(parameter,
                     storedDialValue(WorkspaceObserver::value(parameterKey(parameter)), *ui->dials[i],
                                     QStringLiteral("ZQ40_PrivateWidget2::loadSettings")),
                     true);
    }
    // The first eight cells go out silently; the last cell of each input
    // sends its complete mask.
    const bool blocked = blockSignals(true);
    for (int toggle = IN1OTGIN; toggle <= IN2Playback5_6; ++toggle) {
        setToggle(Toggle(toggle), WorkspaceObserver::value(toggleKey(Toggle(toggle))).toBool(), true);
    }
    blockSignals(blocked);
    setIN1Playback7_8(WorkspaceObserver::value(toggleKey(IN1Playback7_8)).toBool(), true);
    setIN2Playback7_8(WorkspaceObserver::value(toggleKey(IN2Playback7_8)).toBool(), true);
}

void ZQ40_PrivateWidget2::appSettingsChanged(QString, QString attribute, QString value)
{
    if (attribute == QLatin1String("Language") &&
        (value == QLatin1String("English") || value == QLatin1String("Chinese"))) {
        mLanguageTexts.apply(value);
    }
}

void ZQ40_PrivateWidget2::moveBy(QPointF delta)
{
    if (ui->widgetTop->testAttribute(Qt::WA_UnderMouse)) {
        FramelessWindow::moveBy(delta);
    }
}

bool ZQ40_PrivateWidget2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->widgetDials && event->type() == QEvent::Resize) {
        relayout();
    }
    return FramelessWindow::eventFilter(watched, event);
}

void ZQ40_PrivateWidget2::paintEvent(QPaintEvent* event)
{
    mBackground.paint(*this, event, shadowSize());
}

void ZQ40_PrivateWidget2::relayout()
{
    DuckingFrame::layoutTopRow({ui->topLayout, ui->widget_2, ui->labelTitle, ui->buttonClose}, mWidget->size());
    for (int i : {int(Attack), int(Reduction), int(Release), int(Threshold)}) {
        DuckingFrame::placeDialBlock(
            {ui->blocks[i], ui->titles[i], ui->dials[i], ui->minimumLabels[i], ui->maximumLabels[i]},
            DuckingFrame::kZQ40Blocks);
    }

    const int w = ui->widgetDials->width();
    const int h = ui->widgetDials->height();
    ui->mapGrid->setHorizontalSpacing(int(w * 0.02));
    ui->mapGrid->setVerticalSpacing(int(h * 0.06));
    const int cell = int(w * 0.1);
    for (int toggle = 0; toggle < ToggleCount; ++toggle) {
        const int side = kToggles[toggle].input == 0 ? int(0.8 * cell) : cell;
        ui->buttons[toggle]->setFixedSize(side, side);
    }

    QFont font = ui->labelTitle->font();
    font.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(font), int(ui->labelTitle->height() * 0.8)));
    ui->labelTitle->setFont(font);
    for (DialS1M5* dial : ui->dials) {
        dial->setFont(font);
    }
    font.setPixelSize(std::max(1, GlobalFont::fitPixelSizeToHeight(std::as_const(font), int(h * 0.045))));
    for (QLabel* label : {ui->labelTitle_2, ui->labelIN1, ui->labelIN2}) {
        label->setFont(font);
    }
    font.setPixelSize(std::max(1, GlobalFont::fitPixelSizeToHeight(std::as_const(font), int(h * 0.0322))));
    for (QLabel* label : ui->sourceLabels) {
        label->setFont(font);
    }
}
