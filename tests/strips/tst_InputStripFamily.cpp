// The other input strips (phase invert, balance, automatic gain, mix fader
// and low cut) in the real input column: loads, disabled strips, device
// reports, effect buttons and balance, AUTO with a scripted wizard, the solo
// rule on the strip without SOLO, and the layouts.

#include "InputStripFixture.h"
#include "app/AppSettingsSubject.h"
#include "panels/PanelTestSupport.h"
#include "strips/StripTypes.h"
#include "strips/input/InputS1M1.h"
#include "strips/input/InputS1M10.h"
#include "strips/input/InputS1M2.h"
#include "strips/input/InputS1M4.h"
#include "strips/input/InputS1M5.h"
#include "strips/input/InputS1M6.h"
#include "support/TestMain.h"
#include "widgets/buttons/groups/PushButtonGroupMask.h"
#include "widgets/buttons/groups/PushButtonGroupS1M9.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/sliders/VSliderS1M3.h"

#include <QPushButton>
#include <QtTest>

#include <functional>

namespace {

using PanelTest::stored;

// Every strip of the family the way a page would set it up: named
// "Input_X", default channel name "X", no save echo, the application font.
InputBase* make(const QString& type)
{
    // Drives each input strip type inside a real FieldInputS1M1 column, and reads what it sends
    // from a TripleLog with the "Input_X " prefix stripped. make() builds a strip by registered
    // type name. FamilyConsole places it next to an OTG IN strip and registers all three with the
    // WorkspaceSubject, so that PanelTest::openWorkspace loads them. holder(), click() and state()
    // reach buttons through the strip's mask groups, and keysOf() records the workspace keys
    // written for "Input_X". Each test opens a workspace, discards the load's output with take(),
    // then acts and compares only the new lines.
    auto* strip = static_cast<InputBase*>(QMetaType::fromName(type.toLatin1()).create());
    // Name and font setters are called on each concrete family class in turn, since they are
    // reached only after the cast; a type matching none of the three keeps its default name.
    if (auto* mono = qobject_cast<InputMonoStrip*>(strip)) {
        mono->setName("Input_X").setFont(GlobalFont::font());
    } else if (auto* autoGain = qobject_cast<InputAutoStrip*>(strip)) {
        autoGain->setName("Input_X").setFont(GlobalFont::font());
    } else if (auto* mix = qobject_cast<InputS1M10*>(strip)) {
        mix->setName("Input_X").setFont(GlobalFont::font());
    }
    strip->setDefaultChannelName("X");
    strip->setSaveEchoEnabled(false);
    return strip;
}

// The group holding a button, among the strip's mask groups.
PushButtonGroupMask* holder(QWidget* strip, const QString& button)
{
    // The first mask group owning a button named "PushButton" + button wins; nullptr means the
    // strip lacks it, which tests use to skip ANTI or 48V.
    for (auto* candidate : strip->findChildren<PushButtonGroupMask*>()) {
        if (candidate->findChild<QPushButton*>("PushButton" + button)) {
            return candidate;
        }
    }
    return nullptr;
}

void click(QWidget* strip, const QString& button)
{
    auto* keys = holder(strip, button);
    // Toggles as a user would, passing true: "1" becomes "0", and any other state becomes "1". The
    // button must exist in some group.
    keys->setState(button, keys->getState(button) == "1" ? "0" : "1", true);
}

QString state(QWidget* strip, const QString& button)
{
    return holder(strip, button)->getState(button);
}

// One strip of the family in the input column, with OTG IN beside it.
struct FamilyConsole
{
    // The column is the first member, so it exists before make() runs for strip and outlives the
    // strip deleted in the destructor body.
    FieldInputS1M1 column{nullptr, QStringLiteral("FieldInput")};
    InputBase* strip;
    // The OTG IN strip gives the column a second member, so one strip's solo can act on the other;
    // its gain range and default are pinned to 0.
    InputS1M9 other;
    // Only the strip under test is logged, so clicks on the other strip show up only through their
    // effect on this one.
    TripleLog log;

    explicit FamilyConsole(const QString& type) : strip(make(type))
    {
        column.setName(QStringLiteral("FieldInput"));
        other.setName("Input_OTGIN");
        other.setDefaultChannelName("OTG IN");
        other.setGainRange(0, 0, -99, -99).setGainDefault(0);
        const QList<InputBase*> strips{strip, &other};
        log.listen(strip);
        column.setAdditionVisible(true);
        column.setWidgetList(strips).setDefaultVisibleList(strips);
        // Registration is what lets openWorkspace load all three, and the strip is a
        // WorkspaceObserver only through dynamic_cast.
        WorkspaceSubject::instance().addObservers({&column, dynamic_cast<WorkspaceObserver*>(strip), &other});
    }
    ~FamilyConsole()
    {
        // Observers are cleared before the strip is deleted, so the shared WorkspaceSubject never
        // keeps a pointer to a destroyed strip.
        WorkspaceSubject::instance().clearObservers();
        delete strip;
    }
    // Strips the strip's name prefix, so "Input_X MUTE 1" reads "MUTE 1" in expectations.
    QStringList take() { return log.take().replaceInStrings("Input_X ", ""); }
};

QStringList keysOf(const std::function<void()>& run)
{
    QStringList keys;
    // Only writes for the group "Input_X" are kept, in the order they happen; writes by the column
    // or OTG IN are ignored.
    const auto connection = QObject::connect(&WorkspaceSubject::instance(), &WorkspaceSubject::valueChanged,
                                             [&](const QString& name, QAnyStringView key, const QVariant&) {
                                                 if (name == QLatin1String("Input_X")) {
                                                     keys << key.toString();
                                                 }
                                             });
    run();
    // Disconnecting right after run keeps later workspace writes from appending to a list that is
    // already gone.
    QObject::disconnect(connection);
    return keys;
}

} // namespace

class tst_InputStripFamily : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Type registration must come before any make() or geometry row, because
        // QMetaType::fromName only finds registered types, and create() on an unknown name leaves
        // nothing to use.
        StripTypes::registerAll();
        // The scripted wizard is installed once for the class, so every strip built later gets a
        // ScriptedAutoGain the tests can steer.
        ScriptedAutoGain::install();
    }
    void init() { PanelTest::resetWorkspace(); }

    void loads_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("again");
        // Each row's key list starts with the group marker and the channel name, then the strip's
        // own keys in the order a new group writes them.
        const QStringList name{"Input_X", "ChannelName"};
        QTest::newRow("S1M1") << "InputS1M1" << name + QStringList{"MIC", "48V", "SOLO", "MUTE", "GAIN", "Balance"}
                              << QStringList{"EQ Off", "BalanceLoad 100", "MIC Mic1", "48V 0", "GAIN 25", "MUTE 0"}
                              << QStringList{"BalanceLoad 100", "MIC Mic1", "48V 0", "GAIN 25", "MUTE 0"};
        QTest::newRow("S1M2") << "InputS1M2" << name + QStringList{"48V", "SOLO", "MUTE", "GAIN", "Balance"}
                              << QStringList{"EQ Off", "BalanceLoad 100", "48V 0", "GAIN 25", "MUTE 0"}
                              << QStringList{"BalanceLoad 100", "48V 0", "GAIN 25", "MUTE 0"};
        QTest::newRow("S1M4") << "InputS1M4" << name + QStringList{"MIC", "48V", "ANTI", "SOLO", "MUTE", "GAIN"}
                              << QStringList{"EQ Off", "MIC Mic1", "48V 0", "GAIN 25", "MUTE 0", "ANTI 0"}
                              << QStringList{"MIC Mic1", "48V 0", "GAIN 25", "MUTE 0", "ANTI 0"};
        QTest::newRow("S1M5") << "InputS1M5" << name + QStringList{"48V", "ANTI", "SOLO", "MUTE", "GAIN"}
                              << QStringList{"EQ Off", "48V 0", "GAIN 25", "MUTE 0", "ANTI 0"}
                              << QStringList{"48V 0", "GAIN 25", "MUTE 0", "ANTI 0"};
        // S1M6 is the only row without "EQ Off" on the first load, and its gain default goes out
        // as 0 instead of 25.
        QTest::newRow("S1M6") << "InputS1M6" << name + QStringList{"ANTI", "SOLO", "MUTE", "GAIN"}
                              << QStringList{"GAIN 0", "MUTE 0", "ANTI 0"} << QStringList{"GAIN 0", "MUTE 0", "ANTI 0"};
        QTest::newRow("S1M10") << "InputS1M10" << name + QStringList{"SOLO", "MUTE", "GAIN", "MIX", "EQ"}
                               << QStringList{"EQ Off", "GAIN 25", "MUTE 0", "MIX 50", "LCUT 0"}
                               << QStringList{"GAIN 25", "MUTE 0", "MIX 50", "LCUT 0"};
    }
    // A new group gets its defaults in order and everything goes out; a
    // second load sends everything again but no "EQ".
    void loads()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, first);
        QFETCH(QStringList, again);
        FamilyConsole console(type);
        // The load happens inside keysOf, so both the key order and the later sends come from this
        // one open.
        QCOMPARE(keysOf([] { PanelTest::openWorkspace("family-load"); }), keys);
        QCOMPARE(console.take(), first);
        PanelTest::reload();
        QCOMPARE(console.take(), again);
    }

    void disabledStripsHoldBack_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("S1M1") << "InputS1M1" << QStringList{"MUTE 1"} << QStringList{"MIC MicHP", "48V 1", "MUTE 0"};
        QTest::newRow("S1M4") << "InputS1M4" << QStringList{"MUTE 1", "ANTI 0"}
                              << QStringList{"MIC MicHP", "48V 1", "MUTE 0", "ANTI 1"};
        QTest::newRow("S1M5") << "InputS1M5" << QStringList{"MUTE 1", "ANTI 0"}
                              << QStringList{"48V 1", "MUTE 0", "ANTI 1"};
        QTest::newRow("S1M6") << "InputS1M6" << QStringList{"MUTE 1", "ANTI 0"} << QStringList{"MUTE 0", "ANTI 1"};
        QTest::newRow("S1M10") << "InputS1M10" << QStringList{"MUTE 1"} << QStringList{"MUTE 0", "MIX 70", "LCUT 1"};
    }
    // Hidden: MUTE "1" and ANTI "0" where the cache holds otherwise; the
    // source, 48V, MIX and LCUT wait for the strip to be shown again.
    void disabledStripsHoldBack()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, shown);
        FamilyConsole console(type);
        PanelTest::openWorkspace("family-disabled");
        // ANTI is switched on first where it exists, so the cache holds 1 and hiding has a 0 to
        // send; showing then restores 1.
        if (holder(console.strip, "ANTI")) {
            click(console.strip, "ANTI");
        }
        console.take();
        console.strip->setEnable(false);
        QCOMPARE(console.take(), hidden);
        // Every change below is made while the strip is hidden, so nothing may be sent until
        // setEnable(true).
        if (auto* selector = console.strip->findChild<PushButtonGroupS1M9*>()) {
            selector->setState("MicHP", "1", true);
        }
        if (holder(console.strip, "48V")) {
            click(console.strip, "48V");
        }
        if (auto* mix = console.strip->findChild<VSliderS1M3*>()) {
            mix->setValue(70);
            // The fader's valueChanged is emitted explicitly after setValue, the path a user drag
            // would take to the strip.
            emit mix->valueChanged(70);
            console.strip->findChild<QPushButton*>("pushButtonEQ")->click();
        }
        // Nothing from the selector, 48V, MIX or EQ goes out while the strip is hidden.
        QCOMPARE(console.take(), QStringList());
        console.strip->setEnable(true);
        QCOMPARE(console.take(), shown);
    }

    void muteByGainSendsTheMutedGain_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("gain");
        QTest::newRow("S1M1") << "InputS1M1"
                              << "GAIN 25";
        QTest::newRow("S1M4") << "InputS1M4"
                              << "GAIN 25";
        QTest::newRow("S1M6") << "InputS1M6"
                              << "GAIN 0";
        QTest::newRow("S1M10") << "InputS1M10"
                               << "GAIN 25";
    }
    // Muted, GAIN carries the muted gain; unmuted, the knob's again.
    void muteByGainSendsTheMutedGain()
    {
        QFETCH(QString, type);
        QFETCH(QString, gain);
        FamilyConsole console(type);
        // setMuteByGain sits on each concrete family class, so the strip is cast to whichever one
        // it is; anything else is taken to be S1M10.
        if (auto* mono = qobject_cast<InputMonoStrip*>(console.strip)) {
            mono->setMuteByGain(true);
        } else if (auto* autoGain = qobject_cast<InputAutoStrip*>(console.strip)) {
            autoGain->setMuteByGain(true);
        } else {
            static_cast<InputS1M10*>(console.strip)->setMuteByGain(true);
        }
        PanelTest::openWorkspace("family-mute-by-gain");
        console.take();
        click(console.strip, "MUTE");
        // The muted gain goes out before MUTE, and the list comparison holds that order.
        QCOMPARE(console.take(), QStringList({"GAIN -88", "MUTE 1"}));
        click(console.strip, "MUTE");
        // The unmuted gain is the row's loaded knob value, 0 for S1M6 as in its load row and 25
        // for the others.
        QCOMPARE(console.take(), QStringList({gain, "MUTE 0"}));
    }

    // Reports change controls and the workspace and send nothing back.
    void deviceReportsSendNothingBack()
    {
        FamilyConsole console("InputS1M4");
        PanelTest::openWorkspace("family-reports");
        console.take();
        auto* strip = static_cast<InputS1M4*>(console.strip);
        // These setters take device reports; commitChanges below is what applies them to controls
        // and storage.
        strip->setMic("Mic35").set48V(1).setAnti(1).setGain(40).setMute(1);
        strip->commitChanges();
        QCOMPARE(console.take(), QStringList());
        // The selector, dial and stored keys all show the reported values even though nothing was
        // sent.
        QCOMPARE(strip->findChild<PushButtonGroupS1M9*>()->getSelectedButton(), QString("Mic35"));
        QCOMPARE(strip->findChild<DialS1M5*>()->value(), 40.0f);
        for (const char* key : {"48V", "ANTI", "MUTE"}) {
            QCOMPARE(stored(*strip, key).toInt(), 1);
        }
        QCOMPARE(stored(*strip, "MIC").toString(), QString("Mic35"));
        // A source the selector lacks: stored and taken as sent, the
        // selector stays, so the next commit sends the one selected.
        strip->setMic("Line");
        QCOMPARE(stored(*strip, "MIC").toString(), QString("Line"));
        strip->commitChanges();
        QCOMPARE(console.take(), QStringList({"MIC Mic35"}));

        // The second console is built while the first is still alive, and this second open loads
        // the mix strip's keys separately.
        FamilyConsole mixer("InputS1M10");
        PanelTest::openWorkspace("family-reports-mix");
        mixer.take();
        auto* mix = static_cast<InputS1M10*>(mixer.strip);
        mix->setMix(80).setLowCut(true).setGain(10).setMute(1);
        mix->commitChanges();
        QCOMPARE(mixer.take(), QStringList());
        QCOMPARE(mix->findChild<VSliderS1M3*>()->value(), 80);
        // setLowCut(true) appears as a checked EQ button and a stored "EQ" of true.
        QVERIFY(mix->findChild<QPushButton*>("pushButtonEQ")->isChecked());
        QCOMPARE(stored(*mix, "MIX").toFloat(), 80.0f);
        QCOMPARE(stored(*mix, "EQ").toBool(), true);
    }

    // A MIX the fader cannot show (a corrupt file, a wild report) shows
    // clamped, or at the fader's default when it is not a number; the next
    // commit sends what is shown.
    void mixOutsideTheFaderShowsClamped_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("huge") << QVariant(1e10) << 100;
        QTest::newRow("negative") << QVariant(-1e10) << 0;
        QTest::newRow("not a number") << QVariant("nan") << 45;
        QTest::newRow("text") << QVariant("loud") << 45;
        // A fraction is truncated rather than rounded, so 33.9 shows as 33.
        QTest::newRow("fraction") << QVariant(33.9) << 33;
    }
    void mixOutsideTheFaderShowsClamped()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, shown);
        FamilyConsole console("InputS1M10");
        // The callback writes the file before the load, so the strip reads this raw MIX as if it
        // came from disk.
        PanelTest::openWorkspace("family-mix", [&](QSettings& file) {
            file.setValue("Input_X/Input_X", true);
            file.setValue("Input_X/MIX", stored);
        });
        QCOMPARE(console.strip->findChild<VSliderS1M3*>()->value(), shown);
        // MIX is checked only as one of the load's lines, since the other keys go out too.
        QVERIFY(console.take().contains("MIX " + QString::number(shown)));
    }

    void effectButtonsAndBalance_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("asClick");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("expected");
        for (const char* type : {"InputS1M1", "InputS1M4"}) {
            const QString row = QString(type) + " EQ ";
            // Right single clicks and left double clicks open the effect ("Show"); left single and
            // right double clicks send nothing.
            QTest::newRow(qPrintable(row + "right single"))
                << type << "EQ" << true << "RightButtonSingle" << QStringList{"EQ Show"};
            QTest::newRow(qPrintable(row + "left double"))
                << type << "EQ" << true << "LeftButtonDouble" << QStringList{"EQ Show"};
            QTest::newRow(qPrintable(row + "left single"))
                << type << "EQ" << true << "LeftButtonSingle" << QStringList{};
            QTest::newRow(qPrintable(row + "right double"))
                << type << "EQ" << true << "RightButtonDouble" << QStringList{};
            // A state change instead of a click sends "On" or "Off" from the state "1" or "0".
            QTest::newRow(qPrintable(row + "on")) << type << "EQ" << false << "1" << QStringList{"EQ On"};
            QTest::newRow(qPrintable(row + "off")) << type << "EQ" << false << "0" << QStringList{"EQ Off"};
        }
        QTest::newRow("S1M1 DUCKING right single")
            << "InputS1M1"
            << "DUCKING" << true << "RightButtonSingle" << QStringList{"DUCKING Show"};
        QTest::newRow("S1M1 DUCKING on") << "InputS1M1"
                                         << "DUCKING" << false << "1" << QStringList{"DUCKING On"};
    }
    void effectButtonsAndBalance()
    {
        QFETCH(QString, type);
        QFETCH(QString, button);
        QFETCH(bool, asClick);
        QFETCH(QString, kind);
        QFETCH(QStringList, expected);
        FamilyConsole console(type);
        PanelTest::openWorkspace("family-effects");
        console.take();
        auto* switches = holder(console.strip, button);
        if (asClick) {
            // asClick selects between a mouse gesture and a direct state change on the same group.
            emit switches->mouseClickEvent(button, kind);
        } else {
            emit switches->stateChanged(button, kind);
        }
        QCOMPARE(console.take(), expected);
        // Effect buttons are never stored under their own key, whichever way they were used.
        QVERIFY(!stored(*dynamic_cast<WorkspaceObserver*>(console.strip), button).isValid());
        if (auto* balance = qobject_cast<InputS1M1*>(console.strip)) {
            balance->setBalance(37.5);
            // Balance is sent with its fraction intact and stored as 37.5.
            QCOMPARE(console.take(), QStringList({"Balance 37.5"}));
            QCOMPARE(stored(*balance, "Balance").toFloat(), 37.5f);
        }
    }

    void autoGain_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<float>("maximum");
        QTest::addColumn<bool>("start");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<float>("gain");
        QTest::newRow("S1M4 apply") << "InputS1M4" << 88.0f << true << -253 << QStringList{"GAIN 0", "GAIN 20"}
                                    << 20.0f;
        QTest::newRow("S1M4 cancel") << "InputS1M4" << 88.0f << true << INT_MIN << QStringList{"GAIN 0", "GAIN 30"}
                                     << 30.0f;
        QTest::newRow("S1M4 cancel unstarted") << "InputS1M4" << 88.0f << false << INT_MIN << QStringList{} << 30.0f;
        // -60 and -61 both give 1, and -700 gives 65 on 0..88 but 50 on 0..50, so the result is
        // held to the knob's range.
        QTest::newRow("S1M4 -60") << "InputS1M4" << 88.0f << true << -60 << QStringList{"GAIN 0", "GAIN 1"} << 1.0f;
        QTest::newRow("S1M4 -61") << "InputS1M4" << 88.0f << true << -61 << QStringList{"GAIN 0", "GAIN 1"} << 1.0f;
        QTest::newRow("S1M4 -700") << "InputS1M4" << 88.0f << true << -700 << QStringList{"GAIN 0", "GAIN 65"} << 65.0f;
        QTest::newRow("S1M4 -700 on 0..50")
            << "InputS1M4" << 50.0f << true << -700 << QStringList{"GAIN 0", "GAIN 50"} << 50.0f;
        QTest::newRow("S1M5 apply") << "InputS1M5" << 88.0f << true << -253 << QStringList{"GAIN 0", "GAIN 20"}
                                    << 20.0f;
        QTest::newRow("S1M1 -235") << "InputS1M1" << 88.0f << true << -235 << QStringList{"GAIN 0", "GAIN 18"} << 18.0f;
        QTest::newRow("S1M2 cancel") << "InputS1M2" << 88.0f << true << INT_MIN << QStringList{"GAIN 0", "GAIN 30"}
                                     << 30.0f;
        QTest::newRow("S1M10 -205") << "InputS1M10" << 88.0f << true << -205 << QStringList{"GAIN 0", "GAIN 15"}
                                    << 15.0f;
        QTest::newRow("S1M10 -100") << "InputS1M10" << 88.0f << true << -100 << QStringList{"GAIN 0", "GAIN 5"} << 5.0f;
        QTest::newRow("S1M10 cancel") << "InputS1M10" << 88.0f << true << INT_MIN << QStringList{"GAIN 0", "GAIN 30"}
                                      << 30.0f;
    }
    // The knob at 30 (0..maximum); Start measures at 0 dB while the
    // workspace keeps 30; the result sets the knob by the strip's rule, a
    // way out without one puts 30 back; AUTO is released.
    void autoGain()
    {
        QFETCH(QString, type);
        QFETCH(float, maximum);
        QFETCH(bool, start);
        QFETCH(int, result);
        QFETCH(QStringList, expected);
        QFETCH(float, gain);
        FamilyConsole console(type);
        // The strip's wizard is the last one ScriptedAutoGain made, so it has to be read right
        // after the console is built.
        ScriptedAutoGain* wizard = ScriptedAutoGain::made().constLast();
        auto* dial = console.strip->findChild<DialS1M5*>();
        // The range is set before the load, so the loaded and set gains fall within 0..maximum.
        dial->setRange(0, maximum);
        PanelTest::openWorkspace("family-auto");
        dial->setValue(30);
        // The dial's signal is emitted by hand so the strip takes 30 as its gain, as after a user
        // turn.
        emit dial->valueChanged(30);
        console.take();
        wizard->start = start;
        wizard->result = result;
        float kept = -1;
        // The hook runs during measuring; capturing the stored GAIN there is how the test sees the
        // workspace keep 30 while 0 is sent.
        wizard->whileMeasuring = [&] {
            kept = stored(*dynamic_cast<WorkspaceObserver*>(console.strip), "GAIN").toFloat();
        };
        // S1M10 has a separate AUTO push button that must end unchecked; the other strips keep
        // AUTO in a mask group whose state must be back at "0".
        if (auto* autoButton = console.strip->findChild<QPushButton*>("pushButtonAuto")) {
            autoButton->click();
            QVERIFY(!autoButton->isChecked());
        } else {
            click(console.strip, "AUTO");
            QCOMPARE(state(console.strip, "AUTO"), QString("0"));
        }
        QCOMPARE(console.take(), expected);
        QCOMPARE(kept, 30.0f);
        QCOMPARE(dial->value(), gain);
        QCOMPARE(stored(*dynamic_cast<WorkspaceObserver*>(console.strip), "GAIN").toFloat(), gain);
    }

    // The balance and mix strips place the wizard on the main window: a
    // square a third of its height, centred; without one (before the
    // device is authenticated) they leave it to the wizard.
    void autoGainPlacement()
    {
        for (const char* type : {"InputS1M1", "InputS1M10"}) {
            FamilyConsole console(type);
            ScriptedAutoGain* wizard = ScriptedAutoGain::made().constLast();
            wizard->start = false;
            PanelTest::openWorkspace("family-auto-place");
            const auto run = [&] {
                if (auto* button = console.strip->findChild<QPushButton*>("pushButtonAuto")) {
                    button->click();
                } else {
                    click(console.strip, "AUTO");
                }
            };
            run();
            // Without a main window the strip sets no geometry, so the wizard's stays an empty
            // QRect.
            QCOMPARE(wizard->geometry, QRect());
            QWidget window;
            window.setGeometry(100, 100, 600, 300);
            // The main window is registered only for this run and unset right after, so the
            // settings subject never holds the local window past its scope.
            AppSettingsSubject::instance().setMainWindow(&window);
            run();
            AppSettingsSubject::instance().setMainWindow(nullptr);
            // The square's side is a third of the 300-pixel height, 100, and it is placed over the
            // window's centre.
            QCOMPARE(wizard->geometry, QRect(349, 199, 100, 100));
        }
    }

    // Cancelling on a muted strip leaves it muted (the wizard never started).
    void cancelledAutoGainKeepsMute()
    {
        FamilyConsole console("InputS1M10");
        // The strip is set to unmute on a gain change; a cancel without start changes no gain, so
        // MUTE stays "1".
        static_cast<InputS1M10*>(console.strip)->setUnmuteOnGainChange(true);
        PanelTest::openWorkspace("family-auto-mute");
        click(console.strip, "MUTE");
        console.take();
        ScriptedAutoGain* wizard = ScriptedAutoGain::made().constLast();
        wizard->start = false;
        wizard->result = INT_MIN;
        console.strip->findChild<QPushButton*>("pushButtonAuto")->click();
        QCOMPARE(console.take(), QStringList());
        QCOMPARE(state(console.strip, "MUTE"), QString("1"));
    }

    // The strip without SOLO is muted by another strip's solo (sent, not
    // stored) and gets its own MUTE back when the solo ends.
    void soloElsewhereMutesTheMixStrip()
    {
        FamilyConsole console("InputS1M10");
        PanelTest::openWorkspace("family-solo");
        console.take();
        // The mix strip has no SOLO button of its own, which is why the solo comes from the OTG IN
        // strip.
        QCOMPARE(console.strip->findChildren<QPushButton*>("PushButtonSOLO").size(), 0);
        click(&console.other, "SOLO");
        QCOMPARE(console.take(), QStringList({"MUTE 1"}));
        // The forced mute goes to the device only; the stored MUTE stays false.
        QCOMPARE(stored(*static_cast<InputS1M10*>(console.strip), "MUTE").toBool(), false);
        // A MUTE click that clears it in solo mode is the user's: stored.
        click(console.strip, "MUTE");
        QCOMPARE(console.take(), QStringList({"MUTE 0"}));
        click(console.strip, "MUTE");
        QCOMPARE(console.take(), QStringList({"MUTE 1"}));
        click(&console.other, "SOLO");
        // Ending the solo sends the strip's own MUTE back, and the column's solo count returns to
        // zero.
        QCOMPARE(console.take(), QStringList({"MUTE 0"}));
        QCOMPARE(console.column.soloCount(), 0);
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("child");
        QTest::addColumn<QRect>("expected");
        // Each child of a type and size becomes its own row, named "type WxH child", so a failure
        // names the widget that moved.
        const auto rows = [](const char* type, QSize size, const QList<std::pair<const char*, QRect>>& children) {
            for (const auto& [child, rect] : children) {
                QTest::addRow("%s %dx%d %s", type, size.width(), size.height(), child) << type << size << child << rect;
            }
        };
        rows("InputS1M4", {80, 220},
             {{"lineEdit", {0, 0, 80, 17}},
              {"pushButtonClose", {69, 4, 8, 8}},
              {"widgetVolumeMeter", {6, 17, 25, 110}},
              {"widgetPushButtonGroup1", {38, 34, 30, 30}},
              {"widgetPushButtonGroup3", {30, 68, 48, 64}},
              {"widgetDial", {0, 129, 80, 41}},
              {"widgetPushButtonGroup2", {16, 166, 47, 55}},
              {"widgetOverlay", {0, 0, 80, 17}}});
        rows("InputS1M4", {140, 280},
             {{"lineEdit", {0, 0, 140, 22}},
              {"pushButtonClose", {125, 5, 11, 11}},
              {"widgetVolumeMeter", {11, 22, 44, 140}},
              {"widgetPushButtonGroup1", {67, 44, 53, 53}},
              {"widgetPushButtonGroup3", {53, 86, 84, 112}},
              {"widgetDial", {0, 164, 140, 53}},
              {"widgetPushButtonGroup2", {28, 211, 83, 97}}});
        rows("InputS1M5", {80, 220},
             {{"widgetPushButtonGroup1", {30, 68, 48, 64}}, {"widgetPushButtonGroup2", {16, 166, 47, 55}}});
        rows("InputS1M1", {100, 360},
             {{"lineEdit", {0, 0, 100, 28}},
              {"pushButtonClose", {81, 7, 14, 14}},
              {"widgetVolumeMeter", {8, 28, 32, 205}},
              {"widgetPushButtonGroup1", {48, 38, 38, 38}},
              {"widgetPushButtonGroup3", {38, 79, 60, 100}},
              {"widgetHSlider", {48, 200, 38, 28}},
              {"widgetDial", {0, 236, 100, 68}},
              {"widgetPushButtonGroup2", {20, 296, 59, 49}},
              {"widgetOverlay", {0, 0, 100, 28}}});
        rows("InputS1M2", {80, 220},
             {{"widgetVolumeMeter", {6, 17, 25, 125}},
              {"widgetPushButtonGroup1", {30, 48, 48, 80}},
              {"widgetHSlider", {39, 122, 30, 17}},
              {"widgetDial", {0, 144, 80, 41}},
              {"widgetPushButtonGroup2", {16, 181, 47, 39}}});
        rows("InputS1M6", {51, 220},
             {{"widgetVolumeMeter", {7, 17, 35, 110}},
              {"widgetDial", {0, 129, 51, 41}},
              {"widgetPushButtonGroup2", {1, 166, 48, 56}}});
        rows("InputS1M10", {100, 273},
             {{"lineEdit", {0, 0, 100, 22}},
              {"widgetOverlay", {0, 0, 100, 22}},
              {"pushButtonClose", {85, 5, 11, 11}},
              {"widgetVolumeMeter", {11, 28, 27, 155}},
              {"pushButtonAuto", {48, 44, 38, 15}},
              {"pushButtonEQ", {48, 64, 38, 15}},
              {"widgetVSlider", {58, 100, 16, 86}},
              {"widgetDial", {0, 194, 100, 48}},
              {"widgetPushButtonGroup2", {10, 240, 80, 35}}});
    }
    void geometry()
    {
        QFETCH(QString, type);
        QFETCH(QSize, size);
        QFETCH(QString, child);
        QFETCH(QRect, expected);
        // The strip is built by registered name and owned by unique_ptr, so it is deleted when the
        // row ends.
        std::unique_ptr<QWidget> strip(static_cast<QWidget*>(QMetaType::fromName(type.toLatin1()).create()));
        // The strip is shown before resizing, so the layout runs at the new size when geometry is
        // read.
        strip->show();
        strip->resize(size);
        // The size check confirms the strip took the requested size, so the child rectangles are
        // measured at that size.
        QCOMPARE(strip->size(), size);
        QCOMPARE(strip->findChild<QWidget*>(child)->geometry(), expected);
    }

    // Nothing in the mix strip takes the keyboard focus, the name field included.
    void mixStripTakesNoFocus()
    {
        InputS1M10 strip;
        // findChildren searches recursively, so every nested widget, the name field included, must
        // have NoFocus.
        for (QWidget* child : strip.findChildren<QWidget*>()) {
            QCOMPARE(child->focusPolicy(), Qt::NoFocus);
        }
    }
};

ZQ_TEST_MAIN(tst_InputStripFamily)
#include "tst_InputStripFamily.moc"
