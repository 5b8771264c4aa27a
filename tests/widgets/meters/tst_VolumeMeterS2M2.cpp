// The double-valued stereo meter: full scale at start, the range, the decay of
// one unit a tick, the lit top segment, gathered repaints and a range without
// width.
#include "support/InjectedMeterClock.h"
#include "support/TestMain.h"
#include "widgets/meters/VolumeMeterS2M2.h"

#include <QTest>

#include <memory>

namespace {

// The track and level colours that the pixel checks expect when no colours have been set.
const QColor kTrack(0x68, 0x65, 0x51);
const QColor kLevel(0xff, 0xf3, 0xb0);

// 100 x 200: one grid step a row; the left bar covers columns 0 to 12, the
// main part of the tracks rows 6 to 199 and their top segment rows 0 to 2.
std::unique_ptr<VolumeMeterS2M2> meter()
{
    // Made with no parent and an empty string. At 100 x 200 it matches the grid described above.
    auto meter = std::make_unique<VolumeMeterS2M2>(nullptr, QString());
    meter->resize(100, 200);
    meter->show();
    return meter;
}

QColor at(VolumeMeterS2M2& meter, int x, int y)
{
    // grab() renders the widget again, so each sample shows its current state.
    return meter.grab().toImage().pixelColor(x, y);
}

} // namespace

class tst_VolumeMeterS2M2 : public QObject
{
    Q_OBJECT

private slots:
    void startsFullAndTheRangeEmptiesIt()
    {
        auto m = meter();
        // Before any range is set, a new meter shows the level colour across both bars and the top
        // segment.
        QCOMPARE(at(*m, 5, 100), kLevel);
        QCOMPARE(at(*m, 92, 100), kLevel);
        QCOMPARE(at(*m, 5, 1), kLevel);
        // Setting a range of -600 to 0 puts the shown level at its minimum, and both tracks go
        // empty.
        m->setRange(-600, 0);
        QCOMPARE(m->shownLeft(), -600.0);
        QCOMPARE(at(*m, 5, 100), kTrack);
        QCOMPARE(at(*m, 92, 199), kTrack);
    }

    void levelsClampToTheRange_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("shown");
        // Levels of 1 and 0.5 both show as 0, the top of the range. -1000 clamps to the minimum of
        // -600, and a level inside the range shows as given.
        QTest::newRow("1 is full scale") << 1.0 << 0.0;
        QTest::newRow("0.5 is full scale") << 0.5 << 0.0;
        QTest::newRow("below the range") << -1000.0 << -600.0;
        QTest::newRow("inside") << -123.5 << -123.5;
    }

    void levelsClampToTheRange()
    {
        QFETCH(double, level);
        QFETCH(double, shown);
        auto m = meter();
        m->setRange(-600, 0);
        m->setLevelLeft(level);
        QCOMPARE(m->shownLeft(), shown);
        // The right channel was never fed, so it stays at the minimum.
        QCOMPARE(m->shownRight(), -600.0);
        // Above 1, and not a number, is no level.
        m->setLevelLeft(2);
        m->setLevelLeft(std::nan(""));
        // Neither 2 nor NaN moves the shown level. It keeps the value the row set.
        QCOMPARE(m->shownLeft(), shown);
    }

    void decaysOneUnitATick()
    {
        auto m = meter();
        m->setLevelLeft(-300);
        // No range is set here. A lower level does not jump down: the bar starts at 0 and falls
        // toward -300 one unit per timeout.
        QCOMPARE(m->shownLeft(), 0.0);
        for (int tick = 1; tick <= 300; ++tick) {
            m->in_TimeUpdateLevel_Timeout();
            QCOMPARE(m->shownLeft(), double(-tick));
        }
        // The 301st timeout leaves it at -300, because the fall stops at the target. A higher
        // level shows at once.
        m->in_TimeUpdateLevel_Timeout();
        QCOMPARE(m->shownLeft(), -300.0);
        m->setLevelLeft(0);
        QCOMPARE(m->shownLeft(), 0.0);
    }

    void theLastStepGoesBelowTheTarget()
    {
        auto m = meter();
        m->setRange(-600, 0);
        m->setLevelRight(-299.5);
        m->setLevelRight(-300);
        m->in_TimeUpdateLevel_Timeout();
        // The bar starts at -299.5, and one step of a whole unit takes it to -300.5, past the -300
        // target. Below its target it stays there.
        QCOMPARE(m->shownRight(), -300.5);
        m->in_TimeUpdateLevel_Timeout();
        QCOMPARE(m->shownRight(), -300.5);
    }

    void topSegmentLightsOnlyAboveMinusNine()
    {
        auto m = meter();
        m->setRange(-600, 0);
        m->setLevelLeft(-9.5);
        QCOMPARE(at(*m, 5, 100), kLevel);
        // At -9.5 the main track is lit at row 100 but the top segment (rows 0 to 2) is not. At
        // -8.5 the top segment lights too.
        QCOMPARE(at(*m, 5, 1), kTrack);
        m->setLevelLeft(-8.5);
        QCOMPARE(at(*m, 5, 1), kLevel);
    }

    void settersGatherTheirRepaints()
    {
        auto m = meter();
        QVERIFY(QTest::qWaitForWindowExposed(m.get()));
        m->setRange(-600, 0);
        QCoreApplication::processEvents();
        // The draw count of the meter's cache, taken after the range change has been drawn, is the
        // baseline for the checks below.
        const int draws = m->cache().dynamicDraws();
        for (int level = -500; level <= -100; level += 50) {
            m->setLevelLeft(level);
            QVERIFY(m->repaintTimer()->isActive());
            // Each setter only (re)starts the repaint timer, with at least 4 ms left, so nine
            // setters cause no draw until it fires.
            QVERIFY(m->repaintTimer()->remainingTime() >= 4);
        }
        QCOMPARE(m->cache().dynamicDraws(), draws);
        // Emitting the timer's timeout by hand draws once, for all nine changes.
        QMetaObject::invokeMethod(m->repaintTimer(), "timeout");
        QCoreApplication::processEvents();
        QCOMPARE(m->cache().dynamicDraws(), draws + 1);

        // A decaying channel falls a unit per 30 ms of the meter clock and
        // repaints at the clock's tick; the clock stops once nothing falls.
        InjectedMeterClock clock;
        // The last loop value was -100, so this starts a fall from -100 to -300 and starts the
        // meter clock.
        m->setLevelLeft(-300);
        QVERIFY(MeterClock::instance().isTicking());
        clock.pass(20);
        QCoreApplication::processEvents();
        // At 20 ms the fall has not reached one unit yet, so nothing is drawn.
        QCOMPARE(m->cache().dynamicDraws(), draws + 1);
        clock.pass(20);
        // At 40 ms one 30 ms period has passed: one unit down and one more draw. Another 150 ms
        // makes five more units (-106).
        QCOMPARE(m->shownLeft(), -101.0);
        QCoreApplication::processEvents();
        QCOMPARE(m->cache().dynamicDraws(), draws + 2);
        clock.pass(30 * 5);
        QCOMPARE(m->shownLeft(), -106.0);
        clock.pass(30 * 1000);
        // 30 s would be 1000 units, but the fall stops at -300. With nothing falling, the clock
        // stops ticking.
        QCOMPARE(m->shownLeft(), -300.0);
        QVERIFY(!MeterClock::instance().isTicking());
    }

    void aRangeWithoutWidthDrawsNoBar_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        // A range of 0 to 0 and a range of 10 to -10 both have no positive width.
        QTest::newRow("empty") << 0.0 << 0.0;
        QTest::newRow("reversed") << 10.0 << -10.0;
    }

    void aRangeWithoutWidthDrawsNoBar()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        auto m = meter();
        m->setRange(minimum, maximum);
        m->setLevelLeft(1);
        m->setLevelRight(maximum);
        // Even a level at the top of the range, or at full scale, draws nothing over the tracks,
        // and a timeout does not change that.
        QCOMPARE(at(*m, 5, 100), kTrack);
        QCOMPARE(at(*m, 92, 100), kTrack);
        m->in_TimeUpdateLevel_Timeout();
        QCOMPARE(at(*m, 5, 100), kTrack);
    }

    void coloursAndMarginsRedrawTheTracks()
    {
        auto m = meter();
        m->setMeterColors(Qt::darkBlue, Qt::red).setMargins(10, 0, 20, 0);
        // With margins of 10, 0, 20, 0 the area is 10 to the right and 20 down, 90 x 180 out of
        // 100 x 200, so the first and third values trim the left and top.
        QCOMPARE(m->meterArea(), QRect(10, 20, 90, 180));
        QCOMPARE(at(*m, 14, 100), QColor(Qt::red));
        m->setRange(-600, 0);
        // At full scale column 14 shows the second colour (the level). Once the range empties the
        // bar, it shows the first (the track).
        QCOMPARE(at(*m, 14, 100), QColor(Qt::darkBlue));
    }
};

ZQ_TEST_MAIN(tst_VolumeMeterS2M2)
#include "tst_VolumeMeterS2M2.moc"
