// The console on the screens people have, at the first-start scale: a
// 1920 x 1080 desktop with a 1366 x 768 laptop screen to its right (the test's
// offscreen screens). Each page opens whole on the screen the connection
// window is on, at the largest scale step that fits there while the stored
// "ScaleFactor" stays; the console follows its screen; the floating windows
// open over it and the connection window on its screen, also after an unplug.

#include "connect/ConnectFixture.h"

#include "app/AppSettingsSubject.h"
#include "connect/ConnectionTimings.h"
#include "connect/DeviceConnector.h"
#include "connect/USBAudioAPI.h"
#include "effects/dynamics/CompressorS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M2.h"
#include "fields/headers/FieldHeadS1M3.h"
#include "fields/headers/FieldHeadS1M4.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "mainwindow/Ui_MainWindow_ZQ40.h"
#include "panels/ZQ40_PrivateWidget3.h"
#include "settings/WidgetSytem2.h"
#include "strips/input/InputS1M7.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"
#include "widgets/windows/FramelessWindowBase.h"
#include "widgets/windows/TabWidgetS1M1.h"
#include "widgets/windows/TabWidgetS1M2.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QWindow>

#include <functional>

namespace {

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    return nullptr;
}

bool centredOn(const QRect& window, const QRect& anchor)
{
    const QPoint offset = window.center() - anchor.center();
    return qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1;
}

QString describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The no-link start shows the factory page; modes 1 to 3 the Prof, Game and HiFi pages.
constexpr int kNoLink = 0;

} // namespace

class tst_ConsoleScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(screenNamed("Desktop") && screenNamed("Laptop"), "the test runs on its two offscreen screens");
        useShortTimings();
        mOpenTries = ConnectionTimings::current().openTries;
        USBAudioAPI::instance().loadDfuLibrary();
    }

    void init()
    {
        // A first start's settings: "ScaleFactor" 1.5.
        QSettings().clear();
        AppSettingsSubject::instance().initSettings();
        for (const char* key : {"AutoCheckForUpdates", "AutoStartOnBoot", "ZQ40/ShowSelectDefaultMode",
                                "ZQ40/ProfTeachingTips", "ZQ40/GameTeachingTips", "ZQ40/HiFiTeachingTips"}) {
            AppSettingsSubject::writeSetting(key, false);
        }
        AppSettingsSubject::writeSetting("Language", QStringLiteral("English"));
        mHost = std::make_unique<SimulatedHost>();
    }

    void cleanup()
    {
        endConnection(mConnector, mHost);
        ConnectionTimings::current().openTries = mOpenTries;
    }

    void pagesOpenWholeOnTheirScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QSize>("size");
        // 1920 x 1080: the HiFi page (2025 wide at 150 %) comes down a step.
        QTest::newRow("desktop, factory") << "Desktop" << kNoLink << 1.5 << QSize(1650, 967);
        QTest::newRow("desktop, Prof") << "Desktop" << 1 << 1.5 << QSize(1665, 967);
        QTest::newRow("desktop, Game") << "Desktop" << 2 << 1.5 << QSize(600, 967);
        QTest::newRow("desktop, HiFi") << "Desktop" << 3 << 1.25 << QSize(1687, 806);
        // 1366 x 768: every page at 75 %, the smallest step.
        QTest::newRow("laptop, factory") << "Laptop" << kNoLink << 1.0 << QSize(1100, 645);
        QTest::newRow("laptop, Prof") << "Laptop" << 1 << 1.0 << QSize(1110, 645);
        QTest::newRow("laptop, Game") << "Laptop" << 2 << 1.0 << QSize(400, 645);
        QTest::newRow("laptop, HiFi") << "Laptop" << 3 << 1.0 << QSize(1350, 645);
    }

    void pagesOpenWholeOnTheirScreen()
    {
        QFETCH(QString, screen);
        QFETCH(int, mode);
        QFETCH(double, factor);
        QFETCH(QSize, size);
        QScreen* target = screenNamed(screen);
        QPointer<MainWindow_ZQ40> console = start(mode, target);
        QVERIFY(console);
        QTRY_VERIFY(console->isVisible());
        QCOMPARE(console->screen(), target);
        QVERIFY2(target->availableGeometry().contains(console->frameGeometry()),
                 qPrintable(describe(console->frameGeometry())));
        QCOMPARE(console->scaleInEffect(), factor);
        QCOMPARE(console->size(), size);
        // The user's choice stays; the page's UI Scale selector shows the scale in effect.
        QCOMPARE(AppSettingsSubject::readSetting("ScaleFactor").toDouble(), 1.5);
        if (WidgetSytem2* system = systemPage(*console)) {
            QCOMPARE(system->scaleFactor(), float(factor));
        }
    }

    // Taken to the laptop screen the HiFi page comes down to 75 %, its
    // settings window with it; back on the desktop both return to 100 %.
    void consoleFollowsItsScreen()
    {
        QPointer<MainWindow_ZQ40> console = start(3, screenNamed("Desktop"));
        QVERIFY(console);
        QTRY_VERIFY(console->isVisible());
        console->ensureHiFiSettings();
        QCOMPARE(console->mHiFiSettingsWindow->scaleFactor(), 1.25);

        const QRect laptop = screenNamed("Laptop")->availableGeometry();
        console->move(laptop.topLeft() + QPoint(8, 8));
        QTRY_COMPARE(console->screen(), screenNamed("Laptop"));
        QCOMPARE(console->scaleInEffect(), 1.0);
        QCOMPARE(console->size(), QSize(1350, 645));
        QVERIFY2(laptop.contains(console->frameGeometry()), qPrintable(describe(console->frameGeometry())));
        QCOMPARE(console->mHiFiSettingsWindow->scaleFactor(), 1.0);
        QCOMPARE(console->mHiFiSystemPage->scaleFactor(), 1.0f);

        console->move(40, 30);
        QTRY_COMPARE(console->screen(), screenNamed("Desktop"));
        QCOMPARE(console->scaleInEffect(), 1.25);
        QCOMPARE(console->size(), QSize(1687, 806));
        QCOMPARE(console->mHiFiSettingsWindow->scaleFactor(), 1.25);
    }

    // With the console away from the origin of its screen, the EQ, COMP and
    // settings windows it opens are centred over it and whole on the screen.
    void windowsOpenOverTheConsole_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("desktop") << "Desktop" << QPoint(230, 90);
        QTest::newRow("laptop") << "Laptop" << QPoint(200, 100);
    }

    void windowsOpenOverTheConsole()
    {
        QFETCH(QString, screen);
        QFETCH(QPoint, offset);
        const QRect area = screenNamed(screen)->availableGeometry();
        QPointer<MainWindow_ZQ40> console = start(1, screenNamed(screen));
        QVERIFY(console);
        QTRY_VERIFY(console->isVisible());
        console->move(area.topLeft() + offset);
        QTRY_COMPARE(console->frameGeometry().topLeft(), area.topLeft() + offset);
        QCOMPARE(console->screen(), screenNamed(screen));

        InputS1M7& input = *console->mInputIN1;
        emit input.attributeChanged(input.objectName(), QStringLiteral("EQ"), QStringLiteral("Show"));
        emit input.attributeChanged(input.objectName(), QStringLiteral("COMP"), QStringLiteral("Show"));
        emit console->mOutputHP->attributeChanged(QStringLiteral("Output_HP@CH"), QStringLiteral("EQ"),
                                                  QStringLiteral("Show"));
        clickSettings(*console);
        const QList<QWidget*> windows = {console->mEqIN1.get(), console->mCompressorIN1.get(), console->mEqHP.get(),
                                         console->mProfSettingsWindow.get()};
        for (QWidget* window : windows) {
            QVERIFY2(window->isVisible(), window->metaObject()->className());
            const QString where = QStringLiteral("%1 at %2 over %3")
                                      .arg(QLatin1String(window->metaObject()->className()),
                                           describe(window->frameGeometry()), describe(console->frameGeometry()));
            QVERIFY2(centredOn(window->frameGeometry(), console->frameGeometry()), qPrintable(where));
            QVERIFY2(area.contains(window->frameGeometry()), qPrintable(where));
        }
        // They take the factor the console is shown at.
        QCOMPARE(console->mProfSettingsWindow->scaleFactor(), console->scaleInEffect());
    }

    // The Prof and Game settings windows open centred over the console, the
    // first time included. Shown at another scale, a window nobody placed
    // stays centred over the console, and one the user placed keeps its
    // top-left corner where the screen still holds it, else moves only as
    // far as the screen needs.
    void settingsWindowsKeepTheirPlace_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("Prof") << 1;
        QTest::newRow("Game") << 2;
    }

    void settingsWindowsKeepTheirPlace()
    {
        QFETCH(int, mode);
        const QRect area = screenNamed("Desktop")->availableGeometry();
        QPointer<MainWindow_ZQ40> console = start(mode, screenNamed("Desktop"));
        QVERIFY(console);
        QTRY_VERIFY(console->isVisible());
        console->move(area.topLeft() + QPoint(230, 90));
        QTRY_COMPARE(console->frameGeometry().topLeft(), area.topLeft() + QPoint(230, 90));
        clickSettings(*console);
        QWidget* window = mode == 1 ? static_cast<QWidget*>(console->mProfSettingsWindow.get())
                                    : static_cast<QWidget*>(console->mGameSettingsWindow.get());
        const auto where = [&] {
            return QStringLiteral("%1 over %2")
                .arg(describe(window->frameGeometry()), describe(console->frameGeometry()))
                .toUtf8();
        };
        QVERIFY(window->isVisible());
        QVERIFY2(centredOn(window->frameGeometry(), console->frameGeometry()), where().constData());
        const QSize atOneAndAHalf = window->size();

        // Another UI Scale: smaller, still centred over the console.
        AppSettingsSubject::instance().modifyScaleFactor(QStringLiteral("1"));
        QTRY_VERIFY2(window->size() != atOneAndAHalf, where().constData());
        QVERIFY2(centredOn(window->frameGeometry(), console->frameGeometry()), where().constData());
        QVERIFY2(area.contains(window->frameGeometry()), where().constData());

        // Placed by the user near the screen's bottom-right corner, it keeps
        // its top-left corner while it fits there...
        const QSize atOne = window->size();
        const QPoint corner = area.bottomRight() - QPoint(atOne.width() + 10, atOne.height() + 10);
        window->move(corner);
        AppSettingsSubject::instance().modifyScaleFactor(QStringLiteral("1.25"));
        QTRY_VERIFY2(window->size() != atOne, where().constData());
        QVERIFY2(area.contains(window->frameGeometry()), where().constData());
        // ... and when it no longer does, moves up and left no further than it must.
        const QSize larger = window->size();
        QCOMPARE(window->frameGeometry().bottomRight(), area.bottomRight());
        QVERIFY2(larger.width() - atOne.width() > 10 && larger.height() - atOne.height() > 10, where().constData());
        const QPoint kept = area.topLeft() + QPoint(20, 20);
        window->move(kept);
        AppSettingsSubject::instance().modifyScaleFactor(QStringLiteral("1"));
        QTRY_COMPARE(window->size(), atOne);
        QCOMPARE(window->frameGeometry().topLeft(), kept);
        // Closed and opened again, it is where the user left it.
        window->close();
        clickSettings(*console);
        QVERIFY(window->isVisible());
        QCOMPARE(window->frameGeometry().topLeft(), kept);
    }

    // A floating window keeps the rule it opened by through any number of
    // UI Scale changes and openings: one nobody moved is centred over the
    // console after each (its own centring is no one's choice), one the user
    // dragged by its title keeps its top-left corner.
    void floatingWindowsKeepTheirRuleAtEveryScale_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("dragged");
        for (const char* window : {"settings", "EQ IN 1", "COMP IN 1"}) {
            QTest::addRow("%s, nobody moved", window) << QString::fromLatin1(window) << false;
            QTest::addRow("%s, dragged", window) << QString::fromLatin1(window) << true;
        }
    }

    void floatingWindowsKeepTheirRuleAtEveryScale()
    {
        QFETCH(QString, window);
        QFETCH(bool, dragged);
        const QRect area = screenNamed("Desktop")->availableGeometry();
        QPointer<MainWindow_ZQ40> console = start(1, screenNamed("Desktop"));
        QVERIFY(console);
        QTRY_VERIFY(console->isVisible());
        console->move(area.topLeft() + QPoint(230, 90));
        QTRY_COMPARE(console->frameGeometry().topLeft(), area.topLeft() + QPoint(230, 90));

        InputS1M7& input = *console->mInputIN1;
        FramelessWindowBase* floating = nullptr;
        std::function<void()> open;
        if (window == QLatin1String("settings")) {
            open = [&] { clickSettings(*console); };
            open();
            floating = console->mProfSettingsWindow.get();
        } else {
            const QString effect = window.section(QLatin1Char(' '), 0, 0);
            open = [&, effect] { emit input.attributeChanged(input.objectName(), effect, QStringLiteral("Show")); };
            open();
            floating = effect == QLatin1String("EQ") ? static_cast<FramelessWindowBase*>(console->mEqIN1.get())
                                                     : console->mCompressorIN1.get();
        }
        QVERIFY(floating->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(floating));
        QPoint corner;
        if (dragged) {
            const QPoint from = floating->frameGeometry().topLeft();
            const QPoint to = console->frameGeometry().topLeft() + QPoint(40, 30);
            dragByTitle(*floating, to - from);
            QCOMPARE(floating->frameGeometry().topLeft(), to);
            corner = to;
        }
        const auto check = [&](const QString& step) {
            const QString where =
                QStringLiteral("%1: %2 over %3")
                    .arg(step, describe(floating->frameGeometry()), describe(console->frameGeometry()));
            QVERIFY2(floating->isVisible(), qPrintable(where));
            QVERIFY2(area.contains(floating->frameGeometry()), qPrintable(where));
            if (dragged) {
                QVERIFY2(floating->frameGeometry().topLeft() == corner, qPrintable(where));
            } else {
                QVERIFY2(centredOn(floating->frameGeometry(), console->frameGeometry()), qPrintable(where));
            }
        };
        check(QStringLiteral("opened"));
        // Another UI Scale, once the floating window has taken it.
        const auto scale = [&](const char* factor) {
            const QSize before = floating->size();
            AppSettingsSubject::instance().modifyScaleFactor(QString::fromLatin1(factor));
            QTRY_VERIFY(floating->size() != before);
            check(QStringLiteral("at %1").arg(QLatin1String(factor)));
        };

        // From 125 % (the first start's scale) to 100 %, 75 % and 125 % again.
        for (const char* factor : {"1.25", "1", "1.5"}) {
            scale(factor);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        // Closed, the console moved, opened again; twice, with scale changes after each.
        for (const QPoint& shift : {QPoint(-200, -40), QPoint(200, 40)}) {
            floating->close();
            const QPoint target = console->frameGeometry().topLeft() + shift;
            console->move(target);
            QTRY_COMPARE(console->frameGeometry().topLeft(), target);
            open();
            check(QStringLiteral("opened again after the console moved by %1,%2").arg(shift.x()).arg(shift.y()));
            scale("1");
            scale("1.5");
            if (QTest::currentTestFailed()) {
                return;
            }
        }
    }

    // A console grown by a larger UI Scale is moved back whole onto its
    // screen, each coordinate no further than the screen needs, and a
    // settings window nobody moved is centred over it where it ends up.
    void consoleStaysWholeAfterALargerScale_data()
    {
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("bottom-right corner") << QPoint(790, 415);
        QTest::newRow("right edge only") << QPoint(300, 60);
        QTest::newRow("right and bottom edges") << QPoint(266, 136);
        QTest::newRow("fits where it is") << QPoint(100, 50);
    }

    void consoleStaysWholeAfterALargerScale()
    {
        QFETCH(QPoint, offset);
        const QRect area = screenNamed("Desktop")->availableGeometry();
        QPointer<MainWindow_ZQ40> console = start(1, screenNamed("Desktop"));
        QVERIFY(console);
        QTRY_VERIFY(console->isVisible());
        AppSettingsSubject::instance().modifyScaleFactor(QStringLiteral("1"));
        QTRY_COMPARE(console->scaleInEffect(), 1.0);
        const QPoint was = area.topLeft() + offset;
        console->move(was);
        QTRY_COMPARE(console->frameGeometry().topLeft(), was);
        QVERIFY2(area.contains(console->frameGeometry()), qPrintable(describe(console->frameGeometry())));
        clickSettings(*console);
        QWidget* settings = console->mProfSettingsWindow.get();
        QVERIFY(settings->isVisible());

        AppSettingsSubject::instance().modifyScaleFactor(QStringLiteral("1.5"));
        QTRY_COMPARE(console->scaleInEffect(), 1.5);
        const QRect frame = console->frameGeometry();
        const QString where = QStringLiteral("console %1 from %2,%3, settings %4")
                                  .arg(describe(frame))
                                  .arg(was.x())
                                  .arg(was.y())
                                  .arg(describe(settings->frameGeometry()));
        QCOMPARE(console->size(), QSize(1665, 967));
        QVERIFY2(area.contains(frame), qPrintable(where));
        const QPoint nearest(qMin(was.x(), area.x() + area.width() - frame.width()),
                             qMin(was.y(), area.y() + area.height() - frame.height()));
        QVERIFY2(frame.topLeft() == nearest, qPrintable(where));
        QVERIFY2(centredOn(settings->frameGeometry(), frame), qPrintable(where));
        QVERIFY2(area.contains(settings->frameGeometry()), qPrintable(where));
    }

    // The connection window opens centred on its screen, and is there again
    // when an unplug brings it back while the console was elsewhere.
    void connectionWindowCentredAfterAnUnplug()
    {
        QScreen* desktop = screenNamed("Desktop");
        QPointer<MainWindow_ZQ40> console = start(1, desktop);
        QVERIFY(console);
        QVERIFY2(centredOn(mConnector->frameGeometry(), desktop->availableGeometry()),
                 qPrintable(describe(mConnector->frameGeometry())));
        QTRY_VERIFY(console->isVisible());
        console->move(desktop->availableGeometry().bottomRight() - QPoint(1700, 1000));
        mHost->tree.unplugUnit(0);
        mHost->device.setPresent(false);
        QTRY_VERIFY(!console);
        QTRY_VERIFY(mConnector->isVisible());
        QCOMPARE(mConnector->screen(), desktop);
        QVERIFY2(centredOn(mConnector->frameGeometry(), desktop->availableGeometry()),
                 qPrintable(describe(mConnector->frameGeometry())));
    }

    // A stored factor beyond the steps (an edited store) still opens the
    // connection window whole: 4 would make it 1360 x 1040 on a 768 high screen.
    void connectionWindowTakesTheStepItsScreenHolds()
    {
        AppSettingsSubject::writeSetting("ScaleFactor", QStringLiteral("4"));
        mConnector = std::make_unique<DeviceConnector>();
        putOn(*mConnector, screenNamed("Laptop"));
        QVERIFY(showZqSeries(*mConnector));
        QCOMPARE(mConnector->size(), QSize(765, 585));
        QVERIFY(screenNamed("Laptop")->availableGeometry().contains(mConnector->frameGeometry()));
    }

private:
    // The connection window on a screen, with the unit plugged in (its HID
    // link open unless mode is kNoLink), and the console it creates with the
    // program's creator.
    MainWindow_ZQ40* start(int mode, QScreen* screen)
    {
        if (mode == kNoLink) {
            ConnectionTimings::current().openTries = 5;
            mHost->device.setPresent(false);
        }
        mHost->device.setDeviceMode(mode == kNoLink ? 1 : mode);
        mHost->tree.plugUnit(0);
        mConnector = std::make_unique<DeviceConnector>();
        putOn(*mConnector, screen);
        mCreated = nullptr;
        mConnector->setMainWindowCreator(QStringLiteral("ZQ40"), [this](DeviceConnector* window) {
            mCreated = MainWindow_ZQ40::create(window);
            return mCreated.data();
        });
        if (!showZqSeries(*mConnector) || !QTest::qWaitFor([this] { return !mCreated.isNull(); }, 5000)) {
            return nullptr;
        }
        return mCreated;
    }

    // The connection window opens on the primary screen; on another screen
    // only once the user has put it there.
    static void putOn(DeviceConnector& connector, QScreen* screen)
    {
        if (screen != QGuiApplication::primaryScreen()) {
            connector.move(screen->availableGeometry().topLeft() + QPoint(40, 40));
        }
    }

    // The settings button of the Prof or Game page's header bar.
    static void clickSettings(MainWindow_ZQ40& console)
    {
        FieldHeadWorkspaceBar* head = console.mCurrentPage == 1
                                          ? static_cast<FieldHeadWorkspaceBar*>(console.ui->PageGameFieldHead)
                                          : console.ui->PageProfFieldHead;
        emit head->attributeChanged(QStringLiteral("SystemSettings"), QStringLiteral("Clicked"), QStringLiteral("1"));
    }

    // Drags a floating window by its title with the mouse, as a user does:
    // the pointer comes to the title, presses, moves by delta and lets go.
    static void dragByTitle(FramelessWindowBase& window, QPoint delta)
    {
        // The effect windows draw their own title row.
        QWidget* title = window.titleBar()->isVisible() ? window.titleBar()
                                                        : window.findChild<QWidget*>(QStringLiteral("widgetTop"));
        QVERIFY(title);
        const QPoint grab = title->mapTo(&window, title->rect().center());
        QWindow* handle = window.windowHandle();
        QTest::mouseMove(handle, grab);
        QTest::mousePress(handle, Qt::LeftButton, {}, grab);
        QTest::mouseMove(handle, grab + delta);
        // The pointer stays over the point it pressed, which moved with the window.
        QTest::mouseRelease(handle, Qt::LeftButton, {}, grab);
    }

    static WidgetSytem2* systemPage(MainWindow_ZQ40& console)
    {
        switch (console.mCurrentPage) {
        case 1:
            console.ensureGameSettings();
            return console.mGameSystemPage.get();
        case 2:
            console.ensureProfSettings();
            return console.mProfSystemPage.get();
        case 3:
            console.ensureHiFiSettings();
            return console.mHiFiSystemPage.get();
        default:
            return nullptr;
        }
    }

    QPointer<MainWindow_ZQ40> mCreated;
    std::unique_ptr<SimulatedHost> mHost;
    std::unique_ptr<DeviceConnector> mConnector;
    int mOpenTries = 0;
};

ZQ_TEST_MAIN(tst_ConsoleScreens)
#include "tst_ConsoleScreens.moc"
