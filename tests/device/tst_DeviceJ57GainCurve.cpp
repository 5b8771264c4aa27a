#include "device/DeviceJ57GainCurve.h"
#include "support/TestMain.h"

#include <QtTest>

#include <cmath>

// The reverse conversions of the J57 gain curves: step to decibels at and
// around every knee, and the round trip through the forward curve. The forward
// steps on the wire are checked frame by frame in tst_DeviceJ57.
class tst_DeviceJ57GainCurve : public QObject
{
    Q_OBJECT

private slots:
    void reverseAtKnees_data()
    {
        QTest::addColumn<bool>("curveA");
        QTest::addColumn<int>("step");
        QTest::addColumn<float>("decibel");

        // Curve A: 0.5 dB from step 62 up, 1 dB from 20 to 61, 2 dB from 1 to 19.
        QTest::newRow("A 101 above top") << true << 101 << 10.0f;
        QTest::newRow("A 99 top") << true << 99 << 9.0f;
        QTest::newRow("A 63") << true << 63 << -9.0f;
        QTest::newRow("A 62 half-dB knee") << true << 62 << -9.5f;
        QTest::newRow("A 61") << true << 61 << -10.0f;
        QTest::newRow("A 60") << true << 60 << -11.0f;
        QTest::newRow("A 20") << true << 20 << -51.0f;
        QTest::newRow("A 19 two-dB knee") << true << 19 << -52.0f;
        QTest::newRow("A 18") << true << 18 << -54.0f;
        QTest::newRow("A 1 bottom") << true << 1 << -88.0f;
        QTest::newRow("A 0") << true << 0 << -90.0f;
        QTest::newRow("A negative") << true << -5 << -90.0f;
        QTest::newRow("A int min") << true << std::numeric_limits<int>::min() << -90.0f;
        // Curve B: 0.5 dB from step 80 up, 1 dB from 1 to 79.
        QTest::newRow("B 101 above top") << false << 101 << 1.0f;
        QTest::newRow("B 99 top") << false << 99 << 0.0f;
        QTest::newRow("B 81") << false << 81 << -9.0f;
        QTest::newRow("B 80 half-dB knee") << false << 80 << -9.5f;
        QTest::newRow("B 79") << false << 79 << -10.0f;
        QTest::newRow("B 78") << false << 78 << -11.0f;
        QTest::newRow("B 1 bottom") << false << 1 << -88.0f;
        QTest::newRow("B 0") << false << 0 << -89.0f;
        QTest::newRow("B negative") << false << -1 << -89.0f;
    }

    void reverseAtKnees()
    {
        QFETCH(bool, curveA);
        QFETCH(int, step);
        QFETCH(float, decibel);
        QCOMPARE(curveA ? DeviceJ57GainCurve::decibelA(step) : DeviceJ57GainCurve::decibelB(step), decibel);
    }

    // Every step the device can report comes back as the same step, and the
    // reverse conversion is strictly increasing over the steps in use.
    void roundTripOverEveryStep()
    {
        for (int step = 0; step <= 120; ++step) {
            const float a = DeviceJ57GainCurve::decibelA(step);
            const float b = DeviceJ57GainCurve::decibelB(step);
            QCOMPARE(DeviceJ57GainCurve::stepA(a), step);
            QCOMPARE(DeviceJ57GainCurve::stepB(b), step);
            if (step > 0) {
                QVERIFY2(a > DeviceJ57GainCurve::decibelA(step - 1), qPrintable(QString::number(step)));
                QVERIFY2(b > DeviceJ57GainCurve::decibelB(step - 1), qPrintable(QString::number(step)));
            }
        }
    }

    // Values no text should produce, but a float can hold: never undefined.
    void forwardExtremes()
    {
        const float inf = std::numeric_limits<float>::infinity();
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float max = std::numeric_limits<float>::max();
        QCOMPARE(DeviceJ57GainCurve::stepA(nan), 0);
        QCOMPARE(DeviceJ57GainCurve::stepB(nan), 0);
        QCOMPARE(DeviceJ57GainCurve::stepA(-inf), 0);
        QCOMPARE(DeviceJ57GainCurve::stepB(-max), 0);
        QCOMPARE(DeviceJ57GainCurve::stepA(inf), std::numeric_limits<int>::max());
        QCOMPARE(DeviceJ57GainCurve::stepB(max), std::numeric_limits<int>::max());
    }
};

ZQ_TEST_MAIN(tst_DeviceJ57GainCurve)
#include "tst_DeviceJ57GainCurve.moc"
