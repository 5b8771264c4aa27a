// The EQ graph's floating band card: where it sits and what a point hits,
// editing by drag, wheel, typing, buttons and the band-type list, driven as a
// user drives it through the graph's events.
#include "EQGraphWidgetProbe.h"
#include "GraphEvents.h"
#include "PeqTestSupport.h"
#include "support/TestMain.h"

#include "peq/graphwidget/EQBandTypeDropdownPopup.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

using Calc = EQCurveCalculator;
using Card = EQFloatingBandCardController;

// A 1000 x 500 graph (plot 881 x 430, card 202 x 159) showing the bands with
// band `selected` selected.
struct Fixture
{
    // Size, data and selection are set in that order. Each test reads band state back through
    // band(), which looks only at the left list.
    explicit Fixture(const Calc::BandList& bands, int selected = 0)
    {
        graph.resize(1000, 500);
        graph.setSoftwareEqData(sameInBoth(bands));
        graph.setSelectedBand(selected);
    }
    // A new controller over the graph is built on every call. What it changes is read back from
    // the graph itself, through band() and EQGraphWidgetProbe.
    Card card() { return Card(&graph); }
    const Calc::Band& band(int index) const { return graph.softwareEqData().left[index]; }
    // Centre of a control's rect in the card's current layout: the point the press, wheel and drag
    // helpers aim at.
    QPointF centre(Card::CardControl control) { return card().controlRect(control).center(); }

    void press(const QPointF& at, Qt::MouseButton button = Qt::LeftButton) { graphEvents::press(graph, at, button); }
    void move(const QPointF& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              Qt::MouseButtons buttons = Qt::LeftButton)
    {
        graphEvents::move(graph, at, modifiers, buttons);
    }
    void release(const QPointF& at, Qt::MouseButton button = Qt::LeftButton)
    {
        graphEvents::release(graph, at, button);
    }
    void wheel(const QPointF& at, const QPoint& angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        graphEvents::wheel(graph, at, angle, modifiers);
    }
    // Positive dy means upward, because widget y grows downward. The pointer goes half-way, then
    // all the way, then is released there, so each drag has two moves before the release.
    void drag(Card::CardControl control, double dy, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPointF start = centre(control);
        press(start);
        move(start + QPointF(0, -dy / 2), modifiers);
        move(start + QPointF(0, -dy), modifiers);
        release(start + QPointF(0, -dy));
    }
    // One key click per character. toLatin1 covers the ASCII digits, signs and letters the tests
    // type.
    void type(const QString& keys)
    {
        for (const QChar c : keys) {
            QTest::keyClick(&graph, c.toLatin1());
        }
    }

    // Also records the regions it is asked to repaint in requested, which
    // editRepaintsTheCardAndTheBand reads.
    RecordingGraph graph;
};

} // namespace

class tst_EQGraphCard : public QObject
{
    Q_OBJECT

private slots:
    // The plot is the widget width less 119 (1000 gives the fixture's 881), so 1119 and 1419 give
    // plots of 1000 and 1300. The row names take 19% of the plot: 190 is raised to 202, 247 is cut
    // to 232, and the height keeps the 202:159 ratio, about 182.6 at 232.
    void cardSizeFollowsThePlot_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("plot 1000: 190 is below 202") << 1119 << QSizeF(202, 159);
        QTest::newRow("plot 1300: 247 is held at 232") << 1419 << QSizeF(232, 159.0 * 232 / 202);
    }
    void cardSizeFollowsThePlot()
    {
        QFETCH(int, width);
        QFETCH(QSizeF, size);
        Fixture f({makeBand(Calc::Peak, 1000, 3, 1)});
        f.graph.resize(width, 500);
        const QRectF card = f.card().cardRect();
        QCOMPARE(card.size(), size);
        // Clamped into the 18 px inset, on whole device pixels.
        QVERIFY(card.bottom() <= f.graph.plotRect().bottom() - 18);
        // The bottom lies in (plot bottom − 19, plot bottom − 18]: the full inset, rounded by less
        // than one pixel.
        QVERIFY(card.bottom() > f.graph.plotRect().bottom() - 19);
        QCOMPARE(card.center().x(), f.graph.plotRect().center().x());
    }

    void narrowPlotShrinksTheCard()
    {
        Fixture f({makeBand(Calc::Peak, 1000, 3, 1)});
        // 255 × 156 leaves a 136 × 86 plot (width less 119, height less 70). Less 18 px of inset
        // on each side, 100 × 50 remains, under the 202 × 159 size, and the card takes exactly
        // that at the plot origin (54, 28) plus 18.
        f.graph.resize(119 + 36 + 100, 70 + 36 + 50);
        const QRectF card = f.card().cardRect();
        QCOMPARE(card, QRectF(54 + 18, 28 + 18, 100, 50));
    }

    void controlsAndHits()
    {
        Fixture f({makeBand(Calc::Peak, 1000, 3, 1), makeBand(Calc::LowCut, 80, 0, 0.7)});
        Card card = f.card();
        const QRectF r = card.cardRect();
        // Fixed offsets from the card's top-left. The remove button sits 24 px in from the right
        // and 8 down. The type bar runs the width less 6 px on each side, starting 131 down.
        QCOMPARE(card.controlRect(Card::RemoveButton), QRectF(r.right() - 24, r.y() + 8, 18, 18));
        QCOMPARE(card.controlRect(Card::TypeSelector), QRectF(r.x() + 6, r.y() + 131, r.width() - 12, 22));
        // A peak has three knob columns, 62 wide at a pitch of 64: frequency at centre − 95, gain
        // at centre − 31, Q at centre + 33. Each value text is 2 px wider than its knob on either
        // side.
        QCOMPARE(card.controlRect(Card::FrequencyKnob), QRectF(r.center().x() - 95, r.y() + 38, 62, 92));
        QCOMPARE(card.controlRect(Card::QKnob).x(), r.center().x() - 95 + 128);
        QCOMPARE(card.valueTextRect(Card::GainKnob), QRectF(r.center().x() - 31 - 2, r.y() + 38 + 68, 66, 17));
        QCOMPARE(card.controlAt(f.centre(Card::GainKnob)), Card::GainKnob);
        // A point just outside the card's top-left corner hits nothing.
        QCOMPARE(card.controlAt(r.topLeft() - QPointF(1, 1)), Card::NoControl);
        // A button in the title strip is a button, not the drag handle.
        const QPointF close = f.centre(Card::CloseButton);
        QCOMPARE(card.controlAt(close), Card::CloseButton);
        QVERIFY(!card.isCardDragHandle(close));
        // 30, 20 from the corner is in the title strip but away from its buttons.
        QVERIFY(card.isCardDragHandle(r.topLeft() + QPointF(30, 20)));

        // A cut has two columns with pitch 72 and no gain.
        f.graph.setSelectedBand(1);
        // For a cut the gain rect is empty, frequency sits at centre − 67 and Q 72 px further. The
        // card's centre, where a peak's gain knob was, hits nothing.
        QCOMPARE(card.controlRect(Card::GainKnob), QRectF(0, 0, 0, 0));
        QVERIFY(!card.isControlAvailable(Card::GainKnob));
        QCOMPARE(card.controlRect(Card::FrequencyKnob).x(), r.center().x() - 67);
        QCOMPARE(card.controlRect(Card::QKnob).x(), r.center().x() - 67 + 72);
        QCOMPARE(card.controlAt(QPointF(r.center().x(), r.y() + 60)), Card::NoControl);
        // Hovering a control the band does not have is refused, so the graph's hovered control
        // stays NoControl.
        card.setHoveredControl(Card::GainKnob);
        QCOMPARE(EQGraphWidgetProbe::hoveredControl(f.graph), int(Card::NoControl));

        // Hidden each-filter curves: no card, nothing hit, presses ignored.
        f.graph.setEachFilterVisible(false);
        QCOMPARE(card.controlAt(close), Card::NoControl);
        QVERIFY(card.cardRegion().isEmpty());
    }

    void movedCardKeepsItsPlaceAcrossResizes()
    {
        Fixture f({makeBand(Calc::Peak, 1000, 3, 1)});
        f.graph.show(); // a hidden widget gets its resize events only when shown
        // Waits for the window to be exposed so the resizes below reach the graph.
        QVERIFY(QTest::qWaitForWindowExposed(&f.graph));
        const QRectF start = f.card().cardRect();
        f.graph.resize(1200, 600);
        QCOMPARE(f.card().cardRect(), f.card().defaultCardRect()); // never moved: the default place
        // Back to 1000 × 500, so start and the clamp numbers below hold again.
        f.graph.resize(1000, 500);

        // Drag the handle to the far top-left: clamped to the inset.
        const QPointF handle = start.topLeft() + QPointF(30, 20);
        f.press(handle);
        // 3 is the probe's state for a press on the drag handle. It stays 3 until the pointer has
        // moved beyond 4 px.
        QCOMPARE(EQGraphWidgetProbe::cardInteraction(f.graph), 3);
        f.move(handle + QPointF(-2, -2)); // not beyond 4 px yet
        QCOMPARE(EQGraphWidgetProbe::cardInteraction(f.graph), 3);
        f.move(handle + QPointF(-400, -300));
        f.release(handle + QPointF(-400, -300));
        // The plot starts at (54, 28), so the inset corner is (72, 46).
        QCOMPARE(f.card().cardRect().topLeft(), QPointF(72, 46));
        // Half-way across, then a larger widget: the same relative place.
        f.press(QPointF(72, 46) + QPointF(30, 20));
        // The card can travel 881 − 36 − 202 = 643 px. Moving the pointer half of that puts x at
        // 72 + 321.5, which rounds to 394, a whole pixel.
        f.move(QPointF(72 + 30 + (881 - 36 - 202) / 2.0, 66));
        f.release(QPointF(72 + 30 + (881 - 36 - 202) / 2.0, 66));
        QCOMPARE(f.card().cardRect().x(), std::round(72 + (881 - 36 - 202) / 2.0));
        f.graph.resize(1600, 500);
        // At 1600 wide the plot is 1481. The card's offset over its new travel range must stay
        // within 1% of one half.
        const double fraction = (f.card().cardRect().x() - 72) / (1481 - 36 - f.card().cardRect().width());
        QVERIFY(std::abs(fraction - 0.5) < 0.01);
    }

    // Dragging a knob up: 110 px doubles the frequency; the top stops at
    // 22 kHz; Shift moves a quarter as far. One undo step per drag, and the
    // software set is announced once, at the release.
    void knobDrags_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("dy");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<double>("expected");
        // The rows follow 2^(dy/110). From 8 kHz, 440 px asks for 128 kHz and stops at 22 kHz.
        // With Shift, 440 px counts as 110 and doubles. −110 halves.
        QTest::newRow("110 px up") << 1000.0 << 110.0 << false << 2000.0;
        QTest::newRow("440 px up from 8 kHz") << 8000.0 << 440.0 << false << 22000.0;
        QTest::newRow("shift: a quarter") << 1000.0 << 440.0 << true << 2000.0;
        QTest::newRow("down") << 1000.0 << -110.0 << false << 500.0;
    }
    void knobDrags()
    {
        QFETCH(double, start);
        QFETCH(double, dy);
        QFETCH(bool, shift);
        QFETCH(double, expected);
        Fixture f({makeBand(Calc::Peak, start, 3, 1)});
        QSignalSpy software(&f.graph, &EQGraphWidget::softwareEqDataChanged);
        QSignalSpy freq(&f.graph, &EQGraphWidget::sigDataFreq);
        f.drag(Card::FrequencyKnob, dy, shift ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(std::abs(f.band(0).freq - expected) < 1e-6 * expected);
        QCOMPARE(f.band(0).gain, 3.0);
        // Frequency signals may come during the moves; the software set is announced once, on
        // release.
        QVERIFY(freq.size() >= 1);
        QCOMPARE(software.size(), 1);
        QCOMPARE(EQGraphWidgetProbe::undoCount(f.graph), 1);
        // After the release both the drag and the card interaction are cleared.
        QVERIFY(!EQGraphWidgetProbe::dragging(f.graph));
        QCOMPARE(EQGraphWidgetProbe::cardInteraction(f.graph), 0);
    }

    void smallMovesDoNotDrag()
    {
        Fixture f({makeBand(Calc::Peak, 1000, 3, 1)});
        const QPointF knob = f.centre(Card::GainKnob);
        f.press(knob);
        // A move of 7 and 3 px starts no drag. State 1 is a press that has not become a drag.
        f.move(knob + QPointF(7, 3));
        QCOMPARE(EQGraphWidgetProbe::cardInteraction(f.graph), 1);
        f.release(knob + QPointF(7, 3));
        QCOMPARE(f.band(0).gain, 3.0);
        QCOMPARE(EQGraphWidgetProbe::undoCount(f.graph), 0);
        QCOMPARE(EQGraphWidgetProbe::editControl(f.graph), int(Card::NoControl)); // not on the number
    }

    void wheelSteps_data()
    {
        QTest::addColumn<int>("control");
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<double>("expected");
        // From 11.9 dB a notch adds 0.25 dB, so 12.15 is clamped to 12. Shift adds a quarter,
        // 0.0625, giving 11.9625. A horizontal +120 is taken as a step down, to 11.65. A Q notch
        // is 0.08, and a frequency notch multiplies by 2^0.045.
        QTest::newRow("gain up, clamped") << int(Card::GainKnob) << QPoint(0, 120) << false << 12.0;
        QTest::newRow("gain up, shift") << int(Card::GainKnob) << QPoint(0, 120) << true << 11.9625;
        QTest::newRow("horizontal only steps down") << int(Card::GainKnob) << QPoint(120, 0) << false << 11.65;
        QTest::newRow("Q down") << int(Card::QKnob) << QPoint(0, -120) << false << 0.92;
        QTest::newRow("frequency up") << int(Card::FrequencyKnob) << QPoint(0, 120) << false
                                      << 1000.0 * std::pow(2.0, 0.045);
    }
    void wheelSteps()
    {
        QFETCH(int, control);
        QFETCH(QPoint, angle);
        QFETCH(bool, shift);
        QFETCH(double, expected);
        // 11.9 dB sits just under the 12 dB limit, so one notch up reaches the clamp.
        Fixture f({makeBand(Calc::Peak, 1000, 11.9, 1)});
        f.wheel(f.centre(Card::CardControl(control)), angle, shift ? Qt::ShiftModifier : Qt::NoModifier);
        const Calc::Band& band = f.band(0);
        const double value = control == Card::GainKnob ? band.gain : control == Card::QKnob ? band.q : band.freq;
        // Tolerance is relative to the expected value, and never less than 1e-9.
        QVERIFY2(std::abs(value - expected) < 1e-9 * std::max(1.0, expected), qPrintable(QString::number(value)));
        QCOMPARE(EQGraphWidgetProbe::undoCount(f.graph), 1);
    }

    // The wheel and drags move every selected band from its own value; the
    // inline editor writes only the card's band.
    void groupEditsAndInlineEdit()
    {
        Fixture f(
            {makeBand(Calc::Peak, 100, 1, 1), makeBand(Calc::Peak, 1000, -2, 2), makeBand(Calc::Peak, 5000, 4, 3)});
        // Bands 0 and 2 are selected with 2 as primary; band 1 is left out.
        EQGraphWidgetProbe::setSelectedBands(f.graph, {0, 2}, 2);
        f.wheel(f.centre(Card::GainKnob), QPoint(0, 120));
        // Each selected band moves 0.25 dB from its own gain: 1 becomes 1.25 and 4 becomes 4.25,
        // while band 1 stays at −2.
        QCOMPARE(f.band(0).gain, 1.25);
        QCOMPARE(f.band(1).gain, -2.0);
        QCOMPARE(f.band(2).gain, 4.25);

        // Click on the number opens the editor with everything selected;
        // typing replaces it.
        f.press(f.card().valueTextRect(Card::GainKnob).center());
        f.release(f.card().valueTextRect(Card::GainKnob).center());
        QCOMPARE(EQGraphWidgetProbe::editControl(f.graph), int(Card::GainKnob));
        // The editor opens holding the primary band's gain at one decimal.
        QCOMPARE(EQGraphWidgetProbe::editText(f.graph), QString::number(4.25, 'f', 1));
        f.type(QStringLiteral("-6"));
        QCOMPARE(EQGraphWidgetProbe::editText(f.graph), QStringLiteral("-6"));
        // Return commits the text to band 2, the card's band, alone.
        QTest::keyClick(&f.graph, Qt::Key_Return);
        QCOMPARE(f.band(2).gain, -6.0);
        QCOMPARE(f.band(0).gain, 1.25); // the other selected band stays
        QCOMPARE(EQGraphWidgetProbe::editControl(f.graph), int(Card::NoControl));
    }

    // The key filter drops letters; the text is read when committed.
    void inlineEditorKeys_data()
    {
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // In 1.5k the k is dropped, and 1.5 Hz is then raised to the 20 Hz floor; 5 Hz likewise. Q
        // 99 stops at 15. +- gets through the filter but is not a number, so the gain stays 3.
        QTest::newRow("letter dropped, clamped to 20 Hz") << int(Card::FrequencyKnob) << "1.5k"
                                                          << "1.5" << 20.0;
        QTest::newRow("typing replaces the selection") << int(Card::FrequencyKnob) << "5"
                                                       << "5" << 20.0;
        QTest::newRow("above the top") << int(Card::QKnob) << "99"
                                       << "99" << 15.0;
        QTest::newRow("not a number: unchanged") << int(Card::GainKnob) << "+-"
                                                 << "+-" << 3.0;
    }
    void inlineEditorKeys()
    {
        QFETCH(int, control);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(double, value);
        Fixture f({makeBand(Calc::Peak, 1000, 3, 1)});
        // beginInlineEdit opens the editor directly, without a click on the number.
        f.card().beginInlineEdit(Card::CardControl(control));
        f.type(keys);
        QCOMPARE(EQGraphWidgetProbe::editText(f.graph), text);
        QTest::keyClick(&f.graph, Qt::Key_Enter);
        const Calc::Band& band = f.band(0);
        QCOMPARE(control == Card::GainKnob ? band.gain : control == Card::QKnob ? band.q : band.freq, value);
        // Only the gain row leaves the band unchanged, so only that row records no undo step.
        QCOMPARE(EQGraphWidgetProbe::undoCount(f.graph), control == Card::GainKnob ? 0 : 1);
        QCOMPARE(EQGraphWidgetProbe::editControl(f.graph), int(Card::NoControl));
    }

    void inlineEditorCursorAndEscape()
    {
        Fixture f({makeBand(Calc::Peak, 1000, 3, 1)});
        f.card().beginInlineEdit(Card::FrequencyKnob);
        QTest::keyClick(&f.graph, Qt::Key_End);
        QTest::keyClick(&f.graph, Qt::Key_Left);
        QTest::keyClick(&f.graph, Qt::Key_Backspace); // "1000" -> "100" with the cursor before the last 0
        f.type(QStringLiteral("5"));
        QCOMPARE(EQGraphWidgetProbe::editText(f.graph), QStringLiteral("1050"));
        QTest::keyClick(&f.graph, Qt::Key_Home);
        QTest::keyClick(&f.graph, Qt::Key_Delete);
        // Home then Delete removes the leading 1.
        QCOMPARE(EQGraphWidgetProbe::editText(f.graph), QStringLiteral("050"));
        // Escape drops the typed text, and the band keeps 1000 Hz.
        QTest::keyClick(&f.graph, Qt::Key_Escape);
        QCOMPARE(f.band(0).freq, 1000.0);
        QCOMPARE(EQGraphWidgetProbe::editControl(f.graph), int(Card::NoControl));
    }

    void buttons()
    {
        // Band 1 starts selected, so the card shows it.
        Fixture f({makeBand(Calc::Peak, 100, 1, 1), makeBand(Calc::Peak, 1000, -2, 2)}, 1);
        QSignalSpy bypass(&f.graph, &EQGraphWidget::sigDataBypass);
        QSignalSpy removed(&f.graph, &EQGraphWidget::bandRemoved);
        f.press(f.centre(Card::BypassButton));
        // 5 is the probe's state for a press held on a card button; the action waits for the
        // release.
        QCOMPARE(EQGraphWidgetProbe::cardInteraction(f.graph), 5);
        f.release(f.centre(Card::BypassButton));
        // Bypass toggles on the release, with one signal and one undo step.
        QVERIFY(f.band(1).bypass);
        QCOMPARE(bypass.size(), 1);
        QCOMPARE(EQGraphWidgetProbe::undoCount(f.graph), 1);

        // A press that leaves the button before the release does nothing.
        f.press(f.centre(Card::CloseButton));
        f.release(f.centre(Card::CloseButton) + QPointF(0, 40));
        QVERIFY(EQGraphWidgetProbe::cardVisible(f.graph));
        f.press(f.centre(Card::CloseButton));
        f.release(f.centre(Card::CloseButton));
        // Close hides the card only; both bands remain.
        QVERIFY(!EQGraphWidgetProbe::cardVisible(f.graph));
        QCOMPARE(f.graph.softwareEqData().left.size(), 2);

        f.graph.setSelectedBand(0);
        // Remove takes band 0 out of both lists as one more undo step.
        f.press(f.centre(Card::RemoveButton));
        f.release(f.centre(Card::RemoveButton));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(f.graph.softwareEqData().left.size(), 1);
        QCOMPARE(f.graph.softwareEqData().right.size(), 1);
        QCOMPARE(f.band(0).freq, 1000.0);
        // The band that moved into the removed one's place is shown.
        QCOMPARE(EQGraphWidgetProbe::selectedBand(f.graph), 0);
        QVERIFY(EQGraphWidgetProbe::cardVisible(f.graph));
        // The bypass and the removal are two steps.
        QCOMPARE(EQGraphWidgetProbe::undoCount(f.graph), 2);
    }

    // Switching to a cut while its gain is being typed drops the typing.
    void cutTypeClosesTheGainEditor()
    {
        Fixture f({makeBand(Calc::Peak, 1000, 3, 1)});
        QSignalSpy type(&f.graph, &EQGraphWidget::sigDataType);
        // The gain editor is open with 9 typed when the type changes.
        f.card().beginInlineEdit(Card::GainKnob);
        f.type(QStringLiteral("9"));
        f.card().setBandType(Calc::LowCut);
        QCOMPARE(EQGraphWidgetProbe::editControl(f.graph), int(Card::NoControl));
        QCOMPARE(f.band(0).type, Calc::LowCut);
        // The typed 9 was never committed, so the gain stays 3.
        QCOMPARE(f.band(0).gain, 3.0);
        QCOMPARE(type.size(), 1);
        QCOMPARE(EQGraphWidgetProbe::undoCount(f.graph), 1);
        f.card().setBandType(Calc::LowCut); // unchanged: nothing
        QCOMPARE(type.size(), 1);
        QCOMPARE(EQGraphWidgetProbe::undoCount(f.graph), 1);
    }

    void typeDropdown()
    {
        Fixture f({makeBand(Calc::Peak, 100, 1, 1), makeBand(Calc::Peak, 1000, -2, 2)}, 1);
        f.graph.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.graph));
        // Both bands are selected with band 1 primary, so the card shows band 1.
        EQGraphWidgetProbe::setSelectedBands(f.graph, {0, 1}, 1);
        f.press(f.centre(Card::TypeSelector));
        f.release(f.centre(Card::TypeSelector));
        QPointer<QFrame> popup = EQGraphWidgetProbe::typeDropdown(f.graph);
        QVERIFY(popup);
        const QRectF bar = f.card().controlRect(Card::TypeSelector);
        // The list is as wide as the type bar and five bar heights tall, rounded up to whole
        // pixels. It opens at the bar's bottom-left in global coordinates.
        QCOMPARE(popup->size(), QSize(int(std::ceil(bar.width())), int(std::ceil(5 * bar.height()))));
        QCOMPARE(popup->pos(), f.graph.mapToGlobal(QPoint(int(bar.x()), int(bar.bottom()))));

        // Below the last row, or with the right button: nothing.
        QMouseEvent below(QEvent::MouseButtonRelease, QPointF(10, 5 * bar.height()),
                          popup->mapToGlobal(QPointF(10, 5 * bar.height())), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        // A release at y = 5 bar heights falls just past the fifth row.
        QApplication::sendEvent(popup, &below);
        QTest::mouseClick(popup, Qt::RightButton, Qt::NoModifier, QPoint(10, int(3.5 * bar.height())));
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(f.band(1).type, Calc::Peak);

        // The current type: closes without an edit.
        QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, QPoint(10, int(0.5 * bar.height())));
        // QTRY_VERIFY waits for the list's deferred deletion, which the QPointer reports as null.
        // Row 0 is Peak, the band's own type, so no step is recorded.
        QTRY_VERIFY(!popup);
        QCOMPARE(EQGraphWidgetProbe::undoCount(f.graph), 0);

        // High cut: only the card's band changes; the selection stays.
        f.card().toggleTypeDropdown();
        popup = EQGraphWidgetProbe::typeDropdown(f.graph);
        // Row 3, at 3.5 bar heights, is HighCut.
        QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, QPoint(10, int(3.5 * bar.height())));
        QTRY_VERIFY(!popup);
        QCOMPARE(f.band(1).type, Calc::HighCut);
        QCOMPARE(f.band(0).type, Calc::Peak);
        // Band 0, also selected, keeps Peak, and both bands stay selected.
        QVERIFY(f.graph.isBandSelected(0) && f.graph.isBandSelected(1));
        QCOMPARE(EQGraphWidgetProbe::undoCount(f.graph), 1);

        // Toggling again closes an open list; a new language closes it too.
        f.card().toggleTypeDropdown();
        popup = EQGraphWidgetProbe::typeDropdown(f.graph);
        f.card().toggleTypeDropdown();
        QTRY_VERIFY(!popup);
        f.card().toggleTypeDropdown();
        popup = EQGraphWidgetProbe::typeDropdown(f.graph);
        f.graph.setLanguage(QStringLiteral("Chinese"));
        QTRY_VERIFY(!popup);
    }

    // The graph may go while its type list is open: the list goes first and
    // does not call back into a graph half torn down.
    void graphGoesWithItsTypeListOpen()
    {
        // Kept on the heap so it can be deleted while a list is open.
        auto* f = new Fixture({makeBand(Calc::Peak, 1000, 3, 1)});
        f->graph.show();
        f->card().toggleTypeDropdown();
        QPointer<QFrame> popup = EQGraphWidgetProbe::typeDropdown(f->graph);
        QVERIFY(popup);
        f->card().closeTypeDropdown(); // closed, deleted later
        f->card().toggleTypeDropdown();
        QPointer<QFrame> open = EQGraphWidgetProbe::typeDropdown(f->graph);
        // Deleting the fixture destroys the graph. The list waiting for deferred deletion and the
        // open one must both be gone, which the QPointers show as null.
        delete f;
        QVERIFY(!popup);
        QVERIFY(!open);
    }

    // Repaints of an edit cover the card and the edited band, nothing while
    // nothing changes.
    void editRepaintsTheCardAndTheBand()
    {
        Fixture f({makeBand(Calc::Peak, 1000, 3, 1)});
        // Clears the repaint requests made while the fixture was built.
        f.graph.requested.clear();
        // One Q notch up on the card's band.
        f.card().applyCardWheel(Card::QKnob, +1, Qt::NoModifier);
        const QRegion repainted = f.graph.requestedUnion();
        QVERIFY(repainted.contains(f.card().cardRect().toAlignedRect()));
        QVERIFY(repainted.contains(f.graph.bandNodeRect(0)));
        f.graph.requested.clear();
        // A wheel on NoControl changes nothing and asks for no repaint.
        f.card().applyCardWheel(Card::NoControl, +1, Qt::NoModifier);
        QVERIFY(f.graph.requested.isEmpty());
    }

    // The card's picture is kept until what it shows changes.
    void cardPictureIsCached()
    {
        Fixture f({makeBand(Calc::Peak, 1000, 3, 1)});
        // Premultiplied ARGB image at widget size, cleared before each paint.
        QImage image(f.graph.size(), QImage::Format_ARGB32_Premultiplied);
        const auto paint = [&] {
            image.fill(Qt::transparent);
            QPainter painter(&image);
            f.card().paintCard(&painter);
        };
        paint();
        const QImage first = image.copy(f.card().cardRect().toAlignedRect());
        // Alpha above 0 at 4 px from the top centre shows the card was drawn there.
        QVERIFY(first.pixelColor(first.width() / 2, 4).alpha() > 0);
        const qint64 key = EQGraphWidgetProbe::cardCacheKey(f.graph);
        paint();
        // A second paint with nothing changed keeps the same cache key.
        QCOMPARE(EQGraphWidgetProbe::cardCacheKey(f.graph), key);
        f.card().setHoveredControl(Card::RemoveButton);
        paint();
        // A hover change gives a new key and different pixels.
        QVERIFY(EQGraphWidgetProbe::cardCacheKey(f.graph) != key);
        QVERIFY(image.copy(f.card().cardRect().toAlignedRect()) != first);
    }
};

ZQ_TEST_MAIN(tst_EQGraphCard)
#include "tst_EQGraphCard.moc"
