/*
 * Builds and drives one dynamics editor window: a title row, a chart row (input meter, reduction
 * bar, a curve chart made on first show, output meter) and a grid of six knobs with an Auto makeup
 * button. The Kind supplies the titles, handle names, background and a factory for the
 * DynamicsTool that models the curve. Every knob or button change goes into the tool, is stored in
 * the workspace group and, when sent, is emitted as (name, attribute, text). redrawCurve then
 * draws the chart, or marks it stale while hidden, and emits updateChart. loadSettings seeds
 * defaults on first use and replays stored values through the setters.
 */
#include "effects/dynamics/DynamicsDialog.h"

#include "app/GlobalFont.h"
#include "effects/dynamics/DynamicsLists.h"
#include "effects/dynamics/DynamicsTool.h"
#include "widgets/chart/Chart.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/meters/VolumeMeterS1M1.h"
#include "widgets/meters/VolumeMeterS1M6.h"
#include "widgets/windows/EffectWindowTop.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The content's size before the scale factor; the window adds the shadow.
constexpr int kContentWidth = 522;
// 522 x 346 plus a 5-pixel shadow on each side: at factor 1.5, setScaleFactor fixes the window at
// 798 x 534.
constexpr int kContentHeight = 346;
constexpr int kShadowSize = 5;
// The chart's place in its row: after the input meter, the reduction bar and a stretch.
constexpr int kChartSlot = 3;

const QColor kCurveColor(67, 207, 124);
const QColor kGrayColor(142, 142, 142);
constexpr char kHandleImage[] = ":/Icon/CompressHandle.png";
constexpr char kCeilingHandleImage[] = ":/Icon/CompressHandle1.png";
const QPointF kHandleStart(-24, -24);

const QString kSwitch = QStringLiteral("Switch");
const QString kGainAuto = QStringLiteral("GainAuto");
const QString kGain = QStringLiteral("Gain");
const QString kThreshold = QStringLiteral("Threshold");
const QString kRatio = QStringLiteral("Ratio");

QLabel* centredLabel(const QString& formName, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(formName);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The point size that fits the height, set on font (which the search changes).
void fitToHeight(QFont& font, double height)
{
    QFont probe = font;
    font.setPointSize(GlobalFont::fitPointSizeToHeight(probe, int(height)));
}

} // namespace

DynamicsDialog::DynamicsDialog(const Kind& kind, const QString& name, QWidget* parent)
    : FramelessWindow(parent), AppSettingsObserver(name), WorkspaceObserver(name), mKind(kind),
      mTool(kind.createTool()), mBackground(kind.background)
{
    // No title bar, before the content: dropping the frame's sheet re-polishes all it holds.
    setTitleBarMode(1);
    mWidget = new QWidget(contentParent());
    mWidget->setObjectName(QStringLiteral("mWidget"));
    buildForm();
    setContentWidget(mWidget);
    setShadowSize(kShadowSize);
    setResizable(false);

    // Loops over this list connect, style and load each knob, so a new knob must be added here.
    mDials = {mDialThreshold, mDialAttack, mDialGain, mDialRatio, mDialRelease, mDialMix};
    mButtonAuto->setObjectName(kGainAuto);
    mButtonSwitch->setObjectName(kSwitch);
    // These names replace the form names and become the workspace keys and the attribute names
    // sent, since saveAndSend uses the dial's object name.
    for (auto [dial, key] : {std::pair{mDialThreshold, kThreshold},
                             {mDialAttack, QStringLiteral("Attack")},
                             {mDialGain, kGain},
                             {mDialRatio, kRatio},
                             {mDialRelease, QStringLiteral("Release")},
                             {mDialMix, QStringLiteral("Mix")}}) {
        dial->setObjectName(key);
    }
    setUpTexts();
    setUpKnobs();

    // The tool starts from the knob values set just above, so its curve matches what the knobs
    // show.
    mTool->setThreshold(mDialThreshold->value());
    mTool->setRatio(mDialRatio->value(), 1);
    mTool->setAttack(mDialAttack->value());
    mTool->setRelease(mDialRelease->value());
    mTool->setMakeupGain(mDialGain->value());
    mTool->setAutoMakeup(mButtonAuto->isChecked());
    mTool->setMix(mDialMix->value());

    connect(mButtonClose, &QPushButton::clicked, this, &QWidget::close);
    connect(mButtonSwitch, &QPushButton::clicked, this, &DynamicsDialog::in_buttonSwitch_clicked);
    connect(mButtonAuto, &QPushButton::clicked, this, &DynamicsDialog::in_buttonAuto_clicked);
    for (DialS1M5* dial : std::as_const(mDials)) {
        connect(dial, &DialS1M5::valueChanged, this,
                [this, dial](float value) { in_mDials_valueChanged(dial, value); });
    }
    // No chart exists yet, so this only marks it stale and emits updateChart with the first
    // curves.
    redrawCurve();
}

DynamicsDialog::~DynamicsDialog() = default;

void DynamicsDialog::buildForm()
{
    auto* form = new QVBoxLayout(mWidget);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);

    mWidgetTop = new QWidget(mWidget);
    mWidgetTop->setObjectName(QStringLiteral("widgetTop"));
    auto* top = new QHBoxLayout(mWidgetTop);
    top->setAlignment(Qt::AlignTop);
    mButtonSwitch = new QPushButton(mWidgetTop);
    mButtonSwitch->setObjectName(QStringLiteral("buttonSwitch"));
    mButtonSwitch->setCheckable(true);
    mLabelTitle = centredLabel(QStringLiteral("labelTitle"), QString::fromUtf8(mKind.formTitle), mWidgetTop);
    mButtonClose = new QPushButton(mWidgetTop);
    mButtonClose->setObjectName(QStringLiteral("buttonClose"));
    top->addWidget(mButtonSwitch);
    top->addStretch();
    top->addWidget(mLabelTitle);
    top->addStretch();
    top->addWidget(mButtonClose);

    mBottomWidget = new QWidget(mWidget);
    mBottomWidget->setObjectName(QStringLiteral("bottomWidget"));
    // Before the knobs and labels: a later sheet re-polishes all of them.
    mBottomWidget->setStyleSheet(QStringLiteral("color:rgb(222, 222, 222);"));
    auto* bottom = new QGridLayout(mBottomWidget);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(0);
    // Column shares: the chart column gets 300 and the control column 152 of 520.
    const int columns[] = {30, 300, 18, 152, 20};
    for (int column = 0; column < 5; ++column) {
        bottom->setColumnStretch(column, columns[column]);
    }

    // The chart row: input meter, reduction bar, chart, output meter.
    mChartRow = new QWidget(mBottomWidget);
    mChartRow->setObjectName(QStringLiteral("widget_2"));
    auto* row = new QHBoxLayout(mChartRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    mVolumeLeft = new VolumeMeterS1M6(mChartRow);
    mVolumeLeft->setObjectName(QStringLiteral("volumeLeft"));
    mCompressMeter = new QProgressBar(mChartRow);
    mCompressMeter->setObjectName(QStringLiteral("compressMeter"));
    mVolumeRight = new VolumeMeterS1M1(mChartRow);
    mVolumeRight->setObjectName(QStringLiteral("volumeRight"));
    // The meters take 29 each, the bar 3 and the two stretches 5 each; the chart joins later with
    // 213.
    row->addWidget(mVolumeLeft, 29);
    row->addWidget(mCompressMeter, 3);
    // The chart goes between these two stretches when the dialog is first shown (chart()).
    row->addStretch(5);
    row->addStretch(5);
    row->addWidget(mVolumeRight, 29);
    auto* chartColumn = new QVBoxLayout;
    chartColumn->setSpacing(0);
    chartColumn->addWidget(mChartRow, 270);
    chartColumn->addStretch(25);
    bottom->addLayout(chartColumn, 0, 1);

    // The control column: the knob grid over the Auto row.
    auto* knobs = new QGridLayout;
    knobs->setSpacing(0);
    // Three knob rows of 80, with 20-share gaps and a 7-share foot.
    const int rows[] = {80, 20, 80, 20, 80, 7};
    for (int index = 0; index < 6; ++index) {
        knobs->setRowStretch(index, rows[index]);
    }
    knobs->setColumnStretch(0, 65);
    knobs->setColumnStretch(1, 20);
    knobs->setColumnStretch(2, 65);
    // Each cell puts its label over its dial at 8 : 2 : 70 and appends the label to mKnobLabels in
    // call order, which setUpTexts relies on.
    auto cell = [this, knobs](const char* labelName, const char* text, const char* dialName, int gridRow,
                              int gridColumn) {
        auto* box = new QVBoxLayout;
        box->setSpacing(0);
        QLabel* label = centredLabel(QString::fromLatin1(labelName), QString::fromLatin1(text), mBottomWidget);
        auto* dial = new DialS1M5(mBottomWidget);
        dial->setObjectName(QString::fromLatin1(dialName));
        box->addWidget(label, 8);
        box->addStretch(2);
        box->addWidget(dial, 70);
        knobs->addLayout(box, gridRow, gridColumn);
        mKnobLabels.append(label);
        return dial;
    };
    mDialThreshold = cell("labelThreshold", "Threshold", "dialThreshold", 0, 0);
    mDialRatio = cell("labelRatio", "Ratio", "dialRatio", 0, 2);
    mDialAttack = cell("labelAttack", "Attack", "dialAttack", 2, 0);
    mDialRelease = cell("labelRelease", "Release", "dialRelease", 2, 2);
    mDialGain = cell("labelGain", "Gain", "dialGain", 4, 0);
    mDialMix = cell("labelMix", "Mix", "dialMix", 4, 2);

    auto* autoRow = new QGridLayout;
    autoRow->setSpacing(0);
    autoRow->setRowStretch(0, 10);
    autoRow->setRowStretch(1, 30);
    autoRow->setColumnStretch(0, 65);
    autoRow->setColumnStretch(1, 85);
    mButtonAuto = new QPushButton(QStringLiteral("Auto"), mBottomWidget);
    mButtonAuto->setObjectName(QStringLiteral("buttonAuto"));
    mButtonAuto->setCheckable(true);
    auto* autoCell = new QHBoxLayout;
    autoCell->addStretch();
    autoCell->addWidget(mButtonAuto);
    autoCell->addStretch();
    autoRow->addLayout(autoCell, 0, 0);

    auto* controls = new QVBoxLayout;
    controls->setSpacing(0);
    controls->addLayout(knobs, 255);
    controls->addLayout(autoRow, 40);
    bottom->addLayout(controls, 0, 3);

    form->addWidget(mWidgetTop);
    form->addWidget(mBottomWidget);

    // Unless the Kind asks otherwise, the three buttons never take keyboard focus.
    if (!mKind.buttonsTakeFocus) {
        for (QPushButton* button : {mButtonSwitch, mButtonClose, mButtonAuto}) {
            button->setFocusPolicy(Qt::NoFocus);
        }
    }
}

Chart* DynamicsDialog::chart()
{
    // The chart is built on first need, which showEvent triggers, not at construction.
    if (!mChart) {
        mChart = new Chart(mChartRow);
        mChart->setObjectName(QStringLiteral("compressorChart"));
        // Inserting at kChartSlot puts the chart between the two stretches; the cast relies on
        // mChartRow's layout being the QHBoxLayout made in buildForm.
        static_cast<QBoxLayout*>(mChartRow->layout())->insertWidget(kChartSlot, mChart, 213);
        mChart->show();
        setUpChart();
        // Marking it stale makes the new chart take the tool's current curves at once.
        mChartStale = true;
    }
    if (mChartStale) {
        drawChart();
    }
    return mChart;
}

void DynamicsDialog::setUpChart()
{
    mChart->setupDbAxes();
    mChart->setChartMargins(0, 6, 0, 8);
    // A font fitted before the chart existed is applied now.
    if (mChartFont) {
        mChart->setFont(*mChartFont);
    }
    // drawChart fills these three series by the same names; Green and Red share a colour.
    mChart->addLineSeries(QStringLiteral("Green"), kCurveColor, 2, Qt::SolidLine)
        .addLineSeries(QStringLiteral("Red"), kCurveColor, 2, Qt::SolidLine)
        .addLineSeries(QStringLiteral("Gray"), kGrayColor, 2, Qt::SolidLine);
    // Both handles start at kHandleStart with guides hidden; drawChart shows only one at a time.
    for (auto [name, image] : {std::pair{mKind.handle, kHandleImage}, {mKind.ceilingHandle, kCeilingHandleImage}}) {
        const QString handle = QString::fromLatin1(name);
        mChart->addHandle(handle, QString::fromLatin1(image), kHandleStart)
            .setHandleGuidesVisible(handle, false)
            .setHandleLocked(handle, true);
    }
}

void DynamicsDialog::setUpTexts()
{
    mWidgetTop->layout()->setAlignment(Qt::AlignTop);
    EffectWindowTop::styleClose(*mButtonClose);
    EffectWindowTop::styleSwitch(*mButtonSwitch);
    mLabelTitle->setStyleSheet(QStringLiteral("color:rgb(222, 222, 222);"));
    mButtonAuto->setStyleSheet(
        QStringLiteral("QPushButton{color:rgba(90, 90, 90, 1)}QPushButton:checked{color:rgba(67, 207, 124, 1)}"));

    mLanguageTexts.add(mLabelTitle, mKind.englishTitle, mKind.chineseTitle);
    // These pairs must stay in the order cell() created the labels: Threshold, Ratio, Attack,
    // Release, Gain, Mix.
    const std::pair<const char*, const char*> knobTexts[] = {{"Threshold", "阈值"},  {"Ratio", "压缩比"},
                                                             {"Attack", "启动时间"}, {"Release", "释放时间"},
                                                             {"Gain", "增益"},       {"Mix", "干湿比"}};
    for (int index = 0; index < mKnobLabels.size(); ++index) {
        mLanguageTexts.add(mKnobLabels[index], knobTexts[index].first, knobTexts[index].second);
    }
    mLanguageTexts.add(mButtonAuto, "Auto", "自动");

    // Both meters are styled through the VolumeMeterS1M1 interface.
    for (VolumeMeterS1M1* meter : {static_cast<VolumeMeterS1M1*>(mVolumeLeft), mVolumeRight}) {
        meter->setBackgroundColor(Qt::transparent);
        meter->setScaleTicksHidden(true);
        meter->setVerticalProportions(-1, 3, 2, 1, 91, 3);
        meter->setHorizontalProportions(0, 25, 16, 50);
    }
    mCompressMeter->setOrientation(Qt::Vertical);
    // The bar starts full at 360 and, being inverted, fills from the top; setGainReduction moves
    // it.
    mCompressMeter->setRange(0, 360);
    mCompressMeter->setValue(360);
    mCompressMeter->setInvertedAppearance(true);
    mCompressMeter->setTextVisible(false);
}

void DynamicsDialog::setUpKnobs()
{
    const QString sample = QStringLiteral("+00000");
    // Every knob gets the same sample text and editor; only the ratio editor shows one decimal.
    auto common = [&sample](DialS1M5* dial, int editorDecimals) {
        dial->setSampleText(sample).setEditorEnabled(true).setEditorDecimals(editorDecimals).setEditorFontScale(0.8);
    };
    // Attack and release step through their value lists; the ratio knob's list ends in an infinity
    // entry at its maximum.
    mDialAttack->setStepMode(2).setValueList(DynamicsLists::attack()).setDefaultValue(5).setValue(5);
    mDialAttack->setSuffix(QStringLiteral("ms"));
    mDialRelease->setStepMode(2).setValueList(DynamicsLists::release()).setDefaultValue(200).setValue(200);
    mDialRelease->setSuffix(QStringLiteral("ms"));
    mDialThreshold->setRange(-36, 0).setDefaultValue(-30).setValue(-30).setPlusSignVisible(true);
    mDialThreshold->setSuffix(QStringLiteral("dB"));
    mDialRatio->setStepMode(1).setValueList(DynamicsLists::ratios()).setInfinityAtMax(true).setDefaultValue(4);
    mDialRatio->setValue(4).setDecimals(1).setSuffix(QStringLiteral(":1"));
    mDialGain->setRange(0, 36).setDefaultValue(0).setValue(0).setSuffix(QStringLiteral("dB"));
    mDialMix->setRange(0, 100).setDefaultValue(100).setValue(100);
    for (DialS1M5* dial : std::as_const(mDials)) {
        common(dial, dial == mDialRatio ? 1 : 0);
    }
}

DynamicsDialog* DynamicsDialog::setName(const QString& name)
{
    setObjectName(name);
    AppSettingsObserver::setObserverName(name);
    WorkspaceObserver::setObserverName(name);
    return this;
}

DynamicsDialog* DynamicsDialog::setFont(const QFont& font)
{
    mFont = font;
    return this;
}

void DynamicsDialog::setScaleFactor(double factor)
{
    // The sizes are cut to int after scaling; a visible dialog refits at once, a hidden one in
    // showEvent.
    const int frame = 2 * shadowSize();
    setFixedSize(int((frame + kContentWidth) * factor), int((frame + kContentHeight) * factor));
    if (isVisible()) {
        resizeContents();
    }
    mScaleFactor = float(factor);
}

void DynamicsDialog::resizeContents()
{
    if (QLayout* outer = layout()) {
        outer->activate();
    }
    const int h = mWidget->height();
    const int w = mWidget->width();
    // Example at h = 346: t = 41, the switch is 18 x 18, and the close button and the title are 20
    // high.
    const int t = int(h * 0.1197);
    mWidgetTop->setFixedHeight(t);
    mButtonSwitch->setFixedSize(int(0.45 * t), int(0.45 * t));
    const int closeSide = int(t * 0.5);
    mButtonClose->setFixedSize(closeSide, closeSide);
    mLabelTitle->setFixedHeight(closeSide);
    mWidgetTop->layout()->setContentsMargins(int(w * 0.017), int(h * 0.013), int(w * 0.017), 0);

    // Each fitToHeight overwrites mFont, so the title gets the largest font, then the knob labels,
    // then dials, chart and meters the smallest; the font from setFont only seeds the first
    // search.
    fitToHeight(mFont, 0.95 * mLabelTitle->height());
    mLabelTitle->setFont(mFont);
    fitToHeight(mFont, h * 0.046);
    for (QLabel* label : std::as_const(mKnobLabels)) {
        label->setFont(mFont);
    }
    QFont autoFont = mFont;
    // Auto takes the knob-label size less half a point.
    autoFont.setPointSizeF(mFont.pointSizeF() - 0.5);
    mButtonAuto->setFont(autoFont);
    fitToHeight(mFont, h * 0.03);
    for (DialS1M5* dial : std::as_const(mDials)) {
        dial->setFont(mFont);
    }
    // Kept so that a chart created later starts with this font.
    mChartFont = mFont;
    if (mChart) {
        mChart->setFont(mFont);
    }
    mVolumeLeft->setFont(mFont);
    mVolumeRight->setFont(mFont);

    // The chart row's corner radius is 3.5% of the height; the reduction bar leaves 4.5% above and
    // 32.5% below.
    mChartRow->setStyleSheet(QStringLiteral("background:rgba(22, 22, 22, 1);border-radius:%1px").arg(h * 0.035));
    mCompressMeter->setStyleSheet(QStringLiteral("QProgressBar{margin:%1px 0px %2px 0px;}"
                                                 "QProgressBar::chunk{background-color: rgba(213, 83, 83, 0.94);}")
                                      .arg(h * 0.045)
                                      .arg(h * 0.325));
}

void DynamicsDialog::showEvent(QShowEvent* event)
{
    FramelessWindow::showEvent(event);
    // The chart is created before resizeContents so the fitted font reaches it too.
    chart();
    resizeContents();
}

void DynamicsDialog::paintEvent(QPaintEvent* event)
{
    mBackground.paint(*this, event, shadowSize());
}

void DynamicsDialog::moveBy(QPointF delta)
{
    // The window only drags while the pointer is over the top row.
    if (mWidgetTop->underMouse()) {
        FramelessWindow::moveBy(delta);
    }
}

void DynamicsDialog::appSettingsChanged(QString, QString attribute, QString value)
{
    if (attribute != QLatin1String("Language")) {
        return;
    }
    mLanguageTexts.apply(value);
}

void DynamicsDialog::saveAndSend(const QString& key, const QVariant& value, bool send)
{
    WorkspaceObserver::setValue(key, value);
    if (send) {
        // Bools go out as "0" or "1", anything else as a number with 6 significant digits, e.g.
        // -30 as "-30"; a float knob value takes the number branch.
        const QString text = value.typeId() == QMetaType::Bool ? QString::number(int(value.toBool()))
                                                               : QString::number(value.toDouble(), 'g', 6);
        emit attributeChanged(objectName(), key, text);
    }
}

void DynamicsDialog::deriveGain()
{
    // The gain knob takes the tool's automatic makeup. That value is stored and always sent,
    // whatever started the change.
    mDialGain->setValue(float(mTool->makeupGain(true)));
    saveAndSend(kGain, mDialGain->value(), true);
}

std::pair<QString, QString> DynamicsDialog::handleNames() const
{
    const QString handle = QString::fromLatin1(mKind.handle);
    const QString ceiling = QString::fromLatin1(mKind.ceilingHandle);
    // Once the curve reaches the ceiling, the ceiling handle is shown in place of the normal one;
    // first is the visible name, second the hidden.
    return mTool->mCeilingReached ? std::pair{ceiling, handle} : std::pair{handle, ceiling};
}

void DynamicsDialog::redrawCurve()
{
    // Level reports arrive many times a second: a hidden dialog draws its
    // chart when it is shown.
    if (mChart && isVisible()) {
        drawChart();
    } else {
        mChartStale = true;
    }
    // The output meter's left bar shows the tool's output level, cut to an int.
    mVolumeRight->setLevelLeft(int(mTool->mOutputLevel));
    auto [visible, hidden] = handleNames();
    emit updateChart(mTool->mCurveGreen, mTool->mCurveRed, mTool->mCurveGray, mTool->mHandle, visible, hidden);
}

void DynamicsDialog::drawChart()
{
    const auto [visible, hidden] = handleNames();
    // The hidden handle is switched off so only one marker shows.
    mChart->setHandleVisible(visible, true).setHandleVisible(hidden, false).setHandlePosition(visible, mTool->mHandle);
    mChart->setLineSeriesData(QStringLiteral("Green"), mTool->mCurveGreen)
        .setLineSeriesData(QStringLiteral("Red"), mTool->mCurveRed)
        .setLineSeriesData(QStringLiteral("Gray"), mTool->mCurveGray);
    mChartStale = false;
}

// User actions.

void DynamicsDialog::in_buttonSwitch_clicked(bool checked)
{
    saveAndSend(kSwitch, checked, true);
}

void DynamicsDialog::in_buttonAuto_clicked(bool checked)
{
    // The gain knob dims while Auto is on; the derived gain is sent before the GainAuto state
    // itself.
    mDialGain->setDimmed(checked);
    mTool->setAutoMakeup(checked);
    if (checked) {
        deriveGain();
    }
    saveAndSend(kGainAuto, checked, true);
    redrawCurve();
}

void DynamicsDialog::in_mDials_valueChanged(DialS1M5* dial, float value)
{
    double taken = value;
    if (dial == mDialGain) {
        // Turning the gain knob ends Auto; setChecked emits no clicked, so the button's own slot
        // does not run.
        if (mButtonAuto->isChecked()) {
            mButtonAuto->setChecked(false);
            mTool->setAutoMakeup(false);
            saveAndSend(kGainAuto, false, true);
        }
        mTool->setMakeupGain(taken);
    } else if (dial == mDialThreshold) {
        mTool->setThreshold(taken);
    } else if (dial == mDialRatio) {
        // The last ratio entry means unlimited: kUnlimitedRatio, not the knob's value, goes to the
        // tool, the file and the device.
        if (value == mDialRatio->maximum()) {
            taken = kUnlimitedRatio;
        }
        mTool->setRatio(taken, 1);
    } else if (dial == mDialAttack) {
        mTool->setAttack(taken);
    } else if (dial == mDialRelease) {
        mTool->setRelease(taken);
    } else if (dial == mDialMix) {
        mTool->setMix(taken);
    }
    // With Auto on, threshold and ratio change the derived makeup, so the gain follows.
    if ((dial == mDialThreshold || dial == mDialRatio) && mButtonAuto->isChecked()) {
        deriveGain();
    }
    // Stored and sent under the dial's object name, the key given in the constructor.
    saveAndSend(dial->objectName(), taken, true);
    redrawCurve();
}

// Setters for device reports (send false) and workspace loads (send true).

void DynamicsDialog::setSwitch(bool on, bool send)
{
    // setChecked emits no clicked, so the switch does not echo back.
    mButtonSwitch->setChecked(on);
    saveAndSend(kSwitch, on, send);
}

void DynamicsDialog::setThreshold(bool send, double dB)
{
    mDialThreshold->setValue(float(dB));
    mTool->setThreshold(dB);
    saveAndSend(kThreshold, dB, send);
    if (send || mButtonAuto->isChecked()) {
        mTool->setThreshold(dB);
        deriveGain();
    }
    redrawCurve();
}

void DynamicsDialog::setRatio(bool send, double ratio)
{
    // An unlimited ratio stays unlimited: the knob stands at its last entry.
    mDialRatio->setValue(ratio == kUnlimitedRatio ? mDialRatio->maximum() : float(ratio));
    // The tool gets the raw value, including kUnlimitedRatio.
    mTool->setRatio(ratio, 1);
    saveAndSend(kRatio, ratio, send);
    redrawCurve();
}

void DynamicsDialog::setKnob(DialS1M5* dial, void (DynamicsTool::*modelSetter)(double), bool send, double value)
{
    // modelSetter is the DynamicsTool member for this knob, so the knob, the tool and the file
    // change together.
    dial->setValue(float(value));
    (mTool.get()->*modelSetter)(value);
    saveAndSend(dial->objectName(), value, send);
    redrawCurve();
}

void DynamicsDialog::setAttack(bool send, double ms)
{
    setKnob(mDialAttack, &DynamicsTool::setAttack, send, ms);
}

void DynamicsDialog::setRelease(bool send, double ms)
{
    setKnob(mDialRelease, &DynamicsTool::setRelease, send, ms);
}

void DynamicsDialog::setMix(bool send, double percent)
{
    setKnob(mDialMix, &DynamicsTool::setMix, send, percent);
}

void DynamicsDialog::setGain(bool send, double dB)
{
    mDialGain->setValue(float(dB));
    mTool->setMakeupGain(dB);
    saveAndSend(kGain, dB, send);
    // A loaded gain with Auto on turns Auto off and undims the knob; a device report leaves Auto
    // as it is.
    if (send && mButtonAuto->isChecked()) {
        mDialGain->setDimmed(false);
        mTool->setAutoMakeup(false);
        mButtonAuto->setChecked(false);
        saveAndSend(kGainAuto, false, true);
    }
    redrawCurve();
}

void DynamicsDialog::setGainAuto(bool on, bool send)
{
    mButtonAuto->setChecked(on);
    mDialGain->setDimmed(on);
    mTool->setAutoMakeup(on);
    if (on) {
        // Turning Auto on replaces the gain with the derived one and stores it before the GainAuto
        // state.
        mDialGain->setValue(float(mTool->makeupGain(true)));
        saveAndSend(kGain, mDialGain->value(), send);
    }
    saveAndSend(kGainAuto, on, send);
    redrawCurve();
}

void DynamicsDialog::setGainReduction(int tenths)
{
    // Both the bar and the tool take the reported value; every report redraws.
    mCompressMeter->setValue(tenths);
    mTool->setReductionLevel(tenths);
    redrawCurve();
}

void DynamicsDialog::setInputLevelLeft(int tenths)
{
    mVolumeLeft->setLevelLeft(tenths);
    // Only the left input level reaches the tool; the right one only moves the meter.
    mTool->setInputLevel(tenths);
    redrawCurve();
}

void DynamicsDialog::setInputLevelRight(int tenths)
{
    mVolumeLeft->setLevelRight(tenths);
}

void DynamicsDialog::setOutputLevelRight(int tenths)
{
    mVolumeRight->setLevelRight(tenths);
}

// Workspace.

float DynamicsDialog::storedValue(const DialS1M5* dial)
{
    const QVariant stored = WorkspaceObserver::value(dial->objectName());
    // A missing key reads as 0; a text that is no number takes the default.
    double number = 0;
    if (stored.isValid()) {
        bool ok = false;
        number = stored.toDouble(&ok);
        if (!ok || !std::isfinite(number)) {
            qWarning() << "DynamicsDialog::loadSettings // not a number in" << WorkspaceObserver::observerName()
                       << dial->objectName() << stored << "- default taken";
            return dial->defaultValue();
        }
    }
    // An unlimited ratio is kept as it is instead of being clamped to the knob's range.
    if (dial == mDialRatio && number == kUnlimitedRatio) {
        return float(number);
    }
    // Example: a stored threshold of -50 is limited to -36 with a warning.
    const double limited = std::clamp(number, double(dial->minimum()), double(dial->maximum()));
    if (limited != number) {
        qWarning() << "DynamicsDialog::loadSettings // out of range in" << WorkspaceObserver::observerName()
                   << dial->objectName() << number << "- limited to" << limited;
    }
    return float(limited);
}

void DynamicsDialog::loadSettings()
{
    QSettings* file = settings();
    if (!file) {
        return;
    }
    const QString group = WorkspaceObserver::observerName();
    file->beginGroup(group);
    // The marker is a key named like the group, inside it; its absence means a first load.
    const bool marked = file->contains(group);
    file->endGroup();
    if (!marked) {
        // On a first load Switch and GainAuto are off and each knob gets its default.
        WorkspaceObserver::setValue(group, true);
        WorkspaceObserver::setValue(kSwitch, false);
        WorkspaceObserver::setValue(kGainAuto, false);
        for (const DialS1M5* dial : std::as_const(mDials)) {
            WorkspaceObserver::setValue(dial->objectName(), dial->defaultValue());
        }
    }
    const bool gainAuto = WorkspaceObserver::value(kGainAuto).toBool();
    const bool on = WorkspaceObserver::value(kSwitch).toBool();
    // Gain is replayed before GainAuto, so Auto, when on, replaces it with the derived makeup.
    setGain(true, storedValue(mDialGain));
    setSwitch(on, true);
    setGainAuto(gainAuto, true);
    setThreshold(true, storedValue(mDialThreshold));
    setAttack(true, storedValue(mDialAttack));
    setRatio(true, storedValue(mDialRatio));
    setRelease(true, storedValue(mDialRelease));
    setMix(true, storedValue(mDialMix));
    redrawCurve();
}
