// Editing on the EQ graph as a user does it, with real events on a shown
// 800 x 500 graph (plot 681 x 430, 12 dB): the undo history, the selection
// by click, modifier and key, node drags, new bands from the pointer and
// band removal.
#include "EQGraphWidgetProbe.h"
#include "GraphEvents.h"
#include "PeqTestSupport.h"
#include "support/TestMain.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

using Calc = EQCurveCalculator;
using Card = EQFloatingBandCardController;
using Probe = EQGraphWidgetProbe;

// The base's graph, on screen, with helpers that send real press, move, release, wheel and key
// events. node(), band() and count() come from ShownGraph.
struct Graph : ShownGraph
{
    using ShownGraph::ShownGraph;
    // Pixel position of a frequency and gain, for aiming drags at values.
    QPointF at(double hz, double db) const { return QPointF(graph.xForFrequency(hz), graph.yForGain(db)); }
    void press(const QPointF& p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        graphEvents::press(graph, p, Qt::LeftButton, m);
    }
    void move(const QPointF& p, Qt::KeyboardModifiers m = Qt::NoModifier) { graphEvents::move(graph, p, m); }
    void release(const QPointF& p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        graphEvents::release(graph, p, Qt::LeftButton, m);
    }
    // Press, a move to the midpoint, a move to the end, then release. The two moves make per-move
    // value signals fire twice.
    void drag(const QPointF& from, const QPointF& to, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        press(from);
        move((from + to) / 2, m);
        move(to, m);
        release(to, m);
    }
    void click(const QPointF& p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        press(p, m);
        release(p, m);
    }
    // A notch where no card or node is: it edits the selected band.
    void notch(int direction, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // 120 is one wheel notch; direction picks up or down.
        graphEvents::wheel(graph, QPointF(90, 60), QPoint(0, 120 * direction), m);
    }
    void key(Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(&graph, key, m); }
    QList<int> selection() const { return Probe::selectedBands(graph); }
    int primary() const { return Probe::selectedBand(graph); }
};

Calc::BandList threePeaks()
{
    // Nodes clear of the card, which stands on the plot's bottom centre.
    return {makeBand(Calc::Peak, 100, 3, 1), makeBand(Calc::Peak, 1000, -1, 1), makeBand(Calc::Peak, 5000, 6, 1)};
}

} // namespace

class tst_EQGraphEditing : public QObject
{
    Q_OBJECT

private slots:
    // 101 steps keep the newest 100: the oldest can no longer be undone.
    void historyKeepsTheNewestHundred()
    {
        // Band 0 is selected at Q 1, and each notch adds 0.08 to Q, so 101 notches reach 1 + 101 ×
        // 0.08 = 9.08.
        Graph g({makeBand(Calc::Peak, 1000, 0, 1)}, 0);
        for (int i = 0; i < 101; ++i) {
            g.notch(+1);
        }
        QCOMPARE(g.graph.undoCount(), 100);
        QVERIFY(qAbs(g.band(0).q - 9.08) < 1e-9);
        // 101 undos: the 100 kept steps return Q to 1.08, and the extra Ctrl+Z has nothing to
        // undo.
        for (int i = 0; i < 101; ++i) {
            g.key(Qt::Key_Z, Qt::ControlModifier);
        }
        QVERIFY(qAbs(g.band(0).q - 1.08) < 1e-9);
        QCOMPARE(g.graph.redoCount(), 100);
    }

    void undoRedoRoundTrip()
    {
        Graph g({makeBand(Calc::Peak, 1000, 0, 1)}, 0);
        const Calc::Band before = g.band(0);
        g.drag(g.node(0), g.node(0) + QPointF(50, -43));
        const Calc::Band after = g.band(0);
        QVERIFY(after != before);
        QCOMPARE(g.graph.undoCount(), 1);
        // Index 0 is the newest step, as the order in plotPressMadeIntoBand also shows.
        QCOMPARE(Probe::undoKind(g.graph, 0), int(ValueEdit));

        QSignalSpy software(&g.graph, &EQGraphWidget::softwareEqDataChanged);
        QSignalSpy freq(&g.graph, &EQGraphWidget::sigDataFreq);
        g.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(g.band(0), before);
        QCOMPARE(software.size(), 1); // the whole set announced once
        // The frequency changed, so sigDataFreq also fires once.
        QCOMPARE(freq.size(), 1);
        // Ctrl+Shift+Z redoes.
        g.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(g.band(0), after);
        g.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(g.band(0), before);
        QCOMPARE(g.graph.redoCount(), 1);

        // A new step empties redo.
        g.notch(+1);
        QCOMPARE(g.graph.redoCount(), 0);
        const Calc::Band latest = g.band(0);
        // Redo is empty, so the band stays as it is.
        g.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(g.band(0), latest);
    }

    void undoOfAddedBandSelectsTheLast_data()
    {
        QTest::addColumn<int>("bands");
        QTest::addColumn<int>("selected");
        QTest::newRow("two bands: the last") << 2 << 1;
        QTest::newRow("none left: no selection") << 0 << -1;
    }
    void undoOfAddedBandSelectsTheLast()
    {
        QFETCH(int, bands);
        QFETCH(int, selected);
        // Starts from `bands` copies of one peak. addBandAt returns the new band's index, which
        // equals the old count.
        Graph g(Calc::BandList(bands, makeBand(Calc::Peak, 1000, 2, 1)));
        QCOMPARE(g.graph.addBandAt(300, 4), bands);
        QCOMPARE(g.primary(), bands);
        QCOMPARE(Probe::undoKind(g.graph, 0), int(BandAdded));
        // Undoing the addition selects the last remaining band, or none when the list is empty.
        // The card shows only while something is selected.
        g.graph.undo();
        QCOMPARE(g.count(), bands);
        QCOMPARE(g.primary(), selected);
        QCOMPARE(Probe::cardVisible(g.graph), selected >= 0);
    }

    // Select-all, undo and redo work while the card's editor is open; the
    // history steps drop the typed text.
    void shortcutsWithTheEditorOpen()
    {
        Graph g(threePeaks(), 1);
        // Band 1's Q becomes 1.08 as one undo step.
        g.notch(+1);
        const Calc::Band stepped = g.band(1);
        Card(&g.graph).beginInlineEdit(Card::GainKnob);
        // 7 is typed into the gain editor but not committed.
        QTest::keyClicks(&g.graph, QStringLiteral("7"));
        g.key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(g.selection(), QList<int>({0, 1, 2}));
        QCOMPARE(g.primary(), 1);
        QCOMPARE(Probe::editControl(g.graph), int(Card::GainKnob));
        // Ctrl+Z closes the editor without committing the 7 and undoes the notch: Q returns to 1
        // and the gain stays −1.
        g.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Probe::editControl(g.graph), int(Card::NoControl));
        QCOMPARE(g.band(1).q, 1.0);
        QCOMPARE(g.band(1).gain, -1.0);
        g.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(g.band(1), stepped);
    }

    void controlClickToggles_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("primary");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<int>("primaryAfter");
        // Rows: a band clicked with Ctrl joins and becomes primary; a non-primary band leaves;
        // when the primary leaves, the lowest remaining index leads; when the last one leaves, the
        // primary is −1.
        QTest::newRow("joins and leads") << QList<int>{0} << 0 << 2 << QList<int>{0, 2} << 2;
        QTest::newRow("leaves, primary kept") << QList<int>{0, 1, 2} << 0 << 1 << QList<int>{0, 2} << 0;
        QTest::newRow("primary leaves: lowest") << QList<int>{0, 1, 2} << 1 << 1 << QList<int>{0, 2} << 0;
        QTest::newRow("last one leaves: none") << QList<int>{1} << 1 << 1 << QList<int>{} << -1;
    }
    void controlClickToggles()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, primary);
        QFETCH(int, clicked);
        QFETCH(QList<int>, after);
        QFETCH(int, primaryAfter);
        Graph g(threePeaks());
        Probe::setSelectedBands(g.graph, before, primary);
        g.click(g.node(clicked), Qt::ControlModifier);
        QCOMPARE(g.selection(), after);
        QCOMPARE(g.primary(), primaryAfter);
        // Selection changes record no undo step.
        QCOMPARE(g.graph.undoCount(), 0);
    }

    // Shift selects by frequency, not by index.
    void shiftClickSelectsByFrequency()
    {
        Graph g({makeBand(Calc::Peak, 100, 3, 1), makeBand(Calc::Peak, 1000, -1, 1), makeBand(Calc::Peak, 500, 6, 1)},
                0);
        // Shift-click from the 100 Hz primary to the 1000 Hz node takes every band in that
        // frequency span. That includes index 2 at 500 Hz, which the index range 0–1 would miss.
        // The clicked band becomes primary.
        g.click(g.node(1), Qt::ShiftModifier);
        QCOMPARE(g.selection(), QList<int>({0, 1, 2}));
        QCOMPARE(g.primary(), 1);
    }

    // A press on a member keeps the selection; the drag moves every member
    // by one ratio and offset, each held to the limits on its own.
    void groupDrag()
    {
        Graph g({makeBand(Calc::Peak, 1000, 0, 1), makeBand(Calc::Peak, 5000, 10, 2),
                 makeBand(Calc::LowShelf, 15000, -3, 0.7), makeBand(Calc::Peak, 300, 1, 1)});
        // Bands 0–2 are selected with 2 primary; band 3 is outside the selection.
        Probe::setSelectedBands(g.graph, {0, 1, 2}, 2);
        const QPointF target = g.at(2000, 3);
        g.press(g.node(0));
        QCOMPARE(g.selection(), QList<int>({0, 1, 2}));
        // The pressed member becomes primary without dropping the others.
        QCOMPARE(g.primary(), 0);
        g.move(target);
        g.release(target);
        // Band 0 goes from (1000 Hz, 0 dB) to (2000 Hz, 3 dB): a ratio of 2 and an offset of +3 dB
        // for every member.
        const double ratio = g.band(0).freq / 1000.0;
        QVERIFY(qAbs(ratio - 2.0) < 1e-3);
        QVERIFY(qAbs(g.band(1).freq - 5000 * ratio) < 1e-6);
        // 15 kHz × 2 stops at 22 kHz, and band 1's 10 + 3 stops at 12 dB. Band 2's −3 + 3 still
        // equals band 0's gain − 3, so each limit holds only its own value.
        QCOMPARE(g.band(2).freq, 22000.0);
        QVERIFY(qAbs(g.band(0).gain - 3.0) < 1e-3);
        QCOMPARE(g.band(1).gain, 12.0);
        QVERIFY(qAbs(g.band(2).gain - g.band(0).gain + 3.0) < 1e-9);
        // Band 3 was not selected and is untouched.
        QCOMPARE(g.band(3), makeBand(Calc::Peak, 300, 1, 1));
        QCOMPARE(g.graph.undoCount(), 1);
    }

    void keysMoveTheSelection()
    {
        Graph g(threePeaks(), 2);
        // Down and Right step to the next index and Left to the previous, wrapping at both ends: 2
        // → 0 → 2 → 0.
        g.key(Qt::Key_Down);
        QCOMPARE(g.primary(), 0);
        g.key(Qt::Key_Left);
        QCOMPARE(g.primary(), 2);
        g.key(Qt::Key_Right);
        QCOMPARE(g.primary(), 0);
        g.graph.setSelectedBand(-1);
        // With nothing selected, Up picks the last band and shows the card.
        g.key(Qt::Key_Up);
        QCOMPARE(g.primary(), 2);
        QVERIFY(Probe::cardVisible(g.graph));
        g.graph.setSelectedBand(-1);
        // Ctrl+A with no primary selects all bands with 0 leading. Selection records no undo step.
        g.key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(g.selection(), QList<int>({0, 1, 2}));
        QCOMPARE(g.primary(), 0);
        QCOMPARE(g.graph.undoCount(), 0);
    }

    void nodeDrag_data()
    {
        QTest::addColumn<bool>("shift");
        QTest::addColumn<double>("freq");
        QTest::addColumn<double>("gain");
        // The press at (434, 243) is on the 1000 Hz, 0 dB node, and the drag ends 50 px right and
        // 43 px up. With 430 px spanning −12 to +12 dB, 43 px is 2.4 dB. With Shift a fraction of
        // 0.22 applies: 2.4 × 0.22 = 0.528 dB and 1000 × 1.67226^0.22 ≈ 1119.76 Hz.
        QTest::newRow("plain") << false << 1672.26 << 2.4;
        QTest::newRow("shift: 0.22 of the travel") << true << 1119.76 << 0.528;
    }
    void nodeDrag()
    {
        QFETCH(bool, shift);
        QFETCH(double, freq);
        QFETCH(double, gain);
        Graph g({makeBand(Calc::Peak, 1000, 0, 1)});
        QSignalSpy software(&g.graph, &EQGraphWidget::softwareEqDataChanged);
        QSignalSpy gains(&g.graph, &EQGraphWidget::sigDataGain);
        const Qt::KeyboardModifiers m = shift ? Qt::ShiftModifier : Qt::NoModifier;
        g.press(QPointF(434, 243));
        QCOMPARE(Probe::dragBand(g.graph), 0);
        g.move(QPointF(460, 230), m);
        g.move(QPointF(484, 200), m);
        QCOMPARE(software.size(), 0); // owed until the gesture ends
        // One gain signal per move.
        QCOMPARE(gains.size(), 2);
        g.release(QPointF(484, 200), m);
        QVERIFY2(qAbs(g.band(0).freq - freq) < 0.01, qPrintable(QString::number(g.band(0).freq)));
        QVERIFY2(qAbs(g.band(0).gain - gain) < 0.001, qPrintable(QString::number(g.band(0).gain)));
        QCOMPARE(software.size(), 1);
        QCOMPARE(g.graph.undoCount(), 1);
        QCOMPARE(Probe::dragBand(g.graph), -1);

        // A drag back to where it began changes nothing and records nothing.
        g.drag(g.node(0), g.node(0) + QPointF(30, 30));
        // The drag by (30, 30) is a second step.
        QCOMPARE(g.graph.undoCount(), 2);
        const QPointF start = g.node(0);
        // Out 40 px and back to the start leaves the band where it began, so no step is recorded.
        g.press(start);
        g.move(start + QPointF(40, 10));
        g.move(start);
        g.release(start);
        QCOMPARE(g.graph.undoCount(), 2);
    }

    // A move that changes nothing leaves the drag armed.
    void cutNodeMovedOnlyVerticallyKeepsItsDrag()
    {
        Graph g({makeBand(Calc::LowCut, 200, 0, 0.7)});
        const QPointF start = g.node(0);
        g.press(start);
        // A cut has no gain, so a purely vertical move changes nothing, yet band 0 stays the drag
        // band.
        g.move(start + QPointF(0, -40));
        QCOMPARE(g.band(0).freq, 200.0);
        QCOMPARE(Probe::dragBand(g.graph), 0);
        g.move(start + QPointF(60, -40));
        QVERIFY(g.band(0).freq > 300.0);
        QCOMPARE(g.band(0).gain, 0.0);
        // Past 22 kHz the band stops; moving back still drags it.
        g.move(QPointF(790, 100));
        QCOMPARE(g.band(0).freq, 22000.0);
        // Further right the band stays at 22 kHz, and the drag is not lost.
        g.move(QPointF(795, 100));
        QCOMPARE(Probe::dragBand(g.graph), 0);
        g.move(g.at(5000, 0));
        QVERIFY(qAbs(g.band(0).freq - 5000) < 1);
        g.release(g.at(5000, 0));
        // The whole gesture is one step.
        QCOMPARE(g.graph.undoCount(), 1);
    }

    void deviceSetDragAnnouncesNoSoftwareChange()
    {
        Graph g(Calc::BandList{});
        // One device set is shown in place of the software set.
        g.graph.setEqSetCount(1);
        g.graph.setEqSet(0, sameInBoth({makeBand(Calc::Peak, 1000, 0, 1)}));
        g.graph.showEqSet(0);
        QSignalSpy software(&g.graph, &EQGraphWidget::softwareEqDataChanged);
        QSignalSpy freq(&g.graph, &EQGraphWidget::sigDataFreq);
        // The node is found from the shown set, not from the software set.
        const QPointF node = g.graph.bandNodePosition(g.graph.currentEqData().left[0]);
        g.drag(node, node + QPointF(40, 0));
        // The two moves of drag give two frequency signals. The software set is not announced, yet
        // the edit can still be undone.
        QCOMPARE(freq.size(), 2);
        QCOMPARE(software.size(), 0);
        QCOMPARE(g.graph.undoCount(), 1);
    }

    void cardValueDragThresholds_data()
    {
        QTest::addColumn<QPointF>("travel");
        QTest::addColumn<int>("state");
        // State 1 is pressed and 2 is a value drag. 8 px across or 4 px down starts the drag; 7
        // and 3 do not.
        QTest::newRow("7 and 3 px: pressed") << QPointF(7, 3) << 1;
        QTest::newRow("8 px across: drag") << QPointF(8, 0) << 2;
        QTest::newRow("4 px down: drag") << QPointF(0, 4) << 2;
    }
    void cardValueDragThresholds()
    {
        QFETCH(QPointF, travel);
        QFETCH(int, state);
        Graph g({makeBand(Calc::Peak, 1000, 0, 1)}, 0);
        const QPointF knob = Card(&g.graph).controlRect(Card::QKnob).center();
        g.press(knob);
        g.move(knob + travel);
        QCOMPARE(Probe::cardInteraction(g.graph), state);
        QCOMPARE(Probe::dragging(g.graph), state == 2);
        // A move without the button (the release went elsewhere) ends it.
        graphEvents::move(g.graph, knob, Qt::NoModifier, Qt::NoButton);
        QCOMPARE(Probe::cardInteraction(g.graph), 0);
        QVERIFY(!Probe::dragging(g.graph));
    }

    void cardMove()
    {
        Graph g({makeBand(Calc::Peak, 1000, 0, 1)}, 0);
        const QRectF card = Card(&g.graph).cardRect();
        const QPointF grab = card.topLeft() + QPointF(30, 20);
        g.press(grab);
        // (2, −2) is 4 px in Manhattan length, not beyond the threshold. (3, −2) is 5 px and moves
        // the card by the whole offset.
        g.move(grab + QPointF(2, -2));
        QCOMPARE(Card(&g.graph).cardRect(), card);
        g.move(grab + QPointF(3, -2));
        QCOMPARE(Card(&g.graph).cardRect().topLeft(), card.topLeft() + QPointF(3, -2));
        // Far up-left clamps the card to the plot's corner plus the 18 px inset.
        g.move(grab + QPointF(-900, -900));
        const QRectF plot = g.graph.plotRect();
        QCOMPARE(Card(&g.graph).cardRect().topLeft(), plot.topLeft() + QPointF(18, 18));
        g.graph.requested.clear();
        // Already clamped, the card does not move, so no repaint is requested.
        g.move(grab + QPointF(-950, -900));
        QVERIFY(g.graph.requested.isEmpty());
        g.release(grab + QPointF(-950, -900));
        // Moving the card records no step.
        QCOMPARE(g.graph.undoCount(), 0);
    }

    // A press on the empty plot moved 5 px makes a band where it was
    // pressed, which then follows the pointer.
    void plotPressMadeIntoBand()
    {
        Graph g({makeBand(Calc::Peak, 1000, 0, 1)});
        const QPointF start(150, 120);
        g.press(start);
        // (2, 2) is 4 px, still a press.
        g.move(start + QPointF(2, 2));
        QCOMPARE(g.count(), 1);
        // At (3, 2) a band is added at the pointer's current position, 3 px right and 2 down of
        // the press.
        g.move(start + QPointF(3, 2));
        QCOMPARE(g.count(), 2);
        QCOMPARE(g.band(1).type, Calc::LowShelf); // about 72 Hz
        QCOMPARE(g.band(1).q, 1.0);
        QVERIFY(qAbs(g.band(1).freq - g.graph.frequencyAtX(start.x() + 3)) < 1e-6);
        QVERIFY(qAbs(g.band(1).gain - g.graph.gainAtY(start.y() + 2)) < 1e-6);
        QCOMPARE(g.primary(), 1);
        g.move(start + QPointF(40, 20));
        g.release(start + QPointF(40, 20));
        QVERIFY(qAbs(g.band(1).freq - g.graph.frequencyAtX(start.x() + 40)) < 1e-6);
        // Two steps, newest first: the drag that followed, then the addition.
        QCOMPARE(g.graph.undoCount(), 2);
        QCOMPARE(Probe::undoKind(g.graph, 0), int(ValueEdit));
        QCOMPARE(Probe::undoKind(g.graph, 1), int(BandAdded));

        // With ten bands, the press and move add none and record nothing.
        Graph full(Calc::BandList(10, makeBand(Calc::Peak, 1000, 0, 1)));
        full.press(start);
        full.move(start + QPointF(10, 0));
        full.release(start + QPointF(10, 0));
        QCOMPARE(full.count(), 10);
        QCOMPARE(full.graph.undoCount(), 0);
    }

    void addBandAt_data()
    {
        QTest::addColumn<double>("freq");
        QTest::addColumn<double>("gain");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("stored");
        // The type follows the frequency: 150 Hz gets a low shelf, 200 Hz and 10 kHz get peaks, 12
        // kHz a high shelf. −20 dB is stored as −12, and Q is always 1 here.
        QTest::newRow("150 Hz: low shelf") << 150.0 << 5.0 << int(Calc::LowShelf) << 5.0;
        QTest::newRow("200 Hz: peak") << 200.0 << 0.0 << int(Calc::Peak) << 0.0;
        QTest::newRow("10 kHz: peak") << 10000.0 << 0.0 << int(Calc::Peak) << 0.0;
        QTest::newRow("12 kHz: high shelf, -12") << 12000.0 << -20.0 << int(Calc::HighShelf) << -12.0;
    }
    void addBandAt()
    {
        QFETCH(double, freq);
        QFETCH(double, gain);
        QFETCH(int, type);
        QFETCH(double, stored);
        Graph g(Calc::BandList{});
        QSignalSpy types(&g.graph, &EQGraphWidget::sigDataType);
        QSignalSpy software(&g.graph, &EQGraphWidget::softwareEqDataChanged);
        // The new band's index, 0 in an empty list.
        QCOMPARE(g.graph.addBandAt(freq, gain), 0);
        QCOMPARE(g.band(0), makeBand(Calc::BandType(type), freq, stored, 1));
        // The right list gets the same band.
        QCOMPARE(g.graph.softwareEqData().right[0], g.band(0));
        QCOMPARE(types.size(), 1);
        QCOMPARE(software.size(), 1);
        QVERIFY(Probe::cardVisible(g.graph));
    }

    // Linked lists of unequal length: the new band goes to the shorter
    // list's end in both; an edit there skips the list that lacks it.
    void linkedListsOfUnequalLength()
    {
        Graph g(Calc::BandList{});
        Calc::BandList five;
        for (int i = 0; i < 5; ++i) {
            five << makeBand(Calc::Peak, 100.0 * (i + 1), 0, 1);
        }
        g.graph.setEqSetCount(1);
        g.graph.setEqSet(0, sameInBoth(five));
        // Left uses 3 of the five bands, right all 5.
        g.graph.setEqSetBandCounts(0, 3, 5);
        g.graph.showEqSet(0);
        // The new band goes at index 3, the left list's end, in both lists.
        QCOMPARE(g.graph.addBandAt(2000, 1), 3);
        const Calc::EqSet set = g.graph.currentEqData();
        QCOMPARE(set.left.size(), 4);
        QCOMPARE(set.right.size(), 6);
        QCOMPARE(set.left[3].freq, 2000.0);
        QCOMPARE(set.right[3].freq, 2000.0);
        // Right's 400 Hz band moves from index 3 to 4.
        QCOMPARE(set.right[4].freq, 400.0);
    }

    void removalRemapsTheSelection()
    {
        Calc::BandList five;
        for (int i = 0; i < 5; ++i) {
            five << makeBand(Calc::Peak, 100.0 * (i + 1), i - 2.0, 1);
        }
        Graph g(five);
        // Bands 1, 2 and 4 are selected, with 2 primary.
        Probe::setSelectedBands(g.graph, {1, 2, 4}, 2);
        QSignalSpy removed(&g.graph, &EQGraphWidget::bandRemoved);
        // Removing 2 shifts band 4 down to 3. The band that moves into index 2 is selected and
        // leads, so the selection becomes 1, 2, 3.
        g.graph.removeBand(2);
        QCOMPARE(g.selection(), QList<int>({1, 2, 3}));
        QCOMPARE(g.primary(), 2);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(Probe::undoKind(g.graph, 0), int(BandRemoved));

        Graph one({makeBand(Calc::Peak, 1000, 3, 1)}, 0);
        QSignalSpy gone(&one.graph, &EQGraphWidget::bandRemoved);
        QSignalSpy gains(&one.graph, &EQGraphWidget::sigDataGain);
        QSignalSpy bypass(&one.graph, &EQGraphWidget::sigDataBypass);
        // Backspace removes the primary band.
        one.key(Qt::Key_Backspace);
        QCOMPARE(one.count(), 0);
        QCOMPARE(one.primary(), -1);
        QVERIFY(!Probe::cardVisible(one.graph));
        QCOMPARE(gone.size(), 1);
        // Removal emits no gain or bypass signals.
        QCOMPARE(gains.size() + bypass.size(), 0);
        one.key(Qt::Key_Delete); // nothing selected: nothing
        QCOMPARE(gone.size(), 1);
    }

    // Alt-click deletes the primary band; on another node it is a plain press.
    void altClickDeletesThePrimary()
    {
        Graph g(threePeaks(), 1);
        // Band 1 is primary, so Alt-click on node 2 acts as a plain press and selects 2.
        g.click(g.node(2), Qt::AltModifier);
        QCOMPARE(g.count(), 3);
        QCOMPARE(g.primary(), 2);
        // Now 2 is primary, so Alt-click deletes it, and the 1000 Hz band remains at index 1.
        g.click(g.node(2), Qt::AltModifier);
        QCOMPARE(g.count(), 2);
        QCOMPARE(g.band(1).freq, 1000.0);
    }

    void menuDeletesTheBand_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << QStringLiteral("English") << QStringLiteral("Delete Band");
        QTest::newRow("Chinese") << QStringLiteral("Chinese") << QStringLiteral("删除频段");
    }
    void menuDeletesTheBand()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        Graph g(threePeaks(), 0);
        g.graph.setLanguage(language);
        QRegion damage;
        // The menu is owned here; damage receives the region to repaint.
        std::unique_ptr<QMenu> menu(g.graph.buildBandMenu(1, &damage));
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 7); // five types, a separator, delete
        // Band 1 is a peak, so the first type action is checked.
        QVERIFY(actions[0]->isChecked());
        QCOMPARE(actions.last()->text(), text);
        // Triggering the delete action removes band 1.
        actions.last()->trigger();
        QCOMPARE(g.count(), 2);
        QVERIFY(!damage.isEmpty());
        // A right press on the card opens no menu.
        graphEvents::press(g.graph, Card(&g.graph).cardRect().center(), Qt::RightButton);
        QCOMPARE(g.count(), 2);
    }
};

ZQ_TEST_MAIN(tst_EQGraphEditing)
#include "tst_EQGraphEditing.moc"
