#include "mainwindow/MainWindow_ZQ40.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "app/StartupProbe.h"
#include "connect/DeviceConnector.h"
#include "connect/UpdaterBase.h"
#include "device/DeviceZQ40.h"
#include "effects/denoise/DenoiseS1M1.h"
#include "effects/dynamics/CompressorS1M1.h"
#include "effects/dynamics/ExpanderS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M2.h"
#include "fields/columns/FieldEffectS1M1.h"
#include "fields/columns/FieldInputS1M1.h"
#include "fields/columns/FieldLoopbackS1M1.h"
#include "fields/columns/FieldMixerS1M1.h"
#include "fields/columns/FieldOriginS1M2.h"
#include "fields/columns/FieldOutputS1M1.h"
#include "mainwindow/Ui_MainWindow_ZQ40.h"
#include "mainwindow/guide/ZQ40_PrivateWidget9.h"
#include "panels/ZQ40_PrivateWidget2.h"
#include "panels/ZQ40_PrivateWidget3.h"
#include "panels/ZQ40_PrivateWidget6.h"
#include "panels/effectsunit/ZQ40_PrivateWidget1.h"
#include "platform/NativeWindow.h"
#include "settings/WidgetAbout2.h"
#include "settings/WidgetAudio2.h"
#include "settings/WidgetSytem2.h"
#include "settings/ZQ40_PrivateWidget4.h"
#include "settings/ZQ40_PrivateWidget7.h"
#include "strips/input/InputS1M7.h"
#include "strips/input/InputS1M8.h"
#include "strips/input/InputS1M9.h"
#include "strips/mixer/MixerS1M5.h"
#include "strips/origin/OriginS2M1.h"
#include "strips/origin/OriginS2M2.h"
#include "strips/origin/OriginS2M4.h"
#include "strips/origin/OriginS2M5.h"
#include "strips/routing/LoopbackS1M3.h"
#include "strips/routing/OutputS1M5.h"
#include "widgets/SharedResources.h"
#include "widgets/indicators/GIFViewer.h"
#include "widgets/windows/PaletteWindow.h"
#include "widgets/windows/ScreenFit.h"
#include "widgets/windows/TabWidgetS1M1.h"
#include "widgets/windows/TabWidgetS1M2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A proportion of a window side, truncated as the layout rule wants.
int share(int side, double factor)
{
    return static_cast<int>(side * factor);
}

// The form on the window, with the window's own sheet: the members are built
// after it, straight on their places, since re-parenting a widget that
// carries style sheets, or giving its parents their first sheet, re-polishes
// all of it.
// The window's own background; its children keep theirs (a sheet for every
// child would make each plain container paint under its meters).
QString backgroundSheet(const QColor& color)
{
    return QStringLiteral("MainWindow_ZQ40 { background-color: %1; }").arg(color.name());
}

std::unique_ptr<Ui_MainWindow_ZQ40> buildForm(MainWindow_ZQ40& window)
{
    auto ui = std::make_unique<Ui_MainWindow_ZQ40>();
    ui->setupUi(&window);
    window.setStyleSheet(backgroundSheet(Qt::black));
    return ui;
}

// Layout setters lay the layout out again even when the value stays; these
// leave a value that is already set alone, so that a window laid out with its
// metrics is not laid out once more when it is shown.
void setVerticalSpacing(QGridLayout& layout, int spacing)
{
    if (layout.verticalSpacing() != spacing) {
        layout.setVerticalSpacing(spacing);
    }
}

void setSpacing(QLayout& layout, int spacing)
{
    if (layout.spacing() != spacing) {
        layout.setSpacing(spacing);
    }
}

void setHandleWidth(QSplitter& splitter, int width)
{
    if (splitter.handleWidth() != width) {
        splitter.setHandleWidth(width);
    }
}

} // namespace

MainWindow_ZQ40::MainWindow_ZQ40(QWidget* parent)
    : MainWindow_Base(parent), ui(buildForm(*this)), mDevice(std::make_unique<DeviceZQ40>()),
      mDucking(std::make_unique<ZQ40_PrivateWidget2>()), mEqIN1(std::make_unique<EqualizerS1M2>()),
      mEqIN2(std::make_unique<EqualizerS1M2>()), mEqHP(std::make_unique<EqualizerS1M1>()),
      mCompressorIN1(std::make_unique<CompressorS1M1>()), mCompressorIN2(std::make_unique<CompressorS1M1>()),
      mExpanderIN1(std::make_unique<ExpanderS1M1>()), mExpanderIN2(std::make_unique<ExpanderS1M1>()),
      mDenoiseIN1(std::make_unique<DenoiseS1M1>()), mDenoiseIN2(std::make_unique<DenoiseS1M1>()),
      mLoadingWindow(std::make_unique<FramelessWindow>(this)), mLoadingGif(std::make_unique<GIFViewer>(nullptr, 0)),
      mInputIN1(std::make_unique<InputS1M7>(&ui->PageProfFieldInput->contentWidget())),
      mInputIN2(std::make_unique<InputS1M8>(&ui->PageProfFieldInput->contentWidget())),
      mInputOTGIN(std::make_unique<InputS1M9>(&ui->PageProfFieldInput->contentWidget())),
      mMixerIN12(std::make_unique<MixerS1M5>(&ui->PageProfFieldMixer->contentWidget())),
      mMixerOTGIN(std::make_unique<MixerS1M5>(&ui->PageProfFieldMixer->contentWidget())),
      mMixerFX(std::make_unique<MixerS1M5>(&ui->PageProfFieldMixer->contentWidget())),
      mMixerPB12(std::make_unique<MixerS1M5>(&ui->PageProfFieldMixer->contentWidget())),
      mMixerPB34(std::make_unique<MixerS1M5>(&ui->PageProfFieldMixer->contentWidget())),
      mMixerPB56(std::make_unique<MixerS1M5>(&ui->PageProfFieldMixer->contentWidget())),
      mMixerPB78(std::make_unique<MixerS1M5>(&ui->PageProfFieldMixer->contentWidget())),
      mLoopbackLB12(std::make_unique<LoopbackS1M3>(&ui->PageProfFieldLoopback->contentWidget())),
      mLoopbackLB34(std::make_unique<LoopbackS1M3>(&ui->PageProfFieldLoopback->contentWidget())),
      mLoopbackLB56(std::make_unique<LoopbackS1M3>(&ui->PageProfFieldLoopback->contentWidget())),
      mOutputHP(std::make_unique<ZQ40_PrivateWidget3>(&ui->PageProfFieldOutput->contentWidget())),
      mOutputOTGOUT(std::make_unique<OutputS1M5>(&ui->PageProfFieldOutput->contentWidget())),
      mEffect(std::make_unique<ZQ40_PrivateWidget1>(&ui->PageProfFieldEffect->contentWidget())),
      mGameInputIN1(std::make_unique<OriginS2M1>(&ui->PageGameFieldInput->contentWidget())),
      mGameInputIN2(std::make_unique<OriginS2M1>(&ui->PageGameFieldInput->contentWidget())),
      mGameInputOTGIN(std::make_unique<OriginS2M1>(&ui->PageGameFieldInput->contentWidget())),
      mGamePlaybackPB12(std::make_unique<OriginS2M2>(&ui->PageGameFieldPlayback->contentWidget())),
      mGamePlaybackPB34(std::make_unique<OriginS2M2>(&ui->PageGameFieldPlayback->contentWidget())),
      mGamePlaybackPB56(std::make_unique<OriginS2M2>(&ui->PageGameFieldPlayback->contentWidget())),
      mGameOutputHP(std::make_unique<OriginS2M4>(&ui->PageGameFieldOutput->contentWidget())),
      mGameOutputOTGOUT(std::make_unique<OriginS2M5>(&ui->PageGameFieldOutput->contentWidget())),
      mGameOutputRECORDING(std::make_unique<OriginS2M5>(&ui->PageGameFieldOutput->contentWidget())),
      mCustomToneDialog(std::make_unique<ZQ40_PrivateWidget6>()), mPaletteWindow(std::make_unique<PaletteWindow>())
{
    ui->statusBar->setStyleSheet(
        QStringLiteral("QStatusBar {   background-color: rgb(31, 31, 31);   color: white;}QSizeGrip {   image: none;  "
                       " background-color: rgb(31, 31, 31);   width: 16px;   height: 16px;}"));
    ui->statusBar->setFont(GlobalFont::font());

    setupDialogs();
    setupFactoryHead();
    setupProfHead();
    setupProfInputField();
    setupProfMixerField();
    setupProfEffectField();
    setupProfLoopbackField();
    setupProfOutputField();
    setupGameHead();
    setupGameInputField();
    setupGamePlaybackField();
    setupGameOutputField();
    setupGameSettings();

    if (!AppSettingsSubject::readSetting("ZQ40/PageID").isValid()) {
        AppSettingsSubject::writeSetting("ZQ40/PageID", 2);
    }
    connect(mDevice.get(), &DeviceType1::newFrameReceived, this, &MainWindow_ZQ40::in_mDevice_newFrameReceived,
            static_cast<Qt::ConnectionType>(Qt::AutoConnection | Qt::UniqueConnection));
    setDevice(mDevice.get(), QStringLiteral("ZQ40"));
    mHeartBeatEnabled = true;
    // From now on a firmware update copies the image onto the device's volume.
    gFirmwareUpdaterType = 1;
    StartupProbe::consoleCreated(this);
}

MainWindow_ZQ40* MainWindow_ZQ40::create(DeviceConnector* connectionWindow)
{
    // A main window is a window of its own whatever its parent (QMainWindow
    // always adds Qt::Window): the console stays top-level, with its own entry
    // in the task list, while the connection window owns it and deletes it
    // with itself. A parent's font and palette stop at a window; its style
    // sheet does not: the connection window's sheet (transparent backgrounds)
    // reaches every widget of the console, below the console's own sheets,
    // and puts all of them under the style-sheet style. The console looks the
    // same either way: its own sheets and painting give every background it
    // shows.
    auto* window = new MainWindow_ZQ40(connectionWindow);
    window->setWindowIcon(sharedIcon(QStringLiteral(":/Icon/SeriesZQ.ico")));
    window->setWindowTitle(QStringLiteral("ZQ Control Center"));
    // Its position puts a window on a screen (the screens form one desktop):
    // the console starts on the connection window's, where its pages are
    // sized and where it opens.
    if (connectionWindow) {
        window->move(ScreenFit::availableGeometry(*connectionWindow).topLeft());
    }
    return window;
}

MainWindow_ZQ40::~MainWindow_ZQ40()
{
    // The device threads end, and what they read is dropped, before the
    // widgets they report to go.
    stopConnection();
}

void MainWindow_ZQ40::connectionStopped()
{
    mTimerLoading.stop();
    mLoadingWindow->hide();
}

void MainWindow_ZQ40::setWindowBackground(const QColor& color)
{
    if (mWindowBackground != color) {
        mWindowBackground = color;
        update();
    }
}

void MainWindow_ZQ40::paintEvent(QPaintEvent* event)
{
    if (mWindowBackground.isValid()) {
        QPainter painter(this);
        painter.fillRect(event->rect(), mWindowBackground);
    }
    MainWindow_Base::paintEvent(event);
}

void MainWindow_ZQ40::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event);
    applyWindowMetrics();
    if (mCurrentPage == 2 && AppSettingsSubject::readSetting("ZQ40/PageProfWidth").isValid()) {
        AppSettingsSubject::writeSetting("ZQ40/PageProfWidth", width());
    }
}

void MainWindow_ZQ40::applyWindowMetrics()
{
    const int width = this->width();
    const int height = this->height();

    const int statusHeight = share(height, 0.0248);
    QFont statusFont = ui->statusBar->font();
    statusFont.setPointSize(qMax(1, GlobalFont::fitPointSizeToHeight(statusFont, statusHeight) - 1));
    ui->statusBar->setFont(statusFont);
    ui->statusBar->setFixedHeight(statusHeight);

    const int spacing = share(height, 0.0047);
    setVerticalSpacing(*ui->gridLayout, spacing);
    ui->gridLayout->setContentsMargins(0, 0, 0, spacing);
    setHandleWidth(*ui->PageProfSplitterIE_MLO, spacing);
    setVerticalSpacing(*ui->gridLayout_2, spacing);
    ui->gridLayout_2->setContentsMargins(spacing, 0, 0, 0);
    setVerticalSpacing(*ui->gridLayout_3, spacing);
    ui->gridLayout_3->setContentsMargins(0, 0, spacing, 0);
    setHandleWidth(*ui->PageProfSplitterL_O, spacing);
    if (ui->gridLayout_4->horizontalSpacing() != spacing) {
        ui->gridLayout_4->setHorizontalSpacing(spacing);
    }

    const int margin = share(width, 0.02);
    const int gap = share(height, 0.015);
    ui->gridLayout_12->setContentsMargins(margin, 0, margin, gap);
    setSpacing(*ui->gridLayout_13, gap);
    setSpacing(*ui->gridLayout_12, margin);
    setSpacing(*ui->verticalLayout, share(height, 0.0047));

    const int lineHeight = share(height, 0.002);
    ui->line->setFixedHeight(lineHeight);
    ui->line_2->setFixedHeight(lineHeight);
}

void MainWindow_ZQ40::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
    for (const int page : {1, 2, 3}) {
        for (QWidget* window : pageWindows(page)) {
            window->hide();
        }
    }
}

QList<QWidget*> MainWindow_ZQ40::pageWindows(int page) const
{
    QList<QWidget*> windows;
    switch (page) {
    case 1:
        windows = {mGameSettingsWindow.get(), mCustomToneDialog.get(), mPaletteWindow.get()};
        break;
    case 2:
        windows = {mProfSettingsWindow.get(), mEqHP.get(),          mEqIN1.get(),       mEqIN2.get(),
                   mCompressorIN1.get(),      mCompressorIN2.get(), mExpanderIN1.get(), mExpanderIN2.get(),
                   mDenoiseIN1.get(),         mDenoiseIN2.get(),    mDucking.get()};
        break;
    case 3:
        windows = {mHiFiSettingsWindow.get()};
        break;
    default:
        break;
    }
    // The settings windows exist once opened (HiFi's once its page was entered).
    windows.removeAll(nullptr);
    return windows;
}

void MainWindow_ZQ40::closePageWindows(int page)
{
    QWidget* pageWidget = ui->stackedWidget->widget(page);
    const QList<QWidget*> floating = pageWindows(page);
    const auto within = [pageWidget, &floating](const QWidget* widget) {
        for (; widget; widget = widget->parentWidget()) {
            if (widget == pageWidget || floating.contains(widget)) {
                return true;
            }
        }
        return false;
    };
    // A list without a parent opened from the window in use: the console
    // over the page, or one of the page's windows.
    const QWidget* inUse = QApplication::activeWindow();
    const bool pageInUse = inUse == this || within(inUse);
    QList<QPointer<QWidget>> lists;
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const bool list = window->windowType() == Qt::Popup;
        if (window->isVisible() && (within(window) || (list && !window->parentWidget() && pageInUse))) {
            (list ? lists : windows).append(window);
        }
    }
    // The lists first, before the windows they opened from.
    for (const QPointer<QWidget>& window : lists + windows) {
        if (window && window->isVisible()) {
            window->close();
        }
    }
}

QList<FramelessWindow*> MainWindow_ZQ40::minimiseFollowers() const
{
    QList<FramelessWindow*> followers = {mEqHP.get(),          mEqIN1.get(),         mEqIN2.get(),
                                         mCompressorIN1.get(), mCompressorIN2.get(), mExpanderIN1.get(),
                                         mExpanderIN2.get(),   mDenoiseIN1.get(),    mDenoiseIN2.get()};
    // The settings window exists once it was opened.
    if (mProfSettingsWindow) {
        followers.prepend(mProfSettingsWindow.get());
    }
    return followers;
}

void MainWindow_ZQ40::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        if (isMinimized()) {
            for (FramelessWindow* window : minimiseFollowers()) {
                if (window->isVisible()) {
                    window->hide();
                    window->setHiddenByMinimize(true);
                }
            }
        } else if (isVisible()) {
            for (FramelessWindow* window : minimiseFollowers()) {
                window->restoreAfterMinimize();
            }
        }
    }
    QMainWindow::changeEvent(event);
}

bool MainWindow_ZQ40::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mLoadingWindow.get()) {
        if (event->type() == QEvent::Show) {
            NativeWindow::setMovable(this, false);
        } else if (event->type() == QEvent::Hide) {
            NativeWindow::setMovable(this, true);
        }
    }
    return QObject::eventFilter(watched, event);
}

void MainWindow_ZQ40::showPage(int page)
{
    // Nothing of the page left stays on screen over the next one.
    if (const int leaving = ui->stackedWidget->currentIndex(); leaving != page) {
        closePageWindows(leaving);
    }
    mCurrentPage = page;
    ui->stackedWidget->setCurrentIndex(page);
    if (page == 0) {
        applyFactoryImages();
    }
    applyPageSize(page);
    // The floating windows follow a page shown at another factor.
    if (mScaleChangeSeen) {
        applyScaleInEffect(false);
    }
    // A hidden window gets its resize event only when shown, after its
    // layout has placed every strip: its metrics follow the new size now, so
    // that the first layout is the last.
    applyWindowMetrics();
}

void MainWindow_ZQ40::applyPageSize(int page)
{
    switch (page) {
    case 0:
        applyFactoryPageSize();
        break;
    case 1:
        applyGamePageSize();
        break;
    case 2:
        applyProfPageSize();
        break;
    default:
        applyHiFiPageSize();
        break;
    }
}

namespace {

// "ScaleFactor" as a usable factor: missing, unreadable, zero, negative or
// infinite values give 1, so that no page is fixed at an unusable size.
double storedScaleFactor()
{
    bool ok = false;
    const double factor = AppSettingsSubject::readSetting("ScaleFactor").toDouble(&ok);
    return ok && std::isfinite(factor) && factor > 0 ? factor : 1.0;
}

// The pages' sizes at scale 1; the Prof page's width is its least.
constexpr int kPageHeight = 645;
constexpr int kPageWidths[] = {1100, 400, 1110, 1350};
constexpr int kProfDefaultWidth = 1100;

} // namespace

double MainWindow_ZQ40::pageScale(int page) const
{
    const int width = kPageWidths[qBound(0, page, 3)];
    return scaleForScreen(storedScaleFactor(), QSizeF(width, kPageHeight));
}

void MainWindow_ZQ40::applyFixedPageSize(int page)
{
    const double factor = pageScale(page);
    setScaleInEffect(factor);
    ui->statusBar->hide();
    setFixedSize(static_cast<int>(kPageWidths[page] * factor), static_cast<int>(kPageHeight * factor));
}

void MainWindow_ZQ40::applyFactoryPageSize()
{
    applyFixedPageSize(0);
}

void MainWindow_ZQ40::applyGamePageSize()
{
    applyFixedPageSize(1);
}

void MainWindow_ZQ40::applyHiFiPageSize()
{
    applyFixedPageSize(3);
}

void MainWindow_ZQ40::applyProfPageSize()
{
    const double factor = pageScale(2);
    setScaleInEffect(factor);
    ui->statusBar->show();
    const int height = static_cast<int>(kPageHeight * factor);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setFixedHeight(height);
    setMinimumWidth(static_cast<int>(kPageWidths[2] * factor));
    const struct
    {
        QSplitter* splitter;
        const char* key;
        QList<int> sizes;
    } splitters[] = {{ui->PageProfSplitterIE_MLO, "ZQ40/PageProfFactor1", {425, 800}},
                     {ui->PageProfSplitterL_O, "ZQ40/PageProfFactor2", {300, 200}}};
    for (const auto& entry : splitters) {
        if (!AppSettingsSubject::readSetting(entry.key).isValid()) {
            entry.splitter->setSizes(entry.sizes);
            AppSettingsSubject::writeSetting(entry.key, entry.splitter->saveState());
        }
        entry.splitter->restoreState(AppSettingsSubject::readSetting(entry.key).toByteArray());
    }
    if (!AppSettingsSubject::readSetting("ZQ40/PageProfWidth").isValid()) {
        AppSettingsSubject::writeSetting("ZQ40/PageProfWidth", factor * kProfDefaultWidth);
    }
    // The width kept from a wider screen is only as wide as this one leaves room.
    const int width = AppSettingsSubject::readSetting("ZQ40/PageProfWidth").toInt();
    const int room = ScreenFit::room(*this).width();
    resize(room > 0 ? qMin(width, room) : width, height);
}
