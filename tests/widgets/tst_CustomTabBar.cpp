/*
 * Checks how CustomTabBar places its tabs, fits their fonts and reports selection. Each test adds
 * tabs, sets stretch weights or a size, and compares the buttons' geometries, font sizes and
 * currentChanged signals with values worked out by hand. Geometry is read back through the bar's
 * buttons() list in tab order.
 */
#include "support/TestMain.h"
#include "widgets/windows/CustomTabBar.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QtTest>

// The tab bar shares its width by weights (gap, tab, gap, tab, ..., trailing gap)
// or equally, and fits every tab's font to three quarters of its height.
class tst_CustomTabBar : public QObject
{
    Q_OBJECT

private:
    // Gathers each button's geometry in buttons() order, so index i is tab i.
    static QList<QRect> geometries(const CustomTabBar& bar)
    {
        QList<QRect> result;
        for (QPushButton* button : bar.buttons()) {
            result.append(button->geometry());
        }
        return result;
    }

private slots:
    void placesTabsByWeights_data()
    {
        QTest::addColumn<QList<int>>("stretch");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("xs");
        QTest::addColumn<QList<int>>("widths");

        // These weights sum to 600, so at width 600 each weight is its own pixel count: tab 1
        // starts at 60 + 72 + 64 = 196.
        const QList<int> windows{60, 72, 64, 72, 64, 72, 64, 72, 60};
        QTest::newRow("tab windows at 600")
            << windows << 4 << 600 << QList<int>{60, 196, 332, 468} << QList<int>{72, 72, 72, 72};
        // At 450 every weight is scaled by 450/600 (60 → 45, 72 → 54, 64 → 48), so tab 1 sits at
        // 45 + 54 + 48 = 147.
        QTest::newRow("tab windows at 450")
            << windows << 4 << 450 << QList<int>{45, 147, 249, 351} << QList<int>{54, 54, 54, 54};
        // With no weights, 100 is split three ways and each share truncated to 33, so the last
        // pixel stays unused.
        QTest::newRow("equal shares") << QList<int>{} << 3 << 100 << QList<int>{0, 33, 66} << QList<int>{33, 33, 33};
    }

    void placesTabsByWeights()
    {
        QFETCH(QList<int>, stretch);
        QFETCH(int, tabs);
        QFETCH(int, width);
        QFETCH(QList<int>, xs);
        QFETCH(QList<int>, widths);

        CustomTabBar bar;
        bar.resize(width, 40);
        for (int i = 0; i < tabs; ++i) {
            bar.addTab(QString("Tab %1").arg(i));
        }
        // Here the stretch is set after the tabs exist; resizeReplacesAndRefitsAtOnce covers the
        // other order.
        bar.setStretch(stretch);
        const QList<QRect> placed = geometries(bar);
        for (int i = 0; i < tabs; ++i) {
            QCOMPARE(placed[i].x(), xs[i]);
            QCOMPARE(placed[i].width(), widths[i]);
            QCOMPARE(placed[i].y(), 0);
            QCOMPARE(placed[i].height(), 40);
        }
    }

    // A tab whose width entry is missing is never placed from a weight past the list.
    void oddWeightListPlacesOnlyTabsWithBothEntries()
    {
        CustomTabBar bar;
        bar.resize(300, 30);
        bar.addTab("A").addTab("B").addTab("C");
        const QRect before = bar.buttons()[2]->geometry();
        bar.setStretch({10, 20, 10, 20, 10}); // sum 70: two tabs and one lone gap
        // Each entry is scaled by 300/70 and truncated before the positions are summed: tab 1 sits
        // at 42 + 85 + 42 = 169, not at the unrounded 171.
        QCOMPARE(bar.buttons()[0]->geometry(), QRect(42, 0, 85, 30));
        QCOMPARE(bar.buttons()[1]->geometry(), QRect(169, 0, 85, 30));
        // The third tab has no width entry, so setStretch leaves it where it was.
        QCOMPARE(bar.buttons()[2]->geometry(), before);
    }

    void fitsFontToThreeQuartersOfTheHeight()
    {
        CustomTabBar bar;
        bar.resize(200, 40);
        bar.addTab("System").addTab("About");
        for (QPushButton* button : bar.buttons()) {
            QFont font = button->font();
            QVERIFY(font.pixelSize() > 0);
            // A height of 40 leaves 30 pixels for text, and the size must be the largest that
            // fits, so one pixel more has to overflow.
            QVERIFY(QFontMetrics(font).height() <= 30);
            font.setPixelSize(font.pixelSize() + 1);
            QVERIFY(QFontMetrics(font).height() > 30);
        }
    }

    void resizeReplacesAndRefitsAtOnce()
    {
        CustomTabBar bar;
        // Weights set before any size or tab must still apply once the tabs arrive and the bar is
        // resized.
        bar.setStretch({60, 72, 64, 72, 64, 72, 64, 72, 60});
        bar.resize(600, 40);
        bar.show();
        for (const char* title : {"A", "B", "C", "D"}) {
            bar.addTab(title);
        }
        const int tallSize = bar.buttons()[0]->font().pixelSize();
        bar.resize(450, 20);
        // A single resize both places tab 3 at the scaled 351 and 54 and refits its font to the
        // new 20-pixel height.
        QCOMPARE(bar.buttons()[3]->geometry(), QRect(351, 0, 54, 20));
        QVERIFY(bar.buttons()[3]->font().pixelSize() < tallSize);
    }

    void clicksSelectOneTabAndReportIt()
    {
        CustomTabBar bar;
        bar.resize(300, 30);
        QSignalSpy spy(&bar, &CustomTabBar::currentChanged);
        bar.addTab("A");
        // Adding the first tab selects it and reports index 0; the later addTab calls emit
        // nothing.
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.takeFirst().at(0).toInt(), 0);
        QVERIFY(bar.buttons()[0]->isChecked());
        bar.addTab("B").addTab("C");
        QVERIFY(spy.isEmpty());

        bar.buttons()[2]->click();
        bar.buttons()[2]->click(); // the current tab reports again
        // Both clicks are reported, and checking tab 2 unchecks tab 0.
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(0).at(0).toInt(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), 2);
        QVERIFY(!bar.buttons()[0]->isChecked());
        QVERIFY(bar.buttons()[2]->isChecked());
    }
};

ZQ_TEST_MAIN(tst_CustomTabBar)
#include "tst_CustomTabBar.moc"
