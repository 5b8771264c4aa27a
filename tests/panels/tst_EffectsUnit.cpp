// The ZQ40 effects unit: what it stores and sends for each control, the delay
// time in its two units with the tempo field and tap, the reverb types, the
// workspace load (defaults, limits) and its texts in both languages.

#include "PanelTestSupport.h"
#include "support/TestMain.h"

#include "app/GlobalFont.h"
#include "panels/effectsunit/ZQ40_PrivateWidget1.h"
#include "widgets/WidgetPicture.h"
#include "widgets/buttons/FlowBorderButton.h"
#include "widgets/dials/DialS1M1.h"
#include "widgets/dials/DialS1M3.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/dials/DialS1M7.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QtTest>

namespace {

// This name is the panel's name, its default channel, its workspace group and its settings flag.
// It also prefixes every triple the panel sends.
const QString kName = QStringLiteral("Effect_Integration");

// This builds the expected sent lines by prefixing each "key value" pair with the panel's name and
// a space.
QStringList sent(std::initializer_list<const char*> pairs)
{
    QStringList out;
    for (const char* pair : pairs) {
        out << kName + QLatin1Char(' ') + QLatin1String(pair);
    }
    return out;
}

// An effect panel that only counts its commits, for the base's own rules.
class CountingEffect : public EffectBase
{
public:
    void commitChanges() override { ++commits; }
    int commits = 0;
};

void doubleClick(QWidget* widget)
{
    // The double-click is aimed at the widget's centre. sendEvent delivers it synchronously, so
    // its effects can be checked right after.
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent event(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void press(QWidget* widget)
{
    // The press is placed at (2, 2), inside even a small button, and is delivered synchronously.
    const QPointF at(2, 2);
    QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class tst_EffectsUnit : public QObject
{
    Q_OBJECT

    // A panel set up as the main window sets it up, on a workspace of its own.
    struct Unit
    {
        // The panel is configured fully before the workspace opens. prefill writes into the
        // settings file before the load, so the load sees those values.
        explicit Unit(const std::function<void(QSettings&)>& prefill = {})
        {
            panel.setName(kName);
            panel.setDefaultChannelName(kName);
            panel.setSaveEchoEnabled(false);
            panel.setFont(GlobalFont::font());
            panel.resize(370, 270);
            // The panel must be registered as an observer before openWorkspace, or it would not
            // receive the load.
            WorkspaceSubject::instance().addObserver(&panel);
            PanelTest::openWorkspace(QStringLiteral("effects-unit"), prefill);
        }
        template <typename T> T* part(const char* name) { return panel.part<T>(name); }
        QVariant stored(const char* key) { return PanelTest::stored(panel, QLatin1String(key)); }

        ZQ40_PrivateWidget1 panel;
        // The recorder captures everything the panel sends, starting from its construction.
        PanelTest::Triples triples{&panel};
    };

private slots:
    // The workspace is reset before each test, so no group written by an earlier test reaches the
    // next one.
    void init() { PanelTest::resetWorkspace(); }

    void theBaseStartsClearAndCommitsOnEveryEnable()
    {
        CountingEffect effect;
        effect.setObjectName(kName);
        QVERIFY(!effect.isEnable() && !effect.isHideable() && !effect.isCommitEnabled() && !effect.isSaveEchoEnabled());
        QVERIFY(effect.defaultChannelName().isEmpty());
        PanelTest::Triples triples(&effect);
        // Each setEnable commits, even with an unchanged value. While save echo is off, nothing is
        // sent.
        effect.setEnable(true).setEnable(true);
        QCOMPARE(effect.commits, 2);
        QVERIFY(triples.take().isEmpty());
        // With save echo on, each setEnable sends Save_Enable with the new state and still
        // commits, bringing the count from 2 to 4.
        effect.setSaveEchoEnabled(true).setEnable(true).setEnable(false);
        QCOMPARE(effect.commits, 4);
        QCOMPARE(triples.take(), sent({"Save_Enable 1", "Save_Enable 0"}));
        // setEnableSilent changes the state without committing or sending. The count stays at 4.
        effect.setDefaultChannelName(kName).setHideable(true).setCommitEnabled(true).setEnableSilent(true);
        QVERIFY(effect.isEnable() && effect.isHideable() && effect.isCommitEnabled());
        QCOMPARE(effect.defaultChannelName(), kName);
        QCOMPARE(effect.commits, 4);
        QVERIFY(triples.take().isEmpty());
    }

    void aNewWorkspaceGetsTheDefaultsAndSendsThem()
    {
        Unit unit;
        // On a new group, every control's default is sent once, in this order.
        QCOMPARE(unit.triples.take(), sent({"Input1Level 0",
                                            "Input1Dial 50",
                                            "Input2Level 0",
                                            "Input2Dial 50",
                                            "Input1Balance1 16777216",
                                            "Input1Balance2 16777216",
                                            "Input2Balance1 16777216",
                                            "Input2Balance2 16777216",
                                            "Unit BPM",
                                            "BPM 0",
                                            "BPMText 120",
                                            "Time 0",
                                            "Feedback 30",
                                            "Delay 25",
                                            "PingPong 0",
                                            "Channel 0",
                                            "Bypass 0",
                                            "ReverbType Bypass",
                                            "DryWet 25",
                                            "Room 4",
                                            "Decay 11",
                                            "Width 0.7",
                                            "MuteFX 0",
                                            "SliderFx 0"}));
        QCOMPARE(unit.stored("Effect_Integration").toBool(), true);
        QCOMPARE(unit.stored("ChannelName").toString(), kName);
        QCOMPARE(unit.stored("RoomHall").toDouble(), 4.0);
        QCOMPARE(unit.stored("WidthLive").toDouble(), 0.7);
        // By default the reverb is bypassed, and bypass disables the room dial.
        QCOMPARE(unit.part<QPushButton>("btnReverbBypass")->isChecked(), true);
        QVERIFY(!unit.part<DialS1M1>("dialRoom")->isEnabled());
        QCOMPARE(unit.part<QLineEdit>("lineEditTime")->text(), QString("120BPM"));
        // A second load of the same group sends the same, and writes nothing new.
        PanelTest::reload();
        QCOMPARE(unit.triples.take().size(), 24);
    }

    void sendsSplitByTheirBalance()
    {
        Unit unit;
        unit.triples.take();
        // Emitting the dial's signal directly runs the panel's slot. Each balance change sends the
        // dial value followed by both balance shares of that input.
        emit unit.part<DialS1M3>("dialIN1")->valueChanged(30);
        // In single precision the second share is one above the exact product's whole part.
        QCOMPARE(unit.triples.take(), sent({"Input1Dial 30", "Input1Balance1 23488102", "Input1Balance2 10066330"}));
        QCOMPARE(unit.stored("Input1Dial").toDouble(), 30.0);
        unit.part<QSlider>("sliderInput1")->setValue(-90);
        // The lowest level (-90) sends both balance shares as 0, whatever the balance.
        QCOMPARE(unit.triples.take(), sent({"Input1Level -90", "Input1Balance1 0", "Input1Balance2 0"}));
        // When the last argument is false, the setter stores the value and moves the slider but
        // sends nothing.
        unit.panel.setInput2Level(-6, false);
        QVERIFY(unit.triples.take().isEmpty());
        QCOMPARE(unit.stored("Input2Level").toDouble(), -6.0);
        QCOMPARE(unit.part<QSlider>("sliderInput2")->value(), -6);
    }

    void levelAndBalanceTexts()
    {
        Unit unit;
        const auto levelText = [&unit](float dB) {
            unit.panel.setInput1Level(dB, false);
            return unit.part<QLabel>("labelInputLevel1")->text();
        };
        QCOMPARE(levelText(-90), QString("-∞"));
        QCOMPARE(levelText(5), QString("+5"));
        QCOMPARE(levelText(0), QString("0"));
        // -12.7 dB is shown as -12, cut toward zero rather than rounded.
        QCOMPARE(levelText(-12.7f), QString("-12"));
        const auto balanceText = [&unit](float balance) {
            unit.panel.setInput2Dial(balance, false);
            return unit.part<QLabel>("valueIN2")->text();
        };
        // Balances are shown as the distance from 50 toward the side: 30 → L20 and 62.5 → R12.5.
        // The centre shows C, and the two ends show a bare L or R.
        QCOMPARE(balanceText(30), QString("L20"));
        QCOMPARE(balanceText(62.5f), QString("R12.5"));
        QCOMPARE(balanceText(50), QString("C"));
        QCOMPARE(balanceText(0), QString("L"));
        QCOMPARE(balanceText(100), QString("R"));
    }

    void aDoubleClickResetsAFader()
    {
        Unit unit;
        unit.panel.setSliderFx(-12, false);
        unit.triples.take();
        doubleClick(unit.part<QSlider>("sliderFX"));
        QCOMPARE(unit.triples.take(), sent({"SliderFx 0"}));
        // The second double-click finds the fader already at 0 and sends nothing.
        doubleClick(unit.part<QSlider>("sliderFX"));
        QVERIFY(unit.triples.take().isEmpty());
        QCOMPARE(unit.part<QLabel>("labelSliderFX")->text(), QString("0"));
    }

    void reverbBypassReturnsToTheTypeBefore()
    {
        Unit unit;
        unit.triples.take();
        unit.part<QPushButton>("btnReverbHall")->click();
        unit.part<QPushButton>("btnReverbBypass")->click();
        QVERIFY(!unit.part<DialS1M1>("dialDecay")->isEnabled());
        // Clicking bypass again returns to the type chosen before it (Hall) and re-enables the
        // decay dial.
        unit.part<QPushButton>("btnReverbBypass")->click();
        QCOMPARE(unit.triples.take(), sent({"ReverbType Hall", "ReverbType Bypass", "ReverbType Hall"}));
        QVERIFY(unit.part<QPushButton>("btnReverbHall")->isChecked());
        QVERIFY(unit.part<DialS1M1>("dialDecay")->isEnabled());

        // Each type keeps its own parameters.
        emit unit.part<DialS1M1>("dialRoom")->valueChanged(2);
        QCOMPARE(unit.stored("RoomHall").toDouble(), 2.0);
        QCOMPARE(unit.stored("RoomStudio").toDouble(), 4.0);

        // A reported type is stored and shown, not sent; its case is kept.
        unit.triples.take();
        // A type reported with the last argument false is stored in its given case, yet still
        // checks the matching button.
        unit.panel.setReverbType("LIVE", false);
        QVERIFY(unit.triples.take().isEmpty());
        QCOMPARE(unit.stored("ReverbType").toString(), QString("LIVE"));
        QVERIFY(unit.part<QPushButton>("btnReverbLive")->isChecked());
    }

    void delaySwitches()
    {
        Unit unit;
        auto* channel = unit.part<QPushButton>("btnDelayChannel");
        QVERIFY(!channel->isEnabled());
        // Before ping-pong is on, the channel button is disabled and shows the disabled left icon.
        QCOMPARE(WidgetPicture::url(*channel), QStringLiteral(":/Icon/LEFT_disabled.png"));
        unit.triples.take();
        unit.part<QPushButton>("btnDelayPingpong")->click();
        channel->click();
        QCOMPARE(unit.triples.take(), sent({"PingPong 1", "Channel 1"}));
        QCOMPARE(WidgetPicture::url(*channel), QStringLiteral(":/Icon/RIGHT_checked.png"));

        // Bypass disables the delay; leaving it frees the channel only with ping-pong on.
        unit.panel.setPingPong(false, false);
        unit.part<QPushButton>("btnDelayBypass")->click();
        QVERIFY(!unit.part<DialS1M5>("dialDryDelay")->isEnabled());
        QVERIFY(!unit.part<FlowBorderButton>("btnTap")->isEnabled());
        QVERIFY(!unit.part<QLineEdit>("lineEditTime")->isEnabled());
        unit.part<QPushButton>("btnDelayBypass")->click();
        QCOMPARE(unit.triples.take(), sent({"Bypass 1", "Bypass 0"}));
        QVERIFY(unit.part<DialS1M5>("dialDryDelay")->isEnabled());
        QVERIFY(!channel->isEnabled());
        QCOMPARE(WidgetPicture::url(*channel), QStringLiteral(":/Icon/RIGHT_disabled.png"));
        unit.panel.setPingPong(true, false);
        // With ping-pong on, an active bypass still keeps the channel button disabled.
        unit.panel.setDelayBypass(true, false);
        QVERIFY(!channel->isEnabled());
    }

    void fxReturnAndProcessMode()
    {
        Unit unit;
        unit.triples.take();
        unit.part<QPushButton>("pushButtonMuteFx")->click();
        auto* mode = unit.part<QPushButton>("pushButtonProcessMode");
        QVERIFY(!mode->isChecked()); // as the new group holds it
        mode->click();
        mode->click();
        // Each process-mode click sends Expanded before ProcessMode.
        QCOMPARE(unit.triples.take(), sent({"MuteFX 1", "Expanded 1", "ProcessMode 1", "Expanded 0", "ProcessMode 0"}));
        QCOMPARE(unit.stored("ProcessMode").toBool(), false);
        QCOMPARE(unit.stored("MuteFX").toBool(), true);
    }

    // The time knob in the BPM unit picks a note; time and tempo follow.
    void notesAtATempo()
    {
        Unit unit;
        unit.triples.take();
        auto* time = unit.part<DialS1M7>("dialTime");
        // At the default tempo of 120, note 13 gives 500 ms, note 0 gives 20 ms and note 17 gives
        // 1500 ms. Each change sends the time, the note index and the tempo text.
        emit time->valueChanged(13);
        QCOMPARE(unit.triples.take(), sent({"Time 500", "BPM 13", "BPMText 120"}));
        emit time->valueChanged(0);
        QCOMPARE(unit.triples.take().first(), kName + " Time 20");
        emit time->valueChanged(17);
        QCOMPARE(unit.triples.take().first(), kName + " Time 1500");
        QCOMPARE(time->text(), QString("1/2D"));

        // A reported whole note is stored; the knob offers up to 1/2D.
        unit.panel.setTimeValue("BPM", 18, false);
        QVERIFY(unit.triples.take().isEmpty());
        QCOMPARE(unit.stored("BPM").toDouble(), 18.0);
        QCOMPARE(time->value(), 17.0f);
    }

    // The tempo field: the typed tempo is limited before the time is computed and sent.
    void typedTempo_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("shown");
        // With note 13 the time is 60000 / tempo ms. 3000 is limited to 2500 (24 ms) and 150 gives
        // 400 ms. For 50, 0 and a word, the tempo comes out as 120 (500 ms).
        QTest::newRow("3000") << "3000" << sent({"Time 24", "BPM 13", "BPMText 2500"}) << "2500BPM";
        QTest::newRow("50") << "50" << sent({"Time 500", "BPM 13", "BPMText 120"}) << "120BPM";
        QTest::newRow("0") << "0" << sent({"Time 500", "BPM 13", "BPMText 120"}) << "120BPM";
        QTest::newRow("a word") << "fast" << sent({"Time 500", "BPM 13", "BPMText 120"}) << "120BPM";
        QTest::newRow("150") << "150" << sent({"Time 400", "BPM 13", "BPMText 150"}) << "150BPM";
    }
    void typedTempo()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        QFETCH(QString, shown);
        Unit unit;
        // Note 13 is selected first, so the time sent follows 60000 / tempo.
        emit unit.part<DialS1M7>("dialTime")->valueChanged(13);
        unit.triples.take();
        auto* field = unit.part<QLineEdit>("lineEditTime");
        field->setText(typed);
        emit field->editingFinished();
        QCOMPARE(unit.triples.take(), expected);
        QCOMPARE(field->text(), shown);
        // The stored tempo text is the shown text without its "BPM" suffix.
        QCOMPARE(unit.stored("BPMText").toString(), shown.chopped(3));
    }

    void fastestTempo()
    {
        Unit unit;
        auto* field = unit.part<QLineEdit>("lineEditTime");
        field->setText("2500");
        emit field->editingFinished();
        unit.triples.take();
        emit unit.part<DialS1M7>("dialTime")->valueChanged(0);
        // At the highest tempo, note 0 comes out as 1 ms.
        QCOMPARE(unit.triples.take(), sent({"Time 1", "BPM 0", "BPMText 2500"}));
    }

    void timeUnit()
    {
        Unit unit;
        unit.triples.take();
        unit.part<QPushButton>("btnTime")->click();
        // Switching the unit to Time disables the tempo field. From then on, the dial's value is
        // read as milliseconds.
        QCOMPARE(unit.triples.take(), sent({"Unit Time"}));
        auto* field = unit.part<QLineEdit>("lineEditTime");
        QVERIFY(!field->isEnabled());
        QCOMPARE(unit.part<QPushButton>("btnTime")->text(), QString("Time"));
        emit unit.part<DialS1M7>("dialTime")->valueChanged(500);
        // In the Time unit, the note index is derived from the time: 500 ms gives 15 and 1500 ms
        // gives 18.
        QCOMPARE(unit.triples.take(), sent({"Time 500", "BPM 15", "BPMText 120"}));
        QCOMPARE(field->text(), QString("500ms"));
        emit unit.part<DialS1M7>("dialTime")->valueChanged(1500);
        QCOMPARE(unit.triples.take(), sent({"Time 1500", "BPM 18", "BPMText 120"}));
        unit.part<QPushButton>("btnTime")->click();
        QCOMPARE(unit.triples.take(), sent({"Unit BPM"}));
        QVERIFY(field->isEnabled());
        QCOMPARE(field->text(), QString("120BPM"));
        // Back in the BPM unit, the derived note 18 is shown as 17, the knob's highest.
        QCOMPARE(unit.part<DialS1M7>("dialTime")->value(), 17.0f); // note 18 is not offered
    }

    void tapTempo()
    {
        Unit unit;
        emit unit.part<DialS1M7>("dialTime")->valueChanged(13);
        unit.triples.take();
        auto* tap = unit.part<FlowBorderButton>("btnTap");
        qint64 now = 10000;
        // An injected clock makes the interval between presses exact. Two presses 400 ms apart
        // give a tempo of 60000 / 400 = 150.
        tap->setClock([&now] { return now; });
        press(tap);
        now += 400;
        press(tap);
        QCOMPARE(unit.triples.take(), sent({"Time 400", "BPM 13", "BPMText 150"}));
        QCOMPARE(unit.stored("BPMText").toString(), QString("150"));
        QCOMPARE(unit.part<QLineEdit>("lineEditTime")->text(), QString("150BPM"));

        // Too slow a tap: the tempo 60 is sent as computed, 120 is kept.
        emit tap->sigTimeChanged(1000);
        QCOMPARE(unit.triples.take(), sent({"Time 1000", "BPM 13", "BPMText 60"}));
        QCOMPARE(unit.stored("BPMText").toString(), QString("120"));

        // Two presses in one millisecond, or a clock that went back: ignored.
        press(tap);
        press(tap);
        emit tap->sigTimeChanged(-5);
        QVERIFY(unit.triples.take().isEmpty());

        // In the Time unit a tap sets the time.
        unit.panel.setUnit("Time", false);
        // In the Time unit, a 250 ms tap sends 250 ms with note index 12, and the tempo text stays
        // 120.
        emit tap->sigTimeChanged(250);
        QCOMPARE(unit.triples.take(), sent({"Time 250", "BPM 12", "BPMText 120"}));
    }

    void theFieldShowsTheBareNumberWhileEdited()
    {
        Unit unit;
        auto* field = unit.part<QLineEdit>("lineEditTime");
        QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
        // On focus, the field shows only the number. Pressing Return brings back the suffix and
        // sends the time for the current note, which is 0 at 120 and gives 20 ms.
        QApplication::sendEvent(field, &focusIn);
        QCOMPARE(field->text(), QString("120"));
        unit.triples.take();
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->text(), QString("120BPM"));
        QCOMPARE(unit.triples.take(), sent({"Time 20", "BPM 0", "BPMText 120"}));
    }

    // A hand-edited or imported workspace is held to the controls' limits before anything is sent.
    void loadedValuesAreHeldToTheirLimits()
    {
        // The prefill writes out-of-range, wrongly typed and wrongly cased values into the panel's
        // group before the load reads them.
        Unit unit([](QSettings& file) {
            file.beginGroup(kName);
            file.setValue(kName, true);
            const QList<std::pair<const char*, QVariant>> values{
                {"Input1Level", -200}, {"Input1Dial", 150}, {"Input2Level", "loud"}, {"Input2Dial", "nan"},
                {"Delay", "inf"},      {"Feedback", 120},   {"Unit", "bpm"},         {"BPM", 30},
                {"BPMText", 10},       {"Time", 5000},      {"PingPong", 1},         {"ReverbType", "hall"},
                {"DryWetHall", -5},    {"RoomHall", 9},     {"DecayHall", 40},       {"WidthHall", 2},
                {"SliderFx", 12},      {"Bypass", "true"},
            };
            for (const auto& [key, value] : values) {
                file.setValue(QLatin1String(key), value);
            }
            file.endGroup();
        });
        // Numbers past a limit arrive at that limit: -200 → -90, 150 → 100, Feedback 120 → 99, BPM
        // 30 → 18. Unreadable values such as "loud", "nan" and "inf" take their defaults. The case
        // of "bpm" and "hall" is normalised. At level -90, both Input1 shares are 0.
        QCOMPARE(unit.triples.take(), sent({"Input1Level -90",
                                            "Input1Dial 100",
                                            "Input2Level 0",
                                            "Input2Dial 50",
                                            "Input1Balance1 0",
                                            "Input1Balance2 0",
                                            "Input2Balance1 16777216",
                                            "Input2Balance2 16777216",
                                            "Unit BPM",
                                            "BPM 18",
                                            "BPMText 120",
                                            "Time 2000",
                                            "Feedback 99",
                                            "Delay 25",
                                            "PingPong 1",
                                            "Channel 0",
                                            "Bypass 1",
                                            "ReverbType Hall",
                                            "DryWet 0",
                                            "Room 6",
                                            "Decay 18",
                                            "Width 1",
                                            "MuteFX 0",
                                            "SliderFx 0"}));
        QCOMPARE(unit.stored("Input1Level").toDouble(), -90.0);
        QCOMPARE(unit.stored("ReverbType").toString(), QString("Hall"));
        // The normalised case is also what gets stored. BPMText 10 is stored back as 120.
        QCOMPARE(unit.stored("Unit").toString(), QString("BPM"));
        QCOMPARE(unit.stored("BPMText").toString(), QString("120"));
    }

    void unknownReverbTypeLoadsAsBypass()
    {
        Unit unit([](QSettings& file) {
            // Plate is not a known type. RoomStudio is the only room value written, and its 2 is
            // what is sent as Room while the unit loads bypassed.
            file.setValue(kName + "/" + kName, true);
            file.setValue(kName + "/ReverbType", "Plate");
            file.setValue(kName + "/RoomStudio", 2);
        });
        const QStringList triples = unit.triples.take();
        QVERIFY(triples.contains(kName + " ReverbType Bypass"));
        QVERIFY(triples.contains(kName + " Room 2")); // the kept type's values while bypassed
    }

    void texts()
    {
        Unit unit;
        QCOMPARE(unit.part<QPushButton>("btnTap")->text(), QString("TAP"));
        // The Chinese texts replace the English ones, and btnTime's label follows the current
        // unit.
        unit.panel.appSettingsChanged(QString(), "Language", "Chinese");
        QCOMPARE(unit.part<QLineEdit>("lineEditDelay")->text(), QString("延迟"));
        QCOMPARE(unit.part<QLabel>("labelFxOut")->text(), QString("效果\n输出"));
        QCOMPARE(unit.part<QPushButton>("btnTime")->text(), QString("BPM"));
        unit.panel.setUnit("Time", false);
        QCOMPARE(unit.part<QPushButton>("btnTime")->text(), QString("时间"));
        // An unknown language leaves the current Chinese texts in place. Switching back to English
        // restores English texts, including the Time unit's label.
        unit.panel.appSettingsChanged(QString(), "Language", "Klingon");
        QCOMPARE(unit.part<QLabel>("labelRoomSize")->text(), QString("空间大小"));
        unit.panel.appSettingsChanged(QString(), "Language", "English");
        QCOMPARE(unit.part<QLabel>("labelRoomSize")->text(), QString("Room Size"));
        QCOMPARE(unit.part<QPushButton>("btnTime")->text(), QString("Time"));
    }
};

ZQ_TEST_MAIN(tst_EffectsUnit)
#include "tst_EffectsUnit.moc"
