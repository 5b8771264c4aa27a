// The framed effect panels of other models, the noise-cancel panel and the
// two-pane reverb panel: the frame's geometry, the name editor, "Hide" and
// the hover close button, what a load stores and sends (the marker in the
// panel's own group, range checks), the commit and its mute rules, and the
// reverb panel's navigation between its two widths.

#include "EffectPanelFixture.h"
#include "support/TestMain.h"

#include "app/GlobalFont.h"
#include "effects/panels/EffectS1M1.h"
#include "effects/panels/EffectS1M2.h"
#include "strips/base/StripNameBar.h"
#include "widgets/dials/DialS1M3.h"
#include "widgets/meters/VolumeMeterS1M1.h"

#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QtTest>

namespace {

using EffectPanelTest::Owned;
using EffectPanelTest::sent;

// Returns a setup step for Owned that is applied before the first load, as the withdrawn and echo
// rows of noiseCancelFirstLoad show: enable is set silently and the save echo is switched.
template <typename Panel> std::function<void(Panel&)> flags(bool enabled, bool echo = false)
{
    return [enabled, echo](Panel& panel) { panel.setEnableSilent(enabled).setSaveEchoEnabled(echo); };
}

// A knob turned by the user: its value changes, then it reports it.
void turn(DialS1M3* dial, float value)
{
    dial->setValue(value);
    // The panel only reacts to the signal, and by emitting after setValue the knob already holds
    // the value it reports.
    emit dial->valueChanged(value);
}

} // namespace

class tst_FramedEffects : public QObject
{
    Q_OBJECT

private slots:
    void init() { PanelTest::resetWorkspace(); }

    void noiseCancelFrameAtItsMinimumSize()
    {
        // A default-built panel has its class name as object name and opens at its 80 by 220
        // minimum.
        EffectS1M1 panel;
        panel.setFont(GlobalFont::font());
        QCOMPARE(panel.size(), QSize(80, 220));
        QCOMPARE(panel.objectName(), QStringLiteral("EffectS1M1"));
        // The close button is parented to the panel itself rather than to the name bar, at x 69 to
        // 77 within the 80-pixel width.
        QCOMPARE(panel.findChild<QPushButton*>("pushButtonClose")->geometry(), QRect(69, 4, 8, 8));
        QCOMPARE(panel.findChild<QPushButton*>("pushButtonClose")->parentWidget(), &panel);
        QCOMPARE(panel.findChild<QLineEdit*>("lineEdit")->geometry(), QRect(0, 0, 80, 17));
        QCOMPARE(panel.findChild<QWidget*>("widgetVolumeMeter")->geometry(), QRect(10, 17, 25, 127));
        QCOMPARE(panel.findChild<QWidget*>("widgetPushButtonGroup1")->geometry(), QRect(39, 17, 33, 127));
        QCOMPARE(panel.findChild<QWidget*>("widgetDial")->geometry(), QRect(0, 146, 80, 39));
        QCOMPARE(panel.findChild<QWidget*>("widgetPushButtonGroup2")->geometry(), QRect(0, 193, 80, 13));
        QVERIFY(panel.findChild<QWidget*>("frameBackdrop")->styleSheet().contains(QLatin1String("border-radius: 3px")));
    }

    void noiseCancelFirstLoad_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("echo");
        QTest::addColumn<QStringList>("load");
        // Enabled, the load sends channel, type, gain and mute, in that order.
        QTest::newRow("enabled") << true << false
                                 << sent("Effect_NC", {"NCChannel IN1", "NCType OFF", "GAIN 0", "MUTE 0"});
        // Withdrawn, the load sends only the gain and MUTE 1.
        QTest::newRow("withdrawn") << false << false << sent("Effect_NC", {"GAIN 0", "MUTE 1"});
        // With echo on, the six Save_ triples, the name and the enable flag among them, come
        // before the four values.
        QTest::newRow("echo first") << true << true
                                    << sent("Effect_NC",
                                            {"Save_ChannelName Default Effect_NC", "Save_Enable 1",
                                             "Save_NCChannel IN1", "Save_NCType OFF", "Save_GAIN 0", "Save_MUTE 0",
                                             "NCChannel IN1", "NCType OFF", "GAIN 0", "MUTE 0"});
    }

    void noiseCancelFirstLoad()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, echo);
        QFETCH(QStringList, load);
        Owned<EffectS1M1> nc(QStringLiteral("Effect_NC"), flags<EffectS1M1>(enabled, echo));
        QCOMPARE(nc.take(), load);
        // The load writes the marker true into the panel's own group and falls back to "Default "
        // plus the name when no channel name is stored.
        QCOMPARE(nc.stored("Effect_NC"), QVariant(true));
        QCOMPARE(nc.stored("ChannelName").toString(), QStringLiteral("Default Effect_NC"));
        QCOMPARE(nc.part<QLineEdit>("lineEdit")->text(), QStringLiteral("Default Effect_NC"));
        // The copies go back to nothing sent at every load.
        PanelTest::reload();
        QCOMPARE(nc.take(), load);
    }

    void noiseCancelChangesAndMirrors()
    {
        Owned<EffectS1M1> nc(QStringLiteral("Effect_NC"));
        nc.take();
        auto* buttons = nc.part<PushButtonS1M4>("widgetPushButtonGroup1");
        auto* dial = nc.part<DialS1M3>("widgetDial");
        // The same button reported twice sends NCType once, so button states are compared with the
        // copy of what was sent.
        emit buttons->buttonStateChanged(PushButtonS1M4::buttonNC2, true);
        emit buttons->buttonStateChanged(PushButtonS1M4::buttonNC2, true);
        emit buttons->buttonStateChanged(PushButtonS1M4::buttonIN12, true);
        // An unknown button commits without storing anything.
        emit buttons->buttonStateChanged(PushButtonS1M4::ButtonID(7), true);
        turn(dial, -12.5f);
        // expect, like sent, puts the panel name in front of each pair; button 7 is absent because
        // an unknown button sends nothing.
        QCOMPARE(nc.take(), nc.expect({"NCType NC2", "NCChannel IN12", "GAIN -12.5"}));
        QCOMPARE(nc.stored("GAIN").toFloat(), -12.5f);
        // Device reports are taken as sent.
        nc.panel.setGain(-20).setMute(1).setNCType(QStringLiteral("NC3")).setNCChannel(QStringLiteral("IN1"));
        nc.panel.commitChanges();
        QVERIFY(nc.take().isEmpty());
        QCOMPARE(dial->value(), -20.0f);
        QCOMPARE(nc.stored("MUTE"), QVariant(1));
        QVERIFY(nc.part<PushButtonS1M7>("widgetPushButtonGroup2")->getStateMUTE());
        // The knob-only setter stores nothing.
        nc.panel.setDialValue(-30);
        QCOMPARE(nc.stored("GAIN").toFloat(), -20.0f);
    }

    void noiseCancelMuteRules()
    {
        Owned<EffectS1M1> nc(QStringLiteral("Effect_NC"));
        nc.take();
        auto* mute = nc.part<PushButtonS1M7>("widgetPushButtonGroup2");
        auto* dial = nc.part<DialS1M3>("widgetDial");
        // With mute by gain, muting sends the gain of -88 before MUTE 1, and unmuting restores the
        // stored gain of 0 before MUTE 0.
        nc.panel.setMuteByGain(true);
        mute->setStateMUTEAndNotify(true);
        QCOMPARE(nc.take(), nc.expect({"GAIN -88", "MUTE 1"}));
        mute->setStateMUTEAndNotify(false);
        QCOMPARE(nc.take(), nc.expect({"GAIN 0", "MUTE 0"}));
        // Without mute by gain, muting sends MUTE 1 alone; with dial unmutes on, a knob turn sends
        // the gain and then MUTE 0, and it clears the mute button.
        nc.panel.setMuteByGain(false).setDialUnmutes(true);
        mute->setStateMUTEAndNotify(true);
        QCOMPARE(nc.take(), nc.expect({"MUTE 1"}));
        turn(dial, -6.0f);
        QCOMPARE(nc.take(), nc.expect({"GAIN -6", "MUTE 0"}));
        QVERIFY(!mute->getStateMUTE());
        // Withdrawn: MUTE on, and the muted gain under mute by gain.
        nc.panel.setMuteByGain(true);
        // Withdrawing acts like a mute under mute by gain, and enabling again restores the -6 gain
        // that was last turned.
        nc.panel.setEnable(false);
        QCOMPARE(nc.take(), nc.expect({"GAIN -88", "MUTE 1"}));
        nc.panel.setEnable(true);
        QCOMPARE(nc.take(), nc.expect({"GAIN -6", "MUTE 0"}));
    }

    // A panel built with a name keeps the object name of its class until it
    // is named; its load still finds its own group's marker and keeps what the
    // group holds.
    void theMarkerIsTheGroupsOwn()
    {
        // Built with a name, the panel's object name stays EffectS1M1, which prefixes its triples,
        // while its load reads the Effect_NC group.
        EffectS1M1 panel(nullptr, QStringLiteral("Effect_NC"));
        panel.setEnableSilent(true);
        PanelTest::Triples triples(&panel);
        WorkspaceSubject::instance().addObserver(&panel);
        // The callback writes the workspace file before the load reads it.
        PanelTest::openWorkspace(QStringLiteral("framed-marker"), [](QSettings& file) {
            file.setValue("Effect_NC/Effect_NC", true);
            file.setValue("Effect_NC/ChannelName", "Vocal");
            file.setValue("Effect_NC/NCChannel", "IN2");
            file.setValue("Effect_NC/NCType", "NC1");
            file.setValue("Effect_NC/GAIN", -20);
            file.setValue("Effect_NC/MUTE", false);
        });
        // The stored values go out in the load's fixed order, with MUTE false sent as 0.
        QCOMPARE(triples.take(), sent("EffectS1M1", {"NCChannel IN2", "NCType NC1", "GAIN -20", "MUTE 0"}));
        QCOMPARE(PanelTest::stored(panel, "GAIN").toInt(), -20);
        QCOMPARE(panel.findChild<QLineEdit*>("lineEdit")->text(), QStringLiteral("Vocal"));
    }

    void loadsBringGainsAndKnobsIntoRange()
    {
        // The setup is left empty, and the third argument fills the file before the load.
        Owned<EffectS1M1> nc(QStringLiteral("Effect_NC"), {}, [](QSettings& file) {
            file.setValue("Effect_NC/Effect_NC", true);
            file.setValue("Effect_NC/GAIN", 500);
        });
        // The missing texts read empty, which is what "nothing sent" holds.
        QCOMPARE(nc.take(), nc.expect({"GAIN 0", "MUTE 0"}));
        QCOMPARE(nc.stored("GAIN").toFloat(), 0.0f);
        // This load turns DryWet "nan" into 0 and Decay 80 into 50, and a Resize triple with an
        // empty value, prefixed by the channel name, comes before the values.
        Owned<EffectS1M2> reverb(QStringLiteral("Effect_Reverb"), {}, [](QSettings& file) {
            file.setValue("Effect_Reverb/Effect_Reverb", true);
            file.setValue("Effect_Reverb/ReverbChannel", "IN1");
            file.setValue("Effect_Reverb/ReverbType", "HALL");
            file.setValue("Effect_Reverb/DryWet", "nan");
            file.setValue("Effect_Reverb/Room", 12.7);
            file.setValue("Effect_Reverb/Decay", 80);
            file.setValue("Effect_Reverb/MUTE", false);
            file.setValue("Effect_Reverb/NavigationDisplayMode", 1);
        });
        // Room 12.7 is in range and goes out whole.
        QCOMPARE(reverb.take(), QStringList{"Default Effect_Reverb Resize "} +
                                    reverb.expect({"ReverbChannel IN1", "ReverbType HALL", "DryWet 0", "MUTE 0",
                                                   "Room 12", "Decay 50"}));
        // The store holds the corrected decay of 50, not the 80 that was read.
        QCOMPARE(reverb.stored("Decay").toFloat(), 50.0f);
    }

    void theNameIsCutInOneStepAndNeverLeftEmpty()
    {
        Owned<EffectS1M1> nc(QStringLiteral("Effect_NC"), flags<EffectS1M1>(true, true));
        nc.take();
        auto* edit = nc.part<QLineEdit>("lineEdit");
        // 100000 characters are cut in one step to the longest run of W that fits 74 pixels in a
        // 5-pixel font, which the next two checks bound from both sides.
        edit->setText(QString(100000, QLatin1Char('W')));
        QFont small = edit->font();
        small.setPixelSize(5);
        QVERIFY(GlobalFont::textFitsWidth(small, edit->text(), 74));
        QVERIFY(!GlobalFont::textFitsWidth(small, edit->text() + QLatin1Char('W'), 74));
        edit->clear();
        // An empty name at editingFinished falls back to the default, which is stored and, with
        // echo on, sent as Save_ChannelName.
        emit edit->editingFinished();
        QCOMPARE(edit->text(), QStringLiteral("Default Effect_NC"));
        QCOMPARE(nc.stored("ChannelName").toString(), QStringLiteral("Default Effect_NC"));
        QCOMPARE(nc.take(), nc.expect({"Save_ChannelName Default Effect_NC"}));
    }

    void hideAndTheHoverCloseButton_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hideable");
        QTest::newRow("both") << true << true;
        QTest::newRow("withdrawn") << false << true;
        // The close button can appear only when the panel is both enabled and hideable; each row
        // drops one of the two.
        QTest::newRow("not hideable") << true << false;
    }

    void hideAndTheHoverCloseButton()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, hideable);
        EffectS1M1 panel;
        panel.setName(QStringLiteral("Effect_NC")).setDefaultChannelName(QStringLiteral("NC"));
        panel.setEnableSilent(enabled).setHideable(hideable);
        PanelTest::Triples triples(&panel);
        auto* bar = panel.findChild<StripNameBar*>();
        QEvent enter(QEvent::HoverEnter);
        // A hover enter starts the close timer only when the panel is enabled and hideable;
        // otherwise the button stays hidden.
        QCOMPARE(QCoreApplication::sendEvent(bar->edit(), &enter) && bar->closeTimer().isActive(), enabled && hideable);
        if (!(enabled && hideable)) {
            QVERIFY(bar->closeButton()->isHidden());
            return;
        }
        // The single shot fires: the button shows and the timer is done.
        bar->in_mTimer_timeout();
        // The timer is stopped by hand after its slot was called directly, so the next checks see
        // it inactive; closeTimer only hands out a const reference, hence the cast.
        const_cast<QTimer&>(bar->closeTimer()).stop();
        QVERIFY(!bar->closeButton()->isHidden());
        // A second enter while it shows starts nothing.
        QCoreApplication::sendEvent(bar->closeButton(), &enter);
        QVERIFY(!bar->closeTimer().isActive());
        // Leaving both: hidden on the next pass of the event loop.
        QEvent leave(QEvent::HoverLeave);
        // Leaving does not hide the button at once; it hides on the next pass of the event loop.
        QCoreApplication::sendEvent(bar->edit(), &leave);
        QVERIFY(!bar->closeButton()->isHidden());
        QCoreApplication::processEvents();
        QVERIFY(bar->closeButton()->isHidden());
        bar->in_mTimer_timeout();
        bar->closeButton()->click();
        // The triple is prefixed with the default channel name NC set above, and the click hides
        // the button again.
        QCOMPARE(triples.take(), QStringList{"NC Hide 1"});
        QVERIFY(bar->closeButton()->isHidden());
    }

    // The panel moved under a resting pointer that is over the name: the
    // button shows as if the pointer had entered.
    void movingUnderARestingPointerStartsTheTimer()
    {
        EffectS1M1 panel;
        panel.setEnableSilent(true).setHideable(true);
        panel.setFont(GlobalFont::font());
        panel.show();
        // The check needs a real, exposed window so that the pointer can rest over the name.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        auto* bar = panel.findChild<StripNameBar*>();
        // The point 20, 8 lies inside the name editor.
        QCursor::setPos(bar->edit()->mapToGlobal(QPoint(20, 8)));
        // Whatever the pointer's arrival started is over before the move.
        QCoreApplication::processEvents();
        const_cast<QTimer&>(bar->closeTimer()).stop();
        QMoveEvent moved(panel.pos(), panel.pos());
        // The move event itself starts nothing; the timer is only started after the following pass
        // of the event loop.
        QCoreApplication::sendEvent(&panel, &moved);
        QVERIFY(!bar->closeTimer().isActive());
        QCoreApplication::processEvents();
        QVERIFY(bar->closeTimer().isActive());
    }

    void reverbFirstLoad_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("load");
        QTest::newRow("enabled") << true
                                 << (QStringList{"Default Effect_Reverb Resize "} +
                                     sent("Effect_Reverb", {"ReverbChannel NC", "ReverbType OFF", "DryWet 0", "MUTE 0",
                                                            "Room 0", "Decay 0"}));
        // Withdrawn, the reverb load sends the Resize triple and MUTE 1 only.
        QTest::newRow("withdrawn") << false
                                   << (QStringList{"Default Effect_Reverb Resize "} +
                                       sent("Effect_Reverb", {"MUTE 1"}));
    }

    void reverbFirstLoad()
    {
        QFETCH(bool, enabled);
        QFETCH(QStringList, load);
        Owned<EffectS1M2> reverb(QStringLiteral("Effect_Reverb"), flags<EffectS1M2>(enabled));
        QCOMPARE(reverb.take(), load);
        // A first load is collapsed: mode 0, a minimum width of 88, and the room dial hidden.
        QCOMPARE(reverb.panel.navigationDisplayMode(), 0);
        QCOMPARE(reverb.panel.minimumWidth(), 88);
        QVERIFY(reverb.part<QWidget>("widgetDialRoom")->isHidden());
    }

    void reverbExpandedAtItsMinimumSize()
    {
        Owned<EffectS1M2> reverb(QStringLiteral("Effect_Reverb"));
        reverb.take();
        reverb.panel.show();
        reverb.part<QPushButton>("pushButtonNavigation")->click();
        // Toggling sends only the Resize triple, and the new mode is stored at once.
        QCOMPARE(reverb.take(), QStringList{"Default Effect_Reverb Resize "});
        QCOMPARE(reverb.stored("NavigationDisplayMode").toInt(), 1);
        reverb.panel.resize(160, 220);
        // Expanded at 160 wide, the right frame starts at 69, overlapping the 80-pixel left frame
        // by 11 pixels.
        QCOMPARE(reverb.part<QFrame>("frameRight")->geometry(), QRect(69, 0, 91, 220));
        QCOMPARE(reverb.part<QFrame>("frameLeft")->geometry(), QRect(0, 0, 80, 220));
        QCOMPARE(reverb.part<QPushButton>("pushButtonNavigation")->geometry(), QRect(83, 17, 8, 33));
        QCOMPARE(reverb.part<QWidget>("widgetDialRoom")->geometry(), QRect(11, 57, 72, 39));
        QCOMPARE(reverb.part<QWidget>("widgetDialDecay")->geometry(), QRect(11, 146, 69, 39));
        QCOMPARE(reverb.part<QLabel>("labelSmall")->geometry(), QRect(11, 90, 36, 13));
        QCOMPARE(reverb.part<QLabel>("labelMin")->geometry(), QRect(11, 179, 16, 13));
        QCOMPARE(reverb.part<QLabel>("labelMax")->geometry(), QRect(66, 179, 16, 13));
        QCOMPARE(reverb.part<QWidget>("widgetDial")->geometry(), QRect(0, 146, 80, 39));
        QCOMPARE(reverb.part<QLabel>("labelDry")->geometry(), QRect(0, 179, 20, 13));
        QCOMPARE(reverb.part<QLabel>("labelWet")->geometry(), QRect(59, 179, 20, 13));
        // The pane rectangle is 83 wide, 8 less than the 91 of the right frame.
        QCOMPARE(reverb.panel.paneRect(), QRect(69, 0, 83, 220));
        QVERIFY(!reverb.part<QWidget>("widgetDialRoom")->isHidden());
        // Back: collapsed, the navigation button fills the right pane.
        reverb.part<QPushButton>("pushButtonNavigation")->click();
        reverb.panel.resize(88, 220);
        // Collapsed, the right frame is 8 wide from x 80, which makes up the 88-pixel minimum
        // width.
        QCOMPARE(reverb.part<QFrame>("frameRight")->geometry(), QRect(80, 0, 8, 220));
        QCOMPARE(reverb.take(), QStringList{"Default Effect_Reverb Resize "});
        QCOMPARE(reverb.stored("NavigationDisplayMode").toInt(), 0);
    }

    void reverbChangesMirrorsAndLabels()
    {
        Owned<EffectS1M2> reverb(QStringLiteral("Effect_Reverb"));
        reverb.take();
        auto* buttons = reverb.part<PushButtonS1M5>("widgetPushButtonGroup1");
        emit buttons->buttonStateChanged(PushButtonS1M5::buttonHALL, true);
        emit buttons->buttonStateChanged(PushButtonS1M5::buttonIN2, true);
        turn(reverb.part<DialS1M3>("widgetDialRoom"), 12.7f);
        turn(reverb.part<DialS1M3>("widgetDial"), 40.0f);
        // Room 12.7 goes out as 12 and DryWet as 40; the button triples come first because they
        // are emitted first.
        QCOMPARE(reverb.take(), reverb.expect({"ReverbType HALL", "ReverbChannel IN2", "Room 12", "DryWet 40"}));
        // A mirrored fraction keeps it in the copy, so it is sent back once, whole.
        reverb.panel.setDecay(3.5f).setMute(1).setReverbType(QStringLiteral("LIVE"));
        reverb.panel.commitChanges();
        // Of the mirrored values only the fractional decay differs from what was sent, so the
        // commit sends it once as 3; mute and type send nothing.
        QCOMPARE(reverb.take(), reverb.expect({"Decay 3"}));
        const QStringList nine{"a", "b", "c", "d", "e", "f", "g", "h", "i"};
        // A list of nine leaves labelDry at its own text, while with ten the tenth lands on
        // labelMax.
        reverb.panel.setLabelTexts(nine);
        QCOMPARE(reverb.part<QLabel>("labelDry")->text(), QStringLiteral("Dry"));
        reverb.panel.setLabelTexts(nine + QStringList{"j"});
        QCOMPARE(reverb.part<QLabel>("labelMax")->text(), QStringLiteral("j"));
    }

    // Before the first load there is no mode to toggle: a click changes and
    // stores nothing; a stored mode the panel does not have loads as collapsed.
    void navigationBeforeTheFirstLoadAndStrayModes()
    {
        // The workspace is opened before the panel observes it, so no load ever reaches the panel
        // and its mode stays -1.
        PanelTest::openWorkspace(QStringLiteral("framed-early"));
        EffectS1M2 early(nullptr, QStringLiteral("Effect_Reverb"));
        WorkspaceSubject::instance().addObserver(&early);
        PanelTest::Triples triples(&early);
        early.findChild<QPushButton*>("pushButtonNavigation")->click();
        QCOMPARE(early.navigationDisplayMode(), -1);
        QVERIFY(!PanelTest::stored(early, "NavigationDisplayMode").isValid());
        QVERIFY(triples.take().isEmpty());
        // The reset keeps this workspace out of the second half of the test.
        PanelTest::resetWorkspace();

        Owned<EffectS1M2> reverb(QStringLiteral("Effect_Reverb"), {}, [](QSettings& file) {
            file.setValue("Effect_Reverb/Effect_Reverb", true);
            file.setValue("Effect_Reverb/NavigationDisplayMode", -1);
        });
        // A stored mode of -1 loads as collapsed and is stored back as 0, so the next click
        // toggles it to 1.
        QCOMPARE(reverb.panel.navigationDisplayMode(), 0);
        QCOMPARE(reverb.stored("NavigationDisplayMode").toInt(), 0);
        reverb.take();
        reverb.part<QPushButton>("pushButtonNavigation")->click();
        QCOMPARE(reverb.panel.navigationDisplayMode(), 1);
    }
};

ZQ_TEST_MAIN(tst_FramedEffects)
#include "tst_FramedEffects.moc"
