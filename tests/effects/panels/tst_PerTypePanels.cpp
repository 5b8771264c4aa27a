// The per-type panels (noise reduction, reverb): what a load, a type choice
// and a knob send and store, the two commit gates, the bypass rules, the
// range checks of a load, a panel without a workspace file, the pictures and
// the texts in both languages.

#include "EffectPanelFixture.h"
#include "support/TestMain.h"

#include "effects/panels/EffectS1M3.h"
#include "effects/panels/EffectS1M4.h"
#include "widgets/buttons/pictures/PictureSelector.h"
#include "widgets/dials/DialS1M1.h"
#include "widgets/dials/DialS1M5.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using EffectPanelTest::Owned;
using EffectPanelTest::sent;

// Tests the noise-reduction panel (EffectS1M3) and the reverb panel (EffectS1M4) through the Owned
// fixture, which builds a panel on a workspace reset by init, collects what it sends with take()
// and reads its stored keys back with stored(). An optional second argument of Owned adjusts the
// panel before its load, and an optional third writes the settings file the load then reads. A
// load, a type button or a knob each produce command strings such as "NoiseReductionType NC2", and
// these are compared as whole lists. Pictures are checked as resource paths, built with url() and
// cut out of a selector widget's style sheet.
QString url(const char* picture)
{
    return QStringLiteral(":/Image/PushButtonGroup/") + QLatin1String(picture) + QStringLiteral(".png");
}

// The picture a selector widget's style sheet shows.
template <typename Panel> QString picture(Owned<Panel>& owned, const char* widget)
{
    // The template keyword is needed because part is a member template called on a dependent type.
    const QString sheet = owned.template part<QWidget>(widget)->styleSheet();
    // The +4 skips the four characters of "url(", so a sheet "border-image:url(:/a.png)" gives
    // ":/a.png", the text up to the next ')'.
    const qsizetype start = sheet.indexOf(QLatin1String("url(")) + 4;
    return sheet.mid(start, sheet.indexOf(QLatin1Char(')'), start) - start);
}

// Passed as Owned's second argument, so the load that the fixture triggers shows its values but
// sends nothing.
template <typename Panel> void noSendOnLoad(Panel& panel)
{
    panel.setSendOnLoad(false);
}

} // namespace

class tst_PerTypePanels : public QObject
{
    Q_OBJECT

private slots:
    // Every slot starts from an empty workspace, so keys stored by one test never reach a later
    // load.
    void init() { PanelTest::resetWorkspace(); }

    void noiseReductionFreshLoadSendsTheTypeAlone()
    {
        Owned<EffectS1M3> nc(QStringLiteral("Effect_NC"));
        // With an empty group, the load writes the defaults and the marker key; because the type
        // is Bypass, only the type goes out and no level follows it.
        QCOMPARE(nc.take(), nc.expect({"NoiseReductionType Bypass"}));
        QCOMPARE(nc.stored("Effect_NC"), QVariant(true));
        QCOMPARE(nc.stored("NoiseReductionNC1").toInt(), 15);
        QCOMPARE(nc.stored("NoiseReductionNC2").toInt(), 30);
        // Bypass keeps the level of NC1, the type un-bypassing returns to.
        QCOMPARE(nc.stored("NoiseReductionBypass").toInt(), 15);
        // The dial shows NC1's level of 15 but stays disabled while the type is Bypass.
        auto* dial = nc.part<DialS1M5>("dialNoiseReduction");
        QCOMPARE(dial->value(), 15.0f);
        QVERIFY(!dial->isEnabled());
        QVERIFY(nc.part<QPushButton>("pushButtonBypassNoise")->isChecked());
        QCOMPARE(picture(nc, "ncWidget"), url("PBG5_0"));
        QCOMPARE(picture(nc, "ncBypassWidget"), url("PBG3_1"));

        // A second load sends the same again: the copies were reset.
        PanelTest::reload();
        QCOMPARE(nc.take(), nc.expect({"NoiseReductionType Bypass"}));
    }

    void noiseReductionTypeAndLevelGoOutSeparately()
    {
        Owned<EffectS1M3> nc(QStringLiteral("Effect_NC"));
        // Drains the load's commands so that the comparisons below see only what the clicks and
        // knob moves send.
        nc.take();
        auto* dial = nc.part<DialS1M5>("dialNoiseReduction");
        // Choosing a type sends the type alone; the dial becomes enabled and still reads 15.
        nc.part<QPushButton>("pushButtonNC2")->click();
        QCOMPARE(nc.take(), nc.expect({"NoiseReductionType NC2"}));
        QVERIFY(dial->isEnabled());
        QCOMPARE(dial->value(), 15.0f);
        QCOMPARE(picture(nc, "ncWidget"), url("PBG5_3"));
        QCOMPARE(picture(nc, "ncBypassWidget"), url("PBG3_0"));
        QVERIFY(!nc.part<QPushButton>("pushButtonBypassNoise")->isChecked());

        // Emitting valueChanged stands in for turning the knob; the level goes out and is stored
        // under the key of the current type, NC2.
        emit dial->valueChanged(40.0f);
        QCOMPARE(nc.take(), nc.expect({"NoiseReduction 40"}));
        QCOMPARE(nc.stored("NoiseReductionNC2").toFloat(), 40.0f);
        // The value already sent for the type goes out no more; the type button of the current type neither.
        emit dial->valueChanged(40.0f);
        nc.part<QPushButton>("pushButtonNC2")->click();
        QVERIFY(nc.take().isEmpty());

        // Bypass keeps NC2's level and sends the type alone; off again returns to NC2.
        nc.part<QPushButton>("pushButtonBypassNoise")->click();
        QCOMPARE(nc.take(), nc.expect({"NoiseReductionType Bypass"}));
        // The stored bypass level is 40, the NC2 level at the moment of bypassing.
        QCOMPARE(nc.stored("NoiseReductionBypass").toInt(), 40);
        QVERIFY(!dial->isEnabled());
        QVERIFY(nc.part<QPushButton>("pushButtonBypassNoise")->isChecked());
        nc.part<QPushButton>("pushButtonBypassNoise")->click();
        // Un-bypassing sends only the type it returns to.
        QCOMPARE(nc.take(), nc.expect({"NoiseReductionType NC2"}));
        QVERIFY(!nc.part<QPushButton>("pushButtonBypassNoise")->isChecked());

        // The mirror setters store and show without sending.
        nc.panel.setNoiseReductionLevel(22);
        QCOMPARE(nc.stored("NoiseReductionNC2"), QVariant(22));
        QCOMPARE(dial->value(), 22.0f);
        // Switching the type through the setter moves the dial to NC1's stored level of 15 and
        // stores the new type.
        nc.panel.setNoiseReductionType(QStringLiteral("NC1"), true);
        QCOMPARE(dial->value(), 15.0f);
        QCOMPARE(nc.stored("NoiseReductionType").toString(), QStringLiteral("NC1"));
        // None of the mirror setters queued a command.
        QVERIFY(nc.take().isEmpty());
    }

    void noiseReductionStoredTypeAndLevelLoad()
    {
        // The lambda writes the file before the panel loads; the marker key Effect_NC marks the
        // group as already written.
        Owned<EffectS1M3> nc(QStringLiteral("Effect_NC"), {}, [](QSettings& file) {
            file.setValue("Effect_NC/Effect_NC", true);
            file.setValue("Effect_NC/NoiseReductionNC1", 15);
            file.setValue("Effect_NC/NoiseReductionNC2", 44);
            file.setValue("Effect_NC/NoiseReductionBypass", 1);
            file.setValue("Effect_NC/NoiseReductionType", "NC2");
        });
        // A group that holds the marker is not written over with the defaults.
        QCOMPARE(nc.take(), nc.expect({"NoiseReductionType NC2", "NoiseReduction 44"}));
        // NC2 is not Bypass, so its stored level of 44 follows the type, and the dial shows 44.
        QCOMPARE(nc.part<DialS1M5>("dialNoiseReduction")->value(), 44.0f);
        // The model remembers NC2 as the type that un-bypassing goes back to.
        QCOMPARE(nc.panel.model().lastNonBypassType(), QStringLiteral("NC2"));
    }

    void loadsBringStoredValuesIntoRange_data()
    {
        // key is the entry to overwrite, stored its bad or good value, type the stored type, load
        // the commands expected, and fixed what the key holds after the load.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("load");
        QTest::addColumn<QVariant>("fixed");
        // 500 is above the knob, so it is clamped to 70, is sent and is written back.
        QTest::newRow("level above the knob")
            << "NoiseReductionNC1" << QVariant(500) << "NC1"
            << sent("Effect_NC", {"NoiseReductionType NC1", "NoiseReduction 70"}) << QVariant(70);
        // A non-numeric level and a non-finite one both become 1.
        QTest::newRow("level not a number")
            << "NoiseReductionNC1" << QVariant("nan") << "NC1"
            << sent("Effect_NC", {"NoiseReductionType NC1", "NoiseReduction 1"}) << QVariant(1);
        QTest::newRow("level not finite")
            << "NoiseReductionNC2" << QVariant("inf") << "NC2"
            << sent("Effect_NC", {"NoiseReductionType NC2", "NoiseReduction 1"}) << QVariant(1);
        // This row overwrites the type key itself; NC3 is no known type, so the load falls back to
        // Bypass and sends the type alone.
        QTest::newRow("unknown type") << "NoiseReductionType" << QVariant("NC3") << "NC3"
                                      << sent("Effect_NC", {"NoiseReductionType Bypass"}) << QVariant("Bypass");
        // 70 is kept and sent unchanged, so the top of the range is included.
        QTest::newRow("in range goes out as it stands")
            << "NoiseReductionNC1" << QVariant(70) << "NC1"
            << sent("Effect_NC", {"NoiseReductionType NC1", "NoiseReduction 70"}) << QVariant(70);
    }

    void loadsBringStoredValuesIntoRange()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, type);
        QFETCH(QStringList, load);
        QFETCH(QVariant, fixed);
        // The capture by reference lets the lambda use the row's key, value and type.
        Owned<EffectS1M3> nc(QStringLiteral("Effect_NC"), {}, [&](QSettings& file) {
            file.setValue("Effect_NC/Effect_NC", true);
            file.setValue("Effect_NC/NoiseReductionNC1", 15);
            file.setValue("Effect_NC/NoiseReductionNC2", 30);
            file.setValue("Effect_NC/NoiseReductionBypass", 1);
            file.setValue("Effect_NC/NoiseReductionType", type);
            // Written after the valid defaults, so this row's value overrides the key it names.
            file.setValue("Effect_NC/" + key, stored);
        });
        QCOMPARE(nc.take(), load);
        // Compared as strings because fixed is an int in some rows and a type name in another.
        QCOMPARE(nc.stored(qPrintable(key)).toString(), fixed.toString());
    }

    void withoutSendOnLoadALoadShowsBypassAndSendsNothing()
    {
        // The hook turns off sending for both panels, yet each still shows its loaded state:
        // bypassed, a disabled dial, and the same reverb picture as a normal fresh load.
        Owned<EffectS1M3> nc(QStringLiteral("Effect_NC"), &noSendOnLoad<EffectS1M3>);
        QVERIFY(nc.take().isEmpty());
        QVERIFY(nc.part<QPushButton>("pushButtonBypassNoise")->isChecked());
        QVERIFY(!nc.part<DialS1M5>("dialNoiseReduction")->isEnabled());
        Owned<EffectS1M4> reverb(QStringLiteral("Effect_Reverb"), &noSendOnLoad<EffectS1M4>);
        QVERIFY(reverb.take().isEmpty());
        QCOMPARE(picture(reverb, "rbWidget"), url("PBG8_10"));
    }

    // With no workspace file nothing can be read back: the control follows
    // the user and nothing goes out (a read-back 0 is no type of the device).
    void withoutAFileTheControlsChangeAndNothingIsSent()
    {
        // Built directly instead of through Owned: with the workspace reset, no file is open for
        // this panel.
        EffectS1M3 nc(nullptr, QStringLiteral("Effect_NC"));
        PanelTest::Triples triples(&nc);
        // The click still changes the model type and the picture, even though nothing is sent.
        nc.findChild<QPushButton*>(QStringLiteral("pushButtonNC2"))->click();
        QCOMPARE(nc.model().type(), QStringLiteral("NC2"));
        QVERIFY(nc.findChild<QWidget*>(QStringLiteral("ncWidget"))->styleSheet().contains(url("PBG5_3")));
        emit nc.findChild<DialS1M5*>(QStringLiteral("dialNoiseReduction"))->valueChanged(33.0f);
        EffectS1M4 reverb(nullptr, QStringLiteral("Effect_Reverb"));
        PanelTest::Triples reverbTriples(&reverb);
        reverb.findChild<QPushButton*>(QStringLiteral("pushButtonReverbLive"))->click();
        QVERIFY(reverb.findChild<QWidget*>(QStringLiteral("rbWidget"))->styleSheet().contains(url("PBG8_5")));
        // Neither collector received anything from the clicks or the knob move.
        QVERIFY(triples.take().isEmpty());
        QVERIFY(reverbTriples.take().isEmpty());
    }

    // Before the first load, on an open file: the type still goes out and
    // leaves commit on, so later knob moves go out too.
    void aTypeChoiceBeforeTheFirstLoadOpensTheCommit()
    {
        // The file is opened before the panel exists; the panel is registered as an observer but
        // no load has happened yet, so commit starts off.
        PanelTest::openWorkspace(QStringLiteral("per-type-early"));
        EffectS1M3 nc(nullptr, QStringLiteral("Effect_NC"));
        WorkspaceSubject::instance().addObserver(&nc);
        PanelTest::Triples triples(&nc);
        QVERIFY(!nc.isCommitEnabled());
        nc.findChild<QPushButton*>(QStringLiteral("pushButtonNC1"))->click();
        // The type click turns commit on by itself, without waiting for a load.
        QVERIFY(nc.isCommitEnabled());
        emit nc.findChild<DialS1M5*>(QStringLiteral("dialNoiseReduction"))->valueChanged(12.0f);
        // Both the type and the later knob move went out.
        QCOMPARE(triples.take(), sent("Effect_NC", {"NoiseReductionType NC1", "NoiseReduction 12"}));
    }

    void reverbFreshLoadSendsBypassAndItsValues()
    {
        Owned<EffectS1M4> reverb(QStringLiteral("Effect_Reverb"));
        // Unlike the noise reduction, a bypassed reverb load sends four values after the type, and
        // these differ from the knob values checked below.
        QCOMPARE(reverb.take(), reverb.expect({"ReverbType Bypass", "DryWet 30", "Decay 0", "Room 1", "Width 0"}));
        // The load writes the defaults of every type, for example HALL's width of 0.7 and STUDIO's
        // room of 4.
        QCOMPARE(reverb.stored("WidthHall").toDouble(), 0.7);
        QCOMPARE(reverb.stored("ReverbStudio"), QVariant(4));
        QCOMPARE(picture(reverb, "rbWidget"), url("PBG8_10"));
        // The knobs show STUDIO's values, disabled.
        QCOMPARE(reverb.part<DialS1M5>("dialDryWet")->value(), 30.0f);
        QCOMPARE(reverb.part<DialS1M1>("dialRoom")->value(), 4.0f);
        QCOMPARE(reverb.part<DialS1M1>("dialDecay")->value(), 11.0f);
        QCOMPARE(reverb.part<DialS1M1>("dialWidth")->value(), 0.7f);
        QVERIFY(!reverb.part<DialS1M1>("dialWidth")->isEnabled());
        QVERIFY(!reverb.part<DialS1M5>("dialDryWet")->isEnabled());
    }

    void reverbTypeThenKnobSendsThatTypesValues()
    {
        Owned<EffectS1M4> reverb(QStringLiteral("Effect_Reverb"));
        reverb.take();
        // Choosing HALL sends only the type; its knobs become enabled.
        reverb.part<QPushButton>("pushButtonReverbHall")->click();
        QCOMPARE(reverb.take(), reverb.expect({"ReverbType HALL"}));
        QCOMPARE(picture(reverb, "rbWidget"), url("PBG8_8"));
        QVERIFY(reverb.part<DialS1M1>("dialWidth")->isEnabled());
        emit reverb.part<DialS1M1>("dialWidth")->valueChanged(0.75f);
        // The first knob move under HALL sends all four of HALL's values, with the moved width at
        // 0.75; the next move, Room 6, sends only the value that changed.
        QCOMPARE(reverb.take(), reverb.expect({"DryWet 30", "Decay 11", "Room 4", "Width 0.75"}));
        QCOMPARE(reverb.stored("WidthHall").toFloat(), 0.75f);
        emit reverb.part<DialS1M1>("dialRoom")->valueChanged(6.0f);
        QCOMPARE(reverb.take(), reverb.expect({"Room 6"}));
        // Bypass sends the type alone and keeps nothing (unlike the noise reduction).
        reverb.part<QPushButton>("pushButtonBypassReverb")->click();
        QCOMPARE(reverb.take(), reverb.expect({"ReverbType Bypass"}));
        QCOMPARE(reverb.stored("ReverbBypass"), QVariant(1));
        QVERIFY(!reverb.part<DialS1M1>("dialRoom")->isEnabled());
        reverb.part<QPushButton>("pushButtonBypassReverb")->click();
        // Un-bypassing goes back to HALL and sends only the type.
        QCOMPARE(reverb.take(), reverb.expect({"ReverbType HALL"}));
        // The mirror setters store under the current type without sending.
        reverb.panel.setDryWet(55).setDecay(3).setRoom(2).setWidth(0.25f);
        QCOMPARE(reverb.stored("DryWetHall").toFloat(), 55.0f);
        QCOMPARE(reverb.stored("WidthHall").toFloat(), 0.25f);
        QCOMPARE(reverb.part<DialS1M1>("dialDecay")->value(), 3.0f);
        QVERIFY(reverb.take().isEmpty());
    }

    void reverbLoadClampsWhatNoKnobCanShow()
    {
        Owned<EffectS1M4> reverb(QStringLiteral("Effect_Reverb"), {}, [](QSettings& file) {
            file.setValue("Effect_Reverb/Effect_Reverb", true);
            file.setValue("Effect_Reverb/ReverbType", "HALL");
            file.setValue("Effect_Reverb/DryWetHall", -7);
            file.setValue("Effect_Reverb/ReverbHall", 9);
            file.setValue("Effect_Reverb/DecayHall", 12.9);
            file.setValue("Effect_Reverb/WidthHall", "nan");
        });
        // Worked example: DryWet -7 rises to 0, Room 9 (key ReverbHall) falls to 6, Decay 12.9 is
        // sent as 12, and Width "nan" becomes 0.
        QCOMPARE(reverb.take(), reverb.expect({"ReverbType HALL", "DryWet 0", "Decay 12", "Room 6", "Width 0"}));
        QCOMPARE(reverb.stored("DryWetHall"), QVariant(0));
        QCOMPARE(reverb.stored("ReverbHall"), QVariant(6));
        // A fraction inside the range is no fault: it is read whole and kept.
        QCOMPARE(reverb.stored("DecayHall").toDouble(), 12.9);
        // Missing keys of the other types get their defaults.
        QCOMPARE(reverb.stored("ReverbLive"), QVariant(4));
    }

    void textsFollowTheLanguage()
    {
        Owned<EffectS1M3> nc(QStringLiteral("Effect_NC"));
        Owned<EffectS1M4> reverb(QStringLiteral("Effect_Reverb"));
        // A change of the Language attribute to Chinese retranslates both panels.
        nc.panel.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("Chinese"));
        reverb.panel.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("Chinese"));
        QCOMPARE(nc.part<QLineEdit>("lineEditNoiseReduction")->text(), QStringLiteral("降噪"));
        QCOMPARE(nc.part<QLabel>("labelNoiseClass")->text(), QStringLiteral("降噪量"));
        QCOMPARE(reverb.part<QLabel>("labelRoomSize")->text(), QStringLiteral("空间大小"));
        // Other values and attributes change nothing.
        nc.panel.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("French"));
        reverb.panel.appSettingsChanged(QString(), QStringLiteral("Theme"), QStringLiteral("English"));
        QCOMPARE(nc.part<QLabel>("labelNoiseClass")->text(), QStringLiteral("降噪量"));
        QCOMPARE(reverb.part<QLabel>("labelDry")->text(), QStringLiteral("干声"));
        // Switching back to English restores the English texts.
        reverb.panel.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("English"));
        QCOMPARE(reverb.part<QLineEdit>("lineEditReverb")->text(), QStringLiteral("Reverb"));
        QCOMPARE(reverb.part<QLabel>("labelDry")->text(), QStringLiteral("Dry"));
    }

    // Each transparent button covers its drawn key: the grid shares the
    // picture out by the picture's own stretches.
    void selectorButtonsLieOverTheirKeys()
    {
        EffectS1M4 reverb(nullptr, QStringLiteral("Effect_Reverb"));
        reverb.resize(311, 644);
        // The panel is shown, and the test waits until it is exposed, so that the layout has given
        // the buttons their final geometry.
        reverb.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reverb));
        auto* column = reverb.findChild<QWidget*>(QStringLiteral("rbWidget"));
        // The key rects are in a 240 x 360 frame and are scaled to the column's size: with a 120 x
        // 180 column, a key at 10,20 100x40 is expected at 5,10 50x20.
        const QSizeF scale(column->width() / 240.0, column->height() / 360.0);
        const QStringList buttons{"pushButtonReverbStudio", "pushButtonReverbLive", "pushButtonReverbHall",
                                  "pushButtonBypassReverb"};
        // The key index follows the button order STUDIO, LIVE, HALL, Bypass.
        for (int key = 0; key < buttons.size(); ++key) {
            const QRectF drawn = PushButtonGroupTable::selectorKeyRect(PushButtonGroupTable::kReverbColumn, key);
            const QRect expected(qRound(drawn.x() * scale.width()), qRound(drawn.y() * scale.height()),
                                 qRound(drawn.width() * scale.width()), qRound(drawn.height() * scale.height()));
            const QRect actual = reverb.findChild<QPushButton*>(buttons[key])->geometry();
            // One pixel of tolerance on each edge absorbs rounding; on failure, the message gives
            // the button's actual geometry.
            QVERIFY2(qAbs(actual.x() - expected.x()) <= 1 && qAbs(actual.y() - expected.y()) <= 1 &&
                         qAbs(actual.width() - expected.width()) <= 1 && qAbs(actual.height() - expected.height()) <= 1,
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5")
                                    .arg(buttons[key])
                                    .arg(actual.x())
                                    .arg(actual.y())
                                    .arg(actual.width())
                                    .arg(actual.height())));
        }
    }
};

ZQ_TEST_MAIN(tst_PerTypePanels)
#include "tst_PerTypePanels.moc"
