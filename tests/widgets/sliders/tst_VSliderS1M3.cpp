// The percentage fader: its conversions as a table, then the widget's entry,
// slider keys and the cap that follows its picture's aspect.

#include "FaderTestKit.h"
#include "support/TestMain.h"

#include "widgets/sliders/FaderLayout.h"
#include "widgets/sliders/PercentScale.h"
#include "widgets/sliders/VSliderS1M3.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace FaderTestKit;

class tst_VSliderS1M3 : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a range and a value, the percent of that value, and the value that percent
    // maps back to, so both directions share one set of numbers.
    void conversions_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("valueOfPercent");
        // (range, value -> percent, that percent -> value)
        QTest::newRow("plain") << 0 << 100 << 45 << 45 << 45;
        QTest::newRow("half away from zero") << 0 << 10 << 5 << 50 << 5;
        // One of 0..3 is 33.3 percent, shown as 33; 33 percent of a span of 3 is 0.99, which comes
        // back as 1.
        QTest::newRow("third") << 0 << 3 << 1 << 33 << 1;
        QTest::newRow("negative range") << -90 << 0 << -45 << 50 << -45;
        // A value below the range counts as the minimum: -5 gives 0 percent, and 0 percent gives
        // back 0 rather than -5.
        QTest::newRow("below the range") << 0 << 10 << -5 << 0 << 0;
        QTest::newRow("empty range") << 7 << 7 << 7 << 0 << 7;
    }

    void conversions()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(int, percent);
        QFETCH(int, valueOfPercent);
        const PercentScale scale{minimum, maximum};
        QCOMPARE(scale.percentOf(value), percent);
        QCOMPARE(scale.valueOf(percent), valueOfPercent);
        // Fixed for every row: 45 percent of 0..10 is 4.5, which must come back as 5, rounding the
        // half away from zero.
        QCOMPARE((PercentScale{0, 10}.valueOf(45)), 5);
    }

    void committedPercent_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("percent");
        QTest::newRow("seven") << "7" << 7;
        QTest::newRow("hundred") << "100" << 100;
        QTest::newRow("above") << "150" << 100;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("unreadable") << "x" << 0;
    }

    void committedPercent()
    {
        QFETCH(QString, digits);
        QFETCH(int, percent);
        QCOMPARE(PercentScale::committedPercent(digits), percent);
    }

    // A new fader stands at 45 and shows it with a percent sign; committing the same number again
    // changes nothing, so valueChanged stays silent.
    void newFaderShows45()
    {
        VSliderS1M3 fader;
        QCOMPARE(entry(&fader)->text(), QStringLiteral("45%"));
        QCOMPARE(fader.value(), 45);
        QSignalSpy spy(&fader, &VSliderS1M3::valueChanged);
        commit(entry(&fader), "45");
        QCOMPARE(entry(&fader)->text(), QStringLiteral("45%"));
        QCOMPARE(spy.size(), 0);
    }

    void entryCommits()
    {
        VSliderS1M3 fader;
        QSignalSpy spy(&fader, &VSliderS1M3::valueChanged);
        commit(entry(&fader), "100");
        QCOMPARE(entry(&fader)->text(), QStringLiteral("100%"));
        commit(entry(&fader), "7%");
        QCOMPARE(fader.value(), 7);
        QCOMPARE(spy.size(), 2);
        // Commits with no digits, a lone percent sign or nothing, restore the last text and emit
        // nothing, which the unchanged count of 2 below confirms.
        commit(entry(&fader), "%");
        QCOMPARE(entry(&fader)->text(), QStringLiteral("7%"));
        commit(entry(&fader), "");
        QCOMPARE(entry(&fader)->text(), QStringLiteral("7%"));
        QCOMPARE(spy.size(), 2);
        // "150" cannot be typed.
        entry(&fader)->clear();
        type(entry(&fader), "150");
        // The keystroke that would pass 100 is refused rather than clamped, so the text stops at
        // 15.
        QCOMPARE(entry(&fader)->text(), QStringLiteral("15"));
    }

    void otherRanges()
    {
        VSliderS1M3 fader;
        fader.setRange(0, 10);
        QCOMPARE(entry(&fader)->text(), QStringLiteral("100%"));
        QSignalSpy spy(&fader, &VSliderS1M3::valueChanged);
        commit(entry(&fader), "45");
        QCOMPARE(fader.value(), 5);
        // The entry shows the percent of the value reached, not the one typed: 45 percent of 10
        // rounds to 5, and 5 of 0..10 is 50 percent.
        QCOMPARE(entry(&fader)->text(), QStringLiteral("50%"));
        QCOMPARE(spy.size(), 1);
        fader.setRange(3, 3);
        QCOMPARE(entry(&fader)->text(), QStringLiteral("0%"));
        commit(entry(&fader), "80");
        QCOMPARE(fader.value(), 3);
        QCOMPARE(entry(&fader)->text(), QStringLiteral("0%"));
    }

    void sliderKeysAndDefault()
    {
        VSliderS1M3 fader;
        fader.setRange(0, 200).setDefaultValue(100).setValue(50);
        QCOMPARE(entry(&fader)->text(), QStringLiteral("25%"));
        QSignalSpy spy(&fader, &VSliderS1M3::valueChanged);
        // 360 is three 120-unit wheel notches, moving the value by 3 from 50 in a single change,
        // since only two signals are counted by the end.
        wheel(slider(&fader), 360);
        QCOMPARE(fader.value(), 53);
        key(slider(&fader), Qt::Key_PageUp);
        QCOMPARE(fader.value(), 53);
        // A double click returns to the default, 100, half of 0..200, hence 50 percent.
        doubleClick(slider(&fader), QPointF(2, 2));
        QCOMPARE(fader.value(), 100);
        QCOMPARE(entry(&fader)->text(), QStringLiteral("50%"));
        QCOMPARE(spy.size(), 2);
        QCOMPARE(fader.percentToValue(25), 50);
        QCOMPARE(fader.valueToPercent(150), 75);
    }

    void capFollowsItsPicture()
    {
        // The project's cap (116 x 56) at a 40-pixel slider, 0.7 high.
        const QString style = FaderLayout::imageHandleSliderStyle(40, ":/Icon/SliderHandle.png", 0.7);
        // With the picture 116 by 56: height 0.7 x 40 = 28, width 28 x 116 / 56 = 58, and a margin
        // of -24 centres that cap on the 10-pixel groove, since (58 - 10) / 2 = 24.
        QVERIFY2(style.contains("border-radius: 4px;   width: 10px;"), qPrintable(style));
        QVERIFY(style.contains("width: 58px;   height: 28px;   margin: 0 -24px 0 -24px;"));

        // A picture that cannot be read counts as square; sizes never vanish.
        const QString missing = FaderLayout::imageHandleSliderStyle(4, ":/Icon/None.png", 0.1);
        // 0.1 of 4 pixels is 0.4, kept at 1; the square picture makes the width 1 too, and with a
        // 1-pixel groove the margin is 0.
        QVERIFY2(missing.contains("border-radius: 1px;   width: 1px;"), qPrintable(missing));
        QVERIFY(missing.contains("width: 1px;   height: 1px;   margin: 0 -0px 0 -0px;"));

        QTemporaryDir folder;
        const QString tall = folder.filePath("tall.png");
        QImage(20, 40, QImage::Format_ARGB32).save(tall);
        VSliderS1M3 fader;
        place(&fader, QSize(50, 400));
        fader.setHandleImage(tall, 1.0);
        // At 40 pixels wide and factor 1.0 the cap is 40 high and, by the picture's 1:2 aspect, 20
        // wide, with (20 - 10) / 2 = 5 as its margin.
        QCOMPARE(slider(&fader)->width(), 40);
        QVERIFY(slider(&fader)->styleSheet().contains("width: 20px;   height: 40px;   margin: 0 -5px 0 -5px;"));
        QVERIFY(slider(&fader)->styleSheet().contains(tall));
    }

    void fontAndLayout()
    {
        VSliderS1M3 fader;
        fader.setSectionPercents(14, 6, 80);
        place(&fader, QSize(40, 200));
        // 14 percent of 200 is the entry's 28 pixels and the 6 percent gap is 12 more, putting the
        // slider's top at 40.
        QCOMPARE(entry(&fader)->geometry(), QRect(0, 0, 40, 28));
        QCOMPARE(slider(&fader)->geometry(), QRect(4, 40, 32, 158));
        QFont font("Sans");
        font.setItalic(true);
        fader.setFont(font);
        QVERIFY(entry(&fader)->font().italic());
        QVERIFY(entry(&fader)->font().pointSize() >= 5);
        // The widest text shows whole inside the entry's margins.
        QVERIFY(QFontMetrics(entry(&fader)->font()).horizontalAdvance("100%") <= entry(&fader)->width() - 4);
    }
};

ZQ_TEST_MAIN(tst_VSliderS1M3)
#include "tst_VSliderS1M3.moc"
