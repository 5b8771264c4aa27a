// The mix knob: the band of values, the step result of wheel and keys, the
// state colours and the two cached layers with their coalesced repaints.

#include "DialEvents.h"
#include "support/TestMain.h"

#include "widgets/dials/DialS1M10.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// A shown knob whose first paints have happened.
struct Shown
{
    // The dial is sized, shown and waited on until it is exposed, so its first paints have run;
    // settle then flushes any repaint still pending.
    Shown()
    {
        dial.resize(80, 80);
        dial.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dial));
        settle();
    }
    // Draw counters compared after this call must not depend on timer timing. A still-running
    // repaint timer is stopped and its timeout is fired directly, so the coalesced repaint happens
    // now. The second processEvents delivers the paint that it requested.
    void settle()
    {
        QCoreApplication::processEvents();
        if (dial.cache().repaintTimer()->isActive()) {
            dial.cache().repaintTimer()->stop();
            QMetaObject::invokeMethod(dial.cache().repaintTimer(), "timeout");
        }
        QCoreApplication::processEvents();
    }
    // A member, so the dial lives exactly as long as the Shown that owns it.
    DialS1M10 dial;
};

} // namespace

class tst_DialS1M10 : public QObject
{
    Q_OBJECT

private slots:
    // Setting the band through setMixedValues emits nothing. One wheel notch of 120 collapses the
    // band and emits only 41, one step above the old value 40. The text becomes the number, and
    // the arc then starts at -120 with its ends 3 degrees apart.
    void bandCollapsesOnTheFirstChange()
    {
        DialS1M10 dial;
        QSignalSpy spy(&dial, &DialS1M10::valueChanged);
        dial.setMixedValues(20, 60, 40);
        QCOMPARE(dial.text(), QStringLiteral("Mix"));
        // From 60 to 180 degrees of the sweep, clockwise from 7 o'clock.
        QCOMPARE(dial.arc(), qMakePair(-180.0, -120.0));
        QCOMPARE(spy.count(), 0);
        DialEvents::wheel(&dial, 120);
        QCOMPARE(DialEvents::values<float>(spy), QList<float>{41});
        QCOMPARE(dial.text(), QStringLiteral("41"));
        QCOMPARE(dial.arc().first, -120.0);
        QCOMPARE(dial.arc().second, -123.0);
    }

    // Integer steps snap to the next whole value in the step's direction: 40.4 goes up to 41 and
    // down to 39, and a whole 40 goes up to 41. Decimal steps add a full 1 to 40.4. A step at the
    // maximum 100 goes nowhere.
    void stepResult_data()
    {
        QTest::addColumn<bool>("integer");
        QTest::addColumn<int>("key");
        QTest::addColumn<float>("from");
        QTest::addColumn<float>("to");
        QTest::newRow("decimals up") << false << int(Qt::Key_Up) << 40.4f << 41.4f;
        QTest::newRow("integer up") << true << int(Qt::Key_Right) << 40.4f << 41.0f;
        QTest::newRow("integer down") << true << int(Qt::Key_Down) << 40.4f << 39.0f;
        QTest::newRow("integer up from a whole value") << true << int(Qt::Key_Up) << 40.0f << 41.0f;
        QTest::newRow("at the maximum") << false << int(Qt::Key_Up) << 100.0f << 100.0f;
    }

    void stepResult()
    {
        QFETCH(bool, integer);
        QFETCH(int, key);
        QFETCH(float, from);
        QFETCH(float, to);
        DialS1M10 dial;
        dial.setIntegerSteps(integer).setMixedValues(from, from, from);
        QSignalSpy spy(&dial, &DialS1M10::valueChanged);
        QTest::keyClick(&dial, Qt::Key(key));
        QCOMPARE(dial.text(), QString::number(to));
        // A step that leaves the value where it was emits nothing, as in the row at the maximum.
        QCOMPARE(spy.count(), from == to ? 0 : 1);
    }

    void aStepThatRoundsBackGetsOneMore()
    {
        DialS1M10 dial;
        dial.setDecimals(0).setSteps(1, 0.3f, 0.3f).setMixedValues(40, 40, 40);
        QTest::keyClick(&dial, Qt::Key_Up);
        QCOMPARE(dial.text(), QStringLiteral("40.3"));
    }

    // Only vertical travel counts, at 0.2 per pixel here. Moving up 8 pixels from 40 to 32 gives
    // 20 + 8 × 0.2 = 21.6, and coming back down 7 pixels to 39 gives 21.6 − 1.4 = 20.2. The
    // release at the same point adds no further step.
    void dragFollowsThePointerWithoutPushing()
    {
        DialS1M10 dial;
        dial.resize(80, 80);
        dial.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dial));
        dial.setSteps(1, 1, 1).setDecimals(1).setMixedValues(10, 30, 20);
        QSignalSpy spy(&dial, &DialS1M10::valueChanged);
        // Standing still over a band collapses it to the value.
        DialEvents::press(&dial, QPointF(40, 40));
        DialEvents::move(&dial, QPointF(40, 40));
        QCOMPARE(DialEvents::values<float>(spy), QList<float>{20});
        // No travel: no change, and no step pushed on.
        DialEvents::move(&dial, QPointF(45, 40));
        QCOMPARE(spy.count(), 1);
        DialEvents::move(&dial, QPointF(40, 32));
        DialEvents::move(&dial, QPointF(40, 39));
        DialEvents::release(&dial, QPointF(40, 39));
        QCOMPARE(DialEvents::values<float>(spy), (QList<float>{20, 21.6f, 20.2f}));
    }

    // A wheel delta of 100 is below one 120 notch, so it starts no repaint and leaves the draw
    // count as it was. Of the two full notches, only the upward one emits (1), and it draws the
    // moving layer exactly once, at once and not through the timer.
    void wheelBelowANotchIsIgnoredWithoutRepaint()
    {
        Shown shown;
        const int before = shown.dial.cache().dynamicDraws();
        QSignalSpy spy(&shown.dial, &DialS1M10::valueChanged);
        DialEvents::wheel(&shown.dial, 100);
        QVERIFY(!shown.dial.cache().repaintTimer()->isActive());
        QCoreApplication::processEvents();
        QCOMPARE(shown.dial.cache().dynamicDraws(), before);
        DialEvents::wheel(&shown.dial, -120);
        DialEvents::wheel(&shown.dial, 120);
        QCOMPARE(DialEvents::values<float>(spy), QList<float>{1});
        QCOMPARE(shown.dial.cache().dynamicDraws(), before + 1);
    }

    // Two switches on, one on (either one), and none on give three expected colours. The last one
    // is the same colour the track shows at 3 o'clock.
    void stateColours_data()
    {
        QTest::addColumn<bool>("a");
        QTest::addColumn<bool>("b");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("both on") << true << true << QColor("#43cf7c");
        QTest::newRow("a on") << true << false << QColor("#619875");
        QTest::newRow("b on") << false << true << QColor("#619875");
        QTest::newRow("both off") << false << false << QColor("#545754");
    }

    void stateColours()
    {
        QFETCH(bool, a);
        QFETCH(bool, b);
        QFETCH(QColor, colour);
        DialS1M10 dial;
        dial.resize(100, 100);
        // The text is hidden so that it cannot cover the pixels sampled below.
        dial.setTextVisible(false).setSwitchStates(a, b).setMixedValues(0, 0, 25);
        QCOMPARE(dial.stateColor(), colour);
        // The value arc at 9 o'clock (from 7 o'clock over 75 degrees) in the
        // state colour, the track at 3 o'clock in the first colour.
        const QImage image = dial.grab().toImage();
        // The point (5, 50) lies on the left edge at half height, on the value arc; (94, 50) lies
        // on the right edge, on the bare track.
        QCOMPARE(image.pixelColor(5, 50), colour);
        QCOMPARE(image.pixelColor(94, 50), QColor("#545754"));
    }

    // With both infinity flags set, a value at the maximum shows +∞, while 99.999, just below it,
    // shows its own digits. A value under the range shows -∞.
    void endTexts()
    {
        DialS1M10 dial;
        dial.setInfinityAtMax(true).setInfinityAtMin(true).setMixedValues(100, 100, 100);
        QCOMPARE(dial.text(), QStringLiteral("+∞"));
        dial.setMixedValues(99.999f, 99.999f, 99.999f);
        QCOMPARE(dial.text(), QStringLiteral("99.999"));
        dial.setMixedValues(-5, -5, -5);
        QCOMPARE(dial.text(), QStringLiteral("-∞"));
    }

    // A reversed range (60, 40) keeps the band and gives angle 150. An empty range (20, 20) shows
    // the single value at angle 0 and must still paint, as the non-null grab checks.
    void rangeRules()
    {
        DialS1M10 dial;
        dial.setMixedValues(10, 90, 50);
        dial.setRange(60, 40);
        QCOMPARE(dial.text(), QStringLiteral("Mix"));
        QCOMPARE(dial.angle(), 150.0);
        dial.setRange(20, 20);
        QCOMPARE(dial.text(), QStringLiteral("20"));
        QCOMPARE(dial.angle(), 0.0);
        QVERIFY(!dial.grab().isNull());
    }

    // Five chained setters only start the repaint timer, with no draw until settle. After settle
    // there is one draw of the moving layer, and the static layer is untouched.
    void settersInARowPaintOnce()
    {
        Shown shown;
        DialS1M10& dial = shown.dial;
        const int staticBefore = dial.cache().staticDraws();
        const int before = dial.cache().dynamicDraws();
        dial.setDecimals(1).setTextVisible(true).setRange(0, 50).setIntegerSteps(false).setFont(QFont());
        QVERIFY(dial.cache().repaintTimer()->isActive());
        QCOMPARE(dial.cache().dynamicDraws(), before);
        shown.settle();
        QCOMPARE(dial.cache().dynamicDraws(), before + 1);
        QCOMPARE(dial.cache().staticDraws(), staticBefore);

        // A value change redraws only the moving layer; colours both.
        dial.setMixedValues(5, 5, 5);
        QCOMPARE(dial.cache().dynamicDraws(), before + 2);
        QCOMPARE(dial.cache().staticDraws(), staticBefore);
        dial.setKnobColor(Qt::darkGray).setStateColors(Qt::gray, Qt::green, Qt::yellow);
        shown.settle();
        QCOMPARE(dial.cache().staticDraws(), staticBefore + 1);
    }

    // The 120 × 100 widget centres a 100-pixel knob square at x 10. After the margins, the knob is
    // still a square, now 80 pixels at (20, 10).
    void marginsShrinkTheKnob()
    {
        DialS1M10 dial;
        DialEvents::resize(&dial, 120, 100);
        QCOMPARE(dial.knobRect(), QRect(10, 0, 100, 100));
        dial.setMargins(10, 30, 5, 5);
        QCOMPARE(dial.knobRect(), QRect(20, 10, 80, 80));
    }
};

// Test entry point; the moc include supplies the Q_OBJECT code for the class defined in this .cpp.
ZQ_TEST_MAIN(tst_DialS1M10)
#include "tst_DialS1M10.moc"
