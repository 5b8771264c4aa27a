// The ducking and configuration menu unit: the stored ducking switch, the
// configuration requests that are passed on and stored nowhere, the device
// report that keeps the switch in step, and the layout.

#include "app/WorkspaceSubject.h"
#include "panels/PanelTestSupport.h"
#include "strips/origin/OriginS1M3.h"
#include "support/TestMain.h"
#include "widgets/selectors/MenuS1M1.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest>

namespace {

struct Unit
{
    Unit()
    {
        unit.setObjectName("Menu");
        unit.setDefaultChannelName("DUCK");
        WorkspaceSubject::instance().addObserver(&unit);
    }
    ~Unit() { WorkspaceSubject::instance().removeObserver(&unit); }

    QToolButton* item(const char* name) const { return unit.findChild<QToolButton*>(QLatin1String(name)); }

    // The unit is declared before triples, so the recorder is built around an already constructed
    // unit and is destroyed before it.
    OriginS1M3 unit{nullptr, "Menu"};
    PanelTest::Triples triples{&unit};
};

} // namespace

class tst_OriginS1M3 : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { PanelTest::resetWorkspace(); }

    // A new workspace sends the ducking switch once, as on (1), and stores it together with the
    // default channel name set in the Unit constructor; with save echo on, a click then sends the
    // new value followed by its Save_ copy; a reload with echo off sends the stored value once,
    // with no Save_ triple.
    void duckingSwitch()
    {
        Unit u;
        PanelTest::openWorkspace("menu-new");
        QCOMPARE(u.triples.take(), QStringList{"Menu DuckingSwitch 1"});
        QToolButton* sw = u.item("DuckingSwitch");
        QVERIFY(sw->isChecked());
        QCOMPARE(sw->text(), QString("ON"));
        QCOMPARE(PanelTest::stored(u.unit, "DuckingSwitch").toBool(), true);
        QCOMPARE(PanelTest::stored(u.unit, "ChannelName").toString(), QString("DUCK"));

        u.unit.setSaveEchoEnabled(true);
        sw->click();
        // With echo enabled a single click yields two triples in this order: the plain value, then
        // the Save_ prefixed one, and the stored value becomes false.
        QCOMPARE(u.triples.take(), QStringList({"Menu DuckingSwitch 0", "Menu Save_DuckingSwitch 0"}));
        QCOMPARE(sw->text(), QString("OFF"));
        QCOMPARE(PanelTest::stored(u.unit, "DuckingSwitch").toString(), QString("false"));

        // A reload sends the stored state once more.
        u.unit.setSaveEchoEnabled(false);
        PanelTest::reload();
        QCOMPARE(u.triples.take(), QStringList{"Menu DuckingSwitch 0"});
        QVERIFY(!sw->isChecked());
    }

    // A report moves the switch with it, so the next click sends the opposite
    // of the device's state (a switch left behind would store the reported
    // state and send nothing).
    void reportKeepsTheSwitchInStep_data()
    {
        QTest::addColumn<bool>("reported");
        QTest::newRow("off while on") << false;
        QTest::newRow("on while off") << true;
    }
    void reportKeepsTheSwitchInStep()
    {
        QFETCH(bool, reported);
        Unit u;
        // The file is seeded with the switch opposite to the coming report, so each row's report
        // is a real change of state.
        PanelTest::openWorkspace("menu-report", [&](QSettings& file) {
            file.setValue("Menu/Menu", true);
            file.setValue("Menu/DuckingSwitch", !reported);
        });
        // Drops the triples of the load so only the report's own output is compared.
        u.triples.take();
        u.unit.setSaveEchoEnabled(true);
        // A device report with echo on sends just the Save_ triple and no plain value, while
        // moving the button, its text and the stored value.
        u.unit.setDuckingSwitch(reported);
        QCOMPARE(u.triples.take(), QStringList{QString("Menu Save_DuckingSwitch %1").arg(int(reported))});
        QToolButton* sw = u.item("DuckingSwitch");
        QCOMPARE(sw->isChecked(), reported);
        QCOMPARE(sw->text(), QString(reported ? "ON" : "OFF"));
        QCOMPARE(PanelTest::stored(u.unit, "DuckingSwitch").toBool(), reported);
        u.unit.setSaveEchoEnabled(false);
        sw->click();
        // Because the button followed the report, the click sends the negation of the reported
        // state.
        QCOMPARE(u.triples.take(), QStringList{QString("Menu DuckingSwitch %1").arg(int(!reported))});
    }

    // Configuration requests: passed on as they happen, stored nowhere.
    void configRequests()
    {
        Unit u;
        PanelTest::openWorkspace("menu-config");
        u.triples.take();
        u.unit.setSaveEchoEnabled(true);
        u.unit.resize(160, 220);
        u.unit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&u.unit));

        // The sub-menu runs modally: answered from a timer.
        const auto choose = [this](int row) {
            // Zero-delay timer: it fires once the sub-menu's modal loop is running, clicks the
            // label of the QWidgetAction at the given row, and closes the popup; a negative row
            // closes it with nothing chosen.
            QTimer::singleShot(0, this, [row] {
                auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(popup);
                if (row >= 0) {
                    QWidget* text = static_cast<QWidgetAction*>(popup->actions().at(row))->defaultWidget();
                    QTest::mouseClick(text->findChild<QLabel*>(), Qt::LeftButton);
                }
                popup->close();
            });
        };
        choose(0);
        u.item("Save")->click();
        // Row 0 of the Save menu sends User1, and the Save button does not stay checked
        // afterwards.
        QCOMPARE(u.triples.take(), QStringList{"Menu Save User1"});
        QVERIFY(!u.item("Save")->isChecked());
        choose(1);
        u.item("Load")->click();
        QCOMPARE(u.triples.take(), QStringList{"Menu Load User2"});
        choose(-1);
        u.item("Load")->click();
        // Closing the Load menu without a choice sends nothing.
        QCOMPARE(u.triples.take(), QStringList());

        u.item("Professional")->click();
        u.item("Professional")->click();
        u.unit.routerButton()->click();
        u.unit.routerButton()->click();
        // Each click toggles and sends at once: Professional as true/false, the router button as
        // ON/OFF.
        QCOMPARE(u.triples.take(), QStringList({"Menu Professional true", "Menu Professional false",
                                                "Menu RouterManuals ON", "Menu RouterManuals OFF"}));
        QSettings* file = u.unit.settings();
        file->beginGroup("Menu");
        // Only these three keys exist in the group, so none of the configuration requests above
        // was stored.
        QCOMPARE(file->childKeys(), QStringList({"ChannelName", "DuckingSwitch", "Menu"}));
        file->endGroup();
    }

    void layout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("panel");
        QTest::addColumn<QRect>("duck");
        QTest::addColumn<QRect>("config");
        QTest::addColumn<QRect>("router");
        // At 160x220 the panel keeps 80x220 and is centred, x = (160-80)/2 = 40; inside it the
        // rows sit at 0, 25 %, 90 % of the height with heights 20 %, 60 %, 10 % (44, 55/132,
        // 198/22 of 220), and the twice row doubles every value.
        QTest::newRow("wider") << QSize(160, 220) << QRect(40, 0, 80, 220) << QRect(0, 0, 80, 44)
                               << QRect(0, 55, 80, 132) << QRect(0, 198, 80, 22);
        QTest::newRow("twice") << QSize(160, 440) << QRect(0, 0, 160, 440) << QRect(0, 0, 160, 88)
                               << QRect(0, 110, 160, 264) << QRect(0, 396, 160, 44);
    }
    void layout()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, panel);
        QFETCH(QRect, duck);
        QFETCH(QRect, config);
        QFETCH(QRect, router);
        // Default-constructed and never added to a workspace: only geometry is checked.
        OriginS1M3 unit;
        unit.resize(size);
        unit.show();
        QCOMPARE(unit.panel()->geometry(), panel);
        QCOMPARE(unit.duckMenu()->geometry(), duck);
        QCOMPARE(unit.configMenu()->geometry(), config);
        QCOMPARE(unit.routerButton()->geometry(), router);
    }
};

ZQ_TEST_MAIN(tst_OriginS1M3)
#include "tst_OriginS1M3.moc"
