// The zoned image dial: the zone steps of drag, wheel and keys, its texts and
// the whole-decibel set-up of the OTG input.

#include "DialEvents.h"
#include "support/TestMain.h"

#include "widgets/dials/DialS1M6.h"

#include <QSignalSpy>
#include <QTest>

class tst_DialS1M6 : public QObject
{
    Q_OBJECT

private slots:
    // A 100 × 60 widget puts a 60-pixel knob at x 20, so (50, 30) is its middle. From -10, Key_Up
    // gives -9.5 and Key_Down gives -11, because -10.5 is not a step value on the way down.
    void steps()
    {
        DialS1M6 dial;
        DialEvents::resize(&dial, 100, 60);
        QCOMPARE(dial.knobRect(), QRect(20, 0, 60, 60));
        const QPointF centre(50, 30);
        QSignalSpy spy(&dial, &KnobDial::valueChanged);

        dial.setValue(-10);
        QTest::keyClick(&dial, Qt::Key_Up);
        dial.setValue(-10);
        QTest::keyClick(&dial, Qt::Key_Down);
        QCOMPARE(DialEvents::values<float>(spy), (QList<float>{-9.5, -11}));
        spy.clear();

        // From -10 up 5 pixels is -9.5; down, -10.5 is off the grid until -11.
        dial.setValue(-10);
        DialEvents::drag(&dial, centre, -5);
        dial.setValue(-10);
        DialEvents::press(&dial, centre);
        DialEvents::move(&dial, centre + QPointF(0, 5));
        QCOMPARE(DialEvents::values<float>(spy), QList<float>{-9.5});
        // Moving on to 10 pixels down reaches -11 from the -9.5 reached at 5 pixels. Releasing
        // back at the centre emits nothing more.
        DialEvents::move(&dial, centre + QPointF(0, 10));
        DialEvents::release(&dial, centre);
        QCOMPARE(DialEvents::values<float>(spy), (QList<float>{-9.5, -11}));
        spy.clear();
        dial.setValue(-20);
        DialEvents::press(&dial, centre);
        // Twenty pixels down from -20, taken in four moves, emit only once, landing on -22.
        for (int pixels : {5, 10, 15, 20}) {
            DialEvents::move(&dial, centre + QPointF(0, pixels));
        }
        DialEvents::release(&dial, centre);
        QCOMPARE(DialEvents::values<float>(spy), QList<float>{-22});
        spy.clear();

        dial.setValue(-10.5f);
        // From -10.5, one notch up gives -9.5. A delta of -119 falls short of a notch and does
        // nothing, and a full -120 gives -10.
        DialEvents::wheel(&dial, 120);
        DialEvents::wheel(&dial, -119);
        DialEvents::wheel(&dial, -120);
        QCOMPARE(DialEvents::values<float>(spy), (QList<float>{-9.5, -10}));
    }

    void texts_data()
    {
        // Under this range and with infinity at the minimum, -5 and 2.5 show one decimal, with +
        // on the positive value. -15 shows whole digits, and the minimum -30 shows -∞.
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("fine") << -5.0f << "-5.0";
        QTest::newRow("positive") << 2.5f << "+2.5";
        QTest::newRow("middle") << -15.0f << "-15";
        QTest::newRow("minimum") << -30.0f << "-∞";
    }

    void texts()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        DialS1M6 dial;
        dial.setZonedRange(6, -10, -20, -30).setInfinityAtMin(true).setValue(value);
        QCOMPARE(dial.text(), text);
    }

    // This range makes every step a whole decibel: keys move by 1, and the -240 wheel event moves
    // two steps, from -51 to -53. At -99 the text is -∞ and Key_Down stays there. At 0, Key_Up
    // stays at 0.
    void wholeDecibels()
    {
        DialS1M6 dial;
        dial.setZonedRange(0, 0, -99, -99).setDefaultValue(0).setArcVisible(false).setInfinityAtMin(true);
        dial.setValue(-50);
        QTest::keyClick(&dial, Qt::Key_Up);
        QCOMPARE(dial.text(), QStringLiteral("-49"));
        QTest::keyClick(&dial, Qt::Key_Down);
        QTest::keyClick(&dial, Qt::Key_Down);
        QCOMPARE(dial.text(), QStringLiteral("-51"));
        DialEvents::wheel(&dial, -240);
        QCOMPARE(dial.text(), QStringLiteral("-53"));
        dial.setValue(-99);
        QCOMPARE(dial.text(), QStringLiteral("-∞"));
        QTest::keyClick(&dial, Qt::Key_Down);
        QCOMPARE(dial.text(), QStringLiteral("-∞"));
        dial.setValue(0);
        QTest::keyClick(&dial, Qt::Key_Up);
        QCOMPARE(dial.text(), QStringLiteral("0"));
    }

    void zoneOrder()
    {
        DialS1M6 dial;
        // With the middle two arguments swapped, Key_Down from -25 lands on -27. With a first
        // argument below the others, -5 still shows -5.0.
        dial.setZonedRange(0, -20, -10, -30).setValue(-25);
        QTest::keyClick(&dial, Qt::Key_Down);
        QCOMPARE(dial.text(), QStringLiteral("-27"));
        dial.setZonedRange(-40, -10, -20, -30).setValue(-5);
        QCOMPARE(dial.text(), QStringLiteral("-5.0"));
        // One value for the whole range draws at the minimum end.
        dial.setZonedRange(0, 0, 0, 0);
        QCOMPARE(dial.angle(), 0.0);
        DialEvents::resize(&dial, 60, 60);
        QVERIFY(!dial.grab().isNull());
    }
};

// Test entry point; the moc include supplies the Q_OBJECT code for the class defined in this .cpp.
ZQ_TEST_MAIN(tst_DialS1M6)
#include "tst_DialS1M6.moc"
