// The console's fixed wiring: the effect dialogs, the Prof settings window and
// the busy window, the three header bars, and the window's handlers of
// workspace loading, settings pages, splitters and settings broadcasts.

#include "mainwindow/MainWindow_ZQ40.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "app/WorkspaceConfigSession.h"
#include "app/WorkspaceSubject.h"
#include "device/DeviceZQ40.h"
#include "effects/denoise/DenoiseS1M1.h"
#include "effects/dynamics/CompressorS1M1.h"
#include "effects/dynamics/ExpanderS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M2.h"
#include "fields/headers/FieldHeadS1M2.h"
#include "fields/headers/FieldHeadS1M3.h"
#include "fields/headers/FieldHeadS1M4.h"
#include "fields/headers/WorkspaceNotice.h"
#include "mainwindow/ConsoleSettings.h"
#include "mainwindow/Ui_MainWindow_ZQ40.h"
#include "panels/ZQ40_PrivateWidget2.h"
#include "panels/ZQ40_PrivateWidget3.h"
#include "panels/ZQ40_PrivateWidget6.h"
#include "settings/WidgetAbout2.h"
#include "settings/WidgetAudio2.h"
#include "settings/WidgetSytem2.h"
#include "settings/ZQ40_PrivateWidget4.h"
#include "settings/ZQ40_PrivateWidget7.h"
#include "widgets/WidgetPicture.h"
#include "widgets/indicators/GIFViewer.h"
#include "widgets/windows/PaletteWindow.h"
#include "widgets/windows/TabWidgetS1M1.h"
#include "widgets/windows/TabWidgetS1M2.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {

// The factory page's pictures per language: the notice (its url: decoded
// only when the page is painted), the online and the file update buttons.
struct FactoryImages
{
    // A plain resource path, handed to WidgetPicture::show.
    const char* notice;
    // A whole style sheet for the online update button, set as it is.
    const char* online;
    const char* manual;
};

// Only English and Chinese are present, so changeLanguage ignores any other language.
const QHash<QString, FactoryImages>& factoryImages()
{
    static const QHash<QString, FactoryImages> kImages = {
        {QStringLiteral("English"),
         {":/Image/FactoryNoticeEN.png", "QPushButton { image: url(:/Image/FactoryUpdateOnlineEN.png); }",
          "QPushButton { image: url(:/Image/FactoryUpdateManualEN.png); }"}},
        {QStringLiteral("Chinese"),
         {":/Image/FactoryNoticeCN.png", "QPushButton { image: url(:/Image/FactoryUpdateOnlineCN.png); }",
          "QPushButton { image: url(:/Image/FactoryUpdateManualCN.png); }"}}};
    return kImages;
}

using HeadHandler = void (MainWindow_ZQ40::*)(QString, QString, QString);

// A header bar with a workspace selector: its triples go to the device and to
// the window's handler, its workspace loads show and end the busy window.
template <typename Head> void wireWorkspaceHead(Head* head, MainWindow_ZQ40& window, HeadHandler handler)
{
    // setName returns the head, which lets setFont be chained onto it.
    head->setName(QStringLiteral("FieldHead")).setFont(GlobalFont::font());
    // The unique connection keeps a repeated wiring from sending each triple to the device twice.
    // The handler connection at the end has no such guard.
    QObject::connect(head, &Head::attributeChanged, window.mDevice.get(), &DeviceZQ40::in_fieldHead_attributeChanged,
                     Qt::UniqueConnection);
    AppSettingsSubject::instance().addObserver(head);
    // Between these two signals the busy window is shown. The end of a load only starts the
    // 10-second timer, so the window stays up until that timer fires or a sync report arrives.
    QObject::connect(head, &Head::workspaceLoadingStarted, &window, &MainWindow_ZQ40::showLoading);
    QObject::connect(head, &Head::workspaceLoadingFinished, &window, &MainWindow_ZQ40::startLoadingTimeout);
    QObject::connect(head, &Head::attributeChanged, &window, handler);
}

} // namespace

void MainWindow_ZQ40::setupDialogs()
{
    WorkspaceSubject& workspace = WorkspaceSubject::instance();
    AppSettingsSubject& settings = AppSettingsSubject::instance();
    const QFont font = GlobalFont::font();
    DeviceZQ40* device = mDevice.get();

    // Qt runs slots in connection order, so the device gets each workspace triple before the
    // window's handler does.
    connect(&workspace, &WorkspaceSubject::attributeChanged, device, &DeviceZQ40::in_fieldHead_attributeChanged,
            Qt::UniqueConnection);
    WorkspaceConfigSession::instance().connectSubject();
    connect(&workspace, &WorkspaceSubject::attributeChanged, this,
            &MainWindow_ZQ40::in_WorkspaceSubject_attributeChanged);
    // Workspace files that cannot be opened or saved are told to the user.
    auto* notice = new WorkspaceNotice(this);
    notice->setFont(font);
    notice->connectSubject();

    // The floating windows become the console's when first opened, each once
    // it is set up: neither the console's first polish nor the event loop
    // styles a window nobody opened.
    mDucking->hide();
    mDucking->setName(QStringLiteral("Ducking"))->setFont(font);
    mDucking->setParentAtFirstShow(this);
    followConsoleScale(
        *mDucking, [this](double factor) { mDucking->setScaleFactor(factor); }, false);
    settings.addObserver(mDucking.get());
    mObserversProf.append(mDucking.get());

    for (const auto& [eq, name] : {std::pair{mEqIN1.get(), "EQ_IN1"}, std::pair{mEqIN2.get(), "EQ_IN2"}}) {
        eq->hide();
        eq->setName(QString::fromLatin1(name))->setFont(font);
        // The input EQs have 4 bands and the headphone EQ has 10.
        eq->setBandCount(4);
        eq->setParentAtFirstShow(this);
        followConsoleScale(
            *eq, [eq = eq](double factor) { eq->setScaleFactor(factor); }, false);
        mObserversProf.append(eq);
    }
    mEqHP->hide();
    mEqHP->setName(QStringLiteral("EQ_HP"))->setFont(font);
    mEqHP->setBandCount(10);
    mEqHP->setGainOutputRange(0, -10, -99, -99);
    mEqHP->setParentAtFirstShow(this);
    followConsoleScale(
        *mEqHP, [this](double factor) { mEqHP->setScaleFactor(factor); }, false);
    mObserversProf.append(mEqHP.get());

    // Compressors and expanders share one loop through their common DynamicsDialog base.
    const std::pair<DynamicsDialog*, const char*> dynamics[] = {{mCompressorIN1.get(), "Compressor_IN1"},
                                                                {mCompressorIN2.get(), "Compressor_IN2"},
                                                                {mExpanderIN1.get(), "Expander_IN1"},
                                                                {mExpanderIN2.get(), "Expander_IN2"}};
    for (const auto& [dialog, name] : dynamics) {
        dialog->hide();
        dialog->setName(QString::fromLatin1(name))->setFont(font);
        dialog->setParentAtFirstShow(this);
        followConsoleScale(
            *dialog, [dialog = dialog](double factor) { dialog->setScaleFactor(factor); }, false);
        settings.addObserver(dialog);
        mObserversProf.append(dialog);
    }
    for (const auto& [dialog, name] :
         {std::pair{mDenoiseIN1.get(), "Denoise_IN1"}, std::pair{mDenoiseIN2.get(), "Denoise_IN2"}}) {
        dialog->hide();
        dialog->setName(QString::fromLatin1(name))->setFont(font);
        dialog->setParentAtFirstShow(this);
        followConsoleScale(
            *dialog, [dialog = dialog](double factor) { dialog->setScaleFactor(factor); }, false);
        settings.addObserver(dialog);
        mObserversProf.append(dialog);
    }

    mLoadingWindow->setParent(this);
    mLoadingWindow->setContentWidget(mLoadingGif.get());
    // The busy window is modal to the console, so user input is blocked while it shows. The
    // console filters its events.
    mLoadingWindow->setModal(true);
    mLoadingWindow->setFont(font);
    mLoadingWindow->setMovable(false);
    mLoadingWindow->setResizable(false);
    mLoadingWindow->setTitleBarMode(1);
    mLoadingWindow->installEventFilter(this);
    // A single 10-second shot whose timeout only hides the busy window.
    mTimerLoading.setSingleShot(true);
    mTimerLoading.setTimerType(Qt::CoarseTimer);
    mTimerLoading.setInterval(10000);
    connect(&mTimerLoading, &QTimer::timeout, this, &MainWindow_ZQ40::in_mTimerLoading_timeout);

    // Each move of a splitter stores its state. changeScaleFactor removes these keys on any scale
    // change after the first.
    connect(ui->PageProfSplitterIE_MLO, &QSplitter::splitterMoved, this, [this] {
        AppSettingsSubject::writeSetting("ZQ40/PageProfFactor1", ui->PageProfSplitterIE_MLO->saveState());
    });
    connect(ui->PageProfSplitterL_O, &QSplitter::splitterMoved, this,
            [this] { AppSettingsSubject::writeSetting("ZQ40/PageProfFactor2", ui->PageProfSplitterL_O->saveState()); });
    connect(&settings, &AppSettingsSubject::attributeChanged, this,
            &MainWindow_ZQ40::in_AppSettingsSubject_attributeChanged);
}

void MainWindow_ZQ40::ensureProfSettings()
{
    if (!mProfSettingsWindow) {
        buildProfSettings();
        // Calls held for the Prof pages run only after the build, since they reach into pages that
        // did not exist before.
        mProfSettingsCalls.release();
    }
}

void MainWindow_ZQ40::buildProfSettings()
{
    mProfSettingsWindow = std::make_unique<TabWidgetS1M1>(this);
    buildSettingsPages(*mProfSettingsWindow, *mProfSettingsWindow, false,
                       {mProfSystemPage, mProfAudioPage, mProfAboutPage, mProfDevicePage},
                       &MainWindow_ZQ40::in_mProfSystemPage_attributeChanged,
                       &MainWindow_ZQ40::in_mProfDevicePage_attributeChanged);
}

// pages refers to the window's own page pointers, so the assignments below fill those members. The
// device page is created before fillSystemPage, which reads its theme colour.
void MainWindow_ZQ40::buildSettingsPages(FramelessWindowBase& frame, TabWindowCommon& tabs, bool game,
                                         const SettingsPages& pages, PageSlot systemSlot, PageSlot deviceSlot)
{
    AppSettingsSubject& settings = AppSettingsSubject::instance();
    const QFont font = GlobalFont::font();

    pages.system = std::make_unique<WidgetSytem2>(tabs.pageParent());
    pages.audio = std::make_unique<WidgetAudio2>(tabs.pageParent());
    pages.about = std::make_unique<WidgetAbout2>(tabs.pageParent());
    pages.device = std::make_unique<ZQ40_PrivateWidget4>(game, tabs.pageParent());
    ConsoleSettings::setUpWindow(frame, tabs, this, pages.system.get(), pages.device.get(), pages.audio.get(),
                                 pages.about.get());
    settings.addObserver(&tabs);

    pages.system->setName(QStringLiteral("SettingsSystem"));
    pages.system->setFont(font);
    ConsoleSettings::fillSystemPage(*pages.system, pages.device->themeColor(), game, scaleInEffect());
    if (game) {
        pages.system->refreshLayout();
    }
    connect(pages.system.get(), &WidgetSytem2::attributeChanged, this, systemSlot);
    settings.addObserver(pages.system.get());

    pages.audio->setName(QStringLiteral("SettingsAudio"));
    pages.audio->setFont(font);
    settings.addObserver(pages.audio.get());

    pages.about->setName(QStringLiteral("SettingsAbout"));
    pages.about->setFont(font);
    pages.about->setModelName(QStringLiteral("ZQ40"));
    pages.about->setFirmwareFileFilter(firmwareFileFilter());
    // The Game page follows the user's theme; the Prof page keeps its green.
    if (game) {
        // An invalid stored colour string gives an invalid QColor, which is passed on as it is.
        pages.about->setThemeColor(QColor::fromString(AppSettingsSubject::readSetting("ZQ40/Theme").toString()), true);
    } else {
        pages.about->setThemeColor(QColor(0, 211, 127), false);
    }
    settings.addObserver(pages.about.get());

    pages.device->setName(QStringLiteral("SettingsDevice"));
    pages.device->setFont(font);
    // The device connection is made first, so a triple reaches the device before the window's slot
    // runs.
    connect(pages.device.get(), &ZQ40_PrivateWidget4::attributeChanged, mDevice.get(),
            &DeviceZQ40::in_fieldHead_attributeChanged);
    connect(pages.device.get(), &ZQ40_PrivateWidget4::attributeChanged, this, deviceSlot);
    settings.addObserver(pages.device.get());

    // Update requests from the about page go through onAboutUpdateRequest, which forwards them as
    // field-head triples.
    connectAboutPage(*pages.about, &DeviceZQ40::in_fieldHead_attributeChanged);
    // Passing true applies the console's current factor at once, because the window is built after
    // that factor is known.
    followConsoleScale(
        frame, [&tabs](double factor) { tabs.setScaleFactor(factor); }, true);
}

void MainWindow_ZQ40::keepBroadcast(PendingCalls& calls, SettingsWindow window, const QString& attribute,
                                    const QString& value)
{
    // Built pages were added as observers of the settings subject and hear broadcasts directly.
    // Only windows not built yet need the broadcast kept.
    if (calls.released()) {
        return;
    }
    calls.call(QStringLiteral("Broadcast/") + attribute, [this, window, attribute, value] {
        using Observers = QList<AppSettingsObserver*>;
        Observers observers;
        switch (window) {
        case SettingsWindow::Prof:
            observers = Observers{mProfSettingsWindow.get(), mProfSystemPage.get(), mProfAudioPage.get(),
                                  mProfAboutPage.get(), mProfDevicePage.get()};
            break;
        case SettingsWindow::Game:
            observers = Observers{mGameSettingsWindow.get(), mGameSystemPage.get(), mGameAudioPage.get(),
                                  mGameAboutPage.get(), mGameDevicePage.get()};
            break;
        // The HiFi settings window has no audio page.
        case SettingsWindow::HiFi:
            observers = Observers{mHiFiSettingsWindow.get(), mHiFiSystemPage.get(), mHiFiAboutPage.get(),
                                  mHiFiDevicePage.get()};
            break;
        }
        for (AppSettingsObserver* observer : observers) {
            // Each observer gets the broadcast with an empty object name.
            observer->appSettingsChanged(QString(), attribute, value);
        }
    });
}

// Prof and Game device pages get the same change through toBothSettings, which is handed the two
// member pointers.
void MainWindow_ZQ40::toDeviceTrees(const QString& key, const std::function<void(ZQ40_PrivateWidget4&)>& change)
{
    toBothSettings(key, &MainWindow_ZQ40::mProfDevicePage, &MainWindow_ZQ40::mGameDevicePage, change);
}

void MainWindow_ZQ40::toAudioPages(const QString& key, const std::function<void(WidgetAudio2&)>& change)
{
    toBothSettings(key, &MainWindow_ZQ40::mProfAudioPage, &MainWindow_ZQ40::mGameAudioPage, change);
}

// The factory head only talks to the device and follows settings. It has no workspace loading and
// no window handler.
void MainWindow_ZQ40::setupFactoryHead()
{
    FieldHeadS1M2* head = ui->PageFctyFieldHead;
    head->setName(QStringLiteral("FieldHead")).setFont(GlobalFont::font());
    connect(head, &FieldHeadS1M2::attributeChanged, mDevice.get(), &DeviceZQ40::in_fieldHead_attributeChanged,
            Qt::UniqueConnection);
    AppSettingsSubject::instance().addObserver(head);
}

void MainWindow_ZQ40::setupProfHead()
{
    wireWorkspaceHead(ui->PageProfFieldHead, *this, &MainWindow_ZQ40::in_PageProfFieldHead_attributeChanged);
}

void MainWindow_ZQ40::setupGameHead()
{
    wireWorkspaceHead(ui->PageGameFieldHead, *this, &MainWindow_ZQ40::in_PageGameFieldHead_attributeChanged);
}

void MainWindow_ZQ40::showLoading()
{
    const QRect area = geometry();
    // A square 12% of the window height, so a height of 800 gives 96 pixels, centred on the
    // window.
    const int side = static_cast<int>(area.height() * 0.12);
    mLoadingWindow->move((area.left() + area.right()) / 2 - side / 2, (area.top() + area.bottom()) / 2 - side / 2);
    mLoadingWindow->setFixedSize(side, side);
    mLoadingGif->setImages({QStringLiteral(":/Icon/Loading.png")});
    mLoadingGif->start();
    mLoadingWindow->show();
    mLoadingWindow->raise();
    // Pending events run without user input, so the busy window paints even while the caller keeps
    // the event loop busy.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MainWindow_ZQ40::startLoadingTimeout()
{
    // A window whose connection ended runs no timer any more.
    if (!isReleased()) {
        mTimerLoading.start();
    }
}

void MainWindow_ZQ40::in_mTimerLoading_timeout()
{
    mLoadingWindow->hide();
}

void MainWindow_ZQ40::in_WorkspaceSubject_attributeChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    if (attribute == QLatin1String("LoadSettings")) {
        // Any nonzero number sets the flag, while "0" or text that is not a number clears it.
        mEqHpLoading = value.toInt() != 0;
    }
}

void MainWindow_ZQ40::in_mProfSystemPage_attributeChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    Q_UNUSED(value);
    if (attribute == QLatin1String("TeachingTips")) {
        // The setting is written before the settings window closes and the guide starts.
        AppSettingsSubject::writeSetting("ZQ40/ProfTeachingTips", true);
        mProfSettingsWindow->close();
        showProfGuide();
    }
}

void MainWindow_ZQ40::in_mProfDevicePage_attributeChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    // The device takes the triple through its own connection first; what is
    // not a number counts as 0.
    const int number = value.toInt();
    if (attribute == QLatin1String("OutputSelect")) {
        // The page counts the configurations from 0, the panel from 1.
        mOutputHP->setCurrentConfig(number < std::numeric_limits<int>::max() ? number + 1 : number, true);
    } else if (attribute == QLatin1String("OutRange")) {
        mOutputHP->setConfigList(number);
        // The raw value goes on as the headphone channel's ConfigOption, and the panel's list is
        // set from its number.
        mDevice->in_fieldOutput_attributeChanged(QStringLiteral("Output_HP@CH"), QStringLiteral("ConfigOption"), value);
    } else if (attribute == QLatin1String("VolumeMemory")) {
        mOutputHP->setVolumeMemory(number != 0);
    } else if (attribute == QLatin1String("PEQMemory")) {
        mOutputHP->setPEQMemory(number != 0);
    }
}

void MainWindow_ZQ40::in_PageProfFieldHead_attributeChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(attribute);
    Q_UNUSED(value);
    // Only the SystemSettings entry of the head opens the settings window, which is built on first
    // use.
    if (objectName == QLatin1String("SystemSettings")) {
        ensureProfSettings();
        mProfSettingsWindow->show();
    }
}

void MainWindow_ZQ40::in_PageGameFieldHead_attributeChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(attribute);
    Q_UNUSED(value);
    if (objectName == QLatin1String("SystemSettings")) {
        ensureGameSettings();
        mGameSettingsWindow->show();
    }
}

void MainWindow_ZQ40::in_AppSettingsSubject_attributeChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    // The observers of the settings windows not built yet take the broadcast when they are.
    static const QHash<QString, QString> kObserverAttribute = {
        {QStringLiteral("ModifyScaleFactor"), QStringLiteral("ScaleFactor")},
        {QStringLiteral("ModifyLanguage"), QStringLiteral("Language")},
        {QStringLiteral("ModifyTheme"), QStringLiteral("Theme")}};
    // The three Modify attributes are kept under the observers' own names, for example ModifyTheme
    // becomes Theme, for windows not built yet.
    if (const auto kept = kObserverAttribute.constFind(attribute); kept != kObserverAttribute.constEnd()) {
        keepBroadcast(mProfSettingsCalls, SettingsWindow::Prof, *kept, value);
        keepBroadcast(mGameSettingsCalls, SettingsWindow::Game, *kept, value);
        // The HiFi settings observers hear what comes once their page is there.
        if (mHiFiPageCreated) {
            keepBroadcast(mHiFiSettingsCalls, SettingsWindow::HiFi, *kept, value);
        }
    }
    if (attribute == QLatin1String("ModifyScaleFactor")) {
        changeScaleFactor(value);
    } else if (attribute == QLatin1String("ModifyLanguage")) {
        changeLanguage(value);
    } else if (attribute == QLatin1String("ModifyTheme")) {
        // Invalid colour text is ignored. A valid one recolours the Game page, and the Game about
        // page once it exists.
        const QColor colour = QColor::fromString(value);
        if (colour.isValid()) {
            applyGameTheme(value);
            mGameSettingsCalls.call(QStringLiteral("AboutTheme"),
                                    [this, colour] { mGameAboutPage->setThemeColor(colour, true); });
        }
    }
}

void MainWindow_ZQ40::changeScaleFactor(const QString& value)
{
    bool ok = false;
    const double factor = value.toDouble(&ok);
    // "abc", "inf", "0" and "-1" are all rejected with a warning and change nothing.
    if (!ok || !std::isfinite(factor) || factor <= 0) {
        qWarning() << "MainWindow_ZQ40::changeScaleFactor // not a scale factor:" << value;
        return;
    }
    // The first change is the stored factor pushed after authentication: it
    // keeps the stored Prof layout. Every later one starts it afresh.
    if (mScaleChangeSeen) {
        for (const char* key : {"ZQ40/PageProfFactor1", "ZQ40/PageProfFactor2", "ZQ40/PageProfWidth"}) {
            AppSettingsSubject::removeSetting(key);
        }
    }
    mScaleChangeSeen = true;
    // The factory page keeps its size; the floating windows take its factor.
    // A page grown from its top-left corner is moved back whole onto its
    // screen before the floating windows centre themselves over it.
    if (mCurrentPage != 0) {
        applyPageSize(mCurrentPage);
        keepOnScreen();
    } else {
        setScaleInEffect(pageScale(0));
    }
    applyScaleInEffect(true);
}

void MainWindow_ZQ40::followConsoleScale(FramelessWindowBase& window, const ScreenScale::Apply& apply, bool now)
{
    // mFloatingScales holds QPointers, so a scaler destroyed together with its window is skipped
    // when factors are applied later.
    auto* scale = new ScreenScale(window, apply);
    mFloatingScales.append(scale);
    if (now) {
        scale->setFactor(mFloatingScale);
    }
}

void MainWindow_ZQ40::applyScaleInEffect(bool always)
{
    const double factor = scaleInEffect();
    // Unless forced, a factor equal to the last one applied is not applied again.
    if (!always && factor == mFloatingScale) {
        return;
    }
    mFloatingScale = factor;
    for (const QPointer<ScreenScale>& scale : std::as_const(mFloatingScales)) {
        if (scale) {
            scale->setFactor(factor);
        }
    }
    for (WidgetSytem2* page : {mProfSystemPage.get(), mGameSystemPage.get(), mHiFiSystemPage.get()}) {
        if (page) {
            page->setScaleFactor(float(factor));
        }
    }
}

void MainWindow_ZQ40::screenSpaceChanged()
{
    applyPageSize(mCurrentPage);
    // Floating windows only follow screen changes after the first scale change has arrived, and
    // only when the factor differs.
    if (mScaleChangeSeen) {
        applyScaleInEffect(false);
    }
}

void MainWindow_ZQ40::changeLanguage(const QString& value)
{
    // An unknown language keeps the current pictures. A known one is stored and shown at once only
    // on the factory page.
    if (!factoryImages().contains(value)) {
        return;
    }
    mFactoryLanguage = value;
    if (mCurrentPage == 0) {
        applyFactoryImages();
    }
}

void MainWindow_ZQ40::applyFactoryImages()
{
    const auto images = factoryImages().constFind(mFactoryLanguage);
    // Until a known language has been stored, mFactoryLanguage finds no entry and the pictures
    // stay as they are.
    if (images == factoryImages().constEnd()) {
        return;
    }
    WidgetPicture::show(*ui->PageFctyLabel, QString::fromLatin1(images->notice));
    ui->PageFctyPushButton1->setStyleSheet(QString::fromLatin1(images->online));
    ui->PageFctyPushButton2->setStyleSheet(QString::fromLatin1(images->manual));
}
