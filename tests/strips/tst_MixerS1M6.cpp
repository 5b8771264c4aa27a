#include "MixerStripFixture.h"
#include "strips/StripTypes.h"
#include "strips/mixer/MixerS1M6.h"
#include "support/TestMain.h"
#include "widgets/buttons/groups/PushButtonGroupS1M2.h"
#include "widgets/meters/VolumeMeterS1M10.h"
#include "widgets/meters/VolumeMeterS1M9.h"

#include <QImage>
#include <QLineEdit>
#include <QtTest>

#include <climits>

// The one-fader mixer strip whose owner pans the two channels: its cells in
// 64-bit integers over 100, the owner's balances with and without sending
// every mix, the resend of every mix, the load of the other mixes with
// stored gains held to the fader, the meters that follow every control and
// the grey mute look, and the layout.
using namespace MixerTest;

namespace {

// The pixels of the grey mute look in the widget's picture.
int greyPixels(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += (image.pixel(x, y) & 0xFFFFFF) == 0x707070;
        }
    }
    return count;
}

} // namespace

class tst_MixerS1M6 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StripTypes::registerAll(); }
    void init() { PanelTest::resetWorkspace(); }
    void cleanupTestCase() { PanelTest::resetWorkspace(); }

    // The stored gain in MixA (on show) and MixB (not on show) under the
    // owner's balances.
    void gainMatrix_data()
    {
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::newRow("0 dB, hard left and right") << 0 << 0 << 100 << QList<qint64>{33554432, 0, 0, 33554432};
        QTest::newRow("0 dB, both centred") << 0 << 50 << 50 << QList<qint64>{16777216, 16777216, 16777216, 16777216};
        QTest::newRow("-90 dB") << -90 << 50 << 50 << QList<qint64>{0, 0, 0, 0};
        // Integer arithmetic: the exact gain, where the stereo strip's float law is one over.
        QTest::newRow("+12 dB, hard left and right") << 12 << 0 << 100 << QList<qint64>{133582599, 0, 0, 133582599};
        QTest::newRow("balance 25") << 0 << 25 << 25 << QList<qint64>{25165824, 25165824, 8388608, 8388608};
        QTest::newRow("balances beyond the ends") << 0 << 150 << -5 << QList<qint64>{0, 33554432, 33554432, 0};
        QTest::newRow("stored gain 1000 is +12 dB") << 1000 << 0 << 100 << QList<qint64>{133582599, 0, 0, 133582599};
    }
    void gainMatrix()
    {
        QFETCH(int, gain);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(QList<qint64>, expected);
        Console<MixerS1M6> c;
        c.strip.setBalanceLeft(left, false).setBalanceRight(right, false);
        QVERIFY(c.log.take().isEmpty());
        const QStringList load = c.open("percent-matrix", [&](QSettings& file) {
            file.setValue("Mixer_IN/Mixer_IN", true);
            file.setValue("Mixer_IN/MixA_GAIN", gain);
            file.setValue("Mixer_IN/MixB_GAIN", gain);
        });
        QCOMPARE(load.size(), 12);
        QCOMPARE(load.mid(0, 4), cells("MixB", expected));
        QCOMPARE(load.mid(8, 4), cells("MixA", expected));
    }

    void newGroupAndOtherMixes()
    {
        Console<MixerS1M6> c;
        KeysWritten writes("Mixer_IN");
        // As made, both channels sit in the middle.
        QCOMPARE(c.strip.balanceLeft(), 50);
        QCOMPARE(c.strip.balanceRight(), 50);
        const QList<qint64> half{16777216, 16777216, 16777216, 16777216};
        QCOMPARE(c.open("percent-new"), cells("MixB", half) + cells("MixC", half) + cells("MixA", half));
        QCOMPARE(writes.keys,
                 QStringList({"Mixer_IN", "ChannelName", "MixA_GAIN", "MixA_SOLO", "MixA_MUTE", "MixB_GAIN",
                              "MixB_SOLO", "MixB_MUTE", "MixC_GAIN", "MixC_SOLO", "MixC_MUTE"}));

        // Another strip soloed in MixB, this one hidden in MixC, stored
        // values that are no gain.
        PanelTest::resetWorkspace();
        Console<MixerS1M6> d;
        d.strip.setSaveEchoEnabled(true);
        const QStringList load = d.open("percent-others", [](QSettings& file) {
            prefillColumn(file, {{"MixC", {"OTG IN"}}}, {{"MixB", 1}});
            file.setValue("Mixer_IN/Mixer_IN", true);
            file.setValue("Mixer_IN/ChannelName", "Keys");
            file.setValue("Mixer_IN/MixA_GAIN", "nan");
            file.setValue("Mixer_IN/MixB_GAIN", -1e300);
            file.setValue("Mixer_IN/MixB_MUTE", false);
            file.setValue("Mixer_IN/MixC_GAIN", 6);
        });
        QCOMPARE(load, QStringList({"Mixer_IN Save_MixB_Enable 1", "Mixer_IN Save_MixB_GAIN -1e+300",
                                    "Mixer_IN Save_MixB_SOLO 0", "Mixer_IN Save_MixB_MUTE 0"}) +
                           cells("MixB", {0, 0, 0, 0}) +
                           QStringList({"Mixer_IN Save_MixC_Enable 0", "Mixer_IN Save_MixC_GAIN 6",
                                        "Mixer_IN Save_MixC_SOLO 0", "Mixer_IN Save_MixC_MUTE 0"}) +
                           cells("MixC", {0, 0, 0, 0}) +
                           QStringList({"Mixer_IN Save_ChannelName Keys", "Mixer_IN Save_MixA_Enable 1",
                                        "Mixer_IN Save_MixA_GAIN nan", "Mixer_IN Save_MixA_SOLO 0",
                                        "Mixer_IN Save_MixA_MUTE 0"}) +
                           cells("MixA", half));
        QCOMPARE(d.strip.findChild<VSliderS1M1*>("widgetLinkedVSlider")->value(), 0);
    }

    void balancesAndResend()
    {
        Console<MixerS1M6> c;
        c.open("percent-balances");
        // Kept within 0..100; without commitAll nothing goes to the device.
        c.strip.setBalanceLeft(150, false);
        QCOMPARE(c.strip.balanceLeft(), 100);
        QVERIFY(c.log.take().isEmpty());
        c.strip.commitChanges();
        QCOMPARE(c.log.take(), QStringList({"Mixer_IN MixA_GainMLCL 0", "Mixer_IN MixA_GainMRCL 33554432"}));
        // With commitAll every other mix whole, then the current one's changes.
        c.strip.setBalanceLeft(-5, true);
        QCOMPARE(c.strip.balanceLeft(), 0);
        QCOMPARE(c.log.take(), cells("MixB", {33554432, 16777216, 0, 16777216}) +
                                   cells("MixC", {33554432, 16777216, 0, 16777216}) +
                                   QStringList({"Mixer_IN MixA_GainMLCL 33554432", "Mixer_IN MixA_GainMRCL 0"}));
        // The cells sent last, under every mix, the current one included.
        c.strip.sendGainsToAllMixes();
        const QList<qint64> sent{33554432, 16777216, 0, 16777216};
        QCOMPARE(c.log.take(), cells("MixA", sent) + cells("MixB", sent) + cells("MixC", sent));
        // After a mix switch nothing has been sent: nothing to resend (the
        // sentinel is no gain).
        c.column.in_widgetBase_attributeChanged(QString(), "Mixer", "MixB");
        c.strip.sendGainsToAllMixes();
        QVERIFY(c.log.take().isEmpty());
        // The first commit there sends all four; a disabled strip its zeros once.
        c.strip.commitChanges();
        QCOMPARE(c.log.take(), cells("MixB", sent));
        c.strip.setEnable(false);
        QCOMPARE(c.log.take(),
                 QStringList({"Mixer_IN MixB_GainMLCL 0", "Mixer_IN MixB_GainMLCR 0", "Mixer_IN MixB_GainMRCR 0"}));
        c.strip.commitChanges();
        QVERIFY(c.log.take().isEmpty());
    }

    void faderSoloAndMute()
    {
        Console<MixerS1M6> c;
        c.open("percent-controls");
        moveFader(c.strip, "widgetLinkedVSlider", 12);
        QCOMPARE(c.log.take(), cells("MixA", {66791299, 66791299, 66791299, 66791299}));
        QCOMPARE(c.stored("MixA_GAIN").toInt(), 12);
        click(c.strip, "widgetPushButtonGroup1", "MUTE", true);
        QCOMPARE(c.log.take(), cells("MixA", {0, 0, 0, 0}));
        QCOMPARE(c.stored("MixA_MUTE").toBool(), true);
        // SOLO with no other strip soloed: the message first, the key
        // stored; the solo rule lifts this strip's MUTE, which stays the
        // user's choice in the workspace.
        click(c.strip, "widgetPushButtonGroup1", "SOLO", true);
        QCOMPARE(c.log.take(),
                 QStringList({"Mixer_IN Solo 1"}) + cells("MixA", {66791299, 66791299, 66791299, 66791299}));
        QCOMPARE(c.stored("MixA_SOLO").toBool(), true);
        QCOMPARE(c.stored("MixA_MUTE").toBool(), true);
        QCOMPARE(c.column.soloCount(), 1);
    }

    void metersFollowEveryControl()
    {
        Console<MixerS1M6> c;
        c.open("percent-meters");
        auto* leftMeter = c.strip.findChild<VolumeMeterS1M9*>("widgetLinkedMeterLeft");
        auto* rightMeter = c.strip.findChild<VolumeMeterS1M10*>("widgetLinkedMeterRight");
        const MeterModel& left = leftMeter->model();
        const MeterModel& right = rightMeter->model();
        // Centred: each side carries half of the left input (-26 dB).
        c.strip.setMeterLevelLeft(-200);
        QCOMPARE(left.target(0), -20);
        QCOMPARE(left.target(1), -26);
        // A balance moves the meters at once, without a level report.
        c.strip.setBalanceLeft(0, false).setBalanceRight(100, false);
        QCOMPARE(left.target(1), -20);
        QVERIFY(c.log.take().isEmpty());
        moveFader(c.strip, "widgetLinkedVSlider", -6);
        QCOMPARE(left.target(1), -26);
        c.log.take();
        // MUTE silences the gained bars...
        click(c.strip, "widgetPushButtonGroup1", "MUTE", true);
        QCOMPARE(left.target(1), -60);
        click(c.strip, "widgetPushButtonGroup1", "MUTE", false);
        QCOMPARE(left.target(1), -26);
        // ...or, greyed, paints them #707070 and keeps the fader's gain.
        c.log.take();
        c.strip.setMuteGreyed(true);
        c.strip.setMeterLevelRight(-200);
        const int plainLeft = greyPixels(leftMeter);
        const int plainRight = greyPixels(rightMeter);
        click(c.strip, "widgetPushButtonGroup1", "MUTE", true);
        QCOMPARE(left.target(1), -26);
        QVERIFY(greyPixels(leftMeter) > plainLeft + 20);
        QVERIFY(greyPixels(rightMeter) > plainRight + 20);
        // The device still hears the mute.
        QCOMPARE(c.log.take(), QStringList({"Mixer_IN MixA_GainMLCL 0", "Mixer_IN MixA_GainMRCR 0"}));
        click(c.strip, "widgetPushButtonGroup1", "MUTE", false);
        QCOMPARE(greyPixels(leftMeter), plainLeft);
        c.strip.setMeterLevelRight(-900);

        // Below -899 is -900; 2 or more is no level and leaves the stored one.
        c.strip.setMeterLevelRight(-5000);
        QCOMPARE(right.target(0), -60);
        for (int garbled : {2, 32767, INT_MAX}) {
            c.strip.setMeterLevelLeft(garbled);
            c.strip.setMeterOriginLevelLeft(garbled);
            c.strip.setMeterLevelRight(-900);
            QCOMPARE(left.target(0), -20);
            QCOMPARE(left.target(1), -26);
        }
        // The input bar alone.
        c.strip.setMeterOriginLevelLeft(-100);
        QCOMPARE(left.target(0), -10);
        QCOMPARE(left.target(1), -26);
        c.strip.resetMeterLeft();
        QCOMPARE(left.target(0), -60);
    }

    void layout()
    {
        MixerS1M6 strip;
        QCOMPARE(strip.objectName(), QString("MixerS1M6"));
        QCOMPARE(strip.minimumSize(), QSize(100, 273));
        QCOMPARE(strip.size(), QSize(100, 273));
        strip.show();
        // sx = sy = 1: the block of meters and fader is 72 wide, centred at 14.
        QCOMPARE(place(strip, "lineEdit"), QRect(0, 0, 100, 20));
        QCOMPARE(place(strip, "pushButtonClose"), QRect(87, 5, 10, 10));
        QCOMPARE(place(strip, "widgetLinkedMeterLeft"), QRect(14, 28, 27, 190));
        QCOMPARE(place(strip, "widgetLinkedVSlider"), QRect(41, 38, 18, 181));
        QCOMPARE(place(strip, "widgetLinkedMeterRight"), QRect(59, 28, 27, 190));
        QCOMPARE(place(strip, "widgetPushButtonGroup1"), QRect(10, 222, 80, 52));
        QVERIFY(strip.findChild<QWidget*>("frameBackdrop")->styleSheet().contains("border-radius: 4px"));
        // Twice the size: every length doubles.
        strip.resize(200, 546);
        QCOMPARE(place(strip, "lineEdit"), QRect(0, 0, 200, 40));
        QCOMPARE(place(strip, "pushButtonClose"), QRect(174, 10, 20, 20));
        QCOMPARE(place(strip, "widgetLinkedMeterLeft"), QRect(28, 56, 54, 380));
        QCOMPARE(place(strip, "widgetLinkedVSlider"), QRect(82, 76, 36, 362));
        QCOMPARE(place(strip, "widgetLinkedMeterRight"), QRect(118, 56, 54, 380));
        QCOMPARE(place(strip, "widgetPushButtonGroup1"), QRect(20, 444, 160, 104));
        QVERIFY(strip.findChild<QWidget*>("frameBackdrop")->styleSheet().contains("border-radius: 8px"));
        QVERIFY(strip.findChild<PushButtonGroupS1M2*>("widgetPushButtonGroup1"));
    }
};

ZQ_TEST_MAIN(tst_MixerS1M6)
#include "tst_MixerS1M6.moc"
