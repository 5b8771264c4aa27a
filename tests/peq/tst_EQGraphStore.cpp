// The EQ graph's set store and band edits: device sets and which one is
// shown, normalising, band counts, the gain pattern, the selection list,
// single-band edits with their signals, the clipping check and the field
// number parser of the response files.
#include "EQGraphWidgetProbe.h"
#include "PeqTestSupport.h"
#include "support/TestMain.h"

#include "peq/engine/PeqTextFile.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

using Calc = EQCurveCalculator;

// The band signals in the order they came, as "gain 0 -0.1" and so on.
struct SignalLog
{
    // Connects all five band signals; type and bypass values are turned into doubles so every line
    // has one number format, for example a LowShelf type as 1 and false as 0.
    explicit SignalLog(EQGraphWidget& graph)
    {
        QObject::connect(&graph, &EQGraphWidget::sigDataGain, [this](int i, double v) { add("gain", i, v); });
        QObject::connect(&graph, &EQGraphWidget::sigDataQ, [this](int i, double v) { add("q", i, v); });
        QObject::connect(&graph, &EQGraphWidget::sigDataFreq, [this](int i, double v) { add("freq", i, v); });
        QObject::connect(&graph, &EQGraphWidget::sigDataType,
                         [this](int i, Calc::BandType v) { add("type", i, double(v)); });
        QObject::connect(&graph, &EQGraphWidget::sigDataBypass, [this](int i, bool v) { add("bypass", i, v); });
    }
    void add(const char* what, int index, double value)
    {
        // QString::arg on a double uses the shortest form by default, so -0.1 prints as "-0.1" and
        // 2000 as "2000", the texts the expected lists spell out.
        lines << QStringLiteral("%1 %2 %3").arg(QLatin1String(what)).arg(index).arg(value);
    }
    QStringList lines;
};

// Builds count Peak bands at 100, 200, 300 Hz and so on, each with gain 1 and Q 1, so each band
// has its own frequency.
Calc::BandList peaks(int count)
{
    Calc::BandList bands;
    for (int i = 0; i < count; ++i) {
        bands << makeBand(Calc::Peak, 100.0 * (i + 1), 1.0, 1.0);
    }
    return bands;
}

} // namespace

class tst_EQGraphStore : public QObject
{
    Q_OBJECT

public:
    // Before the application starts.
    static void initMain() { qputenv("QRCC_EQ_FORCE_CPU", "1"); }

private slots:
    void setCount_data()
    {
        QTest::addColumn<int>("sets");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("announced");
        // Shrinking to 0 removes the shown set 1, so nothing is shown (-1) and one change is
        // announced.
        QTest::newRow("0 while set 1 is shown") << 2 << 1 << 0 << -1 << 1;
        // Set index 2 goes when three sets become two, so the last one left, index 1, is shown
        // instead.
        QTest::newRow("2 while set 2 of 3 is shown") << 3 << 2 << 2 << 1 << 1;
        // An unchanged count keeps set 2 shown and announces nothing.
        QTest::newRow("3 with three sets") << 3 << 2 << 3 << 2 << 0;
        // With the software set shown the active index stays -1, yet growing the count still
        // announces once.
        QTest::newRow("more while the software set is shown") << 1 << -1 << 4 << -1 << 1;
        // A negative count acts as 0.
        QTest::newRow("negative") << 2 << 0 << -5 << -1 << 1;
    }
    void setCount()
    {
        QFETCH(int, sets);
        QFETCH(int, shown);
        QFETCH(int, count);
        QFETCH(int, expected);
        QFETCH(int, announced);
        RecordingGraph graph;
        graph.resize(800, 500);
        graph.setEqSetCount(sets);
        for (int i = 0; i < sets; ++i) {
            // Set i gets i + 1 bands, so the band count of the shown set tells which set it is.
            graph.setEqSet(i, sameInBoth(peaks(i + 1)));
        }
        if (shown >= 0) {
            graph.showEqSet(shown);
        }
        QSignalSpy active(&graph, &EQGraphWidget::activeEqSetChanged);
        SignalLog log(graph);
        graph.setEqSetCount(count);
        QCOMPARE(graph.activeEqSetIndex(), expected);
        QCOMPARE(graph.eqSetCount(), std::max(count, 0));
        QCOMPARE(active.size(), announced);
        QVERIFY(log.lines.isEmpty()); // no band values on a resize
        // The shown set k carries k + 1 bands; with no device set shown, the software data, never
        // set here, has none.
        const int bands = expected < 0 ? 0 : expected + 1;
        QCOMPARE(graph.currentEqData().left.size(), bands);
    }

    void normalising()
    {
        RecordingGraph graph;
        Calc::EqSet set;
        set.left = peaks(12);
        // 5 Hz, -20 dB and Q 40 are all outside their bounds and come back as 20 Hz, -12 dB and Q
        // 15.
        set.left[0] = makeBand(Calc::Peak, 5, -20, 40);
        set.preampLeft = 14;
        set.preampRight = -30;
        graph.setSoftwareEqData(set);
        const Calc::EqSet stored = graph.softwareEqData();
        // Twelve bands are cut to ten; the empty right list is filled from the left.
        QCOMPARE(stored.left.size(), 10);
        QCOMPARE(stored.right, stored.left);
        QCOMPARE(stored.left[0], makeBand(Calc::Peak, 20, -12, 15));
        // Preamps are bounded to ±12 dB: 14 gives 12 and -30 gives -12.
        QCOMPARE(stored.preampLeft, 12.0);
        QCOMPARE(stored.preampRight, -12.0);

        // Device set band counts: bounded to 0..10, kept values stay.
        graph.setEqSetCount(1);
        graph.setEqSet(0, sameInBoth(peaks(3)));
        graph.showEqSet(0);
        // Left asks for 12 and gets 10, right asks for -3 and gets 0; the first three left bands
        // keep their values and the added ones are default bands.
        graph.setEqSetBandCounts(0, 12, -3);
        QCOMPARE(graph.currentEqData().left.size(), 10);
        QCOMPARE(graph.currentEqData().right.size(), 0);
        QCOMPARE(graph.currentEqData().left[2], peaks(3)[2]);
        QCOMPARE(graph.currentEqData().left[5], Calc::Band());
        graph.setEqSetBandCounts(1, 1, 1); // no such set
        QCOMPARE(graph.currentEqData().left.size(), 10);
    }

    void gainPattern()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        Calc::BandList bands = peaks(8);
        bands[7] = makeBand(Calc::HighCut, 9000, 5, 0.7);
        // The last band is a HighCut; its expected pattern gain is 0, unlike the peaks.
        graph.setSoftwareEqData(sameInBoth(bands));
        QSignalSpy gains(&graph, &EQGraphWidget::sigDataGain);
        QSignalSpy software(&graph, &EQGraphWidget::softwareEqDataChanged);
        graph.applyGainPattern(1);
        // Positions 5 and 6 repeat positions 0 and 1, so row 1 repeats every five bands, while the
        // HighCut at position 7 gets 0.
        const double expected[] = {-0.1, 0.175, -0.25, 0.325, 0.45, -0.1, 0.175, 0.0};
        QCOMPARE(gains.size(), 8);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(gains[i][0].toInt(), i);
            QCOMPARE(gains[i][1].toDouble(), expected[i]);
            QCOMPARE(graph.softwareEqData().right[i].gain, expected[i]);
        }
        // Eight gain signals come, one per band in index order, yet only one softwareEqDataChanged
        // for the whole pattern.
        QCOMPARE(software.size(), 1);
        // A row outside the table changes and announces nothing.
        for (const int row : {-1, 4, 7}) {
            graph.applyGainPattern(row);
        }
        QCOMPARE(gains.size(), 8);
        QCOMPARE(software.size(), 1);
        // The static form agrees with the table: row 1, position 6, a peak gives 0.175; a LowCut
        // band gives 0, and so does row 9, beyond the table.
        QCOMPARE(EQGraphWidget::patternGainDb(1, 6, bands[0]), 0.175);
        QCOMPARE(EQGraphWidget::patternGainDb(3, 4, makeBand(Calc::LowCut, 50, 0, 1)), 0.0);
        QCOMPARE(EQGraphWidget::patternGainDb(9, 0, bands[0]), 0.0);
    }

    void selectionList_data()
    {
        QTest::addColumn<QList<int>>("bands");
        QTest::addColumn<int>("primary");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("expectedPrimary");
        // With six bands, repeats collapse and band 9 is dropped, leaving the sorted list 1, 4
        // with 4 as primary.
        QTest::newRow("repeats and an invalid band") << QList<int>{4, 1, 4, 9} << 4 << QList<int>{1, 4} << 4;
        // A primary missing from the list is added to it.
        QTest::newRow("primary added") << QList<int>{2} << 5 << QList<int>{2, 5} << 5;
        // A primary beyond the bands is replaced by the lowest selected band, 0.
        QTest::newRow("invalid primary") << QList<int>{3, 0} << 7 << QList<int>{0, 3} << 0;
        // With nothing valid, no band is primary and the band card is hidden.
        QTest::newRow("nothing valid") << QList<int>{-2, 6} << -1 << QList<int>{} << -1;
    }
    void selectionList()
    {
        QFETCH(QList<int>, bands);
        QFETCH(int, primary);
        QFETCH(QList<int>, selected);
        QFETCH(int, expectedPrimary);
        RecordingGraph graph;
        graph.resize(800, 500);
        graph.setSoftwareEqData(sameInBoth(peaks(6)));
        QSignalSpy software(&graph, &EQGraphWidget::softwareEqDataChanged);
        graph.setSelection(bands, primary);
        QCOMPARE(EQGraphWidgetProbe::selectedBands(graph), selected);
        QCOMPARE(EQGraphWidgetProbe::selectedBand(graph), expectedPrimary);
        QCOMPARE(EQGraphWidgetProbe::cardVisible(graph), expectedPrimary >= 0);
        // Selecting changes no EQ data, so nothing is announced.
        QCOMPARE(software.size(), 0);
    }

    void bandCount()
    {
        RecordingGraph graph;
        graph.setSoftwareEqData(sameInBoth(peaks(3)));
        QSignalSpy software(&graph, &EQGraphWidget::softwareEqDataChanged);
        graph.setSelection({2}, 2);
        // The count is bounded to 10 and both channels grow, the new bands being default bands.
        graph.setBandCount(12);
        QCOMPARE(graph.softwareEqData().left.size(), 10);
        QCOMPARE(graph.softwareEqData().right.size(), 10);
        QCOMPARE(graph.softwareEqData().left[9], Calc::Band());
        graph.setBandCount(2);
        QCOMPARE(EQGraphWidgetProbe::selectedBand(graph), 1); // clamped to the new count
        // In right mode a band count change touches only the right channel.
        graph.setChannelMode(Calc::Right, false);
        graph.setBandCount(0);
        QCOMPARE(graph.softwareEqData().right.size(), 0);
        QCOMPARE(graph.softwareEqData().left.size(), 2);
        // Three calls changed the data (to 10, 2 and 0 bands), each announcing once.
        QCOMPARE(software.size(), 3);
        graph.setBandCount(-3); // already 0
        QCOMPARE(software.size(), 3);
    }

    // Resizing the bands or showing another set forgets a press that was
    // waiting to become a click on a band.
    void pendingClickForgotten()
    {
        RecordingGraph graph;
        graph.setSoftwareEqData(sameInBoth(peaks(3)));
        // Marks a press on band 2 as waiting; after the resize to one band that index has no band.
        EQGraphWidgetProbe::setPendingClick(graph, 2);
        graph.setBandCount(1);
        QVERIFY(!EQGraphWidgetProbe::clickPending(graph));
        EQGraphWidgetProbe::setPendingClick(graph, 0);
        graph.showSoftwareEq();
        QVERIFY(!EQGraphWidgetProbe::clickPending(graph));
    }

    void bandAndChannelResponses()
    {
        Calc::Band band = makeBand(Calc::Peak, 1000, 6, 1);
        // A 6 dB peak at its own centre frequency is expected within 0.05 dB of 6.
        QVERIFY(std::abs(EQGraphWidget::bandResponseDb(band, 1000) - 6.0) < 0.05);
        QCOMPARE(EQGraphWidget::bandContributionDb(band, 1000), EQGraphWidget::bandResponseDb(band, 1000));
        band.bypass = true;
        // A bypassed band adds nothing to a sum, while its own response still shows its shape.
        QCOMPARE(EQGraphWidget::bandContributionDb(band, 1000), 0.0);
        QVERIFY(std::abs(EQGraphWidget::bandResponseDb(band, 1000) - 6.0) < 0.05);

        RecordingGraph graph;
        // The second band, 6 dB at the same frequency, is bypassed, so only the 9 dB band counts
        // in the channel sums.
        Calc::EqSet set = sameInBoth({makeBand(Calc::Peak, 1000, 9, 1), makeBand(Calc::Peak, 1000, 6, 1, true)});
        set.preampLeft = 8;
        set.preampRight = -2;
        graph.setSoftwareEqData(set);
        QCOMPARE(graph.clampedResponseDb(Calc::Linked, -1, 1000), 12.0); // 8 + 9, bounded
        // Right channel: the -2 dB preamp plus 9 dB gives 7.
        QVERIFY(std::abs(graph.clampedResponseDb(Calc::Right, -1, 1000) - 7.0) < 0.05);
        // Band 1 alone gives its own 6 dB although it is bypassed.
        QVERIFY(std::abs(graph.clampedResponseDb(Calc::Left, 1, 1000) - 6.0) < 0.05); // one band: no preamp
        // Band 5 does not exist and gives 0 dB.
        QCOMPARE(graph.clampedResponseDb(Calc::Left, 5, 1000), 0.0);

        Calc::CurvePoints points;
        for (int k = 0; k < 9; ++k) {
            // Nine points spaced 1/24 octave apart from 1000 Hz up, flat except for a -10 dB dip
            // on the fifth.
            points << QPointF(1000 * std::pow(2.0, k / 24.0), k == 4 ? -10.0 : 0.0);
        }
        // An empty curve gives 0 dB; at a point's exact x, that point's own value comes back.
        QCOMPARE(EQGraphWidget::interpolateCurvePoints({}, 100), 0.0);
        QCOMPARE(EQGraphWidget::interpolateCurvePoints(points, points[4].x()), -10.0);
        EQGraphWidget::smoothCurvePoints(points); // the dip shares itself with its neighbours
        // Smoothing raises the dip and pulls its neighbour down, but the first point, four steps
        // from the dip, stays at 0.
        QVERIFY(points[4].y() > -10.0 && points[3].y() < 0.0 && points[0].y() == 0.0);
    }

    void bandEdits_data()
    {
        QTest::addColumn<Calc::Band>("edit");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<double>("storedGain");
        const Calc::Band base = makeBand(Calc::Peak, 1000, 3, 1);
        // Only the frequency changed, so only its signal comes, followed by the bypass signal that
        // each of these edits sends.
        QTest::newRow("frequency only") << makeBand(Calc::Peak, 2000, 3, 1) << QStringList{"freq 0 2000", "bypass 0 0"}
                                        << 3.0;
        // A change of 1e-7 dB sends no gain signal, but the stored gain still takes the new value.
        QTest::newRow("1e-7 dB") << makeBand(Calc::Peak, 1000, 3 + 1e-7, 1) << QStringList{"bypass 0 0"} << 3 + 1e-7;
        // 20 dB is bounded to 12 both in the signal and in storage.
        QTest::newRow("20 dB") << makeBand(Calc::Peak, 1000, 20, 1) << QStringList{"gain 0 12", "bypass 0 0"} << 12.0;
        // With every field changed the signal order is gain, Q, frequency, type, bypass; LowShelf
        // prints as 1 and true as 1.
        QTest::newRow("everything") << makeBand(Calc::LowShelf, 90, -2, 0.5, true)
                                    << QStringList{"gain 0 -2", "q 0 0.5", "freq 0 90", "type 0 1", "bypass 0 1"}
                                    << -2.0;
        Q_UNUSED(base);
    }
    void bandEdits()
    {
        QFETCH(Calc::Band, edit);
        QFETCH(QStringList, expected);
        QFETCH(double, storedGain);
        RecordingGraph graph;
        graph.resize(800, 500);
        graph.setSoftwareEqData(sameInBoth({makeBand(Calc::Peak, 1000, 3, 1)}));
        SignalLog log(graph);
        QSignalSpy software(&graph, &EQGraphWidget::softwareEqDataChanged);
        graph.setBand(0, edit);
        QCOMPARE(log.lines, expected);
        QCOMPARE(software.size(), 1);
        // Linked: both channels written, the signals once.
        QCOMPARE(graph.softwareEqData().left[0].gain, storedGain);
        QCOMPARE(graph.softwareEqData().right[0], graph.softwareEqData().left[0]);
        // A finished edit highlights the edited band's curve.
        QCOMPARE(EQGraphWidgetProbe::activeCurveBand(graph), 0);
    }

    void editsThatDoNothing()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        const Calc::Band band = makeBand(Calc::Peak, 1000, 3, 1);
        graph.setSoftwareEqData(sameInBoth({band}));
        SignalLog log(graph);
        QSignalSpy software(&graph, &EQGraphWidget::softwareEqDataChanged);
        const quint64 generation = EQGraphWidgetProbe::visualGeneration(graph);
        graph.requested.clear();
        // Each of these is a no-op: bypass already off, an edit equal to the band, and indices 1,
        // -1 and 3 where only band 0 exists.
        graph.setBandBypass(0, false);
        graph.applyBandEdit(0, band);
        graph.setBand(1, band);
        graph.setBand(-1, band);
        graph.applyBandEdit(3, band);
        QVERIFY(log.lines.isEmpty());
        QCOMPARE(software.size(), 0);
        QVERIFY(graph.requested.isEmpty());
        // No repaint was requested and the visual generation did not move.
        QCOMPARE(EQGraphWidgetProbe::visualGeneration(graph), generation);

        // A bypass change: only its signal, no highlight; an edit repaints.
        graph.setBandBypass(0, true);
        QCOMPARE(log.lines, QStringList{"bypass 0 1"});
        QCOMPARE(EQGraphWidgetProbe::activeCurveBand(graph), -1);
        graph.applyBandEdit(0, makeBand(Calc::Peak, 1000, 6, 1, true));
        QVERIFY(!graph.requested.isEmpty());
        // The edit raises the band to 6 dB, and the area asked to repaint must reach the clipping
        // strip.
        QVERIFY(graph.requestedUnion().intersects(graph.clippingBandRect()));
    }

    void liveEditOwesTheAnnouncement()
    {
        RecordingGraph graph;
        graph.setSoftwareEqData(sameInBoth(peaks(2)));
        QSignalSpy software(&graph, &EQGraphWidget::softwareEqDataChanged);
        // Begins a live edit on band 1; while it lasts, edits are stored without the
        // softwareEqDataChanged announcement.
        EQGraphWidgetProbe::beginLiveEdit(graph, {1});
        graph.setBand(1, makeBand(Calc::Peak, 500, 4, 2));
        QCOMPARE(software.size(), 0);
        QCOMPARE(EQGraphWidgetProbe::activeCurveBand(graph), -1); // no highlight while live
        // Ending the drag sends the one announcement the live edit held back.
        graph.endDragEdit();
        QCOMPARE(software.size(), 1);
    }

    void clippingCheck_data()
    {
        QTest::addColumn<int>("plotWidth");
        QTest::addColumn<int>("samples");
        // Sample counts rise with plot width, from 96 at 700 pixels to 180 at 2000; a plot of no
        // width gets 96 as well.
        QTest::newRow("700") << 700 << 96;
        QTest::newRow("800") << 800 << 100;
        QTest::newRow("2000") << 2000 << 180;
        QTest::newRow("none") << 0 << 96;
    }
    void clippingCheck()
    {
        QFETCH(int, plotWidth);
        QFETCH(int, samples);
        QCOMPARE(EQGraphWidget::clippingSampleCount(plotWidth), samples);
        RecordingGraph graph;
        // 119 pixels of the widget lie outside the plot (800 wide gives a 681 wide plot), so the
        // plot ends up exactly plotWidth wide.
        graph.resize(plotWidth + 119, 500);
        Calc::EqSet set;
        set.preampLeft = 1;
        graph.setSoftwareEqData(set);
        // With no bands, a 1 dB left preamp already exceeds 0 dB.
        QVERIFY(graph.isClipping());
        set.preampLeft = 0;
        graph.setSoftwareEqData(set);
        QVERIFY(!graph.isClipping()); // exactly 0 dB is no clipping
        // In right mode only the right channel counts.
        set.right = {makeBand(Calc::Peak, 1000, 6, 1)};
        set.left = {makeBand(Calc::Peak, 1000, -6, 1)};
        set.preampRight = -8;
        // In linked mode the left channel's -6 dB peak with a 0 dB preamp stays below 0.
        graph.setSoftwareEqData(set);
        QVERIFY(!graph.isClipping());
        // In right mode the +6 dB peak against the -8 dB preamp tops out at -2 dB.
        graph.setChannelMode(Calc::Right, false);
        QVERIFY(!graph.isClipping());
        // In right mode setPreamp sets the right preamp, bringing the peak to +2 dB at 1000 Hz.
        graph.setPreamp(-4);
        // A plot without width tests 20 Hz only, far below the peak.
        QCOMPARE(graph.isClipping(), plotWidth > 0);
    }

    void fieldNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("decimalComma");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        // With decimal commas, "12,5" reads as 12.5 and the unit after it is ignored.
        QTest::newRow("12,5 dB with commas") << "12,5 dB" << true << true << 12.5;
        // Without them the comma fails the whole field instead of giving 12.
        QTest::newRow("12,5 dB without") << "12,5 dB" << false << false << 0.0;
        // Text before the number is skipped and an exponent is read.
        QTest::newRow("exponent") << "Gain: -3.5e-1" << false << true << -0.35;
        QTest::newRow(".5") << ".5" << false << true << 0.5;
        QTest::newRow("7.") << "7." << false << true << 7.0;
        // Reading stops at the second dot, giving 1.2.
        QTest::newRow("1.2.3") << "1.2.3" << false << true << 1.2;
        QTest::newRow("no digits") << "dB" << true << false << 0.0;
        // 1e999 overflows to infinity and is refused.
        QTest::newRow("infinite") << "1e999" << false << false << 0.0;
    }
    void fieldNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, decimalComma);
        QFETCH(bool, ok);
        QFETCH(double, value);
        double out = -99;
        QCOMPARE(parseNumberInField(text, out, decimalComma), ok);
        if (ok) {
            QCOMPARE(out, value);
        }
    }

    void eqActive()
    {
        RecordingGraph graph;
        // A new graph starts with the EQ active.
        QVERIFY(graph.isEqActive());
        graph.setEqActive(false);
        QVERIFY(!graph.isEqActive());
    }
};

ZQ_TEST_MAIN(tst_EQGraphStore)

#include "tst_EQGraphStore.moc"
