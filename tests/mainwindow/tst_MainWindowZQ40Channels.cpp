// Channel reports reaching the console: inputs, outputs, mixer, loopback and
// playback, with each page current. The widgets the report belongs to show
// the value; nothing is written back to the simulated ZQ40.

#include "mainwindow/ConsoleReports.h"
#include "support/TestMain.h"

#include "effects/equalizer/windows/EqualizerS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M2.h"
#include "panels/ZQ40_PrivateWidget2.h"
#include "panels/ZQ40_PrivateWidget3.h"
#include "settings/SettingsTreeProbe.h"
#include "settings/ZQ40_PrivateWidget4.h"
#include "strips/RoutingStripFixture.h"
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
#include "widgets/dials/DialS1M5.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M1.h"
#include "widgets/sliders/VSliderS1M2.h"

#include <QSettings>

namespace {

// Colour of the strip's source button text, as an "rgb(r, g, b)" string. Every strip passed here
// needs a ToolButtonS1M1 child named "widgetToolButton".
QString sourceColour(const QWidget* strip)
{
    return strip->findChild<ToolButtonS1M1*>(QStringLiteral("widgetToolButton"))->textColor();
}

// Uses isVisibleTo(strip), so the answer depends only on the overlay and its parents up to the
// strip. It stays the same whether or not the main window itself is on screen.
bool covered(const QWidget* strip)
{
    return strip->findChild<QWidget*>(QStringLiteral("widgetOverlay"))->isVisibleTo(strip);
}

} // namespace

// All tests share one ConsoleReports, opened once in initTestCase. Widget state left by one test
// is still there in the next, so each test presets what it checks. Every test ends by asserting
// that the list of frames written to the simulated unit is empty.
class tst_MainWindowZQ40Channels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failed QVERIFY in initTestCase skips every test of the class, so no test runs without
        // the console.
        mReports = ConsoleReports::open();
        QVERIFY(mReports);
    }
    // Destroys the shared console after the last test.
    void cleanupTestCase() { mReports.reset(); }

    // Level reports: which widgets' meters move, which stay, by page.
    void levelsReachTheirPagesWidgets_data()
    {
        // The page shown before the report; rows use 0 factory, 1 Game, 2 Prof and 3 HiFi.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("command");
        // Names looked up by target(); their meter levels must differ after the report.
        QTest::addColumn<QStringList>("reached");
        // Names whose levels must be identical before and after the report.
        QTest::addColumn<QStringList>("untouched");
        // Both IN 1 strips belong to pages other than HiFi and factory, so on those pages neither
        // of them may move.
        const QStringList in1Strips{"Prof IN 1", "Game IN 1"};
        QTest::newRow("IN 1 on HiFi: ducking and EQ only")
            << 3 << 0x2104 << QStringList{"Ducking", "EQ_IN1"} << in1Strips;
        QTest::newRow("IN 1 on factory") << 0 << 0x2104 << QStringList{"Ducking", "EQ_IN1"} << in1Strips;
        // On the Game page the Game strip takes the level and the Prof strip keeps its own, while
        // ducking and the EQ window follow on every page.
        QTest::newRow("IN 1 on Game") << 1 << 0x2104 << QStringList{"Game IN 1", "Ducking", "EQ_IN1"}
                                      << QStringList{"Prof IN 1"};
        // IN 1 on Prof also leaves IN 2's EQ window alone, so a level reaches only its own
        // channel's EQ.
        QTest::newRow("IN 1 on Prof") << 2 << 0x2104 << QStringList{"Prof IN 1", "Ducking", "EQ_IN1"}
                                      << QStringList{"Game IN 1", "EQ_IN2"};
        QTest::newRow("IN 2 on Prof") << 2 << 0x2204 << QStringList{"Prof IN 2", "Ducking", "EQ_IN2"}
                                      << QStringList{"Prof IN 1", "EQ_IN1"};
        // The left OTG IN report reaches the Prof input and the mixer strip together on the Prof
        // page.
        QTest::newRow("OTG IN left on Prof")
            << 2 << 0x2304 << QStringList{"Prof OTG IN", "Mixer OTG IN"} << QStringList{"Game OTG IN"};
        QTest::newRow("OTG IN right on Game")
            << 1 << 0x2404 << QStringList{"Game OTG IN"} << QStringList{"Prof OTG IN", "Mixer OTG IN"};
        QTest::newRow("main out on Game") << 1 << 0x3101 << QStringList{"Game HP", "EQ_HP"} << QStringList{"Prof HP"};
        QTest::newRow("main out right on Prof")
            << 2 << 0x3201 << QStringList{"Prof HP", "EQ_HP"} << QStringList{"Game HP"};
        QTest::newRow("main out on HiFi") << 3 << 0x3101 << QStringList{"EQ_HP"} << QStringList{"Prof HP", "Game HP"};
        QTest::newRow("OTG OUT on Prof") << 2 << 0x3301 << QStringList{"Prof OTG OUT"} << QStringList{"Game OTG OUT"};
        QTest::newRow("OTG OUT right on Game")
            << 1 << 0x3401 << QStringList{"Game OTG OUT"} << QStringList{"Prof OTG OUT"};
        // The Mix C bus feeds RECORDING on Game and LB 5/6 on Prof. target() first sets LB 5/6's
        // source to Mix C so that it can take the level.
        QTest::newRow("Mix C bus on Game") << 1 << 0x4511 << QStringList{"RECORDING"} << QStringList{"LB 5/6"};
        QTest::newRow("Mix C bus on Prof") << 2 << 0x4611 << QStringList{"LB 5/6"} << QStringList{"RECORDING"};
        // An empty reached list: the Mix A bus drives neither widget the Mix C rows reach.
        QTest::newRow("Mix A bus on Game") << 1 << 0x4111 << QStringList{} << QStringList{"RECORDING", "LB 5/6"};
        QTest::newRow("playback 7/8 on Prof")
            << 2 << 0x4908 << QStringList{"Mixer PB 7/8"} << QStringList{"Mixer PB 1/2"};
        QTest::newRow("playback 1/2 on Game") << 1 << 0x4901 << QStringList{} << QStringList{"Mixer PB 1/2"};
        // Playback unit reports reach the Game playback strips even on the Prof and factory pages.
        QTest::newRow("playback unit on Prof")
            << 2 << 0xA101 << QStringList{"Game PB 1/2"} << QStringList{"Game PB 3/4"};
        QTest::newRow("playback unit right") << 0 << 0xA601 << QStringList{"Game PB 5/6"} << QStringList{"Game PB 3/4"};
        // A level report for an IN 1 command outside its channel must not move the Prof strip.
        QTest::newRow("IN 1 level of channel 4 dropped") << 2 << 0x4404 << QStringList{} << QStringList{"Prof IN 1"};
    }

    void levelsReachTheirPagesWidgets()
    {
        QFETCH(int, page);
        QFETCH(int, command);
        QFETCH(QStringList, reached);
        QFETCH(QStringList, untouched);
        // The page must be current before the snapshot, because the report is routed by the page
        // shown when it arrives.
        mReports->showPage(page);
        QHash<QString, QList<int>> before;
        // target() may change LB 5/6's source here. Taking the snapshot after that keeps the
        // source change out of the before/after comparison.
        for (const QString& name : reached + untouched) {
            before.insert(name, ConsoleReports::levels(target(name)));
        }
        // Exactly one level report is fed, so any difference comes from this command alone.
        mReports->feed(quint16(command), mReports->nextLevel());
        for (const QString& name : reached) {
            // The widget's name is printed when the check fails, so the failing row entry is
            // visible.
            QVERIFY2(ConsoleReports::levels(target(name)) != before.value(name), qPrintable(name));
        }
        for (const QString& name : untouched) {
            QVERIFY2(ConsoleReports::levels(target(name)) == before.value(name), qPrintable(name));
        }
        // Level reports only update the display; none of them may produce a frame to the unit.
        QCOMPARE(mReports->written(), QList<QByteArray>());
    }

    // The loopback strips show the level of the source they take: a mono
    // input on both bars, the pair IN 1+2 as IN 1 left and IN 2 right.
    void loopbacksShowTheirSourcesLevels()
    {
        // Page 2 is Prof, where the loopback strips are shown.
        mReports->showPage(2);
        MainWindow_ZQ40& window = mReports->window();
        // LB 1/2 takes the stereo pair and LB 3/4 the mono IN 1, so one IN 1 report exercises both
        // layouts.
        QVERIFY(RoutingTest::chooseSource(window.mLoopbackLB12.get(), QStringLiteral("IN 1+2")));
        QVERIFY(RoutingTest::chooseSource(window.mLoopbackLB34.get(), QStringLiteral("IN 1")));
        // Confirms the choice took before any level is checked.
        QCOMPARE(window.mLoopbackLB12->audioSource(), QStringLiteral("IN 1+2"));
        // Choosing sources may write frames. Reading the list here leaves only the feeds below for
        // the final empty-list check.
        mReports->written();
        // Pairs the left and right bar levels of one loopback strip.
        const auto sides = [](const LoopbackS1M3& strip) {
            return std::pair{ConsoleReports::meterLevels(&strip, "widgetLinkedMeterLeft"),
                             ConsoleReports::meterLevels(&strip, "widgetLinkedMeterRight")};
        };

        auto pair = sides(*window.mLoopbackLB12);
        auto mono = sides(*window.mLoopbackLB34);
        // An IN 1 report moves only the pair strip's left bar, but both bars of the mono strip.
        mReports->feed(0x2104, mReports->nextLevel());
        QVERIFY(sides(*window.mLoopbackLB12).first != pair.first);
        QCOMPARE(sides(*window.mLoopbackLB12).second, pair.second);
        QVERIFY(sides(*window.mLoopbackLB34).first != mono.first);
        QVERIFY(sides(*window.mLoopbackLB34).second != mono.second);

        // Fresh snapshots, so the IN 2 checks compare against the state the IN 1 report left.
        pair = sides(*window.mLoopbackLB12);
        mono = sides(*window.mLoopbackLB34);
        // An IN 2 report moves only the pair strip's right bar and leaves the IN 1-only strip as
        // it was.
        mReports->feed(0x2204, mReports->nextLevel());
        QCOMPARE(sides(*window.mLoopbackLB12).first, pair.first);
        QVERIFY(sides(*window.mLoopbackLB12).second != pair.second);
        QCOMPARE(sides(*window.mLoopbackLB34), mono);
        QCOMPARE(mReports->written(), QList<QByteArray>());
    }

    void inputValues_data()
    {
        // Adds the page, command, value, shown name and expected text columns that inputValues
        // fetches in that order.
        ConsoleReports::addValueColumns();
        // Mic value 1 shows MicHP on the Prof strip; both 0 and 2 show XLR.
        QTest::newRow("IN 2 mic 1 on Prof") << 2 << 0x2206 << 1 << "Prof IN 2 MIC"
                                            << "MicHP";
        QTest::newRow("IN 2 mic 0 on Prof") << 2 << 0x2206 << 0 << "Prof IN 2 MIC"
                                            << "XLR";
        QTest::newRow("IN 2 mic 2 on Prof") << 2 << 0x2206 << 2 << "Prof IN 2 MIC"
                                            << "XLR";
        // The Game strip shows its HP mic as 0 or 1: value 2 gives 1 and value 0 gives 0.
        QTest::newRow("IN 2 mic 2 on Game") << 1 << 0x2206 << 2 << "Game IN 2 HP MIC"
                                            << "1";
        QTest::newRow("IN 2 mic 0 on Game") << 1 << 0x2206 << 0 << "Game IN 2 HP MIC"
                                            << "0";
        // A mic report on the Game page must not touch the Prof strip's mic.
        QTest::newRow("IN 2 mic on Game leaves Prof") << 1 << 0x2206 << 1 << "Prof IN 2 MIC"
                                                      << "unchanged";
        // IN 1's mic command changes the shown mic on neither the Prof nor the Game strip.
        QTest::newRow("IN 1 mic on Prof") << 2 << 0x2106 << 1 << "Prof IN 1 MIC"
                                          << "unchanged";
        QTest::newRow("IN 1 mic on Game") << 1 << 0x2106 << 1 << "Game IN 1 HP MIC"
                                          << "unchanged";
        // The gain report moves the Prof dial to 30 on the Prof page but not on the Game page.
        QTest::newRow("IN 1 gain on Prof") << 2 << 0x2105 << 30 << "Prof IN 1 GAIN"
                                           << "30";
        QTest::newRow("IN 1 gain on Game") << 1 << 0x2105 << 30 << "Prof IN 1 GAIN"
                                           << "unchanged";
        QTest::newRow("IN 2 mute on Game") << 1 << 0x2201 << 1 << "Game IN 2 MUTE"
                                           << "1";
        // On HiFi the Game strip's OTG IN mute keeps its preset.
        QTest::newRow("OTG IN mute on HiFi") << 3 << 0x2301 << 1 << "Game OTG IN MUTE"
                                             << "unchanged";
        // Insert value 0 shows the strip's overlay and 1 hides it. The rows cover the Game,
        // factory and HiFi pages.
        QTest::newRow("IN 1 insert 0 covers") << 1 << 0x2108 << 0 << "Prof IN 1 cover"
                                              << "1";
        QTest::newRow("IN 2 insert 1 uncovers") << 0 << 0x2208 << 1 << "Prof IN 2 cover"
                                                << "0";
        QTest::newRow("OTG IN insert 0 covers") << 3 << 0x2308 << 0 << "Prof OTG IN cover"
                                                << "1";
    }

    void inputValues()
    {
        QFETCH(int, page);
        QFETCH(int, command);
        QFETCH(int, value);
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        MainWindow_ZQ40& window = mReports->window();
        // A known state the report has to change.
        const auto preset = [&] {
            // The preset puts each target in the state opposite to the one the row's report would
            // show. For value 1 IN 2 starts on XLR, so a MicHP result is a real change; for any
            // other value it starts on MicHP.
            window.mInputIN2->setMic(value == 1 ? QStringLiteral("XLR") : QStringLiteral("MicHP"));
            window.mInputIN1->setMic(QStringLiteral("XLR"));
            // For value 0 the Game HP mic starts on, so a report of 0 has to turn it off.
            window.mGameInputIN2->setHpMic(value == 0, false);
            window.mGameInputIN1->setHpMic(false, false);
            window.mGameInputIN2->setMute(false, false);
            window.mGameInputOTGIN->setMute(false, false);
            // Gain 10 differs from the 30 the gain rows report.
            window.mInputIN1->setGain(10);
            for (InputBase* strip :
                 {static_cast<InputBase*>(window.mInputIN1.get()), static_cast<InputBase*>(window.mInputIN2.get()),
                  static_cast<InputBase*>(window.mInputOTGIN.get())}) {
                // The overlay starts visible exactly when the row's value is non-zero. A value 0
                // row starts uncovered and must end covered; a value 1 row starts covered and must
                // end uncovered.
                strip->findChild<QWidget*>(QStringLiteral("widgetOverlay"))->setVisible(value != 0);
            }
        };
        // shownAfter takes the page, command, value, the preset to run and the reader that turns
        // the shown state into the text compared with the expected column.
        QCOMPARE(mReports->shownAfter(page, quint16(command), value, preset, [&] { return inputValue(shown); }),
                 expected);
        QCOMPARE(mReports->written(), QList<QByteArray>());
    }

    void outputGainReachesThePagesOutputAndTheEqualizer_data()
    {
        QTest::addColumn<int>("page");
        // One row per page: the EQ window follows on each page, and each output strip only on its
        // own page.
        QTest::newRow("factory") << 0;
        QTest::newRow("Game") << 1;
        QTest::newRow("Prof") << 2;
        QTest::newRow("HiFi") << 3;
    }

    void outputGainReachesThePagesOutputAndTheEqualizer()
    {
        QFETCH(int, page);
        mReports->showPage(page);
        MainWindow_ZQ40& window = mReports->window();
        // All three targets start at -4, so a target the report skips still reads -4 afterwards.
        window.mGameOutputHP->setGain(-4, false);
        // The Prof output takes the current configuration as text along with the gain.
        window.mOutputHP->setGain(QString::number(window.mOutputConfig), false, -4);
        window.mEqHP->setGainOutputLeft(-4);
        mReports->written();
        // A report value of 20 shows as -10 on every target it reaches.
        mReports->feed(0x3103, 20);
        QCOMPARE(window.mGameOutputHP->gainValue(), page == 1 ? -10.0f : -4.0f);
        QCOMPARE(window.mOutputHP->faderValue(), page == 2 ? -10.0f : -4.0f);
        // The EQ fader reaches -10 on every page, unlike the two output strips.
        QCOMPARE(double(window.mEqHP->outputFader()->value()), -10.0);
        QCOMPARE(mReports->written(), QList<QByteArray>());
    }

    // The output choice selects the configuration one above it on the panel
    // and the Game unit, and the choice itself on both settings trees.
    void outputChoiceSelectsTheConfiguration_data()
    {
        // The output choice carried by the report.
        QTest::addColumn<int>("choice");
        // The expected configuration; -1 marks a choice that is dropped, which leaves the
        // configuration at 5.
        QTest::addColumn<int>("config");
        // Valid choices 0 to 6 select configuration choice + 1, so 2 gives 3.
        QTest::newRow("2") << 2 << 3;
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("6") << 6 << 7;
        QTest::newRow("7 is dropped") << 7 << -1;
        QTest::newRow("-2 is dropped") << -2 << -1;
        // 0x10002 is out of range as an int; a choice beyond 6 is dropped rather than truncated.
        QTest::newRow("large is dropped") << 0x10002 << -1;
    }

    void outputChoiceSelectsTheConfiguration()
    {
        QFETCH(int, choice);
        QFETCH(int, config);
        mReports->showPage(2);
        MainWindow_ZQ40& window = mReports->window();
        // Choice 4 sets configuration 5 first, so valid rows show a change and dropped rows can be
        // told apart by still reading 5.
        mReports->feed(0x3106, 4);
        QCOMPARE(window.mOutputConfig, 5);
        if (config < 0) {
            // The warning is expected before the feed, so a dropped choice that logs no warning
            // also fails.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("handleOutputFrame // output choice .* ignored"));
        }
        mReports->feed(0x3106, choice);
        // A dropped choice keeps the 5 set above.
        const int expected = config < 0 ? 5 : config;
        QCOMPARE(window.mOutputConfig, expected);
        // The panel, the Game unit and the window field must all agree on one configuration.
        QCOMPARE(window.mOutputHP->currentConfig(), expected);
        QCOMPARE(window.mGameOutputHP->outputDeviceConfig(), expected);
        // The settings windows, built after the reports, show the last choice.
        window.ensureProfSettings();
        window.ensureGameSettings();
        for (ZQ40_PrivateWidget4* tree : {window.mProfDevicePage.get(), window.mGameDevicePage.get()}) {
            // The settings combo index is the configuration minus one, which is the choice itself:
            // choice 2 gives configuration 3 and index 2.
            QCOMPARE(SettingsTreeProbe::control(*tree, "OutputSelect")->currentIndex(), expected - 1);
        }
        QCOMPARE(mReports->written(), QList<QByteArray>());
    }

    void outputSourcesInTheirColours_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("colour");
        // Value 8 shows FX in the neutral colour, while Mix B at value 2 gets its own colour.
        QTest::newRow("main FX") << 0x3102 << 8 << "FX"
                                 << "rgb(216, 216, 216)";
        QTest::newRow("main Mix B") << 0x3102 << 2 << "Mix B"
                                    << "rgb(0, 170, 255)";
        // Values 13 and 0 are not sources, so the main output keeps the IN 1 set by the earlier
        // feed of 4.
        QTest::newRow("main 13 keeps") << 0x3102 << 13 << "IN 1"
                                       << "rgb(216, 216, 216)";
        QTest::newRow("main 0 keeps") << 0x3102 << 0 << "IN 1"
                                      << "rgb(216, 216, 216)";
        // Mix A at value 1 gets a third colour on the OTG output.
        QTest::newRow("OTG Mix A") << 0x3302 << 1 << "Mix A"
                                   << "rgb(67, 207, 124)";
        QTest::newRow("OTG 13 keeps") << 0x3302 << 13 << "IN 1"
                                      << "rgb(216, 216, 216)";
    }

    void outputSourcesInTheirColours()
    {
        QFETCH(int, command);
        QFETCH(int, value);
        QFETCH(QString, source);
        QFETCH(QString, colour);
        mReports->showPage(1);
        // Main output commands go to the HP strip; any other row's command goes to the OTG OUT
        // strip.
        QWidget* strip = command == 0x3102 ? static_cast<QWidget*>(mReports->window().mOutputHP.get())
                                           : mReports->window().mOutputOTGOUT.get();
        // Value 4 sets IN 1 as the starting source, the one the "keeps" rows expect to remain.
        mReports->feed(quint16(command), 4);
        // Only the rejected rows expect IN 1, so only they expect the warning.
        if (source == QLatin1String("IN 1")) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("source code .* is no source, ignored"));
        }
        mReports->feed(quint16(command), value);
        const QString shown = command == 0x3102 ? mReports->window().mOutputHP->audioSource()
                                                : mReports->window().mOutputOTGOUT->audioSource();
        QCOMPARE(shown, source);
        // The colour changes with the source, and it stays neutral when the report is rejected.
        QCOMPARE(sourceColour(strip), colour);
        QCOMPARE(mReports->written(), QList<QByteArray>());
    }

    // Cross points of the left sides of Mix A, B and C are the Game routes,
    // on any page; other cross points are dropped.
    void crossPointsSetTheGameRoutes_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("command");
        // Names the route state read back by routeState().
        QTest::addColumn<QString>("route");
        // True when the report applies. The route starts on and a value 0 report turns it off, so
        // routeState() must equal !changes.
        QTest::addColumn<bool>("changes");
        QTest::newRow("Mix A IN 2 on Prof") << 2 << 0x4102 << "IN 2 HP" << true;
        QTest::newRow("Mix A IN 2 on HiFi") << 3 << 0x4102 << "IN 2 HP" << true;
        // The right side of Mix A is not a Game route.
        QTest::newRow("Mix A right IN 2") << 1 << 0x4202 << "IN 2 HP" << false;
        QTest::newRow("Mix B OTG IN") << 1 << 0x4305 << "OTG IN PHONE" << true;
        // Mix C playback 5/6 is the PB 5/6 live route, and it applies even on the factory page.
        QTest::newRow("Mix C playback 5/6") << 0 << 0x450D << "PB 5/6 LIVE" << true;
        QTest::newRow("Mix C playback 5/6 right channel") << 1 << 0x450E << "PB 5/6 LIVE" << false;
        // Mix D is not one of A, B and C, so its cross point is dropped.
        QTest::newRow("Mix D IN 1") << 1 << 0x4701 << "IN 1 HP" << false;
    }

    void crossPointsSetTheGameRoutes()
    {
        QFETCH(int, page);
        QFETCH(int, command);
        QFETCH(QString, route);
        QFETCH(bool, changes);
        mReports->showPage(page);
        MainWindow_ZQ40& window = mReports->window();
        // Every Game unit starts with HP, phone and live all on, so any route a report turns off
        // shows up.
        for (GameRoutedUnit* unit : routedUnits()) {
            unit->setHP(true, false).setPhone(true, false).setLive(true, false);
        }
        mReports->written();
        // Value 0 is what turns an applied route off.
        mReports->feed(quint16(command), 0);
        QCOMPARE(routeState(route), !changes);
        QCOMPARE(mReports->written(), QList<QByteArray>());
        Q_UNUSED(window);
    }

    // Class 9 drives RECORDING on the Game page only; class 10 the Game
    // playback units on any page.
    void recordingAndPlaybackValues()
    {
        MainWindow_ZQ40& window = mReports->window();
        // On Prof the class 9 reports are ignored: gain stays at -6 and mute stays off.
        mReports->showPage(2);
        window.mGameOutputRECORDING->setGain(-6, false).setMute(false, false);
        mReports->feed(0x9103, -20);
        mReports->feed(0x9104, 1);
        QCOMPARE(window.mGameOutputRECORDING->gainValue(), -6.0f);
        QVERIFY(!window.mGameOutputRECORDING->muteValue());

        // On Game RECORDING takes the left-side gain and mute. The 0x9203 report of -30 that
        // follows does not replace the -20.
        mReports->showPage(1);
        mReports->feed(0x9103, -20);
        mReports->feed(0x9104, 1);
        mReports->feed(0x9203, -30);
        QCOMPARE(window.mGameOutputRECORDING->gainValue(), -20.0f);
        QVERIFY(window.mGameOutputRECORDING->muteValue());

        // HiFi checks that the playback unit follows its reports on a page other than Game.
        mReports->showPage(3);
        window.mGamePlaybackPB34->setGain(-6, false).setMute(false, false);
        mReports->feed(0xA302, -12);
        mReports->feed(0xA303, 1);
        // Like 0x9203 above, this report must not overwrite the gain of -12.
        mReports->feed(0xA402, -30);
        QCOMPARE(window.mGamePlaybackPB34->gainValue(), -12.0f);
        QVERIFY(window.mGamePlaybackPB34->muteValue());
        QCOMPARE(mReports->written(), QList<QByteArray>());
    }

    // End to end: a report from the unit moves the Prof GAIN dial without an
    // echo; the user's turn of the dial goes out as IN 1's gain.
    void reportMovesTheDialAndTheUserWritesBack()
    {
        mReports->showPage(2);
        MainWindow_ZQ40& window = mReports->window();
        // The first DialS1M5 child is IN 1's gain dial; inputValue reads the same dial.
        DialS1M5* dial = window.mInputIN1->findChild<DialS1M5*>();
        QVERIFY(dial);
        // Gain 0 gives the injected 30 something to change.
        window.mInputIN1->setGain(0);
        mReports->written();
        // The frame goes in through the simulated unit rather than feed(), so it reaches the dial
        // only from the event loop and QTRY_COMPARE waits for it.
        mReports->console().sim().injectFrame(0x2105, 30);
        QTRY_COMPARE(dial->value(), 30.0f);
        QCOMPARE(mReports->written(), QList<QByteArray>());

        // The key click reaches the dial only when it has focus; Key_Down has to lower the value
        // below 30.
        dial->setFocus();
        QTest::keyClick(dial, Qt::Key_Down);
        const float turned = dial->value();
        QVERIFY(turned < 30.0f);
        // Exactly one frame follows the user's turn: IN 1's gain command carrying the dial's new
        // value.
        const QList<SimulatedZQ40::FrameInfo> frames = mReports->console().writtenFrames();
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames.first().command, quint16(0x2105));
        QCOMPARE(float(frames.first().value), turned);
    }

private:
    QWidget* target(const QString& name)
    {
        // Names used in the level rows, mapped to the widgets that hold their meters. QHash::value
        // gives nullptr for a name not in the table.
        MainWindow_ZQ40& w = mReports->window();
        const QHash<QString, QWidget*> targets{
            {"Prof IN 1", w.mInputIN1.get()},
            {"Prof IN 2", w.mInputIN2.get()},
            {"Prof OTG IN", w.mInputOTGIN.get()},
            {"Game IN 1", w.mGameInputIN1.get()},
            {"Game OTG IN", w.mGameInputOTGIN.get()},
            {"Mixer OTG IN", w.mMixerOTGIN.get()},
            {"Ducking", w.mDucking.get()},
            {"EQ_IN1", w.mEqIN1.get()},
            {"EQ_IN2", w.mEqIN2.get()},
            {"EQ_HP", w.mEqHP.get()},
            {"Game HP", w.mGameOutputHP.get()},
            {"Prof HP", w.mOutputHP.get()},
            {"Prof OTG OUT", w.mOutputOTGOUT.get()},
            {"Game OTG OUT", w.mGameOutputOTGOUT.get()},
            {"RECORDING", w.mGameOutputRECORDING.get()},
            {"LB 5/6", w.mLoopbackLB56.get()},
            {"Mixer PB 1/2", w.mMixerPB12.get()},
            {"Mixer PB 7/8", w.mMixerPB78.get()},
            {"Game PB 1/2", w.mGamePlaybackPB12.get()},
            {"Game PB 3/4", w.mGamePlaybackPB34.get()},
            {"Game PB 5/6", w.mGamePlaybackPB56.get()},
        };
        // LB 5/6 takes the Mix C bus level only while its source is Mix C. The source is set on
        // first use, and the frames that writes are read away so the test's final check still sees
        // an empty list.
        if (name == QLatin1String("LB 5/6") && w.mLoopbackLB56->audioSource() != QLatin1String("Mix C")) {
            RoutingTest::chooseSource(w.mLoopbackLB56.get(), QStringLiteral("Mix C"));
            mReports->written();
        }
        return targets.value(name);
    }

    // Turns a shown name from the inputValues rows into text. Any name not matched, such as "Prof
    // OTG IN cover", reads the OTG IN strip's overlay.
    QString inputValue(const QString& name)
    {
        MainWindow_ZQ40& w = mReports->window();
        if (name == QLatin1String("Prof IN 2 MIC")) {
            return w.mInputIN2->lastMic();
        }
        if (name == QLatin1String("Prof IN 1 MIC")) {
            return w.mInputIN1->lastMic();
        }
        if (name == QLatin1String("Game IN 2 HP MIC")) {
            return QString::number(w.mGameInputIN2->hpMic());
        }
        if (name == QLatin1String("Game IN 1 HP MIC")) {
            return QString::number(w.mGameInputIN1->hpMic());
        }
        if (name == QLatin1String("Prof IN 1 GAIN")) {
            // The gain dial's float value as text, so 30 reads "30".
            return QString::number(w.mInputIN1->findChild<DialS1M5*>()->value());
        }
        if (name == QLatin1String("Game IN 2 MUTE")) {
            return QString::number(w.mGameInputIN2->muteValue());
        }
        if (name == QLatin1String("Game OTG IN MUTE")) {
            return QString::number(w.mGameInputOTGIN->muteValue());
        }
        if (name == QLatin1String("Prof IN 1 cover")) {
            return QString::number(covered(w.mInputIN1.get()));
        }
        if (name == QLatin1String("Prof IN 2 cover")) {
            return QString::number(covered(w.mInputIN2.get()));
        }
        return QString::number(covered(w.mInputOTGIN.get()));
    }

    // The six Game units with HP, phone and live routes that crossPointsSetTheGameRoutes presets.
    QList<GameRoutedUnit*> routedUnits()
    {
        MainWindow_ZQ40& w = mReports->window();
        return {w.mGameInputIN1.get(),     w.mGameInputIN2.get(),     w.mGameInputOTGIN.get(),
                w.mGamePlaybackPB12.get(), w.mGamePlaybackPB34.get(), w.mGamePlaybackPB56.get()};
    }

    // Any route name not matched, such as "PB 5/6 LIVE", reads PB 5/6's live state.
    bool routeState(const QString& route)
    {
        MainWindow_ZQ40& w = mReports->window();
        if (route == QLatin1String("IN 2 HP")) {
            return w.mGameInputIN2->hp();
        }
        if (route == QLatin1String("IN 1 HP")) {
            return w.mGameInputIN1->hp();
        }
        if (route == QLatin1String("OTG IN PHONE")) {
            return w.mGameInputOTGIN->phone();
        }
        return w.mGamePlaybackPB56->live();
    }

    // One console for the whole class; cleanupTestCase releases it.
    std::unique_ptr<ConsoleReports> mReports;
};

ZQ_TEST_MAIN(tst_MainWindowZQ40Channels)
#include "tst_MainWindowZQ40Channels.moc"
