// The S1 origin strips and the origin input strips: what a load sends and
// keeps, the GAIN/MUTE commit with mute by gain and the unmuting control,
// disabled strips, device reports, the gain matrix, the name field and the
// close button, automatic gain with a scripted wizard, the language names,
// the layouts, and the vertical origin column's own inputs.

#include "OriginS1Fixture.h"
#include "fields/containers/FieldOriginBase2.h"
#include "panels/PanelTestSupport.h"
#include "strips/StripTypes.h"
#include "strips/origin/InputS2M1.h"
#include "strips/origin/OriginS1M1.h"
#include "strips/origin/OriginS1M10.h"
#include "strips/origin/OriginS1M11.h"
#include "strips/origin/OriginS1M13.h"
#include "strips/origin/OriginS1M8.h"
#include "support/TestMain.h"
#include "widgets/buttons/groups/PushButtonGroupS1M11.h"

#include <QLineEdit>
#include <QtTest>

using namespace OriginS1;
using PanelTest::stored;

namespace {

// Every strip type name the suite builds. controlsInsideTheStrip walks this list, so a type
// missing from it never gets the containment check.
QStringList everyType()
{
    return {"OriginS1M1", "OriginS1M2", "OriginS1M10", "OriginS1M11", "OriginS1M12", "OriginS1M13",
            "OriginS1M6", "OriginS1M7", "OriginS1M9",  "OriginS1M8",  "InputS2M1",   "InputS2M2"};
}

// Gives the strip's workspace side, which stored() reads keys from. The strip must also derive
// from WorkspaceObserver, because the dynamic_cast result is dereferenced as it comes back.
WorkspaceObserver& observer(OriginBase* strip)
{
    return *dynamic_cast<WorkspaceObserver*>(strip);
}

// findChild searches the whole widget tree for the object name "lineEdit" and returns null when
// there is none.
QLineEdit* nameField(QWidget* strip)
{
    return strip->findChild<QLineEdit*>("lineEdit");
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the rows that the slot of
// the same name then runs once per row.
class tst_OriginS1Strips : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test. Registering the strip types lets Console and make() build strips
    // from a type name. Installing ScriptedAutoGain lets the AUTO tests reach each wizard through
    // made() and script it.
    void initTestCase()
    {
        StripTypes::registerAll();
        ScriptedAutoGain::install();
    }
    // Qt Test calls init before each test and before each data row, so every row opens its
    // workspace from a clean state.
    void init() { PanelTest::resetWorkspace(); }

    // keys are the stored keys the new group must hold, and their order is not checked. sent is
    // the exact ordered list of sends from the first load.
    void newGroupsSendEverything_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("sent");
        // S1M1 sends GAIN before MUTE, even though the key list names MUTE first; only the sent
        // column is compared in order.
        QTest::newRow("S1M1") << "OriginS1M1" << QStringList{"MIC", "48V", "MUTE", "GAIN"}
                              << QStringList{"MIC Mic1", "48V 0", "GAIN 0", "MUTE 0"};
        QTest::newRow("S1M2") << "OriginS1M2" << QStringList{"48V", "MUTE", "GAIN"}
                              << QStringList{"48V 0", "GAIN 0", "MUTE 0"};
        // S1M10 also sends "EQ Off" first, and its default gain is 25 rather than 0.
        QTest::newRow("S1M10") << "OriginS1M10" << QStringList{"MIC", "48V", "MUTE", "GAIN"}
                               << QStringList{"EQ Off", "MIC Mic1", "48V 0", "GAIN 25", "MUTE 0"};
        QTest::newRow("S1M11") << "OriginS1M11" << QStringList{"48V", "MUTE", "GAIN"}
                               << QStringList{"EQ Off", "48V 0", "GAIN 25", "MUTE 0"};
        QTest::newRow("S1M12") << "OriginS1M12" << QStringList{"MUTE", "GAIN"} << QStringList{"GAIN 0", "MUTE 0"};
        // The stereo strip splits its one stored GAIN key into GAINLeft and GAINRight sends.
        QTest::newRow("S1M13") << "OriginS1M13" << QStringList{"GAIN", "MUTE"}
                               << QStringList{"GAINLeft 0", "GAINRight 0", "MUTE 0"};
        // These three types share one row shape, and the type name doubles as the row name.
        for (const char* type : {"OriginS1M6", "OriginS1M7", "OriginS1M9"}) {
            QTest::newRow(type) << type << QStringList{"GAIN", "MUTE"} << QStringList{"GAIN 0", "MUTE 0"};
        }
        // S1M8 sends four matrix cells instead of GAIN and MUTE. The diagonal cells carry the same
        // non-zero value and the cross cells are 0.
        QTest::newRow("S1M8") << "OriginS1M8" << QStringList{"GAIN", "MUTE"}
                              << QStringList{"GainMLCL 33554432", "GainMLCR 0", "GainMRCL 0", "GainMRCR 33554432"};
        // InputS2M1 sends MUTE before 48V, which is the reverse of the S1M1 order.
        QTest::newRow("InputS2M1") << "InputS2M1" << QStringList{"MIC", "48V", "MUTE", "GAIN"}
                                   << QStringList{"MIC Mic1", "MUTE 0", "48V 0", "GAIN 0"};
        QTest::newRow("InputS2M2") << "InputS2M2" << QStringList{"MUTE", "GAIN"} << QStringList{"MUTE 0", "GAIN 0"};
    }
    // A new group gets the marker, the name and the defaults and the whole
    // strip goes out; every load sends it again (EQ "Off" only for the new group).
    void newGroupsSendEverything()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, sent);
        // The Console is made before the workspace opens, so the first load's sends land in its
        // log.
        Console console(type);
        PanelTest::openWorkspace("origin-new");
        // The marker key carries the group's own name, Origin_X, and must read true.
        QCOMPARE(stored(observer(console.strip), "Origin_X").toBool(), true);
        QCOMPARE(stored(observer(console.strip), "ChannelName").toString(), QString("X"));
        for (const QString& key : keys) {
            QVERIFY2(stored(observer(console.strip), key).isValid(), qPrintable(key));
        }
        // Later calls to take() return only newer sends, so each call hands over what arrived
        // since the previous one.
        QCOMPARE(console.take(), sent);
        PanelTest::reload();
        // The negative lookahead drops every line that starts with "EQ ". For S1M10 the five
        // first-load sends become the four without "EQ Off"; for types without EQ the list is
        // unchanged.
        QCOMPARE(console.take(), QStringList(sent).filter(QRegularExpression("^(?!EQ )")));
    }

    // Every row ends with MUTE 1 or, for S1M8, with all matrix cells at 0, because the stored
    // group is muted.
    void loadsKeepStoredValues_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("S1M1") << "OriginS1M1" << QStringList{"MIC MicHP", "48V 0", "GAIN 12", "MUTE 1"};
        QTest::newRow("S1M2") << "OriginS1M2" << QStringList{"48V 0", "GAIN 12", "MUTE 1"};
        QTest::newRow("S1M10") << "OriginS1M10" << QStringList{"MIC MicHP", "48V 0", "GAIN 12", "MUTE 1"};
        QTest::newRow("S1M12") << "OriginS1M12" << QStringList{"GAIN -12", "MUTE 1"};
        QTest::newRow("S1M13") << "OriginS1M13" << QStringList{"GAINLeft -12", "GAINRight -12", "MUTE 1"};
        QTest::newRow("S1M7") << "OriginS1M7" << QStringList{"GAIN -12", "MUTE 1"};
        QTest::newRow("S1M8") << "OriginS1M8" << QStringList{"GainMLCL 0", "GainMLCR 0", "GainMRCL 0", "GainMRCR 0"};
        QTest::newRow("InputS2M1") << "InputS2M1" << QStringList{"MIC MicHP", "MUTE 1", "48V 0", "GAIN 12"};
    }
    // A stored group is applied as it stands, MUTE included, and never
    // rewritten by a load.
    void loadsKeepStoredValues()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, sent);
        Console console(type);
        // Stored gain is 12 for these four types and -12 for the rest. For S1M13 that gives
        // GAINLeft -12 and GAINRight -12.
        const int gain = QStringList{"OriginS1M1", "OriginS1M2", "OriginS1M10", "InputS2M1"}.contains(type) ? 12 : -12;
        // The lambda writes the group into the settings before the workspace loads. MIC is written
        // for every type, but only the types that send MIC show MicHP.
        PanelTest::openWorkspace("origin-stored", [gain](QSettings& file) {
            file.beginGroup("Origin_X");
            file.setValue("Origin_X", true);
            file.setValue("ChannelName", "Kick");
            file.setValue("MIC", "MicHP");
            file.setValue("MUTE", true);
            file.setValue("GAIN", gain);
            file.endGroup();
        });
        // The sends match the stored values, and the absence of defaults shows that the stored
        // group replaced them.
        QCOMPARE(console.take(), sent);
        // The stored ChannelName reaches the name field as well as the store.
        QCOMPARE(nameField(console.strip)->text(), QString("Kick"));
        QCOMPARE(stored(observer(console.strip), "ChannelName").toString(), QString("Kick"));
        // Reading the gain back unchanged after the load shows that the load did not rewrite the
        // group.
        QCOMPARE(stored(observer(console.strip), "GAIN").toInt(), gain);
    }

    // Each echo is "Save_" followed by the key and value. Every row begins with ChannelName and
    // Enable before the strip's own keys.
    void loadEchoes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("echoes");
        QTest::newRow("S1M1") << "OriginS1M1" << QStringList{"Save_ChannelName X", "Save_Enable 1", "Save_MIC Mic1",
                                                             "Save_48V 0",         "Save_MUTE 0",   "Save_GAIN 0"};
        QTest::newRow("S1M11") << "OriginS1M11"
                               << QStringList{"Save_ChannelName X", "Save_Enable 1", "Save_48V 0", "Save_MUTE 0",
                                              "Save_GAIN 25"};
        // S1M13 echoes an AudioSource key with nothing after the space.
        QTest::newRow("S1M13") << "OriginS1M13"
                               << QStringList{"Save_ChannelName X", "Save_Enable 1", "Save_AudioSource ", "Save_GAIN 0",
                                              "Save_MUTE 0"};
        QTest::newRow("InputS2M2") << "InputS2M2"
                                   << QStringList{"Save_ChannelName X", "Save_Enable 1", "Save_MUTE 0", "Save_GAIN 0"};
    }
    // With the save echo on, a load echoes the stored values in the strip's
    // order before it sends; switches as "0"/"1".
    void loadEchoes()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, echoes);
        Console console(type);
        // Turning the echo on before the workspace opens makes the load itself produce the Save_
        // lines.
        console.strip->setSaveEchoEnabled(true);
        PanelTest::openWorkspace("origin-echo");
        // Filtering on the Save_ prefix keeps only the echoes and drops the ordinary sends that
        // follow them.
        QCOMPARE(console.take().filter(QRegularExpression("^Save_")), echoes);
    }

    // gain lists the attributes that carry the muted gain. For S1M13 that is both channels.
    void muteByGain_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("gain");
        QTest::newRow("S1M1") << "OriginS1M1" << QStringList{"GAIN"};
        QTest::newRow("S1M2") << "OriginS1M2" << QStringList{"GAIN"};
        QTest::newRow("S1M10") << "OriginS1M10" << QStringList{"GAIN"};
        QTest::newRow("S1M12") << "OriginS1M12" << QStringList{"GAIN"};
        QTest::newRow("S1M13") << "OriginS1M13" << QStringList{"GAINLeft", "GAINRight"};
        QTest::newRow("S1M6") << "OriginS1M6" << QStringList{"GAIN"};
        QTest::newRow("S1M7") << "OriginS1M7" << QStringList{"GAIN"};
        QTest::newRow("S1M9") << "OriginS1M9" << QStringList{"GAIN"};
    }
    // Under mute by gain MUTE sends the muted gain before MUTE "1"; a move
    // of the control then unmutes: its GAIN, then MUTE "0". Disabled, the
    // strip sends MUTE "1" once and keeps the muted gain.
    void muteByGain()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, gain);
        Console console(type);
        // asFamily hands the lambda the strip as its family type. The if constexpr branch keeps
        // the setter calls out of the InputS2Strip instantiation, so the generic lambda compiles
        // for every family it may receive.
        asFamily(console.strip, [](auto& family) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(family)>, InputS2Strip>) {
                family.setMuteByGain(true).setDialUnmutes(true);
            }
        });
        PanelTest::openWorkspace("origin-mute-by-gain");
        // Drops the load's sends so the checks see only the mute traffic.
        console.take();
        // Builds one "attribute value" line per gain attribute. For S1M13, with("-88") gives
        // "GAINLeft -88" and "GAINRight -88".
        const auto with = [&gain](const QString& value) {
            QStringList triples;
            for (const QString& attribute : gain) {
                triples << attribute + ' ' + value;
            }
            return triples;
        };
        clickMute(console.strip);
        QCOMPARE(console.take(), with("-88") << "MUTE 1");
        // Moves to +20 for the three types that held positive gains earlier and to -20 for the
        // others. The sent GAIN is the moved value, followed by MUTE 0.
        const float moved = type == "OriginS1M1" || type == "OriginS1M2" || type == "OriginS1M10" ? 20 : -20;
        moveGain(console.strip, moved);
        QCOMPARE(console.take(), with(QString::number(moved)) << "MUTE 0");
        // The unmute caused by the move is stored as well as sent.
        QCOMPARE(stored(observer(console.strip), "MUTE").toBool(), false);
        // Mutes again so that the disabled part starts from a muted strip.
        clickMute(console.strip);
        console.take();
        // The strip is already muted, so disabling it sends nothing.
        console.strip->setEnable(false);
        QCOMPARE(console.take(), QStringList());
        // A mute click while disabled sends nothing. The MUTE 0 on the next enable shows that the
        // click still toggled the held state.
        clickMute(console.strip);
        QCOMPARE(console.take(), QStringList());
        console.strip->setEnable(true);
        // Enabling sends the held state: the moved gain first, then the unmute.
        QCOMPARE(console.take(), with(QString::number(moved)) << "MUTE 0");
        console.strip->setEnable(false);
        // Disabling an unmuted strip sends the muted gain and MUTE 1 once.
        QCOMPARE(console.take(), with("-88") << "MUTE 1");
        // A second disable is not a change, so it sends nothing.
        console.strip->setEnable(false);
        QCOMPARE(console.take(), QStringList());
    }

    // Without mute by gain a disabled S1 strip sends MUTE "1" once and its
    // moves still send GAIN; the input strips send nothing at all.
    void disabledStrips_data()
    {
        // disabled is what setEnable(false) sends, and moved is what a gain move sends afterwards.
        // S1M8 zeroes only its diagonal, and it and the input strips send nothing for the move.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("disabled");
        QTest::addColumn<QStringList>("moved");
        QTest::newRow("S1M2") << "OriginS1M2" << QStringList{"MUTE 1"} << QStringList{"GAIN 7"};
        QTest::newRow("S1M12") << "OriginS1M12" << QStringList{"MUTE 1"} << QStringList{"GAIN -7"};
        QTest::newRow("S1M8") << "OriginS1M8" << QStringList{"GainMLCL 0", "GainMRCR 0"} << QStringList();
        QTest::newRow("InputS2M1") << "InputS2M1" << QStringList() << QStringList();
        QTest::newRow("InputS2M2") << "InputS2M2" << QStringList() << QStringList();
    }
    void disabledStrips()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, disabled);
        QFETCH(QStringList, moved);
        Console console(type);
        PanelTest::openWorkspace("origin-disabled");
        console.take();
        console.strip->setEnable(false);
        QCOMPARE(console.take(), disabled);
        // S1M12 moves to -7 and the others to +7, matching the GAIN -7 and GAIN 7 rows.
        moveGain(console.strip, type == "OriginS1M12" ? -7 : 7);
        QCOMPARE(console.take(), moved);
        // Repeating the disable sends nothing, so a disable sends only on the change.
        console.strip->setEnable(false);
        QCOMPARE(console.take(), QStringList());
    }

    // A strip held disabled keeps MIC and 48V back until it is enabled again.
    void sourcesWaitForTheStrip()
    {
        Console console("OriginS1M1");
        PanelTest::openWorkspace("origin-sources");
        console.take();
        console.strip->setEnable(false);
        QCOMPARE(console.take(), QStringList{"MUTE 1"});
        // Calling the block's click slots directly stands for pressing MicHP and 48V.
        auto* block = console.strip->findChild<PushButtonS1M8*>();
        block->in_mPushButtonMicHP_clicked();
        block->in_mPushButton48V_clicked();
        QCOMPARE(console.take(), QStringList());
        console.strip->setEnable(true);
        // On enable the held MIC and 48V go out first, then MUTE 0.
        QCOMPARE(console.take(), (QStringList{"MIC MicHP", "48V 1", "MUTE 0"}));
    }

    // Device values are shown and stored but never sent back.
    void deviceReportsAreNotEchoed()
    {
        {
            Console console("OriginS1M1");
            PanelTest::openWorkspace("origin-reports");
            console.take();
            // The static_cast matches the type the Console was built with.
            auto& strip = static_cast<OriginS1M1&>(*console.strip);
            // The setters chain on the strip and take device values. None of them sends anything.
            strip.setGain(12.5).setMute(1).setMIC("Mic35").set48V(1);
            QCOMPARE(console.take(), QStringList());
            // The slider holds 12 while the store keeps 12.5. The later commit sends the slider's
            // 12, not the stored value.
            QCOMPARE(strip.findChild<VSliderS1M1*>()->value(), 12);
            QCOMPARE(stored(observer(console.strip), "GAIN").toFloat(), 12.5f);
            strip.commitChanges();
            QCOMPARE(console.take(), QStringList{"GAIN 12"});
        }
        {
            Console console("OriginS1M13");
            PanelTest::openWorkspace("origin-reports-stereo");
            console.take();
            auto& strip = static_cast<OriginS1M13&>(*console.strip);
            strip.setGain(-25.3f);
            // -25.3 is shown as -26, one whole step below, and the commit sends -26 for both
            // channels.
            QCOMPARE(strip.findChild<VSliderS1M2*>()->value(), -26.0f);
            QCOMPARE(console.take(), QStringList());
            strip.commitChanges();
            QCOMPARE(console.take(), (QStringList{"GAINLeft -26", "GAINRight -26"}));
        }
    }

    void gainMatrix_data()
    {
        // fixed is the decimal text the matrix cell is expected to carry for that fader position.
        // At -90 it is 0.
        QTest::addColumn<int>("dB");
        QTest::addColumn<QString>("fixed");
        QTest::newRow("-6 dB") << -6 << "16817052";
        QTest::newRow("-89 dB") << -89 << "1190";
        QTest::newRow("+12 dB") << 12 << "133582599";
        QTest::newRow("-90 dB") << -90 << "0";
    }
    // The diagonal carries the fader's fixed-point gain, zero when muted; the
    // cross terms go out once per load.
    void gainMatrix()
    {
        QFETCH(int, dB);
        QFETCH(QString, fixed);
        Console console("OriginS1M8");
        PanelTest::openWorkspace("origin-matrix");
        console.take();
        moveGain(console.strip, float(dB));
        // Only the two diagonal cells go out, and both carry the same value.
        QCOMPARE(console.take(), (QStringList{"GainMLCL " + fixed, "GainMRCR " + fixed}));
        clickMute(console.strip);
        // At -90 the diagonal already holds 0, so muting has nothing to send.
        QCOMPARE(console.take(), fixed == "0" ? QStringList() : (QStringList{"GainMLCL 0", "GainMRCR 0"}));
        // A move while muted sends nothing but still stores the new gain, 0.
        moveGain(console.strip, 0);
        QCOMPARE(console.take(), QStringList());
        QCOMPARE(stored(observer(console.strip), "GAIN").toInt(), 0);
    }

    // A typed or pasted name is cut in one step to the longest start that
    // fits the limit; an empty name restores the default.
    void nameFieldLimits_data()
    {
        // limit is the width handed to fittingName and textFitsWidth for that type.
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("limit");
        QTest::newRow("S1M1") << "OriginS1M1" << 74;
        QTest::newRow("S1M12") << "OriginS1M12" << 61;
        QTest::newRow("InputS2M1") << "InputS2M1" << 214;
    }
    void nameFieldLimits()
    {
        QFETCH(QString, type);
        QFETCH(int, limit);
        Console console(type);
        PanelTest::openWorkspace("origin-name");
        QLineEdit* field = nameField(console.strip);
        // 20 copies of a 22-character phrase make 440 characters, longer than the field keeps.
        const QString pasted = QString("Lead vocal microphone ").repeated(20);
        field->setText(pasted);
        const QString kept = field->text();
        QVERIFY(kept.size() < pasted.size());
        // The text is already cut by setText, and the cut must equal fittingName's result for the
        // field's font.
        QCOMPARE(kept, StripNameBar::fittingName(field->font(), pasted, limit));
        // The start that is one character longer than the kept text must fail textFitsWidth within
        // the limit, using a 5-pixel copy of the field's font.
        QVERIFY(!GlobalFont::textFitsWidth(
            [&] {
                QFont small = field->font();
                small.setPixelSize(5);
                return small;
            }(),
            pasted.left(kept.size() + 1), limit));
        // Emitting editingFinished by hand stands for the user finishing the edit, and it is what
        // stores the name.
        emit field->editingFinished();
        QCOMPARE(stored(observer(console.strip), "ChannelName").toString(), kept);
        // An empty name falls back to "X", the group's default name, both in the field and in the
        // store.
        field->setText(QString());
        emit field->editingFinished();
        QCOMPARE(field->text(), QString("X"));
        QCOMPARE(stored(observer(console.strip), "ChannelName").toString(), QString("X"));
    }

    // The close button: shown 100 ms after the pointer enters the name (the
    // timer's slot stands for the wait), hidden once the pointer is over
    // neither; its click asks to hide the strip under its default name.
    void closeButton()
    {
        Console console("OriginS1M13");
        // Hideable is set before the load, so the hover below can start the timer.
        console.strip->setHideable(true);
        PanelTest::openWorkspace("origin-close");
        console.take();
        // The field is renamed so the hide request can be seen to use the default name X rather
        // than "Renamed".
        nameField(console.strip)->setText("Renamed");
        auto* bar = console.strip->findChild<StripNameBar*>();
        auto* close = console.strip->findChild<QPushButton*>("pushButtonClose");
        QEvent enter(QEvent::HoverEnter);
        // sendEvent returns true when the field handled the hover.
        QVERIFY(QCoreApplication::sendEvent(nameField(console.strip), &enter));
        QVERIFY(bar->closeTimer().isActive());
        QVERIFY(close->isHidden());
        // Calling the timeout slot directly stands for the 100 ms wait.
        bar->in_mTimer_timeout();
        QVERIFY(!close->isHidden());
        QEvent leave(QEvent::HoverLeave);
        QCoreApplication::sendEvent(nameField(console.strip), &leave);
        // processEvents lets any queued leave handling run before the hidden check.
        QCoreApplication::processEvents();
        QVERIFY(close->isHidden());
        // The timeout runs again before the click.
        bar->in_mTimer_timeout();
        close->click();
        // The hide request goes to console.log, not to the send list, and carries the default
        // name.
        QCOMPARE(console.log.take(), QStringList{"X Hide 1"});
        QVERIFY(close->isHidden());
        // Not hideable: the pointer never starts the timer.
        console.strip->setHideable(false);
        // The same enter event is reused after hideable is turned off.
        QCoreApplication::sendEvent(nameField(console.strip), &enter);
        QVERIFY(!bar->closeTimer().isActive());
    }

    // The origin input strips never show a close button.
    void inputStripsHaveNoCloseButton()
    {
        // No workspace is opened. On a hideable S1 strip, the hover alone starts the timer.
        Console console("InputS2M1");
        console.strip->setHideable(true);
        auto* bar = console.strip->findChild<StripNameBar*>();
        QEvent enter(QEvent::HoverEnter);
        QCoreApplication::sendEvent(nameField(console.strip), &enter);
        QVERIFY(!bar->closeTimer().isActive());
    }

    void autoGain_data()
    {
        // result is the measured level in tenths of a dB, so -234 stands for the -23.4 dB row.
        // gain is the text of the gain sent and stored afterwards. The -700 row comes out clamped
        // at 50.
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("gain");
        QTest::newRow("-23.4 dB") << "OriginS1M10" << -234 << "18";
        QTest::newRow("-6 dB") << "OriginS1M11" << -60 << "1";
        QTest::newRow("-70 dB, clamped") << "OriginS1M10" << -700 << "50";
    }
    // AUTO measures at 0 dB (the workspace keeps the gain from before) and
    // takes the measured level's gain; AUTO is released.
    void autoGain()
    {
        QFETCH(QString, type);
        QFETCH(int, result);
        QFETCH(QString, gain);
        Console console(type);
        PanelTest::openWorkspace("origin-auto");
        console.take();
        // The newest wizard in made() is the one this test scripts.
        ScriptedAutoGain* wizard = ScriptedAutoGain::made().last();
        wizard->result = result;
        QVariant duringMeasurement;
        // The hook runs during measurement and reads the store while the device is at 0. It finds
        // 25, the gain from before.
        wizard->whileMeasuring = [&] { duringMeasurement = stored(observer(console.strip), "GAIN"); };
        auto* column = console.strip->findChild<PushButtonGroupS1M11*>();
        column->setState("AUTO", "1", true);
        QCOMPARE(duringMeasurement.toFloat(), 25.0f);
        // GAIN 0 goes out for the measurement, followed by the gain taken from the result.
        QCOMPARE(console.take(), (QStringList{"GAIN 0", "GAIN " + gain}));
        QCOMPARE(column->getState("AUTO"), QString("0"));
        QCOMPARE(stored(observer(console.strip), "GAIN").toString(), gain);
    }

    // Leaving the wizard after the start puts the stored gain back and sends
    // it; the unmute of the start stays, the way out unmutes nothing.
    void autoGainCancelled()
    {
        Console console("OriginS1M10");
        // The dial-unmute option makes the start of the wizard unmute the strip, which sends MUTE
        // 0.
        static_cast<OriginS1M10*>(console.strip)->setDialUnmutes(true);
        PanelTest::openWorkspace("origin-auto-cancel");
        clickMute(console.strip);
        console.take();
        ScriptedAutoGain* wizard = ScriptedAutoGain::made().last();
        // INT_MIN as the result stands for leaving the wizard after the start.
        wizard->result = INT_MIN;
        wizard->whileMeasuring = [&] { clickMute(console.strip); };
        console.strip->findChild<PushButtonGroupS1M11*>()->setState("AUTO", "1", true);
        // Trace: the start sends GAIN 0 and MUTE 0, the click during measurement sends MUTE 1, and
        // leaving puts back GAIN 25. The strip stays muted because of that click.
        QCOMPARE(console.take(), (QStringList{"GAIN 0", "MUTE 0", "MUTE 1", "GAIN 25"}));
        QVERIFY(static_cast<OriginS1M10*>(console.strip)->isMuted());
        // Left on the start page: nothing changes.
        wizard->start = false;
        wizard->whileMeasuring = {};
        console.strip->findChild<PushButtonGroupS1M11*>()->setState("AUTO", "1", true);
        QCOMPARE(console.take(), QStringList());
    }

    // EQ and DUCKING: a right click or a left double click asks for the
    // editor, a toggle sends On or Off; nothing is stored.
    void effectButtons()
    {
        Console console("OriginS1M11");
        PanelTest::openWorkspace("origin-effects");
        console.take();
        auto* column = console.strip->findChild<PushButtonGroupS1M11*>();
        // Emitting the column's signal by hand stands for mouse clicks. The left single click on
        // EQ asks for nothing.
        emit column->mouseClickEvent("EQ", "RightButtonSingle");
        emit column->mouseClickEvent("DUCKING", "LeftButtonDouble");
        emit column->mouseClickEvent("EQ", "LeftButtonSingle");
        column->setState("EQ", "1", true);
        column->setState("DUCKING", "0", true);
        QCOMPARE(console.take(), (QStringList{"EQ Show", "DUCKING Show", "EQ On", "DUCKING Off"}));
        // setEqState takes a device value. It updates the button without sending.
        static_cast<OriginS1M11*>(console.strip)->setEqState(0);
        QCOMPARE(column->getState("EQ"), QString("0"));
        QCOMPARE(console.take(), QStringList());
        QVERIFY(!stored(observer(console.strip), "EQ").isValid());
    }

    // "HP OUT" and "Recording" show in the program's language; only shown.
    void languageNames()
    {
        Console console("OriginS1M13");
        // The default name is set before the load, so HP OUT is the name that gets translated.
        console.strip->setDefaultChannelName("HP OUT");
        PanelTest::openWorkspace("origin-language");
        auto* strip = static_cast<OriginS1M13*>(console.strip);
        // The typed name "Phones" is replaced on each language change by the default name in that
        // language.
        nameField(strip)->setText("Phones");
        strip->appSettingsChanged(QString(), "Language", "Chinese");
        QCOMPARE(nameField(strip)->text(), QString("耳机输出"));
        strip->appSettingsChanged(QString(), "Language", "English");
        QCOMPARE(nameField(strip)->text(), QString("HP OUT"));
        // After switching back to English, the store holds the English default, not the typed
        // name.
        QCOMPARE(stored(observer(strip), "ChannelName").toString(), QString("HP OUT"));
        // Once the default is Vocals, a language change leaves the field at HP OUT. Only "HP OUT"
        // and "Recording" have language names.
        strip->setDefaultChannelName("Vocals");
        strip->appSettingsChanged(QString(), "Language", "Chinese");
        QCOMPARE(nameField(strip)->text(), QString("HP OUT"));
    }

    void layouts_data()
    {
        // Each row gives a type, the size to resize the strip to, a child's object name and that
        // child's expected geometry in its parent's coordinates.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("child");
        QTest::addColumn<QRect>("place");
        QTest::newRow("S1M1 name") << "OriginS1M1" << QSize(80, 220) << "lineEdit" << QRect(0, 0, 80, 17);
        QTest::newRow("S1M1 close") << "OriginS1M1" << QSize(80, 220) << "pushButtonClose" << QRect(69, 4, 8, 8);
        QTest::newRow("S1M1 meter") << "OriginS1M1" << QSize(80, 220) << "widgetVolumeMeter" << QRect(15, 21, 25, 132);
        QTest::newRow("S1M1 fader") << "OriginS1M1" << QSize(80, 220) << "widgetVSlider" << QRect(48, 27, 16, 123);
        QTest::newRow("S1M1 buttons") << "OriginS1M1" << QSize(80, 220) << "widgetPushButtonGroup1"
                                      << QRect(8, 155, 70, 63);
        QTest::newRow("InputS2M1 name") << "InputS2M1" << QSize(226, 60) << "lineEdit" << QRect(0, 0, 29, 60);
        QTest::newRow("InputS2M1 48V") << "InputS2M1" << QSize(226, 60) << "button48V" << QRect(28, 12, 27, 15);
        QTest::newRow("InputS2M1 MUTE") << "InputS2M1" << QSize(226, 60) << "buttonMute" << QRect(28, 33, 27, 15);
        QTest::newRow("InputS2M1 slider") << "InputS2M1" << QSize(226, 60) << "slider" << QRect(65, 6, 158, 12);
        QTest::newRow("S1M12 meter") << "OriginS1M12" << QSize(67, 220) << "widgetVolumeMeter"
                                     << QRect(10, 17, 45, 125);
        QTest::newRow("S1M12 dial") << "OriginS1M12" << QSize(67, 220) << "widgetDial" << QRect(0, 155, 67, 41);
        QTest::newRow("S1M12 MUTE") << "OriginS1M12" << QSize(67, 220) << "widgetPushButtonGroup2"
                                    << QRect(10, 191, 48, 28);
        QTest::newRow("S1M6 left") << "OriginS1M6" << QSize(140, 280) << "widgetLinkedMeterLeft"
                                   << QRect(9, 44, 42, 154);
        QTest::newRow("S1M6 right") << "OriginS1M6" << QSize(140, 280) << "widgetLinkedMeterRight"
                                    << QRect(90, 44, 42, 154);
        QTest::newRow("S1M6 fader") << "OriginS1M6" << QSize(140, 280) << "widgetLinkedVSlider"
                                    << QRect(55, 36, 33, 162);
        QTest::newRow("S1M6 MUTE") << "OriginS1M6" << QSize(140, 280) << "widgetPushButtonGroup1"
                                   << QRect(0, 231, 140, 16);
        // Wider than its minimum the column keeps its shape and ends above the dial.
        QTest::newRow("S1M10 column") << "OriginS1M10" << QSize(140, 280) << "widgetPushButtonGroup3"
                                      << QRect(53, 90, 64, 107);
        QTest::newRow("S1M10 dial") << "OriginS1M10" << QSize(140, 280) << "widgetDial" << QRect(0, 197, 140, 53);
        QTest::newRow("S1M9 left") << "OriginS1M9" << QSize(140, 280) << "widgetLinkedMeterLeft"
                                   << QRect(5, 30, 46, 168);
    }
    void layouts()
    {
        QFETCH(QString, type);
        QFETCH(QSize, size);
        QFETCH(QString, child);
        QFETCH(QRect, place);
        // make builds the strip without a workspace, and the unique_ptr deletes it at the end of
        // the row.
        std::unique_ptr<OriginBase> strip(make(type));
        strip->show();
        strip->resize(size);
        // Checking the size first shows the resize was not held back by the minimum or maximum
        // size, so the geometry below is measured at the row's size.
        QCOMPARE(strip->size(), size);
        QCOMPARE(strip->findChild<QWidget*>(child)->geometry(), place);
    }

    // Every strip starts at its minimum size with all its controls inside it.
    void controlsInsideTheStrip()
    {
        for (const QString& type : everyType()) {
            std::unique_ptr<OriginBase> strip(make(type));
            // A new strip starts at its minimum size.
            QCOMPARE(strip->size(), strip->minimumSize());
            // Only two levels are checked: the strip's direct children and their direct children
            // whose names start with "widget", excluding "widgetOverlay".
            for (QWidget* child : strip->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                for (QWidget* control : child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (control->objectName().startsWith("widget") && control->objectName() != "widgetOverlay") {
                        // The control's geometry is in the coordinates of its parent child widget,
                        // and it is compared with a rect of the strip's size placed at the origin.
                        QVERIFY2(QRect(QPoint(), strip->size()).contains(control->geometry()),
                                 qPrintable(type + ' ' + control->objectName()));
                    }
                }
            }
        }
    }

    // The vertical origin column makes its own three inputs, each with a
    // group of its own, and takes them off the workspace when it goes.
    void originColumnInputs()
    {
        // The workspace subject is a single instance, and its observer count shows which inputs
        // are registered.
        WorkspaceSubject& subject = WorkspaceSubject::instance();
        {
            // The field lives in this block, so leaving the block destroys it and its inputs
            // before the final check.
            FieldOriginBase2 field;
            const QList<StripBase*> strips = field.strips();
            QCOMPARE(strips.size(), 3);
            QCOMPARE(strips[0]->metaObject()->className(), "InputS2M1");
            QCOMPARE(strips[1]->metaObject()->className(), "InputS2M1");
            QCOMPARE(strips[2]->metaObject()->className(), "InputS2M2");
            QStringList names;
            for (StripBase* strip : strips) {
                names << strip->objectName();
                // Each input's observer name equals its object name, which is also its group name,
                // as the Origin_IN2 keys below show.
                QCOMPARE(dynamic_cast<WorkspaceObserver*>(strip)->observerName(), strip->objectName());
                // Each input is enabled through setEnableSilent before the workspace opens.
                strip->setEnableSilent(true);
            }
            QCOMPARE(names, (QStringList{"Origin_IN1", "Origin_IN2", "Origin_AUX"}));
            // IN2 hides its Mic1 button, while IN1 shows it.
            QVERIFY(strips[1]->findChild<QPushButton*>("Mic1")->isHidden());
            QVERIFY(!strips[0]->findChild<QPushButton*>("Mic1")->isHidden());
            PanelTest::openWorkspace("origin-column", [](QSettings& file) {
                // Only IN2 gets a stored group. The "group/key" form writes GAIN 9 inside
                // Origin_IN2.
                file.setValue("Origin_IN2/Origin_IN2", true);
                file.setValue("Origin_IN2/GAIN", 9);
            });
            QCOMPARE(strips[1]->findChild<HSliderS2M1*>()->value(), 9);
            // IN1 has no stored group and keeps its default gain, 0.
            QCOMPARE(strips[0]->findChild<HSliderS2M1*>()->value(), 0);
            // The AUX input shows "AUX" as its name.
            QCOMPARE(nameField(strips[2])->text(), QString("AUX"));
            // Exactly three observers are registered, one per input.
            QCOMPARE(subject.observers().size(), 3);
        }
        QVERIFY(subject.observers().isEmpty());
    }
};

// The test class is declared in this .cpp, so its meta-object code comes from the .moc include
// that follows.
ZQ_TEST_MAIN(tst_OriginS1Strips)
#include "tst_OriginS1Strips.moc"
