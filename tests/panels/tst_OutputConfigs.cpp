// The output configurations as data: the output sets each one plays and
// derives, the configuration number given as text, the per-configuration
// band store and its workspace text, and the gains the fader settles on.

#include "panels/output/OutputConfigStore.h"
#include "panels/output/OutputPanelLayout.h"
#include "strips/base/OutputConfigs.h"
#include "support/TestMain.h"
#include "widgets/sliders/VSliderS1M2.h"

#include <QtTest>

#include <limits>

using namespace OutputConfigs;

// The output sets are bit masks, with Line as 1, 6.35 as 2 and 3.5 as 4. Configurations 1 to 7
// each play one non-empty set, and configuration 0 (NoSync) plays none.
class tst_OutputConfigs : public QObject
{
    Q_OBJECT

private slots:
    void everyOutputSetDerivesItsConfiguration_data()
    {
        QTest::addColumn<int>("outputs");
        QTest::addColumn<int>("config");
        QTest::newRow("Line, 6.35, 3.5") << 7 << 1;
        QTest::newRow("Line, 6.35") << 3 << 7;
        QTest::newRow("Line, 3.5") << 5 << 6;
        QTest::newRow("6.35, 3.5") << 6 << 5;
        QTest::newRow("3.5") << 4 << 4;
        QTest::newRow("6.35") << 2 << 3;
        QTest::newRow("Line") << 1 << 2;
    }
    void everyOutputSetDerivesItsConfiguration()
    {
        QFETCH(int, outputs);
        QFETCH(int, config);
        // The current configuration does not matter when the set is non-empty.
        for (int current : {0, 1, 5}) {
            QCOMPARE(configForOutputs(outputs, current), config);
        }
        // The derived configuration plays exactly that set.
        QCOMPARE(outputsOf(config), outputs);
    }

    void noOutputsOrNoneDerivesNothing()
    {
        // NoSync is never derived; an empty set keeps whatever is current.
        for (int current : {0, 3}) {
            QCOMPARE(configForOutputs(0, current), current);
            // A mask of 8 has none of the three output bits, so it is treated like the empty set.
            QCOMPARE(configForOutputs(8, current), current);
        }
    }

    void linkedOutputsOfEveryConfiguration()
    {
        // Each configuration's mask is checked whole, and then bit by bit against the
        // configurations that contain that output.
        const int expected[kCount] = {0, 7, 1, 2, 4, 6, 5, 3};
        for (int config = 0; config < kCount; ++config) {
            QCOMPARE(outputsOf(config), expected[config]);
            QCOMPARE(bool(outputsOf(config) & kLine), QList<int>({1, 2, 6, 7}).contains(config));
            QCOMPARE(bool(outputsOf(config) & kHp635), QList<int>({1, 3, 5, 7}).contains(config));
            QCOMPARE(bool(outputsOf(config) & kHp35), QList<int>({1, 4, 5, 6}).contains(config));
        }
        // Configuration numbers outside 0 to 7 play nothing.
        QCOMPARE(outputsOf(-1), 0);
        QCOMPARE(outputsOf(8), 0);
        QCOMPARE(prefixes(), QStringList({"NoSync_", "All_", "Line_", "Headphone635_", "Headphone35_", "AllHeadphone_",
                                          "LineHeadphone35_", "LineHeadphone635_"}));
        QCOMPARE(indexOfPrefix("AllHeadphone_"), 5);
        // Prefix lookup needs the exact text, underscore included.
        QCOMPARE(indexOfPrefix("All"), -1);
    }

    void selectorRowsAreConfigurationsOneToSeven()
    {
        for (int row = 0; row < kRowCount; ++row) {
            // The selector has one row per configuration from 1 to 7, so NoSync (0) cannot be
            // picked.
            QCOMPARE(kSelectorRows[size_t(row)].config, row + 1);
        }
        QCOMPARE(QString::fromUtf8(kSelectorRows[6].chinese), QStringLiteral("线路+耳放6.35"));
    }

    void configurationAsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("memory");
        QTest::addColumn<int>("config"); // -1: the call does nothing
        // With memory on, text that is not a number, or does not fit an int, reads as 0. A number
        // outside 0 to 7 gives no value, which value_or turns into -1. With memory off, any
        // non-empty text reads as slot 0. Empty text gives no value either way.
        QTest::newRow("empty, memory on") << "" << true << -1;
        QTest::newRow("empty, memory off") << "" << false << -1;
        QTest::newRow("5") << "5" << true << 5;
        QTest::newRow("0") << "0" << true << 0;
        QTest::newRow("7") << "7" << true << 7;
        QTest::newRow("no number reads 0") << "x" << true << 0;
        QTest::newRow("too large for an int reads 0") << "99999999999" << true << 0;
        QTest::newRow("-1") << "-1" << true << -1;
        QTest::newRow("8") << "8" << true << -1;
        QTest::newRow("memory off: 5 is slot 0") << "5" << false << 0;
        QTest::newRow("memory off: 8 is slot 0") << "8" << false << 0;
        QTest::newRow("memory off: x is slot 0") << "x" << false << 0;
    }
    void configurationAsText()
    {
        QFETCH(QString, text);
        QFETCH(bool, memory);
        QFETCH(int, config);
        QCOMPARE(configOfText(text, memory).value_or(-1), config);
    }

    void slotsFollowTheirMemory()
    {
        // With memory off, every configuration shares slot 0.
        QCOMPARE(slotOf(5, true), 5);
        QCOMPARE(slotOf(5, false), 0);
    }

    // A new store holds 10 bands in each slot. A count of zero or less is refused and keeps 10. A
    // valid new count resets every slot to the default bands, dropping the 6 dB edit to slot 2.
    // Band indices count from 1, so bands[3] is band 4.
    void bandCount()
    {
        OutputConfigStore store;
        QCOMPARE(store.slot(7).bands.size(), 10);
        QVERIFY(!store.setBandCount(0));
        QVERIFY(!store.setBandCount(-3));
        QCOMPARE(store.bandCount(), 10);
        store.slot(2).bands[0].gain = 6;
        QVERIFY(store.setBandCount(4));
        for (int config = 0; config < kCount; ++config) {
            QCOMPARE(store.slot(config).bands, OutputConfigStore::defaultBands(4));
        }
        QCOMPARE(store.slot(2).bands[3].index, 4);
    }

    void bandText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        // A band's text holds five '|'-separated fields: type, gain, frequency, Q and switch. Any
        // switch number other than 0 means on. A wrong field count, or a gain, frequency or Q that
        // is not a finite number, is refused and leaves the band as it was.
        QTest::newRow("five fields") << "3|-4.5|250|1.4|0" << true;
        QTest::newRow("switch as any number") << "3|-4.5|250|1.4|7" << true;
        QTest::newRow("four fields") << "2|-3|250|1.4" << false;
        QTest::newRow("six fields") << "2|-3|250|1.4|1|1" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("gain not a number") << "2|nan|250|1.4|1" << false;
        QTest::newRow("frequency infinite") << "2|0|inf|1.4|1" << false;
        QTest::newRow("Q no number") << "2|0|250|wide|1" << false;
    }
    void bandText()
    {
        QFETCH(QString, text);
        QFETCH(bool, taken);
        EqWidgetItemData band = OutputConfigStore::defaultBands(1).first();
        const EqWidgetItemData before = band;
        QCOMPARE(OutputConfigStore::readBandText(text, band), taken);
        if (!taken) {
            QCOMPARE(band, before);
            return;
        }
        QCOMPARE(band.type, QStringLiteral("3"));
        QCOMPARE(band.gain, -4.5f);
        QCOMPARE(band.freq, 250.0f);
        QCOMPARE(band.q, 1.4f);
        QCOMPARE(band.switchOn, !text.endsWith("|0"));
        // The band's index is not part of the text, so it keeps the default band's 1.
        QCOMPARE(band.index, 1);
    }

    void bandTextRoundTrip()
    {
        QCOMPARE(OutputConfigStore::bandText(OutputConfigStore::defaultBands(1).first()),
                 QStringLiteral("0|0|1000|0.7|1"));
        // Reading back the written text gives an equal band, including a Q of 0.333333 and the
        // switch off.
        EqWidgetItemData band(2, "4", -12.25f, 15000, 0.333333f, false);
        EqWidgetItemData read;
        QVERIFY(OutputConfigStore::readBandText(OutputConfigStore::bandText(band), read));
        QCOMPARE(read, band);
    }

    void bandFields()
    {
        EqWidgetItemData band = OutputConfigStore::defaultBands(1).first();
        QVERIFY(OutputConfigStore::setField(band, "Freq", "2500"));
        QCOMPARE(OutputConfigStore::fieldText(band, "Freq"), QStringLiteral("2500"));
        // The type accepts any text, and a switch of 2 counts as on.
        QVERIFY(OutputConfigStore::setField(band, "Type", "lowshelf?"));
        QCOMPARE(band.type, QStringLiteral("lowshelf?"));
        QVERIFY(OutputConfigStore::setField(band, "Switch", "0"));
        QCOMPARE(OutputConfigStore::fieldText(band, "Switch"), QStringLiteral("0"));
        QVERIFY(OutputConfigStore::setField(band, "Switch", "2"));
        QVERIFY(band.switchOn);
        // An unknown field or a number that is none leaves the band.
        const EqWidgetItemData before = band;
        QVERIFY(!OutputConfigStore::setField(band, "Bypass", "1"));
        QVERIFY(!OutputConfigStore::setField(band, "Gain", "inf"));
        QCOMPARE(band, before);
        QCOMPARE(OutputConfigStore::fieldText(band, "Bypass"), QString());
    }

    void storeKeys()
    {
        // The keys join a configuration's prefix with Gain, GainInput or Eq@ followed by the band
        // number.
        QCOMPARE(OutputConfigStore::gainKey(0), QStringLiteral("NoSync_Gain"));
        QCOMPARE(OutputConfigStore::preGainKey(6), QStringLiteral("LineHeadphone35_GainInput"));
        QCOMPARE(OutputConfigStore::bandKey(3, 10), QStringLiteral("Headphone635_Eq@10"));
    }

    // What the panel stores for a gain is exactly what its fader then shows.
    void settledGainIsWhatTheFaderShows()
    {
        VSliderS1M2 fader;
        fader.setZonedRange(0, -10, -99, -99);
        // Each gain is settled the way the fader shows it after setValue. That includes values
        // outside the range, which the last two checks show going to -99 and 0.
        for (double gain : {0.0, -3.5, -3.3, -9.75, -12.0, -12.5, -20.2, -98.6, -99.0, -150.0, 24.0, 0.25}) {
            fader.setValue(float(gain));
            QCOMPARE(fader.rules().settled(gain), fader.value());
        }
        QCOMPARE(fader.rules().settled(-150), -99.0f);
        QCOMPARE(fader.rules().settled(12), 0.0f);
    }

    void layoutAtTwoHundredByFourHundred()
    {
        const OutputPanelLayout::Rects r = OutputPanelLayout::compute(QSize(200, 400), QSize(12, 5));
        // Meters 64 wide, 6 px gaps, the fader 44 wide, centred.
        QCOMPARE(r.meterLeft, QRect(8, 108, 64, 248));
        QCOMPARE(r.fader, QRect(78, 92, 44, 264));
        QCOMPARE(r.meterRight, QRect(128, 108, 64, 248));
        // The three widths and two gaps take 64 + 6 + 44 + 6 + 64 = 184 px. The 16 px left over
        // gives 8 px on each side, so the fader starts at 78, the right meter starts at 128, and
        // that meter ends at 191.
        QCOMPARE(r.meterLeft.left(), 200 - r.meterRight.right() - 1);
        QCOMPARE(r.lineEdit, QRect(0, 0, 200, 32));
        QCOMPARE(r.typeButton, QRect(148, 5, 44, 22));
        QCOMPARE(r.toolButton, QRect(10, 40, 180, 32));
        QCOMPARE(r.group2, QRect(30, 68, 140, 41));
        QCOMPARE(r.group1, QRect(4, 366, 192, 41));
        QCOMPARE(r.menuRow, QSize(168, 32));
        QCOMPARE(r.radius, 12);
    }
};

ZQ_TEST_MAIN(tst_OutputConfigs)
#include "tst_OutputConfigs.moc"
