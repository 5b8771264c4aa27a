// EQ and effect reports reaching the console: the input and output EQs,
// dynamics, noise reduction and ducking on every page, the send effects on
// the Prof page only. Nothing is written back to the simulated ZQ40.

#include "mainwindow/ConsoleReports.h"
#include "support/TestMain.h"

#include "app/WorkspaceSubject.h"
#include "effects/denoise/DenoiseS1M1.h"
#include "effects/dynamics/CompressorS1M1.h"
#include "effects/dynamics/ExpanderS1M1.h"
#include "effects/equalizer/EqWidgetIem.h"
#include "effects/equalizer/EqualizerControllerS1M1.h"
#include "effects/equalizer/EqualizerPanelS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M2.h"
#include "panels/ZQ40_PrivateWidget2.h"
#include "panels/ZQ40_PrivateWidget3.h"
#include "panels/ZQ40_PrivateWidget6.h"
#include "panels/effectsunit/ZQ40_PrivateWidget1.h"
#include "strips/input/InputS1M7.h"
#include "strips/input/InputS1M8.h"
#include "strips/mixer/MixerS1M5.h"
#include "strips/origin/OriginS2M1.h"
#include "strips/origin/OriginS2M4.h"
#include "strips/origin/OriginS2M5.h"
#include "widgets/buttons/groups/PushButtonGroupS1M13.h"
#include "widgets/dials/DialS1M1.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/dials/DialS1M8.h"
#include "widgets/dials/DialS1M9.h"
#include "widgets/meters/VolumeMeterS1M3.h"
#include "widgets/sliders/VSliderS1M1.h"

#include <QPushButton>

#include <functional>

namespace {

// Six significant digits with trailing zeros dropped. A float 0.7071 widened to double formats as
// "0.7071", and -3.5 as "-3.5", so rows and workspace writes compare as short text.
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// Bands are numbered from 1. QList::value returns default band data when the band is out of range.
EqWidgetItemData inputBand(EqualizerS1M2& dialog, int band)
{
    return dialog.findChild<EqualizerPanelS1M1*>()->itemDatas().value(band - 1);
}

// Checked state of the strip's effect mark button, named "PushButton" followed by the effect, for
// example "PushButtonEQ".
bool effectMark(QWidget& strip, const char* name)
{
    return strip.findChild<PushButtonGroupS1M13*>()
        ->findChild<QPushButton*>(QStringLiteral("PushButton") + QLatin1String(name))
        ->isChecked();
}

} // namespace

// All tests share one ConsoleReports. Several tests leave the CUSTOM tone's store timer or the
// workspace in a state that later tests rely on, so each one flushes or restores what it needs.
class tst_MainWindowZQ40Effects : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mReports = ConsoleReports::open();
        QVERIFY(mReports);
    }
    void cleanupTestCase() { mReports.reset(); }

    // The FX meter paints the colour of the field under it: it is opaque,
    // so its repaints draw it alone, and looks as it does see-through.
    void fxMeterLooksSeeThrough()
    {
        // Page 2 is Prof, where the effects unit and its FX meter are shown.
        mReports->showPage(2);
        MainWindow_ZQ40& w = mReports->window();
        // The window has to be exposed before grab() captures real pixels.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* meter = w.mEffect->part<VolumeMeterS1M3>("widgetVolumeMeter");
        // With WA_OpaquePaintEvent set, Qt does not clear the area under the meter. The meter must
        // paint the field's colour itself.
        QVERIFY(meter->testAttribute(Qt::WA_OpaquePaintEvent));
        const QRect area(meter->mapTo(&w, QPoint()), meter->size());
        QVERIFY(!area.isEmpty());
        const QImage opaque = w.grab(area).toImage();
        // Switching to a transparent background must leave the grabbed pixels identical to the
        // opaque rendering.
        meter->setBackgroundColor(Qt::transparent);
        QCOMPARE(w.grab(area).toImage(), opaque);
    }

    // One report, one value shown, with each page current; the EQ and
    // dynamics classes do not look at the page, the send effects follow
    // only on the Prof page.
    void reportsSetTheirTargets_data()
    {
        ConsoleReports::addValueColumns();
        // Band gain arrives in tenths, so -35 shows as -3.5. Q arrives in ten-thousandths, so 7071
        // shows as 0.7071.
        QTest::newRow("EQ_IN2 band 3 gain") << 0 << 0x530B << -35 << "EQ_IN2 band 3 Gain"
                                            << "-3.5";
        QTest::newRow("EQ_IN1 band 1 Q") << 3 << 0x5105 << 7071 << "EQ_IN1 band 1 Q"
                                         << "0.7071";
        // Type 1 is shown as "0".
        QTest::newRow("EQ_IN1 band 1 type") << 1 << 0x5102 << 1 << "EQ_IN1 band 1 Type"
                                            << "0";
        // The band 12 report is dropped, so band 1's gain keeps its preset of 1.
        QTest::newRow("EQ_IN1 band 12 dropped") << 2 << 0x5C03 << -35 << "EQ_IN1 band 1 Gain"
                                                << "unchanged";
        QTest::newRow("EQ_IN2 switch marks the strip") << 1 << 0x5B0F << 1 << "Prof IN 2 EQ mark"
                                                       << "1";
        QTest::newRow("EQ_IN1 output gain") << 3 << 0x5B06 << -6 << "EQ_IN1 output gain"
                                            << "-6";
        // Tone value 1 shows LOW as 0 and value 0 shows BYPASS as 4. Value 2 is ignored, the
        // CUSTOM group's report shows 3, and group 5 is ignored.
        QTest::newRow("tone LOW") << 2 << 0x6101 << 1 << "Game tone"
                                  << "0";
        QTest::newRow("tone BYPASS") << 0 << 0x6101 << 0 << "Game tone"
                                     << "4";
        QTest::newRow("tone value 2 leaves it") << 1 << 0x6101 << 2 << "Game tone"
                                                << "unchanged";
        QTest::newRow("tone CUSTOM") << 3 << 0x6401 << 1 << "Game tone"
                                     << "3";
        QTest::newRow("tone band 5 leaves it") << 1 << 0x6501 << 1 << "Game tone"
                                               << "unchanged";
        QTest::newRow("CUSTOM Low") << 1 << 0x6413 << 4 << "CUSTOM Low"
                                    << "4";
        // The group 11 report leaves the CUSTOM Low knob at its preset.
        QTest::newRow("CUSTOM Low of group 11") << 1 << 0x6B13 << 4 << "CUSTOM Low"
                                                << "unchanged";
        QTest::newRow("NC level IN 2") << 0 << 0x7202 << 33 << "Denoise_IN2"
                                       << "33";
        // The same NC level report reaches both the Denoise window and the Game strip.
        QTest::newRow("NC level IN 2 Game") << 0 << 0x7202 << 34 << "Game IN 2 DeNoise"
                                            << "34";
        // Ratio arrives in tenths: 40 shows as 4.
        QTest::newRow("ratio 40") << 3 << 0x7303 << 40 << "Compressor_IN1 Ratio"
                                  << "4";
        // A compressor threshold of -20 shows as a voice boost of 20; the expander threshold
        // reaches nothing on that strip.
        QTest::newRow("compressor threshold") << 2 << 0x7402 << -20 << "Game IN 2 voice boost"
                                              << "20";
        QTest::newRow("expander threshold") << 1 << 0x7602 << -20 << "Game IN 2 voice boost"
                                            << "unchanged";
        QTest::newRow("expander switch marks") << 1 << 0x7501 << 1 << "Prof IN 1 EXP mark"
                                               << "1";
        QTest::newRow("ducking switch IN 2") << 0 << 0x7807 << 1 << "Prof IN 2 DUCKING mark"
                                             << "1";
        QTest::newRow("ducking map") << 3 << 0x7705 << 0x13 << "Ducking map IN 1"
                                     << "19";
        // 0x1F13 shows the same 19 as 0x13, so the bits above the map are dropped.
        QTest::newRow("ducking map high bits") << 1 << 0x7706 << 0x1F13 << "Ducking map IN 2"
                                               << "19";
        // The group 8 report for the IN 2 map is not a map report, so the preset 0x0C stays.
        QTest::newRow("ducking map of group 8") << 1 << 0x7806 << 0x13 << "Ducking map IN 2"
                                                << "unchanged";
        // Reverb type 7 stores "Bypass" and 3 stores "LIVE"; the effect rows run on the Prof page.
        QTest::newRow("reverb type 7") << 2 << 0x8601 << 7 << "Reverb type"
                                       << "Bypass";
        QTest::newRow("reverb type 3") << 2 << 0x8601 << 3 << "Reverb type"
                                       << "LIVE";
        // Width arrives in hundredths: 150 is stored as 1.5 and 80 shows as 0.8 on the dial. On
        // Game the dial keeps its preset.
        QTest::newRow("reverb width 150") << 2 << 0x8605 << 150 << "Reverb width stored"
                                          << "1.5";
        QTest::newRow("reverb width dial") << 2 << 0x8605 << 80 << "Reverb width dial"
                                           << "0.8";
        QTest::newRow("reverb width on Game") << 1 << 0x8605 << 80 << "Reverb width dial"
                                              << "unchanged";
        QTest::newRow("FX mute on HiFi") << 3 << 0x8303 << 1 << "FX mute"
                                         << "unchanged";
        // Delay unit 2 gives BPM; any other value gives Time.
        QTest::newRow("delay unit BPM") << 2 << 0x8503 << 2 << "Delay unit"
                                        << "BPM";
        QTest::newRow("delay unit other") << 2 << 0x8503 << 5 << "Delay unit"
                                          << "Time";
    }

    void reportsSetTheirTargets()
    {
        QFETCH(int, page);
        QFETCH(int, command);
        QFETCH(int, value);
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        MainWindow_ZQ40& w = mReports->window();
        // Values the reports have to change.
        const auto preset = [&] {
            // Each target starts away from the value its row reports. EQ_IN2 band 3 gain starts at
            // 5 against the reported -3.5.
            w.mEqIN2->setBandValue("3", "Gain", "5");
            w.mEqIN1->setBandValue("1", "Q", "2");
            w.mEqIN1->setBandValue("1", "Type", "3");
            w.mEqIN1->setBandValue("1", "Gain", "1");
            w.mEqIN1->setGainOutputLeft(0);
            w.mInputIN1->setExpState(false);
            w.mInputIN2->setEqState(false).setDuckingState(false);
            w.mGameOutputHP->setAudioBoost(1, false);
            w.mCustomToneDialog->setLow(0, false);
            w.mDenoiseIN2->setNoiseReduction(false, 10);
            w.mGameInputIN2->setDeNoise(10, false).setVoiceBoost(-37, false);
            w.mCompressorIN1->setRatio(false, 2);
            w.mDucking->setMapIN1(0x0C, false);
            w.mDucking->setMapIN2(0x0C, false);
            // Reverb type and delay unit are preset only for Prof rows, the only ones that check
            // them.
            if (page == 2) {
                w.mEffect->setReverbType(QStringLiteral("HALL"), false);
                // The opposite unit to the one expected: value 2 starts on Time, so BPM is a
                // change.
                w.mEffect->setUnit(value == 2 ? QStringLiteral("Time") : QStringLiteral("BPM"), false);
            }
            // Width starts at 0.5, so both 1.5 and 0.8 are changes.
            w.mEffect->setWidth(0.5f, false);
            w.mEffect->setMuteFX(false, false);
        };
        // shownAfter shows the page, runs the preset, feeds the report and returns shownValue's
        // text.
        QCOMPARE(mReports->shownAfter(page, quint16(command), value, preset, [&] { return shownValue(shown); }),
                 expected);
        QCOMPARE(mReports->written(), QList<QByteArray>());
    }

    // A value the unit reports outside a control's range is shown as the
    // control shows it (a knob that clamps stands at its end, one that
    // ignores it stays where the report before left it) and kept as
    // received. The same report again is written to the workspace again, so
    // what mirrors the workspace hears of it; nothing goes back to the unit.
    void reportsOutsideTheRangeAreKeptAsReceived_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("inRange");
        // A value beyond the control's range.
        QTest::addColumn<int>("outside");
        QTest::addColumn<QString>("control");
        // What the control shows afterwards. Clamping knobs show their end, such as 88 for Prof
        // gain 120. Ignoring knobs keep inRange, such as Custom Gain 20.
        QTest::addColumn<double>("shown");
        // What the workspace keeps: the raw outside value, except voice boost, where -80 is stored
        // as 80.
        QTest::addColumn<double>("stored");
        QTest::newRow("CUSTOM Gain below") << 1 << 0x730C << 20 << -361 << "Custom Gain" << 20.0 << -361.0;
        QTest::newRow("CUSTOM Gain above") << 1 << 0x730C << 20 << 50 << "Custom Gain" << 20.0 << 50.0;
        QTest::newRow("Game IN 1 gain") << 1 << 0x2105 << 40 << 120 << "Game IN 1 Gain" << 40.0 << 120.0;
        QTest::newRow("Game OTG OUT gain") << 1 << 0x3303 << -20 << 5 << "Game OTG OUT Gain" << -20.0 << 5.0;
        QTest::newRow("Game IN 2 DeNoise") << 1 << 0x7202 << 30 << 120 << "Game IN 2 DeNoise" << 30.0 << 120.0;
        QTest::newRow("Game IN 1 voice boost") << 1 << 0x7302 << -20 << -80 << "Game IN 1 Voice" << 20.0 << 80.0;
        QTest::newRow("Prof IN 1 gain") << 2 << 0x2105 << 40 << 120 << "Prof IN 1 Gain" << 88.0 << 120.0;
        QTest::newRow("NC level of IN 2") << 2 << 0x7202 << 30 << -5 << "Denoise_IN2" << 1.0 << -5.0;
        QTest::newRow("IN 1 compressor threshold")
            << 2 << 0x7302 << -20 << -80 << "Compressor_IN1 Threshold" << -36.0 << -80.0;
        QTest::newRow("ducking threshold") << 2 << 0x7701 << -30 << -70 << "Ducking Threshold" << -60.0 << -70.0;
        QTest::newRow("delay mix") << 2 << 0x8502 << 50 << 150 << "Delay" << 100.0 << 150.0;
    }

    void reportsOutsideTheRangeAreKeptAsReceived()
    {
        QFETCH(int, page);
        QFETCH(int, command);
        QFETCH(int, inRange);
        QFETCH(int, outside);
        QFETCH(QString, control);
        QFETCH(double, shown);
        QFETCH(double, stored);
        mReports->showPage(page);
        // The stored values are read from the workspace, so a workspace file has to be open.
        QVERIFY(WorkspaceSubject::instance().isFileOpen());
        MainWindow_ZQ40& w = mReports->window();
        const Stored target = storedValue(control);
        // The CUSTOM dialog's reports that wait for its store timer are written now.
        const auto feed = [&](int value) {
            // The CUSTOM dialog writes only when its store timer fires. Calling the slot directly
            // makes the write happen inside this lambda.
            mReports->feed(quint16(command), value);
            w.mCustomToneDialog->in_mStoreTimer_timeout();
        };
        // The in-range value first, so knobs that ignore the outside value have a known value to
        // keep.
        feed(inRange);
        feed(outside);
        QCOMPARE(shownValue(control).toDouble(), shown);
        QCOMPARE(target.observer->value(target.key).toDouble(), stored);

        // The same outside report a second time must write again, so whatever mirrors the
        // workspace hears of it even though the value did not change.
        const QStringList written = workspaceWrites([&] { feed(outside); });
        // Built with number() as workspaceWrites formats it, for example "Custom/Gain=50".
        const QString again =
            target.observer->observerName() + QLatin1Char('/') + target.key + QLatin1Char('=') + number(stored);
        QVERIFY2(written.contains(again), qPrintable(written.join(QStringLiteral(", "))));
        // The later feed of inRange restores the value the tests that follow expect.
        QCOMPARE(mReports->written(), QList<QByteArray>());
        // The tests that follow load the workspace with the value in range.
        feed(inRange);
    }

    // Register 12 of IN 1's compressor is its input level on every page and,
    // in Game mode only, the CUSTOM tone's Gain: the report always reaches
    // the compressor's meter, and the tone window and its workspace, which
    // store it as received, on the Game page only.
    void compressorInputIsTheCustomGainOnTheGamePageOnly_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("gain");
        // Only the Game page turns register 12 into the CUSTOM Gain.
        QTest::newRow("Game") << 1 << true;
        QTest::newRow("Prof") << 2 << false;
        QTest::newRow("HiFi") << 3 << false;
        QTest::newRow("factory page") << 0 << false;
    }

    void compressorInputIsTheCustomGainOnTheGamePageOnly()
    {
        QFETCH(int, page);
        QFETCH(bool, gain);
        MainWindow_ZQ40& w = mReports->window();
        // The CUSTOM tone window, whose knob and workspace this test reads.
        ZQ40_PrivateWidget6& tone = *w.mCustomToneDialog;
        mReports->showPage(page);
        // A report of an earlier test that waits for the store timer is written now.
        tone.in_mStoreTimer_timeout();
        // The knob and meter before the report. Pages other than Game must leave the knob at this
        // value.
        const float knob = tone.knobValue(ZQ40_PrivateWidget6::Gain);
        const QList<int> meter = ConsoleReports::levels(w.mCompressorIN1.get());

        const int level = mReports->nextLevel();
        const QStringList written = workspaceWrites([&] {
            // The store timer slot is called inside the recorded action, so the Game page's write
            // is captured.
            mReports->feed(0x730C, level);
            tone.in_mStoreTimer_timeout();
        });

        // The compressor's meter moves on every page.
        QVERIFY(ConsoleReports::levels(w.mCompressorIN1.get()) != meter);
        // On Game exactly one write, "Custom/Gain=<level>"; on other pages none.
        QCOMPARE(written, gain ? QStringList{QStringLiteral("Custom/Gain=%1").arg(level)} : QStringList{});
        QCOMPARE(tone.knobValue(ZQ40_PrivateWidget6::Gain), gain ? float(level) : knob);
        QCOMPARE(mReports->written(), QList<QByteArray>());
    }

    // The output EQ's band reports belong to the configuration last chosen:
    // the panel keeps them per configuration under PEQ memory.
    void outputEqBandsFollowTheChosenConfiguration_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("config");
        // Here 7 picks configuration 0, 2 picks 3 and 6 picks 7. 8 and -3 are dropped with a
        // warning, leaving 5.
        QTest::newRow("7 is configuration 0") << 7 << 0;
        QTest::newRow("2 is configuration 3") << 2 << 3;
        QTest::newRow("6 is configuration 7") << 6 << 7;
        QTest::newRow("8 is dropped") << 8 << 5;
        QTest::newRow("-3 is dropped") << -3 << 5;
    }

    void outputEqBandsFollowTheChosenConfiguration()
    {
        QFETCH(int, choice);
        QFETCH(int, config);
        mReports->showPage(2);
        MainWindow_ZQ40& w = mReports->window();
        // With PEQ memory on, the panel keeps bands per configuration slot. It is turned off again
        // at the end.
        w.mOutputHP->setPEQMemory(true);
        // A configuration the later choice has to move away from.
        mReports->feed(0x6B12, 4);
        // The feed of 4 above sets configuration 5 as the starting point.
        QCOMPARE(w.mOutputConfig, 5);
        // Band 1's switch is on in all eight slots, so a switch report shows which slot it went
        // to.
        for (int slot = 0; slot < 8; ++slot) {
            w.mOutputHP->setEqBandValue(QString::number(slot), "1", "Switch", "1", false);
        }
        mReports->written();
        if (config == 5) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("EQ choice .* is no configuration, ignored"));
        }
        mReports->feed(0x6B12, choice);
        QCOMPARE(w.mOutputConfig, config);
        // A band switch of 0 turns band 1 off only in the chosen configuration's slot.
        mReports->feed(0x6101, 0);
        for (int slot = 0; slot < 8; ++slot) {
            QCOMPARE(w.mOutputHP->store().slot(slot).bands.first().switchOn, slot != config);
        }
        // The right side has no target.
        mReports->feed(0x6109, 0);
        // Right-side reports must leave a slot other than the chosen one untouched.
        mReports->feed(0x6209, 0);
        QVERIFY(w.mOutputHP->store().slot(config == 0 ? 1 : 0).bands.value(1).switchOn);
        QCOMPARE(mReports->written(), QList<QByteArray>());
        w.mOutputHP->setPEQMemory(false);
    }

    // The expanders' output levels are the two sides of the Prof mixer's IN
    // 1/2 strip (bars 0 and 1 of its pair meter while the strip is unlinked,
    // as it starts).
    void expanderOutputsFeedTheMixerStrip()
    {
        mReports->showPage(0);
        MixerS1M5& strip = *mReports->window().mMixerIN12;
        // Bars 0 and 1 of the unlinked pair meter are the strip's two sides.
        const auto sides = [&strip] { return ConsoleReports::meterLevels(&strip, "widgetUnlinkMeter"); };
        QList<int> before = sides();
        // The 0x760B report moves only bar 1.
        mReports->feed(0x760B, mReports->nextLevel());
        QCOMPARE(sides().at(0), before.at(0));
        QVERIFY(sides().at(1) != before.at(1));
        before = sides();
        // The 0x750B report moves bar 0.
        mReports->feed(0x750B, mReports->nextLevel());
        QVERIFY(sides().at(0) != before.at(0));
        // The compressor's output does not reach the strip.
        const QList<int> all = ConsoleReports::levels(&strip);
        // The compressor's output level changes no level on the strip.
        mReports->feed(0x740B, mReports->nextLevel());
        QCOMPARE(ConsoleReports::levels(&strip), all);
        QCOMPARE(mReports->written(), QList<QByteArray>());
    }

    // The FX return levels feed the effects unit, the FX mixer strip and the
    // loopbacks taking FX, on the Prof page only.
    void fxLevelsOnTheProfPageOnly()
    {
        MainWindow_ZQ40& w = mReports->window();
        const QList<QWidget*> targets{w.mEffect.get(), w.mMixerFX.get()};
        // On Game (page 1) the FX return level reaches neither target.
        mReports->showPage(1);
        QList<QList<int>> before;
        for (QWidget* target : targets) {
            before << ConsoleReports::levels(target);
        }
        mReports->feed(0x8302, mReports->nextLevel());
        for (int index = 0; index < targets.size(); ++index) {
            QCOMPARE(ConsoleReports::levels(targets[index]), before[index]);
        }
        mReports->showPage(2);
        // On Prof both targets move. They are compared against the snapshot taken before the Game
        // report, which left them unchanged.
        mReports->feed(0x8302, mReports->nextLevel());
        for (int index = 0; index < targets.size(); ++index) {
            QVERIFY(ConsoleReports::levels(targets[index]) != before[index]);
        }
        QCOMPARE(mReports->written(), QList<QByteArray>());
    }

    // The EQ windows make their band rows when first shown: a band report
    // that came before is on its row then.
    void bandReportsShowWhenTheEqWindowFirstShows()
    {
        EqualizerS1M2& dialog = *mReports->window().mEqIN2;
        // The window has never been shown, so it has no band rows yet.
        QVERIFY(dialog.findChildren<EqWidgetIem*>().isEmpty());
        // The band 2 gain of -35 is kept as -3.5 in the panel's data before any row exists.
        mReports->feed(0x520B, -35);
        mReports->feed(0x540D, 14552);
        QCOMPARE(inputBand(dialog, 2).gain, -3.5f);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QList<EqWidgetIem*> rows = dialog.findChild<EqualizerPanelS1M1*>()->controller()->items();
        // Four rows are made on first show.
        QCOMPARE(rows.size(), 4);
        QVERIFY(rows[1]->isVisible());
        QCOMPARE(rows[1]->gainDial()->value(), -3.5f);
        // The second report appears as 1.4552 on the fourth row's Q dial.
        QCOMPARE(rows[3]->qDial()->value(), 1.4552f);
        // A band no report touched keeps a gain of 0.
        QCOMPARE(rows[0]->gainDial()->value(), 0.0f);
        dialog.hide();
        QCOMPARE(mReports->written(), QList<QByteArray>());
    }

private:
    // The workspace writes the action makes, as "observer/key=value".
    QStringList workspaceWrites(const std::function<void()>& action)
    {
        // Collects each valueChanged write during the action as "observer/key=value", formatted
        // with number().
        QStringList written;
        const QMetaObject::Connection listening =
            connect(&WorkspaceSubject::instance(), &WorkspaceSubject::valueChanged, this,
                    [&](const QString& observerName, QAnyStringView key, const QVariant& value) {
                        written << observerName + QLatin1Char('/') + key.toString() + QLatin1Char('=') +
                                       number(value.toDouble());
                    });
        action();
        // The lambda captures the local list by reference. Disconnecting before returning stops
        // later writes from reaching a list that no longer exists.
        disconnect(listening);
        return written;
    }

    // The workspace group and key where a control of reportsOutsideTheRangeAreKeptAsReceived keeps its value.
    struct Stored
    {
        // The observer whose workspace value is read back with key.
        WorkspaceObserver* observer;
        QString key;
    };
    Stored storedValue(const QString& name)
    {
        MainWindow_ZQ40& w = mReports->window();
        if (name == QLatin1String("Custom Gain")) {
            return {w.mCustomToneDialog.get(), QStringLiteral("Gain")};
        }
        if (name == QLatin1String("Game IN 1 Gain")) {
            return {w.mGameInputIN1.get(), QStringLiteral("Gain")};
        }
        if (name == QLatin1String("Game OTG OUT Gain")) {
            return {w.mGameOutputOTGOUT.get(), QStringLiteral("Gain")};
        }
        if (name == QLatin1String("Game IN 2 DeNoise")) {
            return {w.mGameInputIN2.get(), QStringLiteral("Noise")};
        }
        if (name == QLatin1String("Game IN 1 Voice")) {
            return {w.mGameInputIN1.get(), QStringLiteral("Voice")};
        }
        if (name == QLatin1String("Prof IN 1 Gain")) {
            return {w.mInputIN1.get(), QStringLiteral("GAIN")};
        }
        if (name == QLatin1String("Denoise_IN2")) {
            return {w.mDenoiseIN2.get(), QStringLiteral("NoiseReduction")};
        }
        if (name == QLatin1String("Compressor_IN1 Threshold")) {
            return {w.mCompressorIN1.get(), QStringLiteral("Threshold")};
        }
        if (name == QLatin1String("Ducking Threshold")) {
            return {w.mDucking.get(), QStringLiteral("Threshold")};
        }
        // Any other name, such as "Delay", is read from the effects unit under the control name as
        // key.
        return {w.mEffect.get(), name};
    }

    // Reads the shown value of a control named in the value or range rows. Any name not matched
    // reads the FX mute button's checked state.
    QString shownValue(const QString& name)
    {
        MainWindow_ZQ40& w = mReports->window();
        if (name == QLatin1String("Custom Gain")) {
            return number(w.mCustomToneDialog->findChild<DialS1M9*>(QStringLiteral("widgetDial_Gain"))->value());
        }
        if (name == QLatin1String("Game IN 1 Gain")) {
            return number(w.mGameInputIN1->gainKnob()->value());
        }
        if (name == QLatin1String("Game OTG OUT Gain")) {
            return number(w.mGameOutputOTGOUT->gainKnob()->value());
        }
        if (name == QLatin1String("Game IN 1 Voice")) {
            return number(w.mGameInputIN1->findChild<DialS1M9*>(QStringLiteral("widgetDialVoiceBoost"))->value());
        }
        if (name == QLatin1String("Prof IN 1 Gain")) {
            return number(w.mInputIN1->findChild<DialS1M5*>(QStringLiteral("widgetDial"))->value());
        }
        if (name == QLatin1String("Compressor_IN1 Threshold")) {
            return number(w.mCompressorIN1->findChild<DialS1M5*>(QStringLiteral("Threshold"))->value());
        }
        if (name == QLatin1String("Ducking Threshold")) {
            return number(w.mDucking->dial(ZQ40_PrivateWidget2::Threshold)->value());
        }
        if (name == QLatin1String("Delay")) {
            return number(w.mEffect->findChild<DialS1M5*>(QStringLiteral("dialDryDelay"))->value());
        }
        if (name == QLatin1String("EQ_IN2 band 3 Gain")) {
            return number(inputBand(*w.mEqIN2, 3).gain);
        }
        if (name == QLatin1String("EQ_IN1 band 1 Q")) {
            return number(inputBand(*w.mEqIN1, 1).q);
        }
        if (name == QLatin1String("EQ_IN1 band 1 Type")) {
            // The band type is returned as stored, without number().
            return inputBand(*w.mEqIN1, 1).type;
        }
        if (name == QLatin1String("EQ_IN1 band 1 Gain")) {
            return number(inputBand(*w.mEqIN1, 1).gain);
        }
        if (name == QLatin1String("EQ_IN1 output gain")) {
            // Default QString::number, so -6 reads "-6".
            return QString::number(w.mEqIN1->fader()->value());
        }
        if (name == QLatin1String("Prof IN 2 EQ mark")) {
            return QString::number(effectMark(*w.mInputIN2, "EQ"));
        }
        if (name == QLatin1String("Prof IN 1 EXP mark")) {
            return QString::number(effectMark(*w.mInputIN1, "EXP"));
        }
        if (name == QLatin1String("Prof IN 2 DUCKING mark")) {
            return QString::number(effectMark(*w.mInputIN2, "DUCKING"));
        }
        if (name == QLatin1String("Game tone")) {
            return QString::number(w.mGameOutputHP->audioBoost());
        }
        if (name == QLatin1String("CUSTOM Low")) {
            return number(w.mCustomToneDialog->findChild<DialS1M9*>(QStringLiteral("widgetDial_Low"))->value());
        }
        if (name == QLatin1String("Denoise_IN2")) {
            return number(w.mDenoiseIN2->findChild<DialS1M5*>(QStringLiteral("NoiseReduction"))->value());
        }
        if (name == QLatin1String("Game IN 2 DeNoise")) {
            return number(w.mGameInputIN2->findChild<DialS1M9*>(QStringLiteral("widgetDialDeNoise"))->value());
        }
        if (name == QLatin1String("Compressor_IN1 Ratio")) {
            return number(w.mCompressorIN1->findChild<DialS1M5*>(QStringLiteral("Ratio"))->value());
        }
        if (name == QLatin1String("Game IN 2 voice boost")) {
            return number(w.mGameInputIN2->voiceBoost());
        }
        if (name == QLatin1String("Ducking map IN 1")) {
            // The IN 1 and IN 2 ducking masks are returned as decimal, so 0x13 reads "19".
            return QString::number(w.mDucking->mapMask(1));
        }
        if (name == QLatin1String("Ducking map IN 2")) {
            return QString::number(w.mDucking->mapMask(2));
        }
        if (name == QLatin1String("Reverb type")) {
            // The reverb type, width and delay unit are read from the effect's stored workspace
            // values rather than from its widgets.
            return w.mEffect->WorkspaceObserver::value("ReverbType").toString();
        }
        if (name == QLatin1String("Reverb width stored")) {
            return number(w.mEffect->WorkspaceObserver::value("WidthHALL").toDouble());
        }
        if (name == QLatin1String("Reverb width dial")) {
            return number(w.mEffect->part<DialS1M1>("dialWidth")->value());
        }
        if (name == QLatin1String("Delay unit")) {
            return w.mEffect->WorkspaceObserver::value("Unit").toString();
        }
        return QString::number(w.mEffect->part<QPushButton>("pushButtonMuteFx")->isChecked());
    }

    // One console for the whole class; cleanupTestCase releases it.
    std::unique_ptr<ConsoleReports> mReports;
};

ZQ_TEST_MAIN(tst_MainWindowZQ40Effects)
#include "tst_MainWindowZQ40Effects.moc"
