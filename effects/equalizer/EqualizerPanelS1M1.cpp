/*
 * Builds the equalizer panel: a collapsible row of curve toggle buttons, a chart made on first
 * need, the band list controller and a side menu for importing and exporting files, all feeding an
 * EqualizerTool that computes the curves. Band edits from the controller reach updateCurves, which
 * gives bands to the tool and draws each band's curve plus the Combined and Filtered curves.
 * Toggle clicks go through applyCurveButton and are reported as attributeChanged with "1" or "0".
 * While the chart is missing or the panel hidden, drawCurve only records series in mDrawnSeries
 * and sets mChartStale, and chart() replays them through drawChart on its next call, as showEvent
 * does. Texts for both languages are kept per object and per checked state in mLanguageTexts and
 * applied by setLanguage.
 */
#include "effects/equalizer/EqualizerPanelS1M1.h"

#include "app/GlobalFont.h"
#include "effects/equalizer/EqualizerBand.h"
#include "effects/equalizer/EqualizerControllerS1M1.h"
#include "effects/equalizer/EqualizerTool.h"
#include "widgets/FitText.h"
#include "widgets/Restyle.h"
#include "widgets/chart/Chart.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// The curve buttons, in the order their series are stacked on the chart.
struct CurveButtonRow
{
    // Names both the button and its chart series; the six rows follow the button order used by
    // setupUi and mCurveButtons.
    const char* objectName;
    // Caption shown until setLanguage runs.
    const char* formText;
    const char* english;
    const char* chinese;
    // Series and caption colour; on the curve buttons the unchecked caption uses it at alpha 0.4.
    QColor colour;
    // Attribute name sent in attributeChanged when the button is clicked.
    const char* attribute;
};

// The texts of a button, menu or action in the two languages.
struct Texts
{
    const char* english;
    const char* chinese;
};

// The Compensated button's caption while it is checked; its row's "Raw" and "原始" serve while it is
// unchecked.
const Texts kCompensatedChecked{"Compensated", "补偿"};
const Texts kImportMenu{"Import", "导入"};
const Texts kExportMenu{"Export", "导出"};
const Texts kTargetAction{"Target", "目标"};
const Texts kSourceAction{"Source FR", "源频响"};
const Texts kImportFiltersAction{"Import Filters", "导入滤波器"};
const Texts kExportFiltersAction{"Export Filters", "导出滤波器"};
const Texts kExportCurveAction{"Export Filters Curve", "导出滤波器曲线"};

// %1 is the unchecked caption colour and %2 the checked one.
const QString kCurveButtonStyle = QStringLiteral("QPushButton{color:%1;border:none;}QPushButton:checked{color: %2;}");
const QString kPlainButtonStyle = QStringLiteral("QPushButton{color:%1;border:none;}");
// %1 is the icon resource, pullUp or pullDown depending on whether the buttons row is visible.
const QString kHeadToggleStyle = QStringLiteral("background:transparent;image:url(%1)");
const QString kMenuButtonStyle = QStringLiteral(
    "QToolButton::menu-indicator {   image: none;}QToolButton{background:transparent;image:url(:/Icon/more.png)}");
const QString kMenuStyle = QStringLiteral(
    "QMenu {   color: rgb(216, 216, 216);   background-color: rgb(22, 22, 22);   border: 1px solid rgb(70, 70, 70);   "
    "border-radius: 3px;}QMenu::item:selected {   background-color: rgb(66, 66, 66);}");

QString rgb(const QColor& colour)
{
    return QString("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QString rgba(const QColor& colour, double alpha)
{
    // QColor(255, 70, 70) with alpha 0.4 gives "rgba(255, 70, 70, 0.4)".
    return QString("rgba(%1, %2, %3, %4)").arg(colour.red()).arg(colour.green()).arg(colour.blue()).arg(alpha);
}

// Band k's dashed curve: twelve hues around the circle, repeating after band 12.
QColor bandColour(int band)
{
    // Hue is (band - 1) / 12 at half saturation and lightness: band 1 has hue 0, band 4 has hue
    // 0.25, and band 13 wraps back to band 1's hue.
    return QColor::fromHslF(std::fmod((band - 1) / 12.0, 1.0), 0.5, 0.5, 1.0);
}

// The keys are the language names setLanguage receives.
QHash<QString, QString> byLanguage(const char* english, const char* chinese)
{
    return {{QStringLiteral("English"), QString::fromUtf8(english)},
            {QStringLiteral("Chinese"), QString::fromUtf8(chinese)}};
}

QString switchText(bool on)
{
    // The on/off value text used for attributeChanged.
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// In the order of the buttons on the form.
const std::array<CurveButtonRow, 6>& curveButtonRows()
{
    // in_curveButton_clicked indexes this table by a button's position in mCurveButtons, so both
    // orders must stay the same.
    static const std::array<CurveButtonRow, 6> rows{{
        {"Target", "Target", "Target", "目标", QColor(255, 255, 255), "StateTarget"},
        {"Source", "Source FR", "Source FR", "源频响", QColor(255, 70, 70), "StateSource"},
        {"Each Filter", "Each Filter", "Each", "每个滤波", QColor(67, 192, 0), "StateEachFilter"},
        {"Combined", "Combined Filter", "Combined", "合并滤波", QColor(255, 98, 0), "StateCombined"},
        {"Filtered", "Filtered FR", "Filtered FR", "滤波后频响", QColor(89, 201, 195), "StateFiltered"},
        {"Compensated", "Compensated", "Raw", "原始", QColor(255, 255, 255), "FilteredType"},
    }};
    return rows;
}
} // namespace

// The setup steps depend on one another: setupMenu needs the tool button made by setupUi,
// setupCurveButtons fills mCurveButtons and mCurveColors, and the connections and setupStyles read
// both.
EqualizerPanelS1M1::EqualizerPanelS1M1(QWidget* parent, const QString& sheet)
    : QWidget(parent), mEqualizerTool(std::make_unique<EqualizerTool>(20, 22000, 676, false))
{
    if (!sheet.isEmpty())
        setStyleSheet(sheet);
    if (objectName().isEmpty())
        setObjectName("EqualizerPanelS1M1");
    resize(1246, 738);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWindowTitle("Form");
    setupUi();
    setupMenu();
    setupCurveButtons();

    connect(mController, &EqualizerControllerS1M1::attributeChanged, this, &EqualizerPanelS1M1::attributeChanged);
    connect(mController, &EqualizerControllerS1M1::itemDataChanged, this,
            &EqualizerPanelS1M1::in_widgetController_itemDataChanged);
    connect(mPushButtonHead, &QPushButton::clicked, this, &EqualizerPanelS1M1::in_pushButtonHead_clicked);
    for (QPushButton* button : std::as_const(mCurveButtons))
        connect(button, &QPushButton::clicked, this,
                [this, button](bool checked) { in_curveButton_clicked(button, checked); });
    setupStyles();
}

EqualizerPanelS1M1::~EqualizerPanelS1M1() = default;

void EqualizerPanelS1M1::setupUi()
{
    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    mWidget = new QWidget(this);
    mWidget->setObjectName("widget");
    horizontalLayout->addWidget(mWidget);

    mWidgetLeft = new QWidget(this);
    mWidgetLeft->setObjectName("widgetLeft");
    mWidgetLeft->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* verticalLayout_2 = new QVBoxLayout(mWidgetLeft);
    verticalLayout_2->setObjectName("verticalLayout_2");
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    mFrameButtonHead = new QFrame(mWidgetLeft);
    mFrameButtonHead->setObjectName("frameButtonHead");
    mFrameButtonHead->setFrameShape(QFrame::NoFrame);
    mFrameButtonHead->setFrameShadow(QFrame::Plain);
    mFrameButtonHead->setLineWidth(0);
    mFrameButtonHead->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* gridLayout = new QGridLayout(mFrameButtonHead);
    gridLayout->setObjectName("gridLayout");
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    mPushButtonHead = new QPushButton(mFrameButtonHead);
    mPushButtonHead->setObjectName("pushButtonHead");
    mPushButtonHead->setCheckable(true);
    mPushButtonHead->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mPushButtonHead->setMinimumSize(1, 1);
    gridLayout->addWidget(mPushButtonHead, 0, 0);
    gridLayout->setColumnStretch(0, 100);
    verticalLayout_2->addWidget(mFrameButtonHead);

    mWidgetButtons = new QWidget(mWidgetLeft);
    mWidgetButtons->setObjectName("widgetButtons");
    auto* horizontalLayout_2 = new QHBoxLayout(mWidgetButtons);
    horizontalLayout_2->setObjectName("horizontalLayout_2");
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    // Looping over member addresses lets one body create all six buttons; their names, captions
    // and colours come later from setupCurveButtons.
    for (QPushButton** button :
         {&mButtonTarget, &mButtonSource, &mButtonEach, &mButtonCombined, &mButtonFiltered, &mButtonCompensated}) {
        *button = new QPushButton(mWidgetButtons);
        (*button)->setCheckable(true);
        (*button)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        (*button)->setMinimumSize(0, 0);
        horizontalLayout_2->addWidget(*button);
    }
    verticalLayout_2->addWidget(mWidgetButtons);
    // The chart comes between the buttons and the list when it is first needed (builtChart).

    mController = new EqualizerControllerS1M1(mWidgetLeft);
    mController->setObjectName("widgetController");
    mController->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    verticalLayout_2->addWidget(mController);
    horizontalLayout->addWidget(mWidgetLeft);

    mWidgetRight = new QWidget(this);
    mWidgetRight->setObjectName("widgetRight");
    auto* verticalLayout = new QVBoxLayout(mWidgetRight);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    mWidgetToolButton = new QToolButton(mWidgetRight);
    mWidgetToolButton->setObjectName("widgetToolButton");
    verticalLayout->addWidget(mWidgetToolButton);
    verticalLayout->addItem(new QSpacerItem(20, 728, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout->addWidget(mWidgetRight);
}

void EqualizerPanelS1M1::setupMenu()
{
    mMenu = new QMenu(this);
    // Each menu and action keeps its texts under state false in mLanguageTexts and shows English
    // until setLanguage runs.
    const auto addMenu = [this](const Texts& texts) {
        QMenu* menu = mMenu->addMenu(QString::fromUtf8(texts.english));
        mLanguageTexts[menu][false] = byLanguage(texts.english, texts.chinese);
        return menu;
    };
    const auto addAction = [this](QMenu* menu, const Texts& texts) {
        QAction* action = menu->addAction(QString::fromUtf8(texts.english));
        mLanguageTexts[action][false] = byLanguage(texts.english, texts.chinese);
        // Each entry reaches the handler itself, whether the menu or a shortcut triggers it.
        connect(action, &QAction::triggered, this, [this, action] { in_widgetToolButton_triggered(action); });
        return action;
    };
    mMenuImport = addMenu(kImportMenu);
    mActionTarget = addAction(mMenuImport, kTargetAction);
    mActionSourceFR = addAction(mMenuImport, kSourceAction);
    mActionImportFilters = addAction(mMenuImport, kImportFiltersAction);
    mMenuExport = addMenu(kExportMenu);
    mActionExportFilters = addAction(mMenuExport, kExportFiltersAction);
    mActionExportFiltersCurve = addAction(mMenuExport, kExportCurveAction);
    mWidgetToolButton->setMenu(mMenu);
    mWidgetToolButton->setPopupMode(QToolButton::InstantPopup);
}

void EqualizerPanelS1M1::setupCurveButtons()
{
    const QList<QPushButton*> buttons{mButtonTarget,   mButtonSource,   mButtonEach,
                                      mButtonCombined, mButtonFiltered, mButtonCompensated};
    for (int i = 0; i < buttons.size(); ++i) {
        const CurveButtonRow& row = curveButtonRows()[size_t(i)];
        QPushButton* button = buttons[i];
        button->setObjectName(row.objectName);
        button->setText(row.formText);
        // Every button starts checked except Compensated, so the response curves are first drawn
        // in their Raw form.
        button->setChecked(button != mButtonCompensated);
        mCurveColors.insert(button, row.colour);
        mLanguageTexts[button][false] = byLanguage(row.english, row.chinese);
        mCurveButtons.append(button);
    }
    // Only the Compensated button gets a second caption, under state true; setLanguage and
    // applyCurveButton pick it while the button is checked.
    mLanguageTexts[mButtonCompensated][true] = byLanguage(kCompensatedChecked.english, kCompensatedChecked.chinese);
}

void EqualizerPanelS1M1::setupStyles()
{
    mWidget->setStyleSheet("border-top-right-radius:0px;border-bottom-right-radius:0px");
    mWidgetRight->setStyleSheet("border-top-left-radius:0px;border-bottom-left-radius:0px");
    mFrameButtonHead->setStyleSheet("border-radius:0px");
    mPushButtonHead->setStyleSheet(kHeadToggleStyle.arg(":/Icon/pullUp.png"));
    mWidgetToolButton->setStyleSheet(kMenuButtonStyle);
    mMenu->setStyleSheet(kMenuStyle);
    // The Compensated caption keeps one colour whether checked or not, while the other buttons
    // fade to alpha 0.4 when unchecked.
    for (QPushButton* button : std::as_const(mCurveButtons)) {
        const QColor colour = mCurveColors.value(button);
        button->setStyleSheet(button == mButtonCompensated ? kPlainButtonStyle.arg(rgb(colour))
                                                           : kCurveButtonStyle.arg(rgba(colour, 0.4), rgb(colour)));
    }
}

QPushButton* EqualizerPanelS1M1::curveButton(const QString& objectName) const
{
    // Returns null when no curve button has that object name: "Each Filter" finds mButtonEach, but
    // "Each" finds nothing.
    for (QPushButton* button : mCurveButtons) {
        if (button->objectName() == objectName)
            return button;
    }
    return nullptr;
}

QList<QAction*> EqualizerPanelS1M1::menuActions() const
{
    // The five menu entries, which setScaleFactor gives the menu font.
    return {mActionTarget, mActionSourceFR, mActionImportFilters, mActionExportFilters, mActionExportFiltersCurve};
}

EqualizerPanelS1M1* EqualizerPanelS1M1::setName(const QString& name)
{
    // The controller reports its attribute triples under the same name, so the panel and the list
    // speak as one object.
    setObjectName(name);
    mController->setName(name);
    return this;
}

EqualizerPanelS1M1* EqualizerPanelS1M1::setFont(const QFont& font)
{
    // mFont is only a starting point here: setScaleFactor refits it and overwrites it.
    mFont = font;
    mController->setFont(font);
    mWidgetToolButton->setFont(font);
    return this;
}

EqualizerPanelS1M1* EqualizerPanelS1M1::setItemCount(int count)
{
    mController->setItemCount(count);
    // mSeriesBands grows to the largest count ever set, so a chart built later gets series for
    // that many bands even after the list shrinks.
    mSeriesBands = std::max(mSeriesBands, count);
    // An existing chart gets series for the new count now; while the panel is hidden it is also
    // marked stale, so drawChart applies visibility and data later.
    if (mChart) {
        addSeries(count);
        mChartStale = mChartStale || !isVisible();
    }
    return this;
}

void EqualizerPanelS1M1::addSeries(int bands) const
{
    // Follows the button order: Each adds one dashed series per band, named by the band number;
    // Compensated adds none; every other button adds one solid series, named by its object name
    // and shown while the button is checked.
    for (QPushButton* button : std::as_const(mCurveButtons)) {
        if (button == mButtonEach) {
            for (int band = 1; band <= bands; ++band)
                mChart->addSplineSeries(QString::number(band), bandColour(band), 2, Qt::DashLine);
        } else if (button != mButtonCompensated) {
            mChart->addSplineSeries(button->objectName(), mCurveColors.value(button), 2, Qt::SolidLine);
            mChart->setSplineSeriesVisible(button->objectName(), button->isChecked());
        }
    }
}

void EqualizerPanelS1M1::setLanguage(const QString& language)
{
    mLanguage = language;
    // Buttons look up their texts by checked state, which is true only for a checked Compensated
    // button; menus and actions always use false. A language with no entry gives empty texts.
    for (auto object = mLanguageTexts.cbegin(); object != mLanguageTexts.cend(); ++object) {
        if (auto* button = qobject_cast<QPushButton*>(object.key())) {
            const bool state = button == mButtonCompensated && button->isChecked();
            button->setText(object.value().value(state).value(language));
        } else if (auto* menu = qobject_cast<QMenu*>(object.key())) {
            menu->setTitle(object.value().value(false).value(language));
        } else if (auto* action = qobject_cast<QAction*>(object.key())) {
            action->setText(object.value().value(false).value(language));
        }
    }
    mController->setLanguage(language);
    mEqualizerTool->setLanguage(language);
    // Caption widths change with the language, so the fitted font is worked out again.
    fitCurveButtons();
}

void EqualizerPanelS1M1::fitCurveButtons()
{
    // The captions stand side by side in the row: together they take the
    // row's width, each the row's height below its top margin. Where they do
    // not fit, they are drawn smaller until they do.
    QStringList captions;
    for (QPushButton* button : std::as_const(mCurveButtons))
        captions << button->text();
    // For example, a left side 1093 wide with a 39-pixel row and a 14-pixel top margin leaves room
    // of 1093 by 25.
    const QSize room(mWidgetLeft->width(),
                     mWidgetButtons->height() - mWidgetButtons->layout()->contentsMargins().top());
    const QFont shown = FitText::shrinkToFit(mCurveFont, {{captions.join(QLatin1Char(' ')), room}});
    for (QPushButton* button : std::as_const(mCurveButtons))
        button->setFont(shown);
}

void EqualizerPanelS1M1::setScaleFactor(double factor)
{
    // Sizes are fractions of the current geometry: with the panel 1246 wide and the left side 738
    // high, the head frame is 17 high, its button 61 by 17, the side widgets 64 and 89 wide, and
    // the controller 1093 by 442.
    const int leftHeight = mWidgetLeft->height();
    const int headHeight = int(leftHeight * 0.0235);
    mFrameButtonHead->setFixedHeight(headHeight);
    mPushButtonHead->setFixedSize(int(headHeight * 3.6), headHeight);

    mWidget->setFixedWidth(int(width() * 0.0521));
    mWidgetRight->setFixedWidth(int(width() * 0.0721));
    // Activating the layout first applies the new side widths, so the controller size and the
    // heights read below use the settled geometry.
    layout()->activate();

    mController->setFixedSize(width() - mWidget->width() - mWidgetRight->width(), int(mWidgetLeft->height() * 0.6));
    mController->setScaleFactor(factor);

    const int rowHeight = int(mWidgetLeft->height() * 0.0535);
    // At 738 high this gives a 39-pixel row with a 14-pixel top margin.
    mWidgetButtons->setFixedHeight(rowHeight);
    mWidgetButtons->layout()->setContentsMargins(0, int(mWidgetLeft->height() * 0.02), 0, 0);

    const int rightHeight = mWidgetRight->height();
    // At 738 high the right side gets a top margin of 13 and a right margin of 14; with that side
    // 89 wide, the tool button is 71 square.
    mWidgetRight->layout()->setContentsMargins(0, int(rightHeight * 0.018), int(rightHeight * 0.02), 0);
    const int menuSide = int(mWidgetRight->width() * 0.8);
    mWidgetToolButton->setFixedSize(menuSide, menuSide);

    // The fonts are derived in a chain from mFont: first fitted to 80% of the row height for the
    // menu, then cut to 90% for English above 6 points for the curve captions, then refitted to
    // 40% of the row for the chart. Each step starts from the previous one, and mFont keeps the
    // last.
    mFont.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(mFont), int(rowHeight * 0.8)));
    mMenu->setFont(mFont);
    for (QAction* action : menuActions())
        action->setFont(mFont);
    if (mLanguage == QLatin1String("English") && mFont.pointSize() > 6)
        mFont.setPointSize(int(mFont.pointSize() * 0.9));
    mCurveFont = mFont;
    fitCurveButtons();
    mFont.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(mFont), int(rowHeight * 0.4)));
    mChartFont = mFont;
    // A chart not yet built takes mChartFont when chart() creates it.
    if (mChart)
        mChart->setFont(mFont);
}

void EqualizerPanelS1M1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only the width follows resizes; the controller's height and the rest of the layout change in
    // setScaleFactor.
    mController->setFixedWidth(width() - mWidget->width() - mWidgetRight->width());
}

void EqualizerPanelS1M1::setItemDatas(const QList<EqWidgetItemData>& datas)
{
    mController->setItemDatas(datas);
}

void EqualizerPanelS1M1::setItemValue(const QString& band, const QString& attribute, const QString& value)
{
    mController->setItemValue(band, attribute, value);
}

QList<EqWidgetItemData> EqualizerPanelS1M1::itemDatas() const
{
    return mController->itemDatas();
}

void EqualizerPanelS1M1::sendAllItemDatas()
{
    mController->sendAllItemDatas();
}

void EqualizerPanelS1M1::setState(QPushButton* button, bool on)
{
    // setChecked emits no clicked signal, so no attributeChanged is sent, but applyCurveButton
    // still updates the chart or the caption.
    button->setChecked(on);
    applyCurveButton(button);
}

void EqualizerPanelS1M1::setStateTarget(bool on)
{
    setState(mButtonTarget, on);
}

void EqualizerPanelS1M1::setStateSource(bool on)
{
    setState(mButtonSource, on);
}

void EqualizerPanelS1M1::setStateEachFilter(bool on)
{
    setState(mButtonEach, on);
}

void EqualizerPanelS1M1::setStateCombined(bool on)
{
    setState(mButtonCombined, on);
}

void EqualizerPanelS1M1::setStateFiltered(bool on)
{
    setState(mButtonFiltered, on);
}

void EqualizerPanelS1M1::setFilteredType(bool compensated)
{
    setState(mButtonCompensated, compensated);
}

void EqualizerPanelS1M1::applyCurveButton(QPushButton* button)
{
    // Compensated switches the response curves between their Compensated and Raw forms, and its
    // caption between its two texts.
    if (button == mButtonCompensated) {
        button->setText(mLanguageTexts.value(button).value(button->isChecked()).value(mLanguage));
        drawResponseCurves();
    } else if (!chartShown()) {
        mChartStale = true;
    } else if (button == mButtonEach) {
        // A band's series shows only while Each is checked and that band is switched on.
        for (const EqWidgetItemData& data : itemDatas())
            mChart->setSplineSeriesVisible(QString::number(data.index), button->isChecked() && data.switchOn);
    } else {
        mChart->setSplineSeriesVisible(button->objectName(), button->isChecked());
    }
}

bool EqualizerPanelS1M1::chartShown() const
{
    return mChart && isVisible();
}

void EqualizerPanelS1M1::drawCurve(const QString& series, const QString& toolCurve) const
{
    // A curve the tool does not hold changes nothing and is not recorded.
    const QList<QPointF>* points = mEqualizerTool->curve(toolCurve);
    if (!points)
        return;
    // Recording the series lets drawChart redraw it from the tool's current curves when the chart
    // is next shown.
    mDrawnSeries.insert(series);
    if (!chartShown())
        mChartStale = true;
    else
        mChart->setSplineSeriesData(series, *points);
}

Chart* EqualizerPanelS1M1::chart() const
{
    // Built on the first call; because the method is const, mChart, mChartStale and the other
    // members it sets must be mutable.
    if (!mChart) {
        mChart = new Chart(mWidgetLeft);
        mChart->setObjectName("widgetChart");
        mChart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Position 2 places the chart after the head frame and the buttons row, and before the
        // band list.
        static_cast<QBoxLayout*>(mWidgetLeft->layout())->insertWidget(2, mChart);
        mChart->show();
        mChart->setupFrequencyAxes();
        if (mChartFont)
            mChart->setFont(*mChartFont);
        // Adds series for the most bands set so far, and marks the new chart stale so the recorded
        // curves are drawn below.
        if (mSeriesBands >= 0)
            addSeries(mSeriesBands);
        mChartStale = true;
    }
    // std::exchange clears the mark and redraws only once, so repeated calls draw nothing new.
    if (std::exchange(mChartStale, false))
        drawChart();
    return mChart;
}

void EqualizerPanelS1M1::drawChart() const
{
    for (QPushButton* button : std::as_const(mCurveButtons)) {
        if (button != mButtonEach && button != mButtonCompensated)
            mChart->setSplineSeriesVisible(button->objectName(), button->isChecked());
    }
    const bool each = mButtonEach->isChecked();
    // Uses the list's current bands, so series of bands removed since they were added keep
    // whatever visibility they last had.
    for (const EqWidgetItemData& data : itemDatas())
        mChart->setSplineSeriesVisible(QString::number(data.index), each && data.switchOn);
    for (const QString& series : std::as_const(mDrawnSeries)) {
        const bool response = series == QLatin1String("Filtered") || series == QLatin1String("Target") ||
                              series == QLatin1String("Source");
        // Response series are looked up under their current Compensated or Raw name, so a mode
        // change made while hidden is picked up here.
        if (const QList<QPointF>* points = mEqualizerTool->curve(response ? responseCurve(series) : series))
            mChart->setSplineSeriesData(series, *points);
    }
}

void EqualizerPanelS1M1::showEvent(QShowEvent* event)
{
    // Building and redrawing before the base show event lets the panel appear with its curves
    // already in place.
    chart();
    QWidget::showEvent(event);
}

void EqualizerPanelS1M1::drawResponseCurves()
{
    for (const char* series : {"Filtered", "Target", "Source"})
        drawCurve(series, responseCurve(series));
}

QString EqualizerPanelS1M1::responseCurve(const QString& series) const
{
    // "Target" gives "TargetCompensated" while Compensated is checked and "TargetRaw" otherwise.
    return series + (mButtonCompensated->isChecked() ? QLatin1String("Compensated") : QLatin1String("Raw"));
}

void EqualizerPanelS1M1::updateCurves(const QList<EqWidgetItemData>& datas, bool rebuild)
{
    // The tool is given bands only when rebuilding, since imported bands are already in it. Each
    // band's curve is then drawn and its visibility set from Each and its switch, followed by the
    // Combined and Filtered curves.
    if (rebuild) {
        QList<EqualizerBand> bands;
        bands.reserve(datas.size());
        for (const EqWidgetItemData& data : datas)
            bands.append(data.toEqualizerBand());
        mEqualizerTool->setBands(bands, 48000);
    }
    const bool each = mButtonEach->isChecked();
    for (const EqWidgetItemData& data : datas) {
        const QString name = QString::number(data.index);
        drawCurve(name, name);
        if (chartShown())
            mChart->setSplineSeriesVisible(name, each && data.switchOn);
    }
    drawCurve("Combined", "Combined");
    drawCurve("Filtered", responseCurve("Filtered"));
}

void EqualizerPanelS1M1::refreshCurves()
{
    updateCurves(itemDatas(), true);
}

void EqualizerPanelS1M1::setPreGain(double dB)
{
    mEqualizerTool->setPreGain(dB);
    // A pre-gain change redraws only the Combined and Filtered series; band curves are left as
    // drawn.
    drawCurve("Combined", "Combined");
    drawCurve("Filtered", responseCurve("Filtered"));
}

QString EqualizerPanelS1M1::importCurve(const QString& curve, const QString& path)
{
    const QString used = mEqualizerTool->importCurve(curve, path);
    // An empty path from the tool leaves the chart as it was.
    if (!used.isEmpty())
        drawResponseCurves();
    return used;
}

QString EqualizerPanelS1M1::importTargetCurve(const QString& path)
{
    return importCurve("Target", path);
}

QString EqualizerPanelS1M1::importSourceCurve(const QString& path)
{
    return importCurve("Source", path);
}

void EqualizerPanelS1M1::hideCurveControls()
{
    mFrameButtonHead->hide();
    mWidgetButtons->hide();
    // Import Filters and Export Filters stay available.
    for (QAction* action : {mActionTarget, mActionSourceFR, mActionExportFiltersCurve})
        action->setVisible(false);
}

void EqualizerPanelS1M1::setExpanded(bool expanded)
{
    mWidgetButtons->setVisible(expanded);
    // The icon follows the buttons row; the head button's own checked state is never consulted.
    restyle(*mPushButtonHead, kHeadToggleStyle.arg(expanded ? ":/Icon/pullUp.png" : ":/Icon/pullDown.png"));
}

void EqualizerPanelS1M1::in_curveButton_clicked(QPushButton* button, bool checked)
{
    applyCurveButton(button);
    // For example, unchecking Source sends the panel's name, "StateSource" and "0".
    const CurveButtonRow& row = curveButtonRows()[size_t(mCurveButtons.indexOf(button))];
    emit attributeChanged(objectName(), row.attribute, switchText(checked));
}

void EqualizerPanelS1M1::in_pushButtonHead_clicked()
{
    // The row's current visibility decides the new state, so each click toggles it and reports
    // "Expanded" as "1" or "0".
    const bool expanded = mWidgetButtons->isHidden();
    setExpanded(expanded);
    emit attributeChanged(objectName(), "Expanded", switchText(expanded));
}

void EqualizerPanelS1M1::giveToolTheRows()
{
    const QList<EqWidgetItemData> rows = itemDatas();
    QSet<QString> shown;
    for (const EqWidgetItemData& data : rows)
        shown.insert(QString::number(data.index));
    // Only band names are compared: rows 1 to 3 against a tool holding 1 and 2 cause a rebuild,
    // but equal names with different values do not.
    const QStringList held = mEqualizerTool->bands().keys();
    if (QSet<QString>(held.cbegin(), held.cend()) != shown)
        updateCurves(rows, true);
}

void EqualizerPanelS1M1::in_widgetToolButton_triggered(QAction* action)
{
    if (action == mActionTarget || action == mActionSourceFR) {
        const bool target = action == mActionTarget;
        // An empty path is passed to the tool; only a non-empty returned path is reported, as
        // TargetFile or SourceFile.
        const QString path = target ? importTargetCurve(QString()) : importSourceCurve(QString());
        if (!path.isEmpty())
            emit attributeChanged(objectName(), target ? "TargetFile" : "SourceFile", path);
    } else if (action == mActionImportFilters) {
        giveToolTheRows();
        // An empty result from the tool ends the import with the list unchanged.
        if (mEqualizerTool->importBandData(QString()).isEmpty())
            return;
        QList<EqualizerBand> bands = mEqualizerTool->bands().values();
        // Names sort by their integer value, so "10" follows "9"; a name that is no integer counts
        // as 0 and sorts first.
        std::sort(bands.begin(), bands.end(),
                  [](const EqualizerBand& a, const EqualizerBand& b) { return a.name.toInt() < b.name.toInt(); });
        QList<EqWidgetItemData> datas;
        for (const EqualizerBand& band : std::as_const(bands))
            datas.append(EqWidgetItemData::fromEqualizerBand(band));
        mController->setItemDatas(datas);
        // No rebuild is needed because the tool already holds the imported bands, so only their
        // curves are drawn.
        updateCurves(datas, false);
        emit allItemDatasChanged();
        // The list is replaced before these signals, so handlers that read itemDatas see the
        // imported bands.
        emit importPreGain(mEqualizerTool->preGain());
    } else if (action == mActionExportFilters) {
        mEqualizerTool->exportBandData(QString());
    } else if (action == mActionExportFiltersCurve) {
        mEqualizerTool->exportCurve("Combined", QString());
    }
}

void EqualizerPanelS1M1::in_widgetController_itemDataChanged(const QString& index, const EqWidgetItemData& data)
{
    // The tool is given the edited band alone before that band's curve and the Combined and
    // Filtered curves are redrawn; the edit is then passed on.
    updateCurves({data}, true);
    emit itemDataChanged(index, data);
}
