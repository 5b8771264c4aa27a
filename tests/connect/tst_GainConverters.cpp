/*
 * Checks the gain converters of USBAudioAPI against table rows: decibels to a fixed-point value
 * where a linear 1.0 is 33554432, and back; whole percents; and plain linear factors. Each data
 * function builds rows that QtTest feeds one at a time to the test function of the same stem. The
 * rows pin down truncation rather than rounding, the silence floor, NaN, saturation and overflow
 * in the multiplication. The last test ties both decibel directions together over a range.
 */
#include "connect/USBAudioAPI.h"
#include "support/TestMain.h"

#include <QtTest>

#include <cmath>
#include <limits>

class tst_GainConverters : public QObject
{
    Q_OBJECT

private slots:
    void decibelToFixed_data();
    void decibelToFixed();
    void fixedToDecibel_data();
    void fixedToDecibel();
    void percentConversions_data();
    void percentConversions();
    void linearConversions();
    void roundTripStaysWithinOneStep();
};

void tst_GainConverters::decibelToFixed_data()
{
    QTest::addColumn<double>("dB");
    QTest::addColumn<double>("floor");
    QTest::addColumn<qint64>("fixed");
    // Each fixed value is 10^(dB/20) × 33554432, truncated: -6 dB gives 0.5011872 × 33554432 ≈
    // 16817052.9, stored as 16817052.
    QTest::newRow("unity") << 0.0 << -90.0 << qint64(33554432);
    QTest::newRow("-3 dB") << -3.0 << -90.0 << qint64(23754718);
    QTest::newRow("-6 dB") << -6.0 << -90.0 << qint64(16817052);
    QTest::newRow("+6 dB") << 6.0 << -90.0 << qint64(66949893);
    QTest::newRow("+12 dB") << 12.0 << -90.0 << qint64(133582599);
    QTest::newRow("-60 dB") << -60.0 << -90.0 << qint64(33554);
    QTest::newRow("-89.9 dB") << -89.9 << -90.0 << qint64(1073);
    // At or below the floor, whatever floor is given, the result is 0 rather than a tiny gain;
    // -89.9 dB, just above it, still yields 1073.
    QTest::newRow("floor itself is silence") << -90.0 << -90.0 << qint64(0);
    QTest::newRow("below floor") << -120.0 << -90.0 << qint64(0);
    QTest::newRow("other floor") << -40.0 << -40.0 << qint64(0);
    // +36 dB still fits a signed 32-bit frame field.
    QTest::newRow("+36 dB") << 36.0 << -90.0 << qint64(2117141531);
    // NaN falls to 0 like silence, while 400 dB or infinity clamps to the largest qint64.
    QTest::newRow("not a number") << std::nan("") << -90.0 << qint64(0);
    QTest::newRow("beyond 64 bits saturates") << 400.0 << -90.0 << std::numeric_limits<qint64>::max();
    QTest::newRow("infinity saturates") << std::numeric_limits<double>::infinity() << -90.0
                                        << std::numeric_limits<qint64>::max();
}

void tst_GainConverters::decibelToFixed()
{
    QFETCH(double, dB);
    QFETCH(double, floor);
    QFETCH(qint64, fixed);
    // Reaching the converter through the instance must give the same value.
    QCOMPARE(USBAudioAPI::decibelToFixed(dB, floor), fixed);
    QCOMPARE(USBAudioAPI::instance().decibelToFixed(dB, floor), fixed);
}

void tst_GainConverters::fixedToDecibel_data()
{
    QTest::addColumn<qint64>("fixed");
    QTest::addColumn<double>("dB");
    // Zero or negative values have no logarithm and map to -90. Positive ones are 20·log10(fixed /
    // 33554432) with no clamping: 1 gives -150.515, 1061 gives -90.0007.
    QTest::newRow("zero is silence") << qint64(0) << -90.0;
    QTest::newRow("negative is silence") << qint64(-1) << -90.0;
    QTest::newRow("unity") << qint64(33554432) << 0.0;
    QTest::newRow("double") << qint64(67108864) << 6.0206;
    QTest::newRow("one step, not clamped") << qint64(1) << -150.515;
    QTest::newRow("just under -90") << qint64(1061) << -90.0007;
}

void tst_GainConverters::fixedToDecibel()
{
    QFETCH(qint64, fixed);
    QFETCH(double, dB);
    // Compared within 1e-3 dB, since the expected values are rounded; a failure prints the actual
    // value with six decimals.
    QVERIFY2(qAbs(USBAudioAPI::fixedToDecibel(fixed) - dB) < 1e-3,
             qPrintable(QString::number(USBAudioAPI::fixedToDecibel(fixed), 'f', 6)));
}

void tst_GainConverters::percentConversions_data()
{
    QTest::addColumn<qint64>("fixed");
    QTest::addColumn<qint64>("percent");
    QTest::addColumn<bool>("toPercent");
    QTest::newRow("unity to 100") << qint64(33554432) << qint64(100) << true;
    QTest::newRow("half to 50") << qint64(16777216) << qint64(50) << true;
    // fixedToPercent is fixed × 100 / 33554432, truncated toward zero: 335544 gives 0.99999, so 0,
    // and 2147483647 gives 6399.99…, so 6399.
    QTest::newRow("0.99999 truncates") << qint64(335544) << qint64(0) << true;
    QTest::newRow("negative truncates toward zero") << qint64(-335544) << qint64(0) << true;
    // A 32-bit input must not overflow in the multiplication.
    QTest::newRow("large value") << qint64(2147483647) << qint64(6399) << true;
    // percentToFixed truncates too: 1 gives 335544.32, stored as 335544, and 3 gives 1006632.96,
    // stored as 1006632.
    QTest::newRow("1 percent") << qint64(335544) << qint64(1) << false;
    QTest::newRow("3 percent") << qint64(1006632) << qint64(3) << false;
    QTest::newRow("-1 percent") << qint64(-335544) << qint64(-1) << false;
    QTest::newRow("200 percent") << qint64(67108864) << qint64(200) << false;
}

void tst_GainConverters::percentConversions()
{
    QFETCH(qint64, fixed);
    QFETCH(qint64, percent);
    QFETCH(bool, toPercent);
    if (toPercent) {
        QCOMPARE(USBAudioAPI::fixedToPercent(fixed), percent);
    } else {
        QCOMPARE(USBAudioAPI::percentToFixed(percent), fixed);
    }
}

void tst_GainConverters::linearConversions()
{
    // A linear factor is scaled by 33554432 and truncated: 0.9999999999 gives 33554431.9966, one
    // step below unity.
    QCOMPARE(USBAudioAPI::linearToFixed(0.5), qint64(16777216));
    QCOMPARE(USBAudioAPI::fixedToLinear(16777216), 0.5);
    QCOMPARE(USBAudioAPI::linearToFixed(1.0), qint64(33554432));
    QCOMPARE(USBAudioAPI::linearToFixed(0.9999999999), qint64(33554431));
}

void tst_GainConverters::roundTripStaysWithinOneStep()
{
    // Truncation loses less than one step, so going back lands within a hair.
    for (double dB = -89.0; dB <= 24.0; dB += 0.5) {
        // At -89 dB the fixed value is about 1190, so losing under one step costs at most about
        // 0.0073 dB, inside the 0.01 bound.
        const double back = USBAudioAPI::fixedToDecibel(USBAudioAPI::decibelToFixed(dB, -90.0));
        QVERIFY2(back <= dB && dB - back < 0.01, qPrintable(QString::number(dB)));
    }
}

ZQ_TEST_MAIN(tst_GainConverters)
#include "tst_GainConverters.moc"
