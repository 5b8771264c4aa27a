/*
 * Builds the frame the equalizer windows share and keeps the panel, the workspace group and the
 * outgoing triples in step. The constructor puts a title row over a body row that holds the panel,
 * then wires the panel's reports: one band change is saved as one record, a whole-list change
 * saves every record and sends them all again, and panel triples leave as the window's own
 * attributeChanged. Subclasses load through isNewGroup, writeNewGroup, loadItemDatas and
 * applyCurveStates, and hook the layout pass through sizeColumns, layoutColumns and
 * fitColumnFonts. The first layout waits for the first show; later scale changes lay out at once
 * while the window is visible.
 */
#include "effects/equalizer/windows/EqualizerWindow.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "effects/equalizer/EqualizerPanelS1M1.h"
#include "effects/equalizer/windows/EqualizerBandRecord.h"
#include "widgets/windows/DesignSize.h"
#include "widgets/windows/EffectWindowTop.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace {

// The margin the shadow takes on each side; setScaleFactor adds it twice to each dimension and
// paintEvent insets the background by it.
constexpr int kShadowSize = 5;
// The content of every equalizer window at scale 1, without the shadow.
constexpr int kBaseWidth = 522;
constexpr int kBaseHeight = 435;

const QString kColumnStyle = QStringLiteral("QWidget {   border-radius: 8px;}QWidget{background-color: #161616;}");
const QString kTitleStyle = QStringLiteral("color:rgb(222, 222, 222);");
const QString kCaptionStyle =
    QStringLiteral("color:rgb(255, 255, 255);border-bottom: 1px solid rgb(31,31,31);border-bottom-left-radius: "
                   "0px;border-bottom-right-radius: 0px;");

// The keys must match the language values that ModifyLanguage carries; a value with no entry makes
// QHash::value return an empty text.
QHash<QString, QString> byLanguage(const char* english, const char* chinese)
{
    return {{QStringLiteral("English"), QString::fromUtf8(english)},
            {QStringLiteral("Chinese"), QString::fromUtf8(chinese)}};
}

// The curve-state keys and their values in a new group, in the order they
// are written and applied.
struct CurveState
{
    const char* key;
    int initial;
    // Null only for the filtered type, which applyCurveStates passes to setFilteredType because
    // that setter takes an int.
    void (EqualizerWindow::*apply)(bool);
};

} // namespace

EqualizerWindow::EqualizerWindow(const QString& name, QWidget* parent, const Form& form)
    : EqualizerBase(parent), WorkspaceObserver(name), mForm(form)
{
    // No title bar, before the content: dropping the frame's sheet re-polishes all it holds.
    setTitleBarMode(1);
    mWidget = new QWidget(contentParent());
    mWidget->setObjectName("mWidget");
    auto* verticalLayout = new QVBoxLayout(mWidget);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    setupTitleRow(verticalLayout);
    mBodyLayout = new QHBoxLayout();
    mBodyLayout->setObjectName("horizontalLayout_2");
    mBodyLayout->setSpacing(0);
    mBodyLayout->setContentsMargins(0, 0, 0, 0);
    mPanel = new EqualizerPanelS1M1(mWidget, kColumnStyle);
    mPanel->setObjectName("widgetEqPanel");
    mPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mBodyLayout->addWidget(mPanel);
    verticalLayout->addLayout(mBodyLayout);
    // resizeContents takes its fractions from mWidget's current size, and this is the size it
    // starts from.
    mWidget->resize(form.designSize);

    setContentWidget(mWidget);
    setShadowSize(kShadowSize);
    setResizable(false);
    if (form.reduced)
        mPanel->hideCurveControls();

    addLanguageTexts(mLabelTitle, "EQ", "均衡器");

    connect(mPanel, &EqualizerPanelS1M1::attributeChanged, this, &EqualizerWindow::in_widgetEqPanel_attributeChanged);
    // Both connections use the same signal and Qt calls slots in connection order, so the hook
    // above sees a triple before it leaves as the window's attributeChanged.
    connect(mPanel, &EqualizerPanelS1M1::attributeChanged, this, &EqualizerBase::attributeChanged);
    connect(mPanel, &EqualizerPanelS1M1::itemDataChanged, this, &EqualizerWindow::in_widgetEqPanel_itemDataChanged);
    connect(mPanel, &EqualizerPanelS1M1::allItemDatasChanged, this,
            &EqualizerWindow::in_widgetEqPanel_allItemDatasChanged);
    connect(mPanel, &EqualizerPanelS1M1::importPreGain, this, &EqualizerWindow::in_widgetEqPanel_importPreGain);
    connect(mButtonSwitch, &QPushButton::clicked, this, &EqualizerWindow::in_buttonSwitch_clicked);
    connect(mButtonClose, &QPushButton::clicked, this, &QWidget::close);
    // Language changes arrive through the app-wide subject; only ModifyLanguage is acted on.
    connect(&AppSettingsSubject::instance(), &AppSettingsSubject::attributeChanged, this,
            &EqualizerWindow::in_AppSettingsSubject_attributeChanged);
}

EqualizerWindow::~EqualizerWindow() = default;

void EqualizerWindow::setupTitleRow(QVBoxLayout* layout)
{
    mWidgetTop = new QWidget(mWidget);
    mWidgetTop->setObjectName("widgetTop");
    mTopLayout = new QHBoxLayout(mWidgetTop);
    mTopLayout->setObjectName("horizontalLayout");
    mTopLayout->setSpacing(0);
    mTopLayout->setContentsMargins(0, 0, 0, 0);
    mTopLayout->setAlignment(Qt::AlignTop);
    mButtonSwitch = new QPushButton(mWidgetTop);
    mButtonSwitch->setObjectName("buttonSwitch");
    mButtonSwitch->setCheckable(true);
    mButtonSwitch->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    EffectWindowTop::styleSwitch(*mButtonSwitch);
    mLabelTitle = new QLabel(mWidgetTop);
    mLabelTitle->setObjectName("labelTitle");
    mLabelTitle->setAlignment(Qt::AlignCenter);
    mLabelTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    mLabelTitle->setStyleSheet(kTitleStyle);
    mButtonClose = new QPushButton(mWidgetTop);
    mButtonClose->setObjectName("buttonClose");
    mButtonClose->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    EffectWindowTop::styleClose(*mButtonClose);
    mTopLayout->addWidget(mButtonSwitch);
    // Equal expanding spacers on both sides keep the title centred between the switch and the
    // close button.
    mTopLayout->addItem(new QSpacerItem(260, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mTopLayout->addWidget(mLabelTitle);
    mTopLayout->addItem(new QSpacerItem(260, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mTopLayout->addWidget(mButtonClose);
    layout->addWidget(mWidgetTop);
}

void EqualizerWindow::addLanguageTexts(QLabel* label, const char* english, const char* chinese)
{
    label->setText(QString::fromUtf8(english));
    // Texts are keyed by the label, so adding the same label again replaces its texts.
    mLanguageTexts.insert(label, byLanguage(english, chinese));
}

QWidget* EqualizerWindow::makeColumn(const char* objectName)
{
    auto* column = new QWidget(mWidget);
    column->setObjectName(objectName);
    column->setStyleSheet(kColumnStyle);
    return column;
}

QLabel* EqualizerWindow::makeCaption(QWidget* column, const char* objectName, const char* english, const char* chinese)
{
    auto* label = new QLabel(column);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(kCaptionStyle);
    addLanguageTexts(label, english, chinese);
    return label;
}

EqualizerWindow* EqualizerWindow::setName(const QString& name)
{
    setObjectName(name);
    // The observer name is both the workspace group and its marker key (see isNewGroup), so a
    // rename points every later read and write at another group.
    setObserverName(name);
    mPanel->setName(name);
    return this;
}

EqualizerWindow* EqualizerWindow::setFont(const QFont& font)
{
    mFont = font;
    mPanel->setFont(font);
    return this;
}

void EqualizerWindow::setBandCount(int count)
{
    // The row count comes first; a reduced form then forces the curve states to Combined alone,
    // the same states writeNewGroup stores for a new group.
    mPanel->setItemCount(count);
    if (!mForm.reduced)
        return;
    setStateTarget(false);
    setStateSource(false);
    setStateEachFilter(false);
    setStateCombined(true);
    setStateFiltered(false);
}

void EqualizerWindow::setScaleFactor(double factor)
{
    // A rejected factor leaves the size and mScaleFactor as they were.
    if (!DesignSize::usable(factor)) {
        qWarning().noquote() << QStringLiteral("%1::setScaleFactor // ignoring the unusable factor").arg(mForm.name)
                             << factor;
        return;
    }
    const int s = shadowSize();
    // For example factor 1.5 with a 5 px shadow gives (10 + 522) * 1.5 = 798 by (10 + 435) * 1.5 =
    // 667.5, truncated to 667.
    setMinimumSize(int((2 * s + kBaseWidth) * factor), int((2 * s + kBaseHeight) * factor));
    resize(minimumSize());
    // Before the first show nothing is laid out here; showEvent does the first pass with the
    // stored mScaleFactor.
    if (isVisible())
        resizeContents(factor);
    mScaleFactor = float(factor);
}

int EqualizerWindow::fitPointSize(int height) const
{
    // std::as_const makes the fit read mFont without changing it; the caller applies the returned
    // size.
    return GlobalFont::fitPointSizeToHeight(std::as_const(mFont), height);
}

void EqualizerWindow::resizeContents(double factor)
{
    const int W = mWidget->width();
    const int H = mWidget->height();
    // Margins and spacing scale with the width; W = 700 gives side margins of 28, a bottom margin
    // of 35 and a spacing of int(11.27) = 11.
    mBodyLayout->setContentsMargins(int(W * 0.04), 0, int(W * 0.04), int(W * 0.05));
    mBodyLayout->setSpacing(int(W * 0.0161));
    // Order matters: sizeColumns sees only the width, layoutColumns runs after activate() has
    // settled the title row, and fitColumnFonts runs after mFont has its new size, so a subclass
    // can base its fonts on the title's.
    sizeColumns(W);

    // The title row takes 11% of the height: H = 500 gives T = 55, a 22 px switch and a 19 px
    // close button.
    const int T = int(H * 0.11);
    mWidgetTop->setFixedHeight(T);
    mButtonSwitch->setFixedSize(int(T * 0.4), int(T * 0.4));
    mButtonClose->setFixedSize(int(T * 0.35), int(T * 0.35));
    mTopLayout->setContentsMargins(int(W * 0.0161), int(W * 0.009), int(W * 0.0161), 0);
    mTopLayout->activate();
    layoutColumns();

    mLabelTitle->setFixedHeight(int(T * 0.5));
    // The font is fitted to 90% of the label's height; with T = 55 the label is 27 px tall and the
    // fit target is int(24.3) = 24.
    mFont.setPointSize(fitPointSize(int(mLabelTitle->height() * 0.9)));
    mLabelTitle->setFont(mFont);
    fitColumnFonts();

    mBodyLayout->activate();
    // The panel is scaled last, after the body layout has given it its space.
    mPanel->setScaleFactor(factor);
}

void EqualizerWindow::sizeColumns(int) {}

void EqualizerWindow::layoutColumns() {}

void EqualizerWindow::fitColumnFonts() {}

void EqualizerWindow::saveItemData(const EqWidgetItemData& data)
{
    // There is one workspace key per band index, overwritten each time that band changes.
    setValue(EqualizerBandRecord::key(data.index), EqualizerBandRecord::text(data));
}

void EqualizerWindow::saveItemDatas(const QList<EqWidgetItemData>& datas)
{
    for (const EqWidgetItemData& data : datas)
        saveItemData(data);
}

void EqualizerWindow::loadItemDatas()
{
    // Bands are numbered from 1 up to the panel's current row count; records for higher numbers
    // are not read.
    const qsizetype count = mPanel->itemDatas().size();
    for (int band = 1; band <= count; ++band) {
        const QString record = value(EqualizerBandRecord::key(band)).toString();
        // An absent record leaves the row as it is.
        if (record.isEmpty())
            continue;
        const std::optional<std::array<QString, 5>> fields = EqualizerBandRecord::read(record);
        if (!fields) {
            qWarning().noquote() << QStringLiteral("%1::loadItemDatas // skipping the malformed record %2 of %3: %4")
                                        .arg(mForm.name, EqualizerBandRecord::key(band), objectName(), record);
            continue;
        }
        // Each field goes through the virtual applyBandField so a subclass sees every field; here
        // it only sets the row value.
        for (size_t field = 0; field < fields->size(); ++field)
            applyBandField(QString::number(band), EqualizerBandRecord::attributes()[field], (*fields)[field]);
    }
}

void EqualizerWindow::applyBandField(const QString& band, const QString& attribute, const QString& value)
{
    mPanel->setItemValue(band, attribute, value);
}

bool EqualizerWindow::isNewGroup()
{
    // Without a settings file the group counts as existing, so no defaults are written.
    QSettings* file = settings();
    if (!file)
        return false;
    file->beginGroup(observerName());
    // The marker is a key named after the group itself, inside that group; writeNewGroup sets it
    // to true.
    const bool marked = file->contains(observerName());
    file->endGroup();
    return !marked;
}

namespace {

// Writing and applying both follow this order; EQFilteredType comes last and has no setter
// pointer.
const CurveState kCurveStates[] = {
    {"EQStateTarget", 0, &EqualizerWindow::setStateTarget},
    {"EQStateSource", 0, &EqualizerWindow::setStateSource},
    {"EQStateEachFilter", 0, &EqualizerWindow::setStateEachFilter},
    {"EQStateCombined", 1, &EqualizerWindow::setStateCombined},
    {"EQStateFiltered", 0, &EqualizerWindow::setStateFiltered},
    {"EQFilteredType", 0, nullptr},
};

} // namespace

void EqualizerWindow::writeNewGroup(const QList<std::pair<QString, QVariant>>& gains)
{
    // The rows are reset before anything is stored, so the band records saved at the end hold the
    // reset values.
    mPanel->setItemDatas({});
    // Once the marker is written, isNewGroup reports false for this group.
    setValue(observerName(), true);
    for (const CurveState& state : kCurveStates)
        setValue(state.key, state.initial);
    setValue("Switch", 0);
    for (const auto& [key, initial] : gains)
        setValue(key, initial);
    // A reduced form starts collapsed and a full one starts expanded.
    setValue("Expanded", mForm.reduced ? 0 : 1);
    saveItemDatas(mPanel->itemDatas());
}

void EqualizerWindow::applyCurveStates()
{
    for (const CurveState& state : kCurveStates) {
        // States are stored as ints and any nonzero value counts as on; the filtered type reaches
        // setFilteredType as 0 or 1.
        const bool on = value(state.key).toInt() != 0;
        if (state.apply)
            (this->*state.apply)(on);
        else
            setFilteredType(on);
    }
    // The curves are redrawn once, after all six states are applied.
    mPanel->refreshCurves();
}

void EqualizerWindow::emitSwitch(bool on)
{
    emit attributeChanged(objectName(), QStringLiteral("Switch"), EqWidgetItemData::switchText(on));
}

void EqualizerWindow::setSwitch(bool on, bool send)
{
    // setChecked does not emit clicked, so in_buttonSwitch_clicked does not run and send alone
    // decides whether the switch is emitted.
    mButtonSwitch->setChecked(on);
    if (send)
        emitSwitch(on);
    mPanel->refreshCurves();
    setValue("Switch", EqWidgetItemData::switchText(on));
}

void EqualizerWindow::setStateTarget(bool on)
{
    mPanel->setStateTarget(on);
}

void EqualizerWindow::setStateSource(bool on)
{
    mPanel->setStateSource(on);
}

void EqualizerWindow::setStateEachFilter(bool on)
{
    mPanel->setStateEachFilter(on);
}

void EqualizerWindow::setStateCombined(bool on)
{
    mPanel->setStateCombined(on);
}

void EqualizerWindow::setStateFiltered(bool on)
{
    mPanel->setStateFiltered(on);
}

void EqualizerWindow::setFilteredType(int compensated)
{
    mPanel->setFilteredType(compensated != 0);
}

void EqualizerWindow::importTargetCurve(const QString& path)
{
    mPanel->importTargetCurve(path);
}

void EqualizerWindow::importSourceCurve(const QString& path)
{
    mPanel->importSourceCurve(path);
}

void EqualizerWindow::in_buttonSwitch_clicked(bool checked)
{
    setValue("Switch", EqWidgetItemData::switchText(checked));
    emitSwitch(checked);
}

void EqualizerWindow::in_AppSettingsSubject_attributeChanged(const QString&, const QString& attribute,
                                                             const QString& value)
{
    if (attribute != QLatin1String("ModifyLanguage"))
        return;
    // Every registered label gets its text for the new language; a language that has no entry
    // gives empty texts.
    for (auto label = mLanguageTexts.cbegin(); label != mLanguageTexts.cend(); ++label)
        label.key()->setText(label.value().value(value));
    mPanel->setLanguage(value);
}

// This is an empty hook for subclasses; the second connection forwards the triple in any case.
void EqualizerWindow::in_widgetEqPanel_attributeChanged(const QString&, const QString&, const QString&) {}

void EqualizerWindow::in_widgetEqPanel_importPreGain(double)
{
    // Without an input gain the device applies no pre-gain: the curves show
    // the bands alone, whatever the file said.
    mPanel->setPreGain(0);
}

// The index argument is unused; the record key comes from data.index.
void EqualizerWindow::in_widgetEqPanel_itemDataChanged(const QString&, const EqWidgetItemData& data)
{
    saveItemData(data);
}

void EqualizerWindow::in_widgetEqPanel_allItemDatasChanged()
{
    // After a whole-list change every record is saved, then every band is sent again.
    saveItemDatas(mPanel->itemDatas());
    mPanel->sendAllItemDatas();
}

void EqualizerWindow::moveBy(QPointF delta)
{
    // A move is passed on only while the pointer is over the title row; otherwise it is ignored.
    if (mWidgetTop->underMouse())
        EqualizerBase::moveBy(delta);
}

void EqualizerWindow::showEvent(QShowEvent* event)
{
    EqualizerBase::showEvent(event);
    // Only the first show runs the layout pass; setScaleFactor handles scale changes while the
    // window is visible.
    if (!mFirstShow)
        return;
    mFirstShow = false;
    resizeContents(mScaleFactor);
    // processEvents handles the layout and resize events just posted, before the first frame is
    // drawn.
    QCoreApplication::processEvents();
}

void EqualizerWindow::paintEvent(QPaintEvent*)
{
    QSvgRenderer& picture = background();
    // An unreadable picture leaves the window unpainted.
    if (!picture.isValid())
        return;
    const int s = shadowSize();
    QPainter painter(this);
    // The picture fills the window minus the shadow on every side; an 800 x 600 window with s = 5
    // gets a 790 x 590 rectangle at (5, 5).
    picture.render(&painter, QRectF(s, s, width() - 2 * s, height() - 2 * s));
}
