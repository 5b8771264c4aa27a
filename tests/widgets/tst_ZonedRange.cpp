/*
 * Checks ZonedRange, a range below a top of 0 that two thresholds split into zones stepped by 0.5,
 * 1 and 2 down to a minimum. Data-driven slots run stepUp, stepDown, onGrid and snap on the
 * default range or on one built from four values. Plain slots cover a range whose fine zone is
 * empty and the static order check.
 */
#include "widgets/ZonedRange.h"

#include <QTest>

class tst_ZonedRange : public QObject
{
    Q_OBJECT

private slots:
    void steps_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("up");
        QTest::addColumn<double>("down");
        QTest::addColumn<double>("downInclusive");
        // Default zones 0 / -10 / -20 / -30.
        QTest::newRow("fine") << -5.0 << 0.5 << 0.5 << 0.5;
        // On a threshold the step up uses the finer zone above it and the step down uses the
        // coarser zone below, unless AtOrAbove counts the threshold with the zone above.
        QTest::newRow("on threshold 1") << -10.0 << 0.5 << 1.0 << 0.5;
        QTest::newRow("middle") << -15.0 << 1.0 << 1.0 << 1.0;
        QTest::newRow("on threshold 2") << -20.0 << 1.0 << 2.0 << 1.0;
        QTest::newRow("coarse") << -24.0 << 2.0 << 2.0 << 2.0;
        // At the minimum there is nothing left to step down into, and below it neither direction
        // steps.
        QTest::newRow("on the zone minimum") << -30.0 << 2.0 << 0.0 << 2.0;
        QTest::newRow("below") << -31.0 << 0.0 << 0.0 << 0.0;
    }

    void steps()
    {
        QFETCH(double, value);
        QFETCH(double, up);
        QFETCH(double, down);
        QFETCH(double, downInclusive);
        const ZonedRange zones;
        QCOMPARE(zones.stepUp(value), up);
        QCOMPARE(zones.stepDown(value), down);
        QCOMPARE(zones.stepDown(value, ZonedRange::Down::AtOrAbove), downInclusive);
    }

    void grid_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("onGrid");
        QTest::newRow("fine half") << -9.5 << true;
        QTest::newRow("middle whole") << -11.0 << true;
        QTest::newRow("middle half") << -10.5 << false;
        QTest::newRow("coarse even") << -22.0 << true;
        QTest::newRow("coarse odd") << -21.0 << false;
        QTest::newRow("coarse half") << -20.5 << false;
        // -30.5 lies below the zones yet is expected on the grid.
        QTest::newRow("below the zones") << -30.5 << true;
    }

    void grid()
    {
        QFETCH(double, value);
        QFETCH(bool, onGrid);
        QCOMPARE(ZonedRange().onGrid(value), onGrid);
    }

    void snap_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("snapped");
        QTest::newRow("fine zone keeps halves") << -30.0 << -4.5 << -4.5;
        // A tie in the middle zone goes away from zero, so -12.5 becomes -13 and not -12.
        QTest::newRow("middle zone, half away from zero") << -30.0 << -12.5 << -13.0;
        QTest::newRow("middle zone, nearest") << -30.0 << -12.25 << -12.0;
        QTest::newRow("coarse odd to the even below") << -30.0 << -21.0 << -22.0;
        QTest::newRow("coarse half to the nearest even") << -30.0 << -23.5 << -24.0;
        // -20.5 is in the coarse zone, and its nearest even value is -20, threshold 2 itself.
        QTest::newRow("coarse just below threshold 2") << -30.0 << -20.5 << -20.0;
        // The ends of the range are valid positions.
        QTest::newRow("odd minimum stays") << -31.0 << -31.0 << -31.0;
        QTest::newRow("half above an odd minimum") << -31.0 << -30.5 << -30.0;
    }

    void snap()
    {
        QFETCH(double, minimum);
        QFETCH(double, value);
        QFETCH(double, snapped);
        const ZonedRange zones{0, -10, -20, minimum};
        QCOMPARE(zones.snap(value), snapped);
        // Every snapped value is either on the grid or the minimum, which lets an odd minimum such
        // as -31 stand.
        QVERIFY(zones.onGrid(zones.snap(value)) || zones.snap(value) == minimum);
    }

    void oneWholeZone()
    {
        // The OTG controls: whole decibels from -99 to 0.
        const ZonedRange zones{0, 0, -99, -99};
        // Top and threshold 1 are both 0, so the fine zone is empty and the range from 0 to -99
        // steps by 1, though the expected step up at 0 is still 0.5.
        QVERIFY(zones.isValid());
        QCOMPARE(zones.stepUp(-10), 1.0);
        QCOMPARE(zones.stepDown(-98), 1.0);
        QCOMPARE(zones.stepDown(-99), 0.0);
        QCOMPARE(zones.stepUp(0), 0.5);
    }

    void order()
    {
        // Bounds must not rise from top to minimum, and a NaN bound is rejected, but equal
        // neighbours pass.
        QVERIFY(!ZonedRange::isValid(-10, 0, -20, -30));
        QVERIFY(!ZonedRange::isValid(0, -10, -20, qQNaN()));
        QVERIFY(ZonedRange::isValid(0, 0, -99, -99));
    }
};

QTEST_APPLESS_MAIN(tst_ZonedRange)
#include "tst_ZonedRange.moc"
