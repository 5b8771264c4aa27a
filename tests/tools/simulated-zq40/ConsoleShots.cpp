#include "ConsoleShots.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "connect/DeviceConnector.h"
#include "connect/DeviceConnectorViewS1M1.h"
#include "device/DeviceZQ40.h"
#include "effects/denoise/DenoiseS1M1.h"
#include "effects/dynamics/CompressorS1M1.h"
#include "effects/dynamics/ExpanderS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M2.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "mainwindow/guide/GuideStepBaseWidget.h"
#include "mainwindow/guide/ZQ40_PrivateWidget9.h"
#include "panels/ZQ40_PrivateWidget2.h"
#include "panels/ZQ40_PrivateWidget6.h"
#include "support/ClippedTexts.h"
#include "support/PaintCounter.h"
#include "support/RowsOutOfReach.h"
#include "support/SimulatedZQ40.h"
#include "widgets/windows/CustomTabBar.h"
#include "widgets/windows/FramelessWindow.h"
#include "widgets/windows/PaletteWindow.h"
#include "widgets/windows/TabWidgetS1M1.h"
#include "widgets/windows/TabWidgetS1M2.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include <cstdio>
#include <functional>

namespace {

// Names one fault of a picture.
void fault(const QString& picture, const QString& what)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QFileInfo(picture).fileName()), qPrintable(what));
}

// What is wrong with the page on show: texts not in the application font or
// not fitted to the view (main texts take the font fitted to a twelfth of its
// height, smaller ones down to four points less), a check box without its
// style, and texts that do not fit their widgets.
QStringList pageFaults(const DeviceConnector& connector, const QWidget& view)
{
    const QWidget* page = view.findChild<QStackedWidget*>()->currentWidget();
    const QFont font = GlobalFont::font();
    const int fitted = GlobalFont::fitPointSizeToHeight(font, view.height() / 12);
    QStringList faults;
    int largest = 0;
    for (const QWidget* widget : page->findChildren<QWidget*>()) {
        const bool withText = qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget);
        if (!withText || !widget->isVisibleTo(&connector)) {
            continue;
        }
        const QFont shown = widget->font();
        largest = qMax(largest, shown.pointSize());
        if (shown.family() != font.family() || shown.pointSize() > fitted || shown.pointSize() < fitted - 4) {
            faults << QStringLiteral("%1 in %2 %3 pt, not %4 %5 pt")
                          .arg(widget->objectName(), shown.family())
                          .arg(shown.pointSize())
                          .arg(font.family())
                          .arg(fitted);
        }
        if (qobject_cast<const QCheckBox*>(widget) && !widget->styleSheet().contains(QLatin1String("indicator"))) {
            faults << widget->objectName() + QStringLiteral(" has no indicator style");
        }
    }
    if (largest != fitted) {
        faults << QStringLiteral("largest text %1 pt, not %2 pt").arg(largest).arg(fitted);
    }
    for (const QString& text : clippedTexts(connector)) {
        faults << QStringLiteral("cut: ") + text;
    }
    return faults;
}

// Renders each page of the connection view in both languages and checks it.
int renderPages(DeviceConnector& connector, const QString& folder)
{
    DeviceConnectorViewBase* view = connector.connectView();
    int result = 0;
    for (const QString& language : {QStringLiteral("English"), QStringLiteral("Chinese")}) {
        AppSettingsSubject::instance().modifyLanguage(language);
        view->setVersion(QStringLiteral("1.3.0"), QStringLiteral("1.4.0"));
        view->setProgressText(language == QLatin1String("English") ? QStringLiteral("Downloading...")
                                                                   : QStringLiteral("下载中..."));
        view->setProgressMessage(QStringLiteral("12.5MB / 48.0MB    2.1MB/s"));
        view->setProgressValue(26);
        for (int page = 0; page < DeviceConnectorViewS1M1::PageCount; ++page) {
            view->setPage(page);
            QCoreApplication::processEvents();
            const QString path =
                QStringLiteral("%1/%2-page%3.png").arg(folder, language.toLower()).arg(page, 2, 10, QLatin1Char('0'));
            if (!connector.grab().save(path)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
            for (const QString& text : pageFaults(connector, *view)) {
                fault(path, text);
                result = 1;
            }
        }
    }
    return result;
}

// Runs the event loop until done() holds or the time is up.
bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// How long a sync may take before it counts as a fault.
constexpr int kSyncMs = 15000;
constexpr int kFit = 3000;

// The round trips between the console and its unit: the unit echoes each
// mark frame after its answers to everything the console sent before it, so
// a mark that came back means the console has taken all those answers.
class RoundTrips
{
public:
    RoundTrips(MainWindow_ZQ40& console, SimulatedZQ40& unit) : mConsole(console)
    {
        unit.setResponder([](const SimulatedZQ40::FrameInfo& written) {
            return written.command == SimulatedZQ40::kMarkCommand ? QList<SimulatedZQ40::FrameInfo>{written}
                                                                  : QList<SimulatedZQ40::FrameInfo>{};
        });
        QObject::connect(console.mDevice.get(), &DeviceType1::newFrameReceived, &console,
                         [this](DeviceType1::FrameInfo frame) {
                             if (frame.command == SimulatedZQ40::kMarkCommand) {
                                 ++mBack;
                             }
                         });
    }

    // Sends a mark and runs the event loop until it is back.
    bool complete()
    {
        DeviceType1::FrameInfo mark;
        mark.command = SimulatedZQ40::kMarkCommand;
        const int sent = ++mSent;
        mConsole.mDevice->sendFrame(mark);
        return waitUntil([this, sent] { return mBack >= sent; }, kSyncMs);
    }

private:
    MainWindow_ZQ40& mConsole;
    int mSent = 0;
    int mBack = 0;
};

// Runs the event loop until the syncs the console asked for have ended: the
// unit's answers are all taken and no loading window is left. An answer may
// start another sync (a mode the unit reports), which is waited for in turn.
bool synced(MainWindow_ZQ40& console, RoundTrips& trips)
{
    constexpr int kRounds = 5;
    for (int round = 0; round < kRounds; ++round) {
        if (!trips.complete()) {
            return false;
        }
        if (!console.mLoadingWindow->isVisible()) {
            return true;
        }
        waitUntil([&console] { return !console.mLoadingWindow->isVisible(); }, kSyncMs);
    }
    return false;
}

// Saves the window's picture and names its cut texts; false when it has any.
bool shotWhole(QWidget& widget, const QString& path)
{
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    const QStringList cut = clippedTexts(widget);
    for (const QString& text : cut) {
        fault(path, QStringLiteral("cut: ") + text);
    }
    return cut.isEmpty();
}

// The console's pages after a sync, its floating windows, each tab of its
// settings windows, the palette and the loading window, in both languages.
int renderConsole(MainWindow_ZQ40& console, RoundTrips& trips, const QString& folder)
{
    static const QList<QPair<int, QString>> kPages = {{0, QStringLiteral("factory")},
                                                      {2, QStringLiteral("prof")},
                                                      {1, QStringLiteral("game")},
                                                      {3, QStringLiteral("hifi")}};
    int result = 0;
    const auto shot = [&result](QWidget& widget, const QString& path) {
        if (!shotWhole(widget, path)) {
            result = 1;
        }
    };
    // Whether the sync and the paint before a picture ended; a fault of the picture when not.
    const auto ready = [&result](bool done, const QString& path, const char* what) {
        if (!done) {
            fault(path, QLatin1String(what));
            result = 1;
        }
    };
    for (const QString& language : {QStringLiteral("English"), QStringLiteral("Chinese")}) {
        AppSettingsSubject::instance().modifyLanguage(language);
        const QString prefix = QStringLiteral("%1/%2-console-").arg(folder, language.toLower());
        // The pages and the windows at the smallest scale and at one and a half times it.
        for (const QString& scale : {QStringLiteral("1"), QStringLiteral("1.5")}) {
            AppSettingsSubject::instance().modifyScaleFactor(scale);
            const QString suffix = QStringLiteral("-x%1").arg(scale);
            for (const auto& [page, name] : kPages) {
                const QString path = prefix + name + suffix + QStringLiteral(".png");
                console.switchMode(page);
                ready(synced(console, trips), path, "the sync did not end");
                ready(repainted(console), path, "the page did not paint");
                shot(console, path);
            }
            // The floating windows over their page, each opened alone.
            const struct
            {
                int page;
                QWidget* window;
                const char* name;
            } floating[] = {{2, console.mEqIN1.get(), "eq-in1"},
                            {2, console.mEqHP.get(), "eq-hp"},
                            {2, console.mCompressorIN1.get(), "compressor-in1"},
                            {2, console.mExpanderIN2.get(), "expander-in2"},
                            {2, console.mDenoiseIN1.get(), "denoise-in1"},
                            {2, console.mDucking.get(), "ducking"},
                            {1, console.mCustomToneDialog.get(), "custom-tone"}};
            for (const auto& entry : floating) {
                const QString path = prefix + QLatin1String(entry.name) + suffix + ".png";
                if (console.mCurrentPage != entry.page) {
                    console.switchMode(entry.page);
                    ready(synced(console, trips), path, "the sync did not end");
                }
                entry.window->show();
                ready(repainted(*entry.window), path, "the window did not paint");
                shot(*entry.window, path);
                entry.window->hide();
            }
            console.ensureProfSettings();
            console.ensureGameSettings();
            console.ensureHiFiSettings();
            const QList<QPair<QWidget*, QString>> windows = {
                {console.mProfSettingsWindow.get(), QStringLiteral("prof-settings")},
                {console.mGameSettingsWindow.get(), QStringLiteral("game-settings")},
                {console.mHiFiSettingsWindow.get(), QStringLiteral("hifi-settings")}};
            for (const auto& [window, name] : windows) {
                window->show();
                const QList<QPushButton*> tabs = window->findChild<CustomTabBar*>()->findChildren<QPushButton*>();
                for (int tab = 0; tab < tabs.size(); ++tab) {
                    tabs[tab]->click();
                    ready(repainted(*window), prefix + name + suffix + QStringLiteral("-tab%1.png").arg(tab),
                          "the tab did not paint");
                    auto* tree = qobject_cast<QTreeWidget*>(window->findChild<QStackedWidget*>()->currentWidget());
                    // A slow machine (a sanitizer build under load) may take
                    // longer than a repaint to lay the page's rows out.
                    if (tree) {
                        waitUntil([tree] { return rowsOutOfReach(*tree).isEmpty(); }, kFit);
                    }
                    const QString path = prefix + name + suffix + QStringLiteral("-tab%1.png").arg(tab);
                    shot(*window, path);
                    // Rows below the fold scroll into view; a row that cannot is a fault.
                    for (const QString& row : tree ? rowsOutOfReach(*tree) : QStringList()) {
                        fault(path, QStringLiteral("row out of reach: ") + row);
                        result = 1;
                    }
                }
                window->hide();
            }
            // The Game page's palette and the loading window.
            const QString palette = prefix + QStringLiteral("palette") + suffix + ".png";
            console.switchMode(1);
            console.mPaletteWindow->show();
            ready(synced(console, trips), palette, "the sync did not end");
            ready(repainted(*console.mPaletteWindow), palette, "the palette did not paint");
            shot(*console.mPaletteWindow, palette);
            console.mPaletteWindow->hide();
            const QString loading = prefix + QStringLiteral("loading") + suffix + ".png";
            console.showLoading();
            ready(repainted(*console.mLoadingWindow), loading, "the loading window did not paint");
            shot(*console.mLoadingWindow, loading);
            console.mLoadingWindow->hide();
        }
    }
    return result;
}

// Each step of the three tours over its page, in both languages.
int renderTours(MainWindow_ZQ40& console, RoundTrips& trips, const QString& folder)
{
    static const struct
    {
        int page;
        const char* name;
        const char* key;
    } kTours[] = {{2, "prof", "ZQ40/ProfTeachingTips"},
                  {1, "game", "ZQ40/GameTeachingTips"},
                  {3, "hifi", "ZQ40/HiFiTeachingTips"}};
    int result = 0;
    for (const QString& language : {QStringLiteral("English"), QStringLiteral("Chinese")}) {
        AppSettingsSubject::instance().modifyLanguage(language);
        for (const auto& tour : kTours) {
            console.switchMode(tour.page);
            if (!synced(console, trips) || !repainted(console)) {
                std::fprintf(stderr, "the %s page did not settle before its tour\n", tour.name);
                return 1;
            }
            AppSettingsSubject::writeSetting(tour.key, true);
            console.showPageGuide();
            ZQ40_PrivateWidget9* guide = console.mGuide.get();
            if (!guide || guide->mSteps.isEmpty()) {
                std::fprintf(stderr, "the %s tour did not start\n", tour.name);
                return 1;
            }
            for (int step = 0; guide->mCurrentIndex >= 0; ++step) {
                QCoreApplication::processEvents();
                const QString path = QStringLiteral("%1/%2-tour-%3-step%4.png")
                                         .arg(folder, language.toLower(), QLatin1String(tour.name))
                                         .arg(step + 1);
                if (!shotWhole(console, path)) {
                    result = 1;
                }
                if (!guide->rect().contains(guide->mGuideStepWidget->geometry())) {
                    fault(path, QStringLiteral("the bubble leaves the window"));
                    result = 1;
                }
                guide->onGuideNextClicked();
            }
        }
    }
    return result;
}

} // namespace

int ConsoleShots::run(DeviceConnector& connector, const QPointer<MainWindow_ZQ40>& console, SimulatedZQ40& unit,
                      const QString& folder)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    const int pages = renderPages(connector, folder);
    if (!waitUntil([&console] { return console && console->isVisible(); }, 15000)) {
        std::fprintf(stderr, "the console did not open\n");
        return 1;
    }
    RoundTrips trips(*console, unit);
    const int windows = renderConsole(*console, trips, folder);
    return pages | windows | renderTours(*console, trips, folder);
}
