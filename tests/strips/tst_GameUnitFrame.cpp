// The Game unit frame: the row rule and the aspect fit, the unit geometry
// they give the main output at its console size, and the base protocol every
// unit keeps (a unit never enabled sends nothing, setEnable without commit
// sends only the echo, the echo carries the workspace key with bools as 0/1).

#include "app/GlobalFont.h"
#include "panels/PanelTestSupport.h"
#include "strips/origin/OriginS2M2.h"
#include "strips/origin/OriginS2M4.h"
#include "strips/origin/OriginS2M5.h"
#include "support/TestMain.h"
#include "widgets/buttons/PushButtonS2M1.h"
#include "widgets/dials/DialS1M8.h"
#include "widgets/selectors/ComboBoxS2M1.h"

#include <QLabel>
#include <QtTest>

class tst_GameUnitFrame : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function, so a workspace opened by one test is not seen
    // by the next.
    void cleanup() { PanelTest::resetWorkspace(); }

    // Each row gives a picture size, the box it must fit, and the size aspectFit should return.
    void aspectFit_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("fitted");
        // A square picture takes the box's smaller side: 30 of 40x30 gives 30x30.
        QTest::newRow("square takes the smaller side") << QSize(64, 64) << QSize(40, 30) << QSize(30, 30);
        // An invalid QSize is fitted as a square, so the 20 wide box gives 20x20.
        QTest::newRow("missing picture as square") << QSize() << QSize(20, 50) << QSize(20, 20);
        // At the box width 30 the height is 30 * 64 / 96 = 20, which is below 40, so the width is
        // kept.
        QTest::newRow("wide picture at the box width") << QSize(96, 64) << QSize(30, 40) << QSize(30, 20);
        // At width 59 the height would be int(59 * 64 / 96) = 39, which is over 30, so the fit is
        // at the height: 30 * 96 / 64 = 45.
        QTest::newRow("too tall at the width: at the height") << QSize(96, 64) << QSize(59, 30) << QSize(45, 30);
        // At width 60 the height is 60 * 50 / 100 = 30, equal to the box height; the expected size
        // is the height branch's 30 * 100 / 50 = 60 by 30.
        QTest::newRow("exactly the height counts as too tall") << QSize(100, 50) << QSize(60, 30) << QSize(60, 30);
        // 33 * 80 / 64 = 41.25 becomes 41, so the division truncates rather than rounds.
        QTest::newRow("cut toward zero") << QSize(64, 80) << QSize(33, 64) << QSize(33, 41);
    }
    void aspectFit()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, box);
        QFETCH(QSize, fitted);
        QCOMPARE(GameUnitFrame::aspectFit(image, box), fitted);
    }

    // Both ends of a row are inside; later rows are pushed down by a share
    // of their own height (span + 1).
    void rowRule()
    {
        // Row positions are given in units of the second argument and scaled by the widget height:
        // band(44, 15) tops at int(407 * 44 / 206) = 86 and ends at 86 + int(407 * 15 / 206) =
        // 115, a height of 30 with both ends counted.
        GameUnitFrame::Rows rows(QSize(235, 407), 206);
        // A left margin of 11 and a right edge of 223 give a width of 223 - 11 + 1 = 213.
        QCOMPARE(rows.left(), 11);
        QCOMPARE(rows.right(), 223);
        QCOMPARE(rows.width(), 213);
        QCOMPARE(rows.band(44, 15), QRect(11, 86, 213, 30));
        // next starts from the previous bottom, 115: span = int(115 + 80 * 407 / 206) - 115 = 158,
        // height 159, top 115 + int(0.1 * 159) = 130.
        QCOMPARE(rows.next(80, 0.1), QRect(11, 130, 213, 159));
        // The previous bottom is 130 + 159 - 1 = 288: span int(288 + 32 * 407 / 206) - 288 = 63,
        // height 64, top 288 + int(0.2 * 64) = 300.
        QCOMPARE(rows.next(32, 0.2), QRect(11, 300, 213, 64));

        // At 192 high against 256 each unit is 0.75 px, and the margin drops to 5 on each side.
        GameUnitFrame::Rows small(QSize(118, 192), 256);
        QCOMPARE(small.width(), 118 - 2 * 5);
        // int(192 * 44 / 256) = 33 for the top and 33 + int(14.25) = 47 for the bottom.
        const QRect first = small.band(44, 19);
        QCOMPARE(first, QRect(QPoint(5, 33), QPoint(112, 47)));
        const QRect knob = small.next(80, 0.15);
        // With span int(47 + 60) - 47 = 60 the height is 61 and the top is 47 + int(0.15 * 61) =
        // 56.
        QCOMPARE(knob.top(), 47 + int(0.15 * (int(47 + 80 * 0.75) - 47 + 1)));
        QCOMPARE(knob.height(), int(47 + 80 * 0.75) - 47 + 1);
    }

    void mainOutputGeometry()
    {
        // The main output at 235x407 gives the same three row rectangles as rowRule's first Rows.
        OriginS2M4 unit;
        unit.setFont(GlobalFont::font());
        unit.resize(235, 407);
        unit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&unit));
        auto child = [&unit](const char* name) { return unit.findChild<QWidget*>(QLatin1String(name)); };
        QCOMPARE(child("widget_btnGroup1")->geometry(), QRect(11, 86, 213, 30));
        QCOMPARE(child("widget_Gain")->geometry(), QRect(11, 130, 213, 159));
        QCOMPARE(child("widget_btnGroup2")->geometry(), QRect(11, 300, 213, 64));
        QCOMPARE(child("topRightWidget")->geometry(), QRect(183, 162, 37, 81));
        QCOMPARE(child("btnType")->size(), QSize(149, 30));
        QCOMPARE(unit.findChild<QLabel*>("labelCrossFeed")->font().pixelSize(), 10);
        // The five row buttons fit side by side inside their row.
        int right = -1;
        // Each button must start right of the previous one's right edge and end before 213, the
        // row width.
        for (const char* name : {"btnMute", "btnGain", "btn635", "btn35", "btnLine"}) {
            const QRect button = child(name)->geometry();
            QVERIFY2(button.left() > right, name);
            QVERIFY2(button.right() < 213, name);
            right = button.right();
        }
    }

    // Routing buttons on a tall narrow unit: the spacing gives way so the
    // buttons neither overlap nor leave the row.
    void tallUnitKeepsButtonsInTheirRow()
    {
        OriginS2M2 unit;
        // At 197x700 the buttons are checked against the row's own width, not a fixed number.
        unit.resize(197, 700);
        unit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&unit));
        QWidget* row = unit.findChild<QWidget*>("widget_btnGroup1");
        int right = -1;
        for (const char* name : {"btnInputHP", "btnInputPhone", "btnInputLive"}) {
            const QRect button = unit.findChild<QWidget*>(QLatin1String(name))->geometry();
            QVERIFY2(button.left() > right, name);
            QVERIFY2(button.left() >= 0 && button.right() < row->width(), name);
            right = button.right();
        }
    }

    void neverEnabledSendsNothingButLoads()
    {
        OriginS2M5 unit;
        unit.setName("Output_OTGOUT");
        unit.setDefaultChannelName("OTG OUT");
        unit.setGainRange(-99, 0);
        // take() returns the "object attribute value" lines recorded since the last take.
        PanelTest::Triples triples(&unit);
        WorkspaceSubject::instance().addObserver(&unit);
        // The stored values are loaded into the controls while the unit is never enabled, so
        // nothing is sent.
        PanelTest::openWorkspace("frame-never-enabled", [](QSettings& file) {
            file.setValue("Output_OTGOUT/Output_OTGOUT", true);
            file.setValue("Output_OTGOUT/ChannelName", "PHONE OUT");
            file.setValue("Output_OTGOUT/Gain", -20);
            file.setValue("Output_OTGOUT/Mute", true);
        });
        QCOMPARE(triples.take(), QStringList());
        QCOMPARE(unit.gainValue(), -20.0f);
        QCOMPARE(unit.gainKnob()->value(), -20.0);
        QVERIFY(unit.muteButton()->isChecked());

        // Enabled with commit off: only the echo.
        unit.setSaveEchoEnabled(true);
        unit.setCommitEnabled(false);
        // With commit off, enabling sends only the Save_Enable echo, with true written as 1.
        unit.setEnable(true);
        QCOMPARE(triples.take(), QStringList{"Output_OTGOUT Save_Enable 1"});
        // Disabled twice: two echoes, nothing else.
        unit.setCommitEnabled(true);
        unit.setEnable(false);
        // Disabling twice gives two echoes, so an unchanged state is echoed again; with commit on,
        // no value is sent either.
        unit.setEnable(false);
        QCOMPARE(triples.take(), QStringList({"Output_OTGOUT Save_Enable 0", "Output_OTGOUT Save_Enable 0"}));
    }

    void echoCarriesTheWorkspaceKey()
    {
        OriginS2M5 unit;
        unit.setName("Output_RECORDING");
        unit.setGainRange(-99, 0);
        unit.setSaveEchoEnabled(true);
        // setEnableSilent enables without the Save_Enable echo, so the expected list below starts
        // with values.
        unit.setEnableSilent(true);
        PanelTest::Triples triples(&unit);
        WorkspaceSubject::instance().addObserver(&unit);
        PanelTest::openWorkspace("frame-echo");
        // For a new group the Save_ echoes come first, Gain before Mute, and then the sent values,
        // MUTE before GAIN.
        QCOMPARE(triples.take(), QStringList({"Output_RECORDING Save_Gain 0", "Output_RECORDING Save_Mute 0",
                                              "Output_RECORDING MUTE 0", "Output_RECORDING GAIN 0"}));
        // The echo of the mute comes before the sent MUTE, and true is written as 1 in both.
        unit.setMute(true, true);
        QCOMPARE(triples.take(), QStringList({"Output_RECORDING Save_Mute 1", "Output_RECORDING MUTE 1"}));
    }

    void theme()
    {
        OriginS2M5 unit;
        unit.setThemeColor(QColor("#40c0ff"));
        QCOMPARE(unit.themeColor(), QColor("#40c0ff"));
        // A theme value that QColor cannot read leaves the colour and the mute button's tint as
        // they were.
        unit.appSettingsChanged(QString(), "Theme", "no colour");
        QCOMPARE(unit.themeColor(), QColor("#40c0ff"));
        QCOMPARE(unit.muteButton()->tintColor(), QColor("#40c0ff"));
        unit.appSettingsChanged(QString(), "Theme", "#ff8000");
        QCOMPARE(unit.muteButton()->tintColor(), QColor("#ff8000"));
    }
};

ZQ_TEST_MAIN(tst_GameUnitFrame)
#include "tst_GameUnitFrame.moc"
