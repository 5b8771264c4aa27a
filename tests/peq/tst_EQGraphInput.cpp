// The EQ graph's release, double click, hover and hit tests, damage merge,
// wheel, keys, focus loss and leave, with real events on a shown 800 x 500
// graph (plot 681 x 430, 12 dB).
#include "EQGraphWidgetProbe.h"
#include "GraphEvents.h"
#include "PeqTestSupport.h"
#include "support/TestMain.h"

#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

using Calc = EQCurveCalculator;
using Card = EQFloatingBandCardController;
using Probe = EQGraphWidgetProbe;

struct Graph : ShownGraph
{
    using ShownGraph::ShownGraph;
    void click(const QPointF& p)
    {
        graphEvents::press(graph, p);
        graphEvents::release(graph, p);
    }
    void wheel(const QPointF& p, const QPoint& angle, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        graphEvents::wheel(graph, p, angle, m);
    }
    // Where no card, node or legend is.
    static QPointF open() { return QPointF(90, 60); }
    QPointF legendEntry(int type) const
    {
        for (const LegendItem& item : graph.legendLayout(graph.plotRect()).items) {
            if (item.id == type) {
                return item.itemRect.center();
            }
        }
        return QPointF(-1, -1);
    }
};

// A region of squares 10 px wide in one row, with the given gaps between
// them; the merge numbers them left to right.
QRegion squares(const QList<int>& gaps)
{
    QRegion region;
    int x = 0;
    region += QRect(x, 100, 10, 10);
    for (int gap : gaps) {
        x += 10 + gap;
        region += QRect(x, 100, 10, 10);
    }
    return region;
}

} // namespace

class tst_EQGraphInput : public QObject
{
    Q_OBJECT

private slots:
    void rangeButtonsStep_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::newRow("1: 30 to 12") << 1 << 30.0 << 12.0;
        QTest::newRow("1: 12 to 6") << 1 << 12.0 << 6.0;
        QTest::newRow("1: 6 stays") << 1 << 6.0 << 6.0;
        QTest::newRow("2: 6 to 12") << 2 << 6.0 << 12.0;
        QTest::newRow("2: 12 to 30") << 2 << 12.0 << 30.0;
        QTest::newRow("2: 30 stays") << 2 << 30.0 << 30.0;
    }
    void rangeButtonsStep()
    {
        QFETCH(int, button);
        QFETCH(double, from);
        QFETCH(double, to);
        Graph g(Calc::BandList{});
        g.graph.setGainRange(from);
        const QPointF centre = g.graph.rangeButtonRect(button).center();
        g.click(centre);
        QCOMPARE(g.graph.gainRange(), to);
        QCOMPARE(Probe::pressedRangeButton(g.graph), 0);

        // Released elsewhere: nothing.
        graphEvents::press(g.graph, centre);
        QCOMPARE(Probe::pressedRangeButton(g.graph), button);
        graphEvents::release(g.graph, QPointF(400, 100));
        QCOMPARE(g.graph.gainRange(), to);
        QCOMPARE(Probe::pressedRangeButton(g.graph), 0);
    }

    // The double click's own release steps once more.
    void doubleClickOnRangeButton()
    {
        Graph g(Calc::BandList{});
        g.graph.setGainRange(6);
        graphEvents::doubleClick(g.graph, g.graph.rangeButtonRect(2).center());
        QCOMPARE(g.graph.gainRange(), 30.0);
    }

    void legendTogglesOnlyTheSameEntry()
    {
        Graph g({makeBand(Calc::Peak, 1000, 3, 1)});
        const QPointF filtered = g.legendEntry(4);
        const QPointF combined = g.legendEntry(3);
        QVERIFY(filtered.x() > 0 && combined.x() > 0);
        graphEvents::press(g.graph, filtered);
        graphEvents::release(g.graph, combined);
        QCOMPARE(Probe::viewFlags(g.graph)[4], true);
        QCOMPARE(Probe::viewFlags(g.graph)[3], false);
        g.click(filtered);
        QCOMPARE(Probe::viewFlags(g.graph)[4], false);
        g.click(combined);
        QCOMPARE(Probe::viewFlags(g.graph)[3], true);
    }

    void doubleClicks()
    {
        Graph g({makeBand(Calc::Peak, 1000, 3, 1), makeBand(Calc::Peak, 100, 2, 1)}, 0);
        // On the selected band's node: removed.
        graphEvents::doubleClick(g.graph, g.node(0));
        QCOMPARE(g.count(), 1);
        QCOMPARE(g.band(0).freq, 100.0);
        // On the empty plot: a band there.
        const QPointF empty(600, 100);
        graphEvents::doubleClick(g.graph, empty);
        QCOMPARE(g.count(), 2);
        QVERIFY(qAbs(g.band(1).freq - g.graph.frequencyAtX(600)) < 1e-6);
        QCOMPARE(Probe::undoKind(g.graph, 0), int(BandAdded));
        // With the each-filter view hidden no node is found: a band is
        // added over one.
        g.graph.setEachFilterVisible(false);
        graphEvents::doubleClick(g.graph, g.node(0));
        QCOMPARE(g.count(), 3);
    }

    // A click in a band's response area selects it; outside every area it
    // clears the selection.
    void plotClickSelects()
    {
        Graph g({makeBand(Calc::Peak, 1000, 6, 1)});
        const QPointF inside(g.graph.xForFrequency(1000), g.graph.yForGain(3));
        g.click(inside);
        QCOMPARE(Probe::selectedBand(g.graph), 0);
        QVERIFY(Probe::cardVisible(g.graph));
        g.click(QPointF(g.graph.xForFrequency(50), g.graph.yForGain(-6)));
        QCOMPARE(Probe::selectedBand(g.graph), -1);
        QVERIFY(!Probe::cardVisible(g.graph));
    }

    void nodeHits()
    {
        Graph g({makeBand(Calc::Peak, 1000, 0, 1), makeBand(Calc::Peak, 5000, 0, 1)});
        const QPointF node = g.node(0);
        QCOMPARE(g.graph.bandNodeAt(node + QPointF(0, 14)), -1);
        QCOMPARE(g.graph.bandNodeAt(node + QPointF(0, 13.9)), 0);
        // Two nodes at one distance: the lower index.
        Graph twins({makeBand(Calc::Peak, 1000, 0, 1), makeBand(Calc::Peak, 1000, 0, 2)});
        QCOMPARE(twins.graph.bandNodeAt(twins.node(1) + QPointF(3, 4)), 0);
        g.graph.setEachFilterVisible(false);
        QCOMPARE(g.graph.bandNodeAt(node), -1);
    }

    // A range button wins over the card above it.
    void rangeButtonBeforeCard()
    {
        Graph g({makeBand(Calc::Peak, 1000, 6, 1)}, 0);
        const QPointF grab = Card(&g.graph).cardRect().topLeft() + QPointF(30, 20);
        graphEvents::press(g.graph, grab);
        graphEvents::move(g.graph, grab + QPointF(-900, 900));
        graphEvents::release(g.graph, grab + QPointF(-900, 900));
        const QPointF point(80, 430);
        QVERIFY(Card(&g.graph).cardContains(point));
        const HitRecord hit = g.graph.overlayHitTest(point);
        QCOMPARE(hit.kind, 1);
        QCOMPARE(hit.sub, 1);
        QCOMPARE(g.graph.overlayHitTest(point + QPointF(0, -30)).kind, 3);
    }

    void curveBandAt()
    {
        Graph g(
            {makeBand(Calc::Peak, 100, 0.04, 1), makeBand(Calc::Peak, 3000, 3, 1), makeBand(Calc::Peak, 3000, 6, 1)});
        const double zero = g.graph.yForGain(0);
        // Below 0.05 dB a band has no area.
        QCOMPARE(g.graph.curveBandAt(QPointF(g.graph.xForFrequency(100), zero)), -1);
        // On the 0 dB row every band counts; the nearest curve wins.
        const double x = g.graph.xForFrequency(3000);
        QCOMPARE(g.graph.curveBandAt(QPointF(x, zero)), 1);
        QCOMPARE(g.graph.curveBandAt(QPointF(x, g.graph.yForGain(5))), 2);
        QCOMPARE(g.graph.curveBandAt(QPointF(x, g.graph.yForGain(7))), -1);
        QCOMPARE(g.graph.curveBandAt(QPointF(20, zero)), -1); // outside the plot
    }

    void mergeOfNamedDamage()
    {
        Graph g({makeBand(Calc::Peak, 1000, 3, 1)});
        // Equal names unite; empty entries drop out.
        const NamedRegion same[] = {{QStringLiteral("a"), QRegion(10, 10, 5, 5)},
                                    {QStringLiteral("b"), QRegion()},
                                    {QStringLiteral("a"), QRegion(30, 10, 5, 5)}};
        QCOMPARE(g.graph.mergeNamedRegions(same, 3), QRegion(10, 10, 5, 5) + QRegion(30, 10, 5, 5));

        // 30 rectangles become 24: the six narrowest gaps close.
        QList<int> gaps(29, 10);
        for (int i : {2, 6, 11, 15, 20, 27}) {
            gaps[i] = 2;
        }
        const NamedRegion many[] = {{QStringLiteral("many"), squares(gaps)}};
        const QRegion merged = g.graph.mergeNamedRegions(many, 1);
        QCOMPARE(merged.rectCount(), 24);
        QVERIFY((squares(gaps) - merged).isEmpty());
        QVERIFY(merged.contains(QRect(40, 100, 22, 10)));  // squares 2 and 3
        QVERIFY(!merged.contains(QRect(10, 100, 10, 10))); // the gap after 0

        // A tie closes the gap with the lower numbers.
        QList<int> tie(24, 10);
        tie[3] = 2;
        tie[10] = 2;
        const NamedRegion tied[] = {{QStringLiteral("tie"), squares(tie)}};
        const QRegion first = g.graph.mergeNamedRegions(tied, 1);
        QCOMPARE(first.rectCount(), 24);
        QVERIFY(first.contains(QRect(60, 100, 22, 10)));
        QVERIFY(!first.contains(QRect(202, 100, 2, 10)));

        // The card rule: damage that touches the shown card repaints it whole.
        g.graph.setSelectedBand(0);
        const QRegion card = Card(&g.graph).cardRegion();
        const QRect corner(card.boundingRect().topLeft(), QSize(4, 4));
        const NamedRegion touching[] = {{QStringLiteral("x"), QRegion(corner)}};
        QVERIFY((card - g.graph.mergeNamedRegions(touching, 1)).isEmpty());
        const NamedRegion apart[] = {{QStringLiteral("x"), QRegion(60, 30, 4, 4)}};
        QCOMPARE(g.graph.mergeNamedRegions(apart, 1), QRegion(60, 30, 4, 4));
    }

    void legendHoverAndToolTips()
    {
        Graph g({makeBand(Calc::Peak, 1000, 3, 1)});
        const QPointF entry = g.legendEntry(2);
        graphEvents::move(g.graph, entry, Qt::NoModifier, Qt::NoButton);
        QVERIFY(Probe::hoveredLegendItem(g.graph) >= 0); // its place in the layout
        QCOMPARE(g.graph.cursor().shape(), Qt::PointingHandCursor);
        QHelpEvent over(QEvent::ToolTip, entry.toPoint(), g.graph.mapToGlobal(entry.toPoint()));
        QVERIFY(QApplication::sendEvent(&g.graph, &over));
        QHelpEvent plot(QEvent::ToolTip, QPoint(300, 200), g.graph.mapToGlobal(QPoint(300, 200)));
        QApplication::sendEvent(&g.graph, &plot);
        QVERIFY(!plot.isAccepted()); // the base class's: no tool tip there
        QCOMPARE(g.graph.legendToolTip(2),
                 QStringLiteral("Shows the individual filter curve for each frequency band."));
        g.graph.setLanguage(QStringLiteral("Chinese"));
        QCOMPARE(g.graph.legendToolTip(3), QStringLiteral("全部滤波参数的总和"));
        QCOMPARE(g.graph.legendToolTip(9), QString());

        // Leaving clears the entry's highlight.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&g.graph, &leave);
        QCOMPARE(Probe::hoveredLegendItem(g.graph), -1);
        graphEvents::move(g.graph, QPointF(300, 100), Qt::NoModifier, Qt::NoButton);
        QCOMPARE(g.graph.cursor().shape(), Qt::ArrowCursor);
    }

    void wheelSteps_data()
    {
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<double>("q");
        QTest::newRow("up") << QPoint(0, 120) << false << 1.08;
        QTest::newRow("down") << QPoint(0, -120) << false << 0.92;
        QTest::newRow("shift") << QPoint(0, 120) << true << 1.028;
        QTest::newRow("horizontal counts as down") << QPoint(120, 0) << false << 0.92;
    }
    void wheelSteps()
    {
        QFETCH(QPoint, angle);
        QFETCH(bool, shift);
        QFETCH(double, q);
        Graph g({makeBand(Calc::Peak, 100, 3, 1), makeBand(Calc::Peak, 1000, 0, 1), makeBand(Calc::Peak, 5000, 5, 1),
                 makeBand(Calc::Peak, 10000, 2, 1)},
                1);
        // The band under the pointer is stepped and selected.
        graphEvents::move(g.graph, g.node(3), Qt::NoModifier, Qt::NoButton);
        QCOMPARE(Probe::hoveredBand(g.graph), 3);
        QSignalSpy software(&g.graph, &EQGraphWidget::softwareEqDataChanged);
        g.wheel(g.node(3), angle, shift ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(qAbs(g.band(3).q - q) < 1e-9);
        QCOMPARE(g.band(1).q, 1.0);
        QCOMPARE(Probe::selectedBand(g.graph), 3);
        QCOMPARE(software.size(), 1);
        QCOMPARE(g.graph.undoCount(), 1);
    }

    // At the limit a notch changes nothing and records nothing.
    void wheelAtTheLimit()
    {
        Graph g({makeBand(Calc::Peak, 1000, 0, 0.2)}, 0);
        for (int i = 0; i < 10; ++i) {
            g.wheel(Graph::open(), QPoint(0, -120));
        }
        QCOMPARE(g.band(0).q, 0.1);
        QCOMPARE(g.graph.undoCount(), 2);
        g.graph.undo();
        g.graph.undo();
        QVERIFY(qAbs(g.band(0).q - 0.2) < 1e-12);
        g.graph.redo();
        QVERIFY(qAbs(g.band(0).q - 0.12) < 1e-12);
    }

    // A notch during a node drag belongs to the drag: the rest of the drag
    // keeps the new Q, and the drag records one step.
    void wheelDuringDrag()
    {
        Graph g({makeBand(Calc::Peak, 1000, 0, 1)});
        QSignalSpy software(&g.graph, &EQGraphWidget::softwareEqDataChanged);
        const QPointF start = g.node(0);
        graphEvents::press(g.graph, start);
        graphEvents::move(g.graph, start + QPointF(20, 0));
        g.wheel(start + QPointF(20, 0), QPoint(0, 120));
        QVERIFY(qAbs(g.band(0).q - 1.08) < 1e-12);
        graphEvents::move(g.graph, start + QPointF(40, -10));
        QVERIFY(qAbs(g.band(0).q - 1.08) < 1e-12);
        graphEvents::release(g.graph, start + QPointF(40, -10));
        QCOMPARE(g.graph.undoCount(), 1);
        QCOMPARE(software.size(), 1);
        g.graph.undo();
        QCOMPARE(g.band(0), makeBand(Calc::Peak, 1000, 0, 1));
    }

    // Focus loss ends a drag where the last move put it, unrecorded;
    // leaving the widget keeps it.
    void focusLossAndLeave()
    {
        Graph g({makeBand(Calc::Peak, 1000, 0, 1)});
        const QPointF start = g.node(0);
        graphEvents::press(g.graph, start);
        graphEvents::move(g.graph, start + QPointF(30, -20));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&g.graph, &leave);
        QCOMPARE(Probe::dragBand(g.graph), 0);
        graphEvents::move(g.graph, start + QPointF(50, -30));
        const Calc::Band moved = g.band(0);
        QVERIFY(moved.freq > 1000);
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(&g.graph, &out);
        QCOMPARE(Probe::dragBand(g.graph), -1);
        QVERIFY(!Probe::dragging(g.graph));
        QCOMPARE(g.band(0), moved);
        QCOMPARE(g.graph.undoCount(), 0);
        graphEvents::release(g.graph, start + QPointF(90, 0));
        QCOMPARE(g.band(0), moved);
    }
};

ZQ_TEST_MAIN(tst_EQGraphInput)
#include "tst_EQGraphInput.moc"
