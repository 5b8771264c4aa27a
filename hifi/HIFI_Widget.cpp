/*
 * Builds and runs the HiFi page. The constructor sets the page font, builds the shell (a
 * fixed-width sidebar beside a column of top bar over the EQ graph), follows the colour scheme and
 * the app settings, then applies the stored language. Building also wires the menus and graph
 * signals and restores the library, preset, curve and software EQ state before the graph's view
 * settings are read and written back. User actions leave through send, and the getters give the
 * screen rectangles of controls for the guided tour.
 */
#include "hifi/HIFI_Widget.h"

#include "app/AppSettingsSubject.h"
#include "app/UiFontFamilies.h"
#include "hifi/HifiColorScheme.h"
#include "hifi/library/LibraryRows.h"
#include "hifi/sidebar/SidebarMeterWidget.h"
#include "hifi/sidebar/SidebarSplitDropdownButton.h"
#include "hifi/sidebar/SidebarVolumeDial.h"
#include "hifi/topbar/PluginShellPanel.h"
#include "hifi/topbar/PreFaderSlider.h"
#include "hifi/topbar/TopbarChannelSelector.h"
#include "hifi/topbar/TopbarDropdownButton.h"
#include "peq/graphwidget/EQGraphWidget.h"

#include <QDir>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>

using LibraryRows::kPathRole;
using LibraryRows::kRowKindRole;

namespace {

constexpr int kSidebarWidth = 250;
constexpr int kTopBarHeight = 82;
const QPoint kChannelSelectorPlace(64, 38);
// The id given to the guide preview row, taken from the local-file kind at index 0.
constexpr int kGuidePresetId = LibraryRows::presetId(LibraryRows::LocalFile, 0);

// The HiFi font is registered once per process; a failed registration is
// tried again by the next page.
int gFontId = -1;

// Screen rectangle of a widget: its top-left mapped to global coordinates plus its size; a null
// widget gives an empty rectangle.
QRect globalRect(const QWidget* widget)
{
    return widget ? QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()) : QRect();
}

} // namespace

HIFI_Widget::HIFI_Widget(QWidget* parent) : QFrame(parent)
{
    if (gFontId < 0) {
        gFontId = QFontDatabase::addApplicationFont(QStringLiteral(":/Font/HIFI/NotoSansSC-Regular.ttf"));
    }
    // send reports this name as the sender of every attributeChanged.
    setObjectName(QStringLiteral("HIFI_Widget"));
    QFont pageFont;
    pageFont.setFamilies(uiFontFamilies());
    pageFont.setPixelSize(12);
    pageFont.setWeight(QFont::Normal);
    setFont(pageFont);

    buildShell();
    applyPageStyleSheet();
    QObject::connect(&HifiColorScheme::instance(), &HifiColorScheme::changed, this, &HIFI_Widget::applyPageStyleSheet);
    QObject::connect(&AppSettingsSubject::instance(), &AppSettingsSubject::attributeChanged, this,
                     &HIFI_Widget::onSettingsAttribute);
    // Applied after buildShell, so the language reaches widgets that already exist.
    applyLanguage(AppSettingsSubject::readSetting("Language", QStringLiteral("English")).toString());
}

HIFI_Widget::~HIFI_Widget()
{
    // The lists go after this object: an open rename editor closing then, or
    // a row changing, must not reach the page's handlers or its row pointers.
    QObject::disconnect(mListWidgetPreset, nullptr, this, nullptr);
    QObject::disconnect(mListWidgetPreset->itemDelegate(), nullptr, this, nullptr);
    // Cleared so nothing later reads rows that the list may delete after this object is gone.
    mPresetHoverItem = nullptr;
    mPresetPressedItem = nullptr;
    mPresetRenameItem = nullptr;
}

void HIFI_Widget::buildShell()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* shell = new PluginShellPanel(this);
    shell->setObjectName(QStringLiteral("pluginShell"));
    shell->setAttribute(Qt::WA_OpaquePaintEvent);
    shell->setContextMenuPolicy(Qt::NoContextMenu);
    auto* row = new QHBoxLayout(shell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    // The sidebar is built before the right column, and both are built before the event filters
    // and connections below use their widgets.
    mFrameSidebar = buildSidebar(shell);
    mFrameSidebar->setFixedWidth(kSidebarWidth);
    QWidget* right = buildRightColumn(shell);
    row->addWidget(mFrameSidebar, 0);
    row->addWidget(right, 1);
    grid->addWidget(shell, 0, 0);

    // Hover and double-click on the slider and resizes of the graph are handled in eventFilter.
    mSliderPre->installEventFilter(this);
    mEqGraph->installEventFilter(this);
    connectUiSignals();

    scanLibraryFolders();
    ensureDefaultPresetFile();
    restoreCurveSelection();
    restoreSoftwareEqSelection(false);
    // Written back at once, so the file holds the view however little of it
    // was there (the groups above may have made it without one).
    mEqGraph->loadSettings(softwareEqIniPath());
    // Set only once loadSettings has returned, so a save reached during the load does not
    // overwrite the view; the explicit save follows.
    mViewSettingsRead = true;
    mEqGraph->saveSettings(softwareEqIniPath());
    // Nothing is hovered and the timer has not started yet, so the label starts as "PRE".
    refreshPreLabel();
}

QWidget* HIFI_Widget::buildRightColumn(QWidget* parent)
{
    auto* column = new QWidget(parent);
    column->setObjectName(QStringLiteral("main.rightColumn"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The top bar must be built first: it creates the channel selector that buildGraphArea moves
    // onto the graph.
    mFrameTopBar = buildTopBar(column);
    mFrameTopBar->setFixedHeight(kTopBarHeight);
    layout->addWidget(mFrameTopBar, 0);
    layout->addWidget(buildGraphArea(column), 1);
    return column;
}

QWidget* HIFI_Widget::buildGraphArea(QWidget* parent)
{
    auto* container = new QWidget(parent);
    container->setObjectName(QStringLiteral("graphContainer"));
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(18, 0, 24, 22);
    layout->setSpacing(0);
    mEqGraph = new EQGraphWidget(container);
    mEqGraph->setMinimumHeight(500);
    layout->addWidget(mEqGraph, 1);

    // The selector becomes a child of the graph, so it moves with the graph and is placed in the
    // graph's own coordinates.
    mChannelSelector->setParent(mEqGraph);
    mChannelSelector->show();
    placeChannelSelector();

    // Started by showPreampValue; the label shows the dB value for 3 s, then its timeout calls
    // refreshPreLabel and the label goes back to "PRE".
    mTimerPreLabel = new QTimer(this);
    mTimerPreLabel->setSingleShot(true);
    mTimerPreLabel->setInterval(3000);
    return container;
}

void HIFI_Widget::placeChannelSelector()
{
    if (mChannelSelector != nullptr) {
        mChannelSelector->move(kChannelSelectorPlace);
        mChannelSelector->raise();
    }
}

void HIFI_Widget::connectUiSignals()
{
    connectDeviceControls();
    connectEqSignals();
    connectLibraryLists();
    QObject::connect(mTimerPreLabel, &QTimer::timeout, this, &HIFI_Widget::refreshPreLabel);
    const QList<QAction*> imports = mMenuImport->actions();
    const QList<QAction*> exports = mMenuExport->actions();
    // Matched to the menu actions by index, so the menus must list their actions in this order;
    // the loops stop at the shorter list, leaving extra handlers unconnected.
    const std::array<void (HIFI_Widget::*)(), 4> importActions = {
        &HIFI_Widget::importSourceCurve, &HIFI_Widget::importTargetCurve, &HIFI_Widget::importEqLocally,
        &HIFI_Widget::importEqToDevice};
    const std::array<void (HIFI_Widget::*)(), 3> exportActions = {
        &HIFI_Widget::exportFrequencyResponse, &HIFI_Widget::exportEq, &HIFI_Widget::exportEqToDevice};
    for (size_t i = 0; i < importActions.size() && int(i) < imports.size(); ++i) {
        QObject::connect(imports.at(int(i)), &QAction::triggered, this, importActions[i]);
    }
    for (size_t i = 0; i < exportActions.size() && int(i) < exports.size(); ++i) {
        QObject::connect(exports.at(int(i)), &QAction::triggered, this, exportActions[i]);
    }
    QObject::connect(mEqGraph, &EQGraphWidget::activeEqSetChanged, this, &HIFI_Widget::refreshDeviceTransferActions);
    // Called once here so the actions have their state before the graph first signals.
    refreshDeviceTransferActions();
    QObject::connect(mPushButtonSettings, &QPushButton::clicked, this,
                     [this] { send(QStringLiteral("settings"), {}); });
    QObject::connect(mEqGraph, &EQGraphWidget::preampChanged, this, &HIFI_Widget::syncPreFaderFromGraph);
    QObject::connect(mEqGraph, &EQGraphWidget::softwareEqDataChanged, this, &HIFI_Widget::onSoftwareEqDataChanged);
}

void HIFI_Widget::send(const QString& attribute, const QString& value)
{
    emit attributeChanged(objectName(), attribute, value);
}

void HIFI_Widget::onSettingsAttribute(const QString&, const QString& attribute, const QString& value)
{
    if (attribute == QLatin1String("ModifyLanguage")) {
        applyLanguage(value);
    } else if (attribute == QLatin1String("ModifyScaleFactor")) {
        // Deferred to the next pass of the event loop, after the current signal has returned, and
        // then the layout and the graph layout are redone.
        QTimer::singleShot(0, this, [this] {
            if (layout() != nullptr) {
                layout()->activate();
            }
            if (mEqGraph != nullptr) {
                mEqGraph->refreshLayout();
            }
        });
    }
}

QString HIFI_Widget::hifiFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("Workspace/ZQ40/Hifi"));
}

QString HIFI_Widget::softwareEqIniPath()
{
    return QDir(hifiFolder()).filePath(QStringLiteral("software_eq.ini"));
}

QString HIFI_Widget::preampValueText(int tenths)
{
    // The value is in tenths of a dB: 35 gives "+3.5dB", -12 gives "-1.2dB", and 0 gives "0.0dB"
    // with no sign.
    return QStringLiteral("%1%2dB").arg(tenths > 0 ? QStringLiteral("+") : QString()).arg(tenths / 10.0, 0, 'f', 1);
}

void HIFI_Widget::refreshPreLabel()
{
    // The value is shown while the slider is hovered or for as long as the timer runs; otherwise
    // "PRE".
    const bool showValue = mPreHovered || (mTimerPreLabel != nullptr && mTimerPreLabel->isActive());
    mLabelPre->setText(showValue ? preampValueText(mSliderPre->value()) : QStringLiteral("PRE"));
}

void HIFI_Widget::showPreampValue()
{
    mTimerPreLabel->start();
    refreshPreLabel();
}

void HIFI_Widget::syncPreFaderFromGraph()
{
    const double tenths = mEqGraph->currentPreamp() * 10.0;
    // Blocks the slider's signals, so mirroring the graph's preamp does not send a change back
    // out.
    const QSignalBlocker blocker(mSliderPre);
    // Rounds half away from zero: a preamp of -1.25 dB gives -12.5 tenths and then -13, and 1.25
    // dB gives 13.
    mSliderPre->setValue(int(tenths < 0.0 ? -std::floor(-tenths + 0.5) : std::floor(tenths + 0.5)));
    refreshPreLabel();
}

void HIFI_Widget::refreshDeviceTransferActions()
{
    const QList<QAction*> imports = mMenuImport->actions();
    // Index 3 of Import and index 2 of Export are the device-transfer actions, as paired in
    // connectUiSignals; both are enabled here.
    if (imports.size() > 3) {
        imports.at(3)->setEnabled(true);
    }
    const QList<QAction*> exports = mMenuExport->actions();
    if (exports.size() > 2) {
        exports.at(2)->setEnabled(true);
    }
}

void HIFI_Widget::setCurveButtonText(QWidget* button, const QString& text)
{
    auto* tool = qobject_cast<QToolButton*>(button);
    // qobject_cast gives null for a widget that is not a QToolButton; such a widget still gets the
    // property, but no text.
    if (button == nullptr) {
        return;
    }
    button->setProperty("curveCurrentText", text);
    if (tool != nullptr) {
        tool->setText(text);
    }
    button->updateGeometry();
    // repaint draws at once instead of waiting for a queued update.
    button->repaint();
}

bool HIFI_Widget::eventFilter(QObject* watched, QEvent* event)
{
    // Checked in order: the preset list viewport, then the curve list viewports (category 0 means
    // none), then the preamp slider, then resizes of the graph. A handler that returns true
    // consumes the event.
    if (mListWidgetPreset != nullptr && watched == mListWidgetPreset->viewport()) {
        if (presetViewportEvent(event)) {
            return true;
        }
    } else if (const int category = curveCategoryOf(watched); category != 0) {
        if (curveViewportEvent(category, event)) {
            return true;
        }
    } else if (watched == mSliderPre) {
        switch (event->type()) {
        case QEvent::MouseButtonDblClick:
            // A left double-click resets the preamp to 0 dB, shows the value for 3 s and is
            // consumed.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                mSliderPre->setValue(0);
                showPreampValue();
                return true;
            }
            break;
        case QEvent::Enter:
            mPreHovered = true;
            mLabelPre->setText(preampValueText(mSliderPre->value()));
            break;
        case QEvent::Leave:
            mPreHovered = false;
            // The timer is stopped so that refreshPreLabel goes straight back to "PRE" when the
            // pointer leaves.
            mTimerPreLabel->stop();
            refreshPreLabel();
            break;
        default:
            break;
        }
    } else if (watched == mEqGraph && event->type() == QEvent::Resize) {
        // Re-placed on every resize of the graph and raised above the graph's other children.
        placeChannelSelector();
    }
    return QFrame::eventFilter(watched, event);
}

void HIFI_Widget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Resizes can arrive before the graph exists, and the selector is only placed once it does.
    if (mEqGraph != nullptr) {
        placeChannelSelector();
    }
}

QRect HIFI_Widget::importButtonGlobalRect() const
{
    return globalRect(mToolButtonImport);
}

QRect HIFI_Widget::exportButtonGlobalRect() const
{
    return globalRect(mToolButtonExport);
}

QRect HIFI_Widget::eqPlotGlobalRect() const
{
    // Starts at the plot's offset inside the graph and is shrunk by the plot margins, leaving the
    // axis areas out.
    const QPoint topLeft = mEqGraph->mapToGlobal(QPoint(int(EQGraphWidget::kPlotLeft), int(EQGraphWidget::kPlotTop)));
    return QRect(topLeft, QSize(mEqGraph->width() - EQGraphWidget::kPlotMarginX,
                                mEqGraph->height() - EQGraphWidget::kPlotMarginY));
}

QRect HIFI_Widget::channelSelectorGlobalRect() const
{
    return globalRect(mChannelSelector);
}

QRect HIFI_Widget::preampControlGlobalRect() const
{
    // A missing widget gives an empty rectangle, and uniting with an empty rectangle leaves the
    // other one unchanged.
    return globalRect(mLabelPre).united(globalRect(mSliderPre));
}

QRect HIFI_Widget::presetButtonGlobalRect() const
{
    return globalRect(mToolButtonPreset);
}

QRect HIFI_Widget::volumeDialGlobalRect() const
{
    return globalRect(mDialVolume);
}

QRect HIFI_Widget::sampleRateLabelGlobalRect() const
{
    return globalRect(mLabelSampleRate);
}

QRect HIFI_Widget::inputButtonsGlobalRect() const
{
    return globalRect(mPushButtonUsb).united(globalRect(mPushButtonOtg));
}

QRect HIFI_Widget::muteButtonGlobalRect() const
{
    return globalRect(mPushButtonMute);
}

QRect HIFI_Widget::outputButtonsGlobalRect() const
{
    return globalRect(mPushButtonJack35).united(globalRect(mPushButtonJack635)).united(globalRect(mPushButtonSpeaker));
}

QRect HIFI_Widget::modeButtonsGlobalRect() const
{
    return globalRect(mPushButtonGain).united(globalRect(mSplitButtonPeq)).united(globalRect(mSplitButtonFilter));
}

QWidget* HIFI_Widget::importButton() const
{
    return mToolButtonImport;
}

QWidget* HIFI_Widget::exportButton() const
{
    return mToolButtonExport;
}

QWidget* HIFI_Widget::presetButton() const
{
    return mToolButtonPreset;
}

void HIFI_Widget::insertGuidePreviewPreset()
{
    // Any earlier preview row is removed first, so at most one exists.
    removeGuidePreviewPreset();
    auto* item = new QListWidgetItem(mChinese ? QStringLiteral("示例预设") : QStringLiteral("Example Preset"));
    item->setData(Qt::UserRole, kGuidePresetId);
    // Row kind 1 makes the list treat the row as a preset.
    item->setData(kRowKindRole, 1);
    item->setData(kPathRole, QStringLiteral("guide preview"));
    // The row goes right below the local header; with no header, row -1 + 1 puts it at the top.
    const int headerRow = mItemLocalHeader != nullptr ? mListWidgetPreset->row(mItemLocalHeader) : -1;
    mListWidgetPreset->insertItem(headerRow + 1, item);
    mItemGuidePreview = item;
}

void HIFI_Widget::removeGuidePreviewPreset()
{
    if (mItemGuidePreview != nullptr) {
        // The row is handed to forgetPresetRow while it still exists, and only then taken out of
        // the list and deleted.
        forgetPresetRow(mItemGuidePreview);
        delete mListWidgetPreset->takeItem(mListWidgetPreset->row(mItemGuidePreview));
        mItemGuidePreview = nullptr;
    }
}
