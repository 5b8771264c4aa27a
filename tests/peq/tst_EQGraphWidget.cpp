// The EQ graph widget's construction, EQ data, view settings and files, on
// the CPU path ("QRCC_EQ_FORCE_CPU"); repaints are read from the regions the
// graph asks for.
#include "EQGraphWidgetProbe.h"
#include "PeqTestSupport.h"

#include "peq/engine/EqFileExport.h"
#include "support/CriticalLog.h"
#include "support/ForceCpuVariable.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {

using Calc = EQCurveCalculator;

// Builds count Peak bands whose arguments all grow with the index, so each band can be told apart;
// i = 2, for example, passes 300.0, 0.0 and 2.0 to makeBand.
Calc::BandList bands(int count)
{
    Calc::BandList list;
    for (int i = 0; i < count; ++i) {
        list << makeBand(Calc::Peak, 100.0 * (i + 1), i - 2.0, 1.0 + i * 0.5);
    }
    return list;
}

// Both channels get the same band list, so only the two preamps can make the channels differ.
Calc::EqSet setOf(int count, double preampLeft = 0.0, double preampRight = 0.0)
{
    Calc::EqSet set;
    set.left = bands(count);
    set.right = bands(count);
    set.preampLeft = preampLeft;
    set.preampRight = preampRight;
    return set;
}

// The names of the graph's signals in the order they come.
class SignalLog : public QObject
{
public:
    // The log connects to this object as receiver, so it hears only what the graph emits after it
    // is made. Tests build it after their setup calls for that reason, and the calls record in
    // emission order because every emitter runs on the same thread.
    explicit SignalLog(EQGraphWidget* graph)
    {
        // The outer lambda returns a new slot for each name; capturing the char pointer is enough
        // because only string literals are passed.
        const auto log = [this](const char* name) { return [this, name] { names << QString::fromLatin1(name); }; };
        connect(graph, &EQGraphWidget::sigDataGain, this, log("gain"));
        connect(graph, &EQGraphWidget::sigDataQ, this, log("q"));
        connect(graph, &EQGraphWidget::sigDataFreq, this, log("freq"));
        connect(graph, &EQGraphWidget::sigDataType, this, log("type"));
        connect(graph, &EQGraphWidget::sigDataBypass, this, log("bypass"));
        connect(graph, &EQGraphWidget::preampChanged, this, log("preamp"));
        connect(graph, &EQGraphWidget::sourceVisibilityChanged, this, log("source"));
        connect(graph, &EQGraphWidget::targetVisibilityChanged, this, log("target"));
        connect(graph, &EQGraphWidget::channelModeChanged, this, log("mode"));
        connect(graph, &EQGraphWidget::channelModeChangeRejected, this, log("rejected"));
        connect(graph, &EQGraphWidget::softwareEqDataChanged, this, log("software"));
        connect(graph, &EQGraphWidget::activeEqSetChanged, this, log("active"));
        connect(graph, &EQGraphWidget::bandRemoved, this, log("removed"));
    }

    QStringList names;
};

// Answers the next modal message box from the event loop: a button by its
// text, "Escape", or "close" for the close box. Records what it saw.
struct BoxAnswer
{
    // Filled in only when a modal QMessageBox was found, so an empty title with seen false means
    // no box appeared.
    QString title;
    QStringList buttons;
    bool seen = false;

    // Must be called before the call that opens the box. The zero-delay timer fires inside the
    // box's own modal event loop, which that call starts. If no message box is modal when the
    // timer fires, nothing is recorded and seen stays false, which noQuestion relies on. The
    // object must outlive that event loop turn because the lambda captures this.
    void answer(const QString& how)
    {
        QTimer::singleShot(0, [this, how] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            seen = true;
            title = box->windowTitle();
            // Buttons are appended and never cleared, so one BoxAnswer is meant for a single box.
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text();
            }
            if (how == QLatin1String("Escape")) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else if (how == QLatin1String("close")) {
                box->close();
            } else {
                // Every button whose text matches is clicked; with no match the box stays open.
                for (QAbstractButton* button : box->buttons()) {
                    if (button->text() == how) {
                        button->click();
                    }
                }
            }
        });
    }
};

// Writes the bytes to a file in the temporary directory and returns its path for the load and
// import calls. The QFile closes, and so flushes, when it is destroyed at return.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

} // namespace

class tst_EQGraphWidget : public QObject
{
    Q_OBJECT

public:
    // Before the application starts.
    static void initMain()
    {
        // These are set before any widget exists so the graph reads them on construction. At a
        // scale factor of 1.5, odd sizes give half pixels: 301 becomes 451.5, which plotPixmap
        // expects to round up to 452.
        qputenv("QRCC_EQ_FORCE_CPU", "1");
        qputenv("QT_SCALE_FACTOR", "1.5"); // a ratio whose pixel sizes round
    }

private slots:
    // Later tests count log lines relative to a size taken beforehand; this makes sure no critical
    // line is already there at the start.
    void initTestCase() { QVERIFY(criticalLogLines().isEmpty()); }

    // The variable is read as an integer: any non-zero one forces the CPU.
    // Without OpenGL (the offscreen platform) a widget that tries the GPU
    // falls back at once and says so; a forced one says nothing.
    void forceCpuVariable_data() { addForceCpuRows("triesGl"); }
    // Only the lines logged after before are counted, so earlier tests cannot affect the count.
    void forceCpuVariable()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, triesGl);
        setForceCpuVariable(value);
        const int before = criticalLogLines().size();
        {
            EQGraphWidget graph(nullptr);
            QVERIFY(EQGraphWidgetProbe::cpuRendering(graph));
            QVERIFY(!EQGraphWidgetProbe::hasSurface(graph));
        } // destroyed before its GPU path ever started
        // Delivers posted events so that a fallback message queued by the GPU attempt is logged
        // before the lines are counted.
        QCoreApplication::sendPostedEvents();
        const QStringList logged = criticalLogLines().mid(before);
        QCOMPARE(logged.size(), triesGl ? 1 : 0);
        if (triesGl) {
            QCOMPARE(logged.first(),
                     QStringLiteral("[HIFI EQ OpenGL] OpenGL context creation failed - switching to CPU rendering"));
        }
        // The environment is process-wide, so the forced CPU path is restored for the test
        // functions that follow.
        qputenv("QRCC_EQ_FORCE_CPU", "1");
    }

    // The grid defaults to 2048 log-spaced points from 20 Hz to 22 kHz. Index 1023 of 2047 steps
    // gives 20 × 1100^(1023/2047) ≈ 662.19. Requested counts are held to the range 256 to 4096,
    // and the last point stays at 22 kHz.
    void defaults()
    {
        RecordingGraph graph;
        QCOMPARE(graph.activeEqSetIndex(), -1);
        QCOMPARE(int(graph.currentChannelMode()), 0);
        QCOMPARE(graph.gainRange(), 12.0);
        QCOMPARE(graph.currentEqData(), Calc::EqSet());
        QCOMPARE(EQGraphWidgetProbe::viewFlags(graph), QVector<bool>({true, true, true, false, true, false}));
        QCOMPARE(EQGraphWidgetProbe::selectedBand(graph), -1);
        QVERIFY(graph.hasFocus() || graph.focusPolicy() == Qt::StrongFocus);
        QVERIFY(graph.hasMouseTracking());
        const QVector<double>& grid = graph.gridFrequencyList();
        QCOMPARE(grid.size(), 2048);
        QCOMPARE(grid.first(), 20.0);
        QCOMPARE(grid.last(), 22000.0);
        QVERIFY(std::abs(grid[1023] - 662.19) < 0.01);
        graph.setGridPointCount(100);
        QCOMPARE(graph.gridFrequencyList().size(), 256);
        graph.setGridPointCount(10000);
        QCOMPARE(graph.gridFrequencyList().size(), 4096);
        QCOMPARE(graph.gridFrequencyList().last(), 22000.0);
    }

    // In Left mode the left preamp is already 12, and 15 is bounded to 12, so nothing changes and
    // nothing is emitted. In Linked mode the value 3 equals the left preamp but not the right one
    // (0). The set therefore still changes: both channels take 3, softwareEqData is emitted before
    // preampChanged, and a repaint is requested.
    void preampBoundedAndCompared()
    {
        RecordingGraph graph;
        graph.setSoftwareEqData(setOf(2, 12.0, 0.0));
        graph.setChannelMode(Calc::Left, false);
        SignalLog log(&graph);
        graph.setPreamp(15); // bounded to 12: no change
        QCOMPARE(log.names, QStringList());

        graph.setChannelMode(Calc::Linked, false);
        graph.setSoftwareEqData(setOf(2, 3.0, 0.0));
        log.names.clear();
        graph.requested.clear();
        graph.setPreamp(3);
        QCOMPARE(graph.softwareEqData().preampLeft, 3.0);
        QCOMPARE(graph.softwareEqData().preampRight, 3.0);
        QCOMPARE(log.names, QStringList({"software", "preamp"}));
        QVERIFY(!graph.requestedUnion().isEmpty());
    }

    void unificationQuestion_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("cancel") << "English"
                                << "Cancel" << false;
        QTest::newRow("escape") << "English"
                                << "Escape" << false;
        QTest::newRow("close box") << "English"
                                   << "close" << false;
        QTest::newRow("ok") << "English"
                            << "OK" << true;
        QTest::newRow("Chinese: back") << "Chinese"
                                       << "返回" << false;
        QTest::newRow("Chinese: confirm") << "Chinese"
                                          << "确认" << true;
    }
    // The first switch goes towards one channel, so no question is asked even with the flag true.
    // The switch to Linked then asks, because the right channel differs in band 1's gain and in
    // preamp. Escape and the close box count as a refusal, just like Cancel.
    void unificationQuestion()
    {
        QFETCH(QString, language);
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        RecordingGraph graph;
        graph.setLanguage(language);
        Calc::EqSet set = setOf(3, -2.0, 4.0);
        set.right[1].gain = 7.0;
        graph.setSoftwareEqData(set);
        graph.setChannelMode(Calc::Right, true); // towards one channel: no question
        SignalLog log(&graph);
        BoxAnswer box;
        box.answer(answer);
        graph.setChannelMode(Calc::Linked, true);
        QVERIFY(box.seen);
        const bool chinese = language == QLatin1String("Chinese");
        QCOMPARE(box.title, chinese ? QStringLiteral("声道统一") : QStringLiteral("Channel Unification"));
        QCOMPARE(box.buttons.size(), 2);
        QVERIFY(box.buttons.contains(chinese ? QStringLiteral("确认") : QStringLiteral("OK")));
        if (accepted) {
            // On acceptance the left channel wins: its bands and its preamp of −2 are copied to
            // the right channel before the mode signal is emitted.
            QCOMPARE(log.names, QStringList({"software", "preamp", "mode"}));
            QCOMPARE(int(graph.currentChannelMode()), int(Calc::Linked));
            QCOMPARE(graph.softwareEqData().right, graph.softwareEqData().left);
            QCOMPARE(graph.softwareEqData().preampRight, -2.0);
        } else {
            // On refusal only the rejection is emitted, and both the mode and the right channel's
            // data stay as they were.
            QCOMPARE(log.names, QStringList({"rejected"}));
            QCOMPARE(int(graph.currentChannelMode()), int(Calc::Right));
            QCOMPARE(graph.softwareEqData().right[1].gain, 7.0);
        }
    }

    // The answer is scheduled only after the Left switch, which asks nothing. The Linked switch
    // passes false, so no box opens either. processEvents then runs the timer, which finds no
    // modal box, and the channels are linked without being unified: right[0] keeps its gain of 5.
    void noQuestion()
    {
        RecordingGraph graph;
        Calc::EqSet set = setOf(2);
        set.right[0].gain = 5.0;
        graph.setSoftwareEqData(set);
        BoxAnswer box;
        graph.setChannelMode(Calc::Left, true);
        box.answer(QStringLiteral("OK"));
        graph.setChannelMode(Calc::Linked, false);
        QCoreApplication::processEvents();
        QVERIFY(!box.seen);
        QCOMPARE(graph.softwareEqData().right[0].gain, 5.0);
        QCOMPARE(int(graph.currentChannelMode()), int(Calc::Linked));
    }

    // While device set 0 is shown, new software data is only stored: it emits the software signal
    // alone, and the shown data keeps the device set's four bands.
    void softwareDataWhileADeviceSetIsShown()
    {
        RecordingGraph graph;
        graph.setEqSetCount(2);
        graph.setEqSet(0, setOf(4));
        graph.showEqSet(0);
        SignalLog log(&graph);
        graph.setSoftwareEqData(setOf(3, 1.0, 1.0));
        QCOMPARE(log.names, QStringList({"software"}));
        QCOMPARE(graph.activeEqSetIndex(), 0);
        QCOMPARE(graph.currentEqData().left.size(), 4);
        QCOMPARE(graph.softwareEqData().left.size(), 3);

        graph.showSoftwareEq();
        log.names.clear();
        // Once the software EQ is shown, loading data republishes it: the preamp first, then five
        // signals per band in a fixed order, then the active-set change, and the software change
        // last. With two bands that makes 1 + 10 + 2 = 13 names.
        graph.setSoftwareEqData(setOf(2));
        QStringList expected{"preamp"};
        for (int band = 0; band < 2; ++band) {
            expected << "gain"
                     << "q"
                     << "freq"
                     << "type"
                     << "bypass";
        }
        expected << "active"
                 << "software";
        QCOMPARE(log.names, expected);
    }

    // Five left bands, three right: switching to the right channel with
    // band 4 selected selects band 2 and keeps the card.
    void selectionFollowsTheChannel()
    {
        // The import runs in Left mode, so it replaces only the left bands and the left preamp.
        // The right channel keeps setOf(3)'s bands and its preamp of 0.
        QTemporaryDir dir;
        RecordingGraph graph;
        graph.setSoftwareEqData(setOf(3));
        graph.setChannelMode(Calc::Left, false);
        QVERIFY(graph.importEqToSoftware(writeFile(dir, "five.txt",
                                                   "Preamp: -1 dB\n"
                                                   "Filter 1: ON PK Fc 100 Hz Gain 1 dB Q 1\n"
                                                   "Filter 2: ON PK Fc 200 Hz Gain 2 dB Q 1\n"
                                                   "Filter 3: ON PK Fc 300 Hz Gain 3 dB Q 1\n"
                                                   "Filter 4: ON PK Fc 400 Hz Gain 4 dB Q 1\n"
                                                   "Filter 5: ON PK Fc 500 Hz Gain 5 dB Q 1\n")));
        QCOMPARE(graph.softwareEqData().left.size(), 5);
        QCOMPARE(graph.softwareEqData().right, bands(3)); // mode 1 replaces only the left channel
        QCOMPARE(graph.softwareEqData().preampLeft, -1.0);
        QCOMPARE(graph.softwareEqData().preampRight, 0.0);
        graph.setSelectedBand(4);
        QCOMPARE(EQGraphWidgetProbe::selectedBand(graph), 4);
        // The right channel has only three bands, so selection index 4 falls to the last one,
        // index 2, instead of being cleared.
        graph.setChannelMode(Calc::Right, false);
        QCOMPARE(EQGraphWidgetProbe::selectedBand(graph), 2);
        QVERIFY(EQGraphWidgetProbe::cardVisible(graph));
    }

    // While suppressed, the software-data signal is withheld, but the preamp and target signals
    // still go out. The gain range and filter visibility calls add nothing after them, so those
    // two are the last names. After suppression is lifted, the next view change emits the software
    // signal again, ahead of its own signal.
    void suppressedSignals()
    {
        RecordingGraph graph;
        EQGraphWidgetProbe::setSignalsSuppressed(graph, true);
        SignalLog log(&graph);
        graph.setSoftwareEqData(setOf(1));
        graph.setPreamp(2);
        graph.setTargetVisible(false);
        graph.setGainRange(6);
        graph.setEachFilterVisible(false);
        QVERIFY(!log.names.contains("software"));
        QCOMPARE(log.names.mid(log.names.size() - 2), QStringList({"preamp", "target"}));
        EQGraphWidgetProbe::setSignalsSuppressed(graph, false);
        log.names.clear();
        graph.setSourceVisible(false);
        QCOMPARE(log.names, QStringList({"software", "source"}));
    }

    // The language name is compared case-sensitively: "chinese" leaves the English labels, and
    // only "Chinese" switches the legend.
    void language()
    {
        RecordingGraph graph;
        graph.setLanguage(QStringLiteral("chinese"));
        QVERIFY(!EQGraphWidgetProbe::chinese(graph));
        graph.setLanguage(QStringLiteral("Chinese"));
        QVERIFY(EQGraphWidgetProbe::chinese(graph));
        QCOMPARE(graph.legendEntries().first().label, QStringLiteral("源频响"));
        graph.setLanguage(QStringLiteral("English"));
        QCOMPARE(graph.legendEntries().first().label, QStringLiteral("Source FR"));
    }

    // Equal by Qt's fuzzy rule, or not a positive finite number: ignored.
    void gainRangeIgnored_data()
    {
        QTest::addColumn<double>("range");
        QTest::newRow("fuzzy equal") << 12.0000000000001;
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -6.0;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    }
    // The resize gives the graph a non-empty background rectangle for the repaint check. After the
    // ignored value, a valid range of 30 is applied. It emits the software signal and requests a
    // repaint covering the whole background, which shows the rejected call left the graph able to
    // take later changes.
    void gainRangeIgnored()
    {
        QFETCH(double, range);
        RecordingGraph graph;
        graph.resize(800, 500);
        SignalLog log(&graph);
        graph.setGainRange(range);
        QCOMPARE(graph.gainRange(), 12.0);
        QVERIFY(log.names.isEmpty());
        QVERIFY(graph.requested.isEmpty());
        graph.setGainRange(30);
        QCOMPARE(graph.gainRange(), 30.0);
        QCOMPARE(log.names, QStringList({"software"}));
        QVERIFY(graph.requestedUnion().contains(graph.backgroundRect().toAlignedRect()));
    }

    // Hiding the filter curves also closes the band card and clears both the curve hover and the
    // hovered band. Showing them again does not reopen the card, but it does request repaints of
    // the legend and the plot.
    void eachFilterHidesCardAndMarker()
    {
        RecordingGraph graph;
        graph.resize(1119, 570);
        graph.setSoftwareEqData(setOf(3));
        graph.setSelectedBand(1);
        EQGraphWidgetProbe::setCurveHover(graph, QPointF(300, 200));
        EQGraphWidgetProbe::setHoveredBand(graph, 2);
        graph.setEachFilterVisible(false);
        QVERIFY(!EQGraphWidgetProbe::cardVisible(graph));
        QVERIFY(!EQGraphWidgetProbe::curveHoverActive(graph));
        QCOMPARE(EQGraphWidgetProbe::hoveredBand(graph), -1);
        graph.requested.clear();
        graph.setEachFilterVisible(true);
        QVERIFY(!EQGraphWidgetProbe::cardVisible(graph));
        // The curves come back, and the legend repaints.
        QVERIFY(graph.requestedUnion().contains(graph.legendLayout(graph.plotRect()).rect.toAlignedRect()));
        QVERIFY(graph.requestedUnion().intersects(graph.plotRect().toAlignedRect()));
    }

    // Kind 7 ends up as kind 2. Setting the kind it already has leaves the generation unchanged,
    // so an unchanged kind causes no rebuild.
    void sourceCurveKinds()
    {
        QTemporaryDir dir;
        RecordingGraph graph;
        graph.setSourceCurveKind(7);
        QCOMPARE(EQGraphWidgetProbe::sourceCurveKind(graph), 2);
        const quint64 generation = EQGraphWidgetProbe::sourceGeneration(graph);
        graph.setSourceCurveKind(2);
        QCOMPARE(EQGraphWidgetProbe::sourceGeneration(graph), generation);

        QByteArray curve;
        // The frequency doubles from 20 and stops after 10240, because 20480 exceeds 20000. That
        // gives ten tab-separated rows.
        for (int f = 20; f <= 20000; f *= 2) {
            curve += QByteArray::number(f) + "\t" + QByteArray::number(f % 7) + "\n";
        }
        QVERIFY(graph.loadSourceCurve(writeFile(dir, "measured.txt", curve)));
        QVERIFY(EQGraphWidgetProbe::sourcePointCount(graph) > 8);
        QCOMPARE(EQGraphWidgetProbe::sourceFileName(graph), QStringLiteral("measured.txt"));
        // Re-selecting kind 2 with a measured curve loaded drops the curve and its file name, and
        // the generation rises by more than one step.
        graph.setSourceCurveKind(2);
        QCOMPARE(EQGraphWidgetProbe::sourcePointCount(graph), 0);
        QVERIFY(EQGraphWidgetProbe::sourceFileName(graph).isEmpty());
        QVERIFY(EQGraphWidgetProbe::sourceGeneration(graph) > generation + 1);

        // A failed load changes nothing.
        const quint64 before = EQGraphWidgetProbe::sourceGeneration(graph);
        QVERIFY(!graph.loadSourceCurve(dir.filePath("missing.txt")));
        QVERIFY(!graph.loadSourceCurve(writeFile(dir, "short.txt", "100 1\n200 2\n")));
        QCOMPARE(EQGraphWidgetProbe::sourceGeneration(graph), before);
        QCOMPARE(EQGraphWidgetProbe::sourceCurveKind(graph), 2);
    }

    // Five bands have indices 0 to 4. Index 5 is out of range, so the selection is cleared to −1
    // and the card closes, rather than the index being clamped.
    void selectingBeyondTheBands()
    {
        RecordingGraph graph;
        graph.setSoftwareEqData(setOf(5));
        graph.setSelectedBand(3);
        QVERIFY(EQGraphWidgetProbe::cardVisible(graph));
        graph.setSelectedBand(5);
        QCOMPARE(EQGraphWidgetProbe::selectedBand(graph), -1);
        QVERIFY(!EQGraphWidgetProbe::cardVisible(graph));
    }

    // With a ratio of 1.5, the 301 by 151 request becomes ceil(451.5) by ceil(226.5), which is 452
    // by 227 device pixels. The pixmap keeps the ratio so it paints at 301 by 151 logical pixels.
    void plotPixmap()
    {
        RecordingGraph graph;
        graph.resize(800, 500);
        const double ratio = graph.devicePixelRatioF();
        const QPixmap pixmap = graph.renderPlotPixmap(QRect(10, 20, 301, 151));
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QCOMPARE(pixmap.size(), QSize(int(std::ceil(ratio * 301)), int(std::ceil(ratio * 151))));
    }

    // The graph is parented to a page so the test can check that rendering the preview leaves no
    // extra children behind.
    void guidePreviewLeavesTheGraphAlone()
    {
        QWidget page;
        auto* graph = new RecordingGraph(&page);
        graph->resize(900, 520);
        graph->setEqSetCount(2);
        graph->setEqSet(1, setOf(4, 2.0, 2.0));
        graph->showEqSet(1);
        graph->setChannelMode(Calc::Left, false);
        graph->setSelectedBand(2);
        const Calc::EqSet shown = graph->currentEqData();
        const int children = page.children().size();
        SignalLog log(graph);
        // The preview must leave every visible state as it was: no signal, the same data, set
        // index, channel mode and selection.
        const GraphGuidePreview preview = graph->renderGuidePreview();
        QVERIFY(log.names.isEmpty());
        QCOMPARE(graph->currentEqData(), shown);
        QCOMPARE(graph->activeEqSetIndex(), 1);
        QCOMPARE(int(graph->currentChannelMode()), int(Calc::Left));
        QCOMPARE(EQGraphWidgetProbe::selectedBand(*graph), 2);
        QCOMPARE(page.children().size(), children);
        const QRectF plot = graph->plotRect();
        // Both preview plots have the plot rectangle's aligned size scaled by the device pixel
        // ratio. The demo band's anchor sits at a fixed fraction of the plot's width and a quarter
        // of its height.
        QCOMPARE(preview.currentPlot.size(), plot.toAlignedRect().size() * graph->devicePixelRatioF());
        QCOMPARE(preview.demoPlot.size(), preview.currentPlot.size());
        QVERIFY(std::abs(preview.demoBandAnchor.x() - plot.width() * 0.558616) < 1e-3);
        QVERIFY(std::abs(preview.demoBandAnchor.y() - plot.height() / 4) < 1e-9);
    }

    void savedFiles()
    {
        QTemporaryDir dir;
        RecordingGraph graph;
        Calc::EqSet set = setOf(2, -3.0, 1.5);
        graph.setSoftwareEqData(set);
        graph.setChannelMode(Calc::Right, false);
        // In Right mode the current data edited at right[0] is fed back as software data. The
        // current preamp is then the right preamp, 1.5.
        Calc::EqSet shown = graph.currentEqData();
        shown.right[0].gain = 4.5;
        graph.setSoftwareEqData(shown);
        QCOMPARE(graph.currentPreamp(), 1.5);
        const QString eqPath = dir.filePath("eq.txt");
        QVERIFY(graph.saveEqFile(eqPath));
        QFile eq(eqPath);
        QVERIFY(eq.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString written = QString::fromUtf8(eq.readAll());
        // The saved file holds the right channel only: its preamp and its edited first band.
        // Saving into a directory that does not exist fails.
        QCOMPARE(written, eqFileText(graph.currentEqData(), Calc::Right));
        QVERIFY(written.startsWith(QStringLiteral("Preamp: 1.5 dB\nFilter 1: ON PK Fc 100 Hz Gain 4.5 dB")));
        QVERIFY(graph.saveResponseCurve(dir.filePath("response.csv")));
        QVERIFY(!graph.saveEqFile(dir.filePath("missing/eq.txt")));

        // A failed import changes nothing and says nothing.
        SignalLog log(&graph);
        // The filter type XX is not recognised, so the import fails; no signal is emitted and the
        // software data is left untouched.
        QVERIFY(!graph.importEqToSoftware(writeFile(dir, "bad.txt", "Filter 1: ON XX Fc 100 Hz Gain 1 dB Q 1\n")));
        QVERIFY(log.names.isEmpty());
        QCOMPARE(graph.softwareEqData(), shown);
        Calc::EqSet parsed;
        // A single-channel file read back lands in the left channel, so the right band's 4.5 dB
        // shows up in parsed.left.
        QVERIFY(graph.parseEqFile(eqPath, parsed));
        QCOMPARE(parsed.left[0].gain, 4.5);
    }
};

ZQ_TEST_MAIN(tst_EQGraphWidget)

#include "tst_EQGraphWidget.moc"
