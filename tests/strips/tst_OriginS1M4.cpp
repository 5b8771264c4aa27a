// The effect strip with its mixer routing push: what a new group sends, the
// routing each effect change pushes, the device-side setters and the layout.

#include "app/WorkspaceSubject.h"
#include "panels/PanelTestSupport.h"
#include "strips/origin/OriginS1M4.h"
#include "support/TestMain.h"
#include "widgets/dials/DialS1M1.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// The twelve Mixer_IN12 gain attributes, four for each of three mix prefixes; kFx holds only the
// MLCL and MRCR attributes of each prefix.
const QStringList kIn12{"MixA_GainMLCL", "MixA_GainMLCR", "MixA_GainMRCL", "MixA_GainMRCR",
                        "MixB_GainMLCL", "MixB_GainMLCR", "MixB_GainMRCL", "MixB_GainMRCR",
                        "MixC_GainMLCL", "MixC_GainMLCR", "MixC_GainMRCL", "MixC_GainMRCR"};
const QStringList kFx{"MixA_GainMLCL", "MixA_GainMRCR", "MixB_GainMLCL",
                      "MixB_GainMRCR", "MixC_GainMLCL", "MixC_GainMRCR"};

// The eighteen routing triples, with the effects on or both off.
QStringList routing(bool effectOn)
{
    // Builds 12 Mixer_IN12 triples then 6 Mixer_FX triples; with an effect on, IN12 gains go to 0
    // and FX to 33554432, otherwise IN12 gets 16777216 and FX 0.
    QStringList triples;
    for (const QString& attribute : kIn12) {
        triples << "Mixer_IN12 " + attribute + (effectOn ? " 0" : " 16777216");
    }
    for (const QString& attribute : kFx) {
        triples << "Mixer_FX " + attribute + (effectOn ? " 33554432" : " 0");
    }
    return triples;
}

QPushButton* button(OriginS1M4& unit, const char* name)
{
    return unit.findChild<QPushButton*>(QLatin1String(name));
}

struct Unit
{
    explicit Unit(bool echo)
    {
        unit.setObjectName("Effects");
        unit.setDefaultChannelName("FX");
        // Echo is set before the unit is registered as an observer, so it already applies to the
        // first load.
        unit.setSaveEchoEnabled(echo);
        WorkspaceSubject::instance().addObserver(&unit);
    }
    ~Unit() { WorkspaceSubject::instance().removeObserver(&unit); }

    OriginS1M4 unit{nullptr, "Effects"};
    PanelTest::Triples triples{&unit};
};

} // namespace

class tst_OriginS1M4 : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { PanelTest::resetWorkspace(); }

    void newGroupSendsEverything()
    {
        Unit u(false);
        PanelTest::openWorkspace("effects-new");
        // A new group sends DryWet, NCType and ReverbType in that order, then the eighteen routing
        // triples with the effects off.
        QCOMPARE(u.triples.take(),
                 QStringList({"Effect_Reverb DryWet 0", "Effect_NC NCType OFF", "Effect_Reverb ReverbType OFF"}) +
                     routing(false));
        QCOMPARE(PanelTest::stored(u.unit, "NCType").toString(), QString("OFF"));
        QCOMPARE(PanelTest::stored(u.unit, "ReverbType").toString(), QString("OFF"));
        QCOMPARE(PanelTest::stored(u.unit, "DryWet").toInt(), 0);
        QCOMPARE(PanelTest::stored(u.unit, "ChannelName").toString(), QString("FX"));
        QVERIFY(button(u.unit, "buttonNCOFF")->isChecked());
        QVERIFY(button(u.unit, "buttonReverbOFF")->isChecked());
        QCOMPARE(u.unit.dryWetKnob()->value(), 0.0f);
    }

    // One user change after a load: what goes out, in order.
    void userChanges_data()
    {
        QTest::addColumn<bool>("echo");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("NC1") << false << QStringList{"buttonNC1"}
                             << QStringList{"Effect_NC NCType NC1"} + routing(true);
        QTest::newRow("NC1 echoed") << true << QStringList{"buttonNC1"}
                                    << QStringList{"Effect_NC NCType NC1"} + routing(true) +
                                           QStringList{"Effect_NC Save_NCType NC1"};
        QTest::newRow("NC1 to NC2") << false << QStringList{"buttonNC1", "buttonNC2"}
                                    << QStringList{"Effect_NC NCType NC1"} + routing(true) +
                                           QStringList{"Effect_NC NCType NC2"} + routing(true);
        QTest::newRow("HALL and back to OFF") << false << QStringList{"buttonHALL", "buttonReverbOFF"}
                                              << QStringList{"Effect_Reverb ReverbType HALL"} + routing(true) +
                                                     QStringList{"Effect_Reverb ReverbType OFF"} + routing(false);
        // Clicking the already checked NC OFF button sends no value and no routing, only the Save_
        // triple.
        QTest::newRow("checked button again")
            << true << QStringList{"buttonNCOFF"} << QStringList{"Effect_NC Save_NCType OFF"};
    }
    void userChanges()
    {
        QFETCH(bool, echo);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, sent);
        // Echo is off during the load and only set afterwards, so the load's output stays the same
        // in every row.
        Unit u(false);
        PanelTest::openWorkspace("effects-user");
        u.triples.take();
        u.unit.setSaveEchoEnabled(echo);
        for (const QString& name : clicks) {
            button(u.unit, qPrintable(name))->click();
        }
        QCOMPARE(u.triples.take(), sent);
    }

    void knobSendsDryWetAlone()
    {
        Unit u(false);
        PanelTest::openWorkspace("effects-knob");
        u.triples.take();
        // One Up key step moves the knob from 0 to 1 and sends DryWet alone, without any routing
        // push.
        QTest::keyClick(u.unit.dryWetKnob(), Qt::Key_Up);
        QCOMPARE(u.triples.take(), QStringList{"Effect_Reverb DryWet 1"});
        QCOMPARE(PanelTest::stored(u.unit, "DryWet").toFloat(), 1.0f);
    }

    void deviceSetters()
    {
        Unit u(false);
        PanelTest::openWorkspace("effects-device");
        u.triples.take();

        // A device setter pushes routing only, with no NCType triple, and checks the matching
        // button; clicking that button afterwards sends nothing.
        u.unit.setNCType("NC2");
        QCOMPARE(u.triples.take(), routing(true));
        QVERIFY(button(u.unit, "buttonNC2")->isChecked());
        QCOMPARE(PanelTest::stored(u.unit, "NCType").toString(), QString("NC2"));
        button(u.unit, "buttonNC2")->click();
        QCOMPARE(u.triples.take(), QStringList());

        // An unknown reverb shows OFF but routes as an effect that is on.
        u.unit.setNCType("OFF");
        u.triples.take();
        u.unit.setReverbType("X");
        QCOMPARE(u.triples.take(), routing(true));
        QVERIFY(button(u.unit, "buttonReverbOFF")->isChecked());
        QCOMPARE(PanelTest::stored(u.unit, "ReverbType").toString(), QString("X"));
    }

    void layout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("frame");
        // The frame keeps 80x220 and is centred: at 160 wide x = 40, at 300 high y = (300-220)/2 =
        // 40, and at 160x440 it scales to fill.
        QTest::newRow("minimum width, wider") << QSize(160, 220) << QRect(40, 0, 80, 220);
        QTest::newRow("taller") << QSize(80, 300) << QRect(0, 40, 80, 220);
        QTest::newRow("twice") << QSize(160, 440) << QRect(0, 0, 160, 440);
    }
    void layout()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, frame);
        OriginS1M4 unit;
        unit.resize(size);
        unit.show();
        QCOMPARE(unit.findChild<QWidget*>("frame")->geometry(), frame);
        // Title 8 %, controls 92 % of the frame's height; NC3 stays hidden.
        QCOMPARE(unit.findChild<QWidget*>("widget")->geometry(),
                 QRect(0, int(8 * frame.height() / 100.0), frame.width(), int(92 * frame.height() / 100.0)));
        QVERIFY(button(unit, "buttonNC3")->isHidden());
        unit.setHeightRatio(20, 80);
        // Resizing by one pixel and back makes the new 20/80 ratio take effect; for 220 high the
        // widget then starts at int(44.0) = 44.
        unit.resize(size + QSize(0, 1));
        unit.resize(size);
        QCOMPARE(unit.findChild<QWidget*>("widget")->y(), int(20 * frame.height() / 100.0));
    }
};

ZQ_TEST_MAIN(tst_OriginS1M4)
#include "tst_OriginS1M4.moc"
