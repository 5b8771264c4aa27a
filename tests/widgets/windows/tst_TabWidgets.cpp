/*
 * Qt Test cases build fresh TabWidgetS1M1 and TabWidgetS1M2 windows, drive them only through their
 * public calls, and read the results back through body()->tabBar(), the stacked widget, button
 * geometry and the bar's style sheet. The helper fill adds numbered blank pages and titles reads
 * the button texts back in bar order, so the title checks compare both the text and the position
 * of each tab.
 */
#include "support/ClippedTexts.h"
#include "support/TestMain.h"
#include "widgets/windows/CustomTabBar.h"
#include "widgets/windows/TabWidgetS1M1.h"
#include "widgets/windows/TabWidgetS1M2.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <limits>

// The tab windows on both frameless bases: pages follow the tabs, titles follow
// the language, the scaled size is fixed once per class, and only the
// self-painted window follows the theme.
class tst_TabWidgets : public QObject
{
    Q_OBJECT

private:
    // Reads the button texts in tab-bar order, so a QStringList comparison checks each title and
    // its position.
    template <typename Window> static QStringList titles(const Window& window)
    {
        QStringList result;
        for (const QPushButton* button : window.body()->tabBar()->buttons()) {
            result << button->text();
        }
        return result;
    }

    // Each page is an empty QWidget titled "Tab 0", "Tab 1" and so on; these default titles show
    // which tabs a language entry left alone.
    template <typename Window> static void fill(Window& window, int tabs)
    {
        for (int i = 0; i < tabs; ++i) {
            window.addTab(new QWidget, QString("Tab %1").arg(i));
        }
    }

private slots:
    // The first call of each class fixes its base size from the shadow of that moment.
    void scaleFactorSizesOncePerClass()
    {
        TabWidgetS1M1 first;
        QCOMPARE(first.shadowSize(), 20);
        first.setScaleFactor(1.0);
        // At shadow 20 and factor 1.0 the class's base size is 490 x 330, and the window is
        // resized to it as well as given it as a minimum.
        QCOMPARE(first.minimumSize(), QSize(490, 330));
        QCOMPARE(first.size(), QSize(490, 330));
        TabWidgetS1M1 second;
        second.setShadowSize(5);
        // The new shadow of 5 does not move the base: 980 x 660 is exactly twice 490 x 330.
        second.setScaleFactor(2.0);
        QCOMPARE(second.minimumSize(), QSize(980, 660));

        TabWidgetS1M2 framed;
        QCOMPARE(framed.shadowSize(), 0);
        framed.setScaleFactor(1.5);
        // 663 / 1.5 = 442 and 435 / 1.5 = 290, so the framed class keeps its own base of 442 x
        // 290, separate from the plain class.
        QCOMPARE(framed.minimumSize(), QSize(663, 435));
        QCOMPARE(framed.size(), QSize(663, 435));
        QCOMPARE(framed.scaleFactor(), 1.5);
    }

    void unusableScaleFactorsAreIgnored()
    {
        TabWidgetS1M1 plain;
        TabWidgetS1M2 framed;
        plain.setScaleFactor(1.0);
        framed.setScaleFactor(1.5);
        // Zero, a negative, NaN and negative infinity must each leave both minimum sizes and the
        // stored factor as they were.
        for (double factor :
             {0.0, -2.0, std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
            plain.setScaleFactor(factor);
            framed.setScaleFactor(factor);
            QCOMPARE(plain.minimumSize(), QSize(490, 330));
            QCOMPARE(framed.minimumSize(), QSize(663, 435));
            QCOMPARE(plain.scaleFactor(), 1.0);
        }
    }

    void firstTabIsCurrentAndClicksSwitchPages()
    {
        TabWidgetS1M2 window;
        // The spy is attached before any tab exists, so it also counts the signal sent when the
        // first tab is added.
        QSignalSpy current(window.body()->tabBar(), &CustomTabBar::currentChanged);
        fill(window, 3);
        // Only the first added tab makes itself current; the two later additions send nothing.
        QCOMPARE(current.count(), 1);
        QCOMPARE(window.body()->stackedWidget()->currentIndex(), 0);
        QVERIFY(window.body()->tabBar()->buttons()[0]->isChecked());
        window.body()->tabBar()->buttons()[2]->click();
        QCOMPARE(window.body()->stackedWidget()->currentIndex(), 2);
        QVERIFY(!window.body()->tabBar()->buttons()[0]->isChecked());
        // The current tab clicked again reports again.
        window.body()->tabBar()->buttons()[2]->click();
        // Three signals: one for the first tab, one for the switch to tab 2, one for clicking tab
        // 2 again.
        QCOMPARE(current.count(), 3);
    }

    void languageTitlesSkipEntriesOutOfRange()
    {
        TabWidgetS1M1 window;
        fill(window, 3);
        // With three tabs, the English indexes -1 and 3 are out of range and must be skipped;
        // index 1 has no English entry, so it keeps "Tab 1".
        window.setTabTitles({{"English", {{0, "System"}, {-1, "Nowhere"}, {2, "About"}, {3, "Beyond"}}},
                             {"Chinese", {{0, "系统"}, {1, "设备"}, {2, "关于"}}}});
        // The language arrives as the "Language" setting; the first argument is left empty here.
        window.appSettingsChanged("", "Language", "English");
        QCOMPARE(titles(window), QStringList({"System", "Tab 1", "About"}));
        window.appSettingsChanged("", "Language", "Chinese");
        QCOMPARE(titles(window), QStringList({"系统", "设备", "关于"}));
        // A language without titles changes nothing.
        window.setLanguage("Klingon");
        QCOMPARE(titles(window), QStringList({"系统", "设备", "关于"}));
    }

    void threeTabsTakeSevenWeights()
    {
        TabWidgetS1M1 window;
        fill(window, 3);
        window.body()->tabBar()->resize(464, 40);
        // The seven weights alternate margin and button (60, then 72 for button 0, 64, 72 for
        // button 1, and so on), and they sum to 464, the bar's width, so each weight becomes
        // exactly one pixel: button 0 starts at 60, and button 2 starts at 60 + 72 + 64 + 72 + 64
        // = 332.
        window.setTabStretch({60, 72, 64, 72, 64, 72, 60});
        QCOMPARE(window.body()->tabBar()->buttons()[0]->geometry(), QRect(60, 0, 72, 40));
        QCOMPARE(window.body()->tabBar()->buttons()[2]->geometry(), QRect(332, 0, 72, 40));
    }

    void themeRestylesOnlyTheSelfPaintedWindow()
    {
        TabWidgetS1M1 plain;
        TabWidgetS1M2 framed;
        // The plain window's style is recorded before the change so the test can prove that the
        // theme setting leaves it untouched.
        const QString plainStyle = plain.body()->tabBar()->styleSheet();
        QVERIFY(framed.body()->tabBar()->styleSheet().contains("rgb(93,89,69)"));
        plain.appSettingsChanged("", "Theme", "#ff0000");
        framed.appSettingsChanged("", "Theme", "#ff0000");
        QCOMPARE(plain.body()->tabBar()->styleSheet(), plainStyle);
        QCOMPARE(framed.themeColor(), QColor(Qt::red));
        const QString framedStyle = framed.body()->tabBar()->styleSheet();
        // A red accent gives the checked colour rgba(255, 0, 0, 255) directly, while the border
        // and the unchecked text use other colours worked out from it.
        QVERIFY(framedStyle.contains("border-bottom:1px solid rgba(255, 76, 76, 30);"));
        QVERIFY(framedStyle.contains("QPushButton:checked{color:rgba(255, 0, 0, 255);"));
        QVERIFY(framedStyle.contains("color:rgba(164, 164, 164, 255);"));

        // An unreadable theme keeps the current one.
        framed.appSettingsChanged("", "Theme", "no colour");
        QCOMPARE(framed.themeColor(), QColor(Qt::red));
        QCOMPARE(framed.body()->tabBar()->styleSheet(), framedStyle);

        // The plain window takes an accent only when asked directly.
        plain.setThemeColor(QColor(0, 0, 255));
        // setThemeColor restyles the plain bar even though the "Theme" setting did not.
        QVERIFY(plain.body()->tabBar()->styleSheet().contains("QPushButton:hover{color:rgba(0, 0, 255, 255);}"));
    }

    void movesOnlyFromTheTitleBar()
    {
        TabWidgetS1M2 window;
        // The window is placed at a known point first so that any later movement shows up as a
        // change of pos().
        window.move(100, 100);
        const QPoint start = window.pos();
        window.moveBy(QPointF(30, 40));
        QCOMPARE(window.pos(), start);
        // Marking the title bar as under the mouse stands in for a real hover, which is the
        // condition moveBy checks before moving.
        window.titleBar()->setAttribute(Qt::WA_UnderMouse, true);
        window.moveBy(QPointF(30, 40));
        QVERIFY(window.pos() != start);
    }

    void titlesFitTheirTabs()
    {
        TabWidgetS1M2 window;
        fill(window, 4);
        window.setTabTitles({{"English", {{0, "System"}, {1, "Device"}, {2, "Audio"}, {3, "About"}}},
                             {"Chinese", {{0, "系统"}, {1, "设备"}, {2, "音频"}, {3, "关于"}}}});
        // The titles are checked at scale 1.5 on a shown window, so real widget geometry is
        // measured.
        window.setScaleFactor(1.5);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const char* language : {"English", "Chinese"}) {
            window.setLanguage(language);
            // QTRY_COMPARE retries until the layout settles; the joined list of clipped texts must
            // be empty for both languages.
            QTRY_COMPARE(clippedTexts(window).join(" | "), QString());
        }
    }

    void nameSetsObjectAndObserverName()
    {
        // The second constructor argument names only the observer, while setName sets both the
        // object name and the observer name.
        TabWidgetS1M1 window(nullptr, "Settings");
        QCOMPARE(window.observerName(), "Settings");
        QVERIFY(window.objectName().isEmpty());
        window.setName("Device");
        QCOMPARE(window.objectName(), "Device");
        QCOMPARE(window.observerName(), "Device");
    }
};

// The test class is declared in this .cpp file, so its moc output is included after the main
// macro.
ZQ_TEST_MAIN(tst_TabWidgets)
#include "tst_TabWidgets.moc"
