/*
 * Tests ButtonClickFilter as the push-button groups use it. A Recorder keeps the group's
 * stateChanged and mouseClickEvent signals in the order they arrive, and Shown builds a visible
 * group and finds its filter among the group's children. A left single click is held back until
 * in_mClickTimer_timeout runs; it is then reported and the state is toggled. A double click, or a
 * right or middle click, is reported without a toggle, and two clicks that do not match are both
 * dropped. Some buttons, keyboard presses and states set by the owner bypass the filter entirely.
 */
#include "support/TestMain.h"
#include "widgets/WidgetPicture.h"
#include "widgets/buttons/groups/ButtonClickFilter.h"
#include "widgets/buttons/groups/PushButtonGroupS1M1.h"
#include "widgets/buttons/groups/PushButtonGroupS1M11.h"
#include "widgets/buttons/groups/PushButtonGroupS1M12.h"
#include "widgets/buttons/groups/PushButtonGroupS1M13.h"

#include <QFrame>
#include <QPushButton>
#include <QtTest>

// The click filter of the effect buttons: single and double clicks by mouse
// button, the toggle after the wait, dropped pairs, and the buttons that pass
// unfiltered. The 200 ms wait is driven by calling its timeout handler.
namespace {

// Both signals of a group in the order they come.
class Recorder : public QObject
{
public:
    // Both signals feed one list, so the tests can check that a click report comes before the
    // state change it causes.
    explicit Recorder(PushButtonGroupBase* group)
    {
        connect(group, &PushButtonGroupBase::stateChanged, this,
                [this](const QString& button, const QString& state) { events << "state " + button + " " + state; });
        connect(group, &PushButtonGroupBase::mouseClickEvent, this,
                [this](const QString& button, const QString& event) { events << "click " + button + " " + event; });
    }
    // std::exchange hands back the events gathered so far and leaves the list empty for the next
    // check.
    QStringList take() { return std::exchange(events, {}); }

    QStringList events;
};

QPushButton* buttonOf(QWidget* group, const QString& name)
{
    // Every group button is looked up under the object name PushButton followed by its label.
    return group->findChild<QPushButton*>("PushButton" + name);
}

// A second click within the wait, as the system delivers it: the press comes as a double click.
void doubleClick(QPushButton* button, Qt::MouseButton mouseButton = Qt::LeftButton)
{
    QTest::mouseClick(button, mouseButton);
    QTest::mouseDClick(button, mouseButton);
    QTest::mouseRelease(button, mouseButton);
}

} // namespace

class tst_ButtonGroupClickFilter : public QObject
{
    Q_OBJECT

private:
    template <typename Group> struct Shown
    {
        // The group is shown before the filter is looked up; filter stays null when the group has
        // none, which the first test checks.
        Shown()
        {
            group.show();
            filter = group.template findChild<ButtonClickFilter*>();
        }
        Group group;
        ButtonClickFilter* filter = nullptr;
    };

private slots:
    // While the wait runs, the button must not look pressed and nothing may be emitted; after the
    // timeout the click report comes before the toggle to 1, and the frame picture changes with
    // the new state.
    void singleLeftClickTogglesAfterTheWait()
    {
        Shown<PushButtonGroupS1M1> shown;
        QVERIFY(shown.filter);
        Recorder recorder(&shown.group);
        QPushButton* ducking = buttonOf(&shown.group, "DUCKING");
        QTest::mouseClick(ducking, Qt::LeftButton);
        QVERIFY(shown.filter->isWaiting());
        QVERIFY(!ducking->isDown());
        QVERIFY(recorder.events.isEmpty());
        QCOMPARE(shown.group.getState("DUCKING"), QString("0"));
        shown.filter->in_mClickTimer_timeout();
        QCOMPARE(recorder.take(), (QStringList{"click DUCKING LeftButtonSingle", "state DUCKING 1"}));
        QCOMPARE(WidgetPicture::url(*shown.group.findChild<QFrame*>("frame")),
                 QString(":/Image/PushButtonGroup/PBG7_3.png"));
    }

    // A left double click is only reported: the filter stops waiting and the state, the checked
    // flag and the frame picture all stay as they were. Right and middle double clicks are
    // reported under their own names.
    void doubleClickOnlyReports()
    {
        Shown<PushButtonGroupS1M12> shown;
        Recorder recorder(&shown.group);
        QPushButton* eq = buttonOf(&shown.group, "EQ");
        const QString picture = WidgetPicture::url(*shown.group.findChild<QFrame*>("frame"));
        doubleClick(eq);
        QCOMPARE(recorder.take(), QStringList{"click EQ LeftButtonDouble"});
        QVERIFY(!shown.filter->isWaiting());
        QVERIFY(!eq->isDown());
        QVERIFY(!eq->isChecked());
        QCOMPARE(WidgetPicture::url(*shown.group.findChild<QFrame*>("frame")), picture);

        doubleClick(eq, Qt::RightButton);
        doubleClick(eq, Qt::MiddleButton);
        QCOMPARE(recorder.take(), (QStringList{"click EQ RightButtonDouble", "click EQ MiddleButtonDouble"}));
    }

    // Right and middle single clicks are reported after the wait but never toggle, so EQ stays at
    // 0.
    void rightAndMiddleSingleClicksDoNotToggle()
    {
        Shown<PushButtonGroupS1M12> shown;
        Recorder recorder(&shown.group);
        for (Qt::MouseButton mouseButton : {Qt::RightButton, Qt::MiddleButton}) {
            QTest::mouseClick(buttonOf(&shown.group, "EQ"), mouseButton);
            shown.filter->in_mClickTimer_timeout();
        }
        QCOMPARE(recorder.take(), (QStringList{"click EQ RightButtonSingle", "click EQ MiddleButtonSingle"}));
        QCOMPARE(shown.group.getState("EQ"), QString("0"));
    }

    // A left click followed by a right click on one button, or by a left click on another button,
    // drops both clicks: no wait is pending, no signal is emitted and neither state changes.
    void mismatchedReleasesDropBothClicks()
    {
        Shown<PushButtonGroupS1M11> shown;
        Recorder recorder(&shown.group);
        QPushButton* eq = buttonOf(&shown.group, "EQ");
        QTest::mouseClick(eq, Qt::LeftButton);
        QTest::mouseClick(eq, Qt::RightButton);
        QVERIFY(!shown.filter->isWaiting());
        QTest::mouseClick(eq, Qt::LeftButton);
        QTest::mouseClick(buttonOf(&shown.group, "DUCKING"), Qt::LeftButton);
        QVERIFY(!shown.filter->isWaiting());
        QVERIFY(recorder.events.isEmpty());
        QCOMPARE(shown.group.getState("EQ"), QString("0"));
        QCOMPARE(shown.group.getState("DUCKING"), QString("0"));
    }

    // After a double click, a third click starts a new wait and ends as a single click with a
    // toggle.
    void threeQuickClicksAreADoubleThenASingle()
    {
        Shown<PushButtonGroupS1M11> shown;
        Recorder recorder(&shown.group);
        QPushButton* eq = buttonOf(&shown.group, "EQ");
        doubleClick(eq);
        QTest::mouseClick(eq, Qt::LeftButton);
        QVERIFY(shown.filter->isWaiting());
        shown.filter->in_mClickTimer_timeout();
        QCOMPARE(recorder.take(),
                 (QStringList{"click EQ LeftButtonDouble", "click EQ LeftButtonSingle", "state EQ 1"}));
    }

    // 48V and AUTO in this group bypass the filter and emit their state changes at once, without
    // any wait.
    void unfilteredButtonsToggleAtOnce()
    {
        Shown<PushButtonGroupS1M11> shown;
        Recorder recorder(&shown.group);
        QTest::mouseClick(buttonOf(&shown.group, "48V"), Qt::LeftButton);
        QTest::mouseClick(buttonOf(&shown.group, "AUTO"), Qt::LeftButton);
        QVERIFY(!shown.filter->isWaiting());
        QCOMPARE(recorder.take(), (QStringList{"state 48V 1", "state AUTO 1"}));
    }

    // A space key press toggles at once, because only mouse clicks are held back.
    void keyboardIsNotFiltered()
    {
        Shown<PushButtonGroupS1M11> shown;
        Recorder recorder(&shown.group);
        QPushButton* ducking = buttonOf(&shown.group, "DUCKING");
        ducking->setFocus();
        QTest::keyClick(ducking, Qt::Key_Space);
        QVERIFY(!shown.filter->isWaiting());
        QCOMPARE(recorder.take(), QStringList{"state DUCKING 1"});
    }

    // A state set by the owner with false emits neither signal and takes effect at once.
    void ownerStatesPassUnfiltered()
    {
        Shown<PushButtonGroupS1M11> shown;
        Recorder recorder(&shown.group);
        shown.group.setState("EQ", "1", false);
        QCOMPARE(shown.group.getState("EQ"), QString("1"));
        QVERIFY(recorder.events.isEmpty());
    }

    // The effect group filters its enabled effect buttons; disabling one
    // stops its filtering but a click already waiting is still reported.
    void effectGroupFiltersEnabledEffects()
    {
        Shown<PushButtonGroupS1M13> shown;
        Recorder recorder(&shown.group);
        doubleClick(buttonOf(&shown.group, "DUCKING"));
        QTest::mouseClick(buttonOf(&shown.group, "INST"), Qt::LeftButton);
        QCOMPARE(recorder.take(), (QStringList{"click DUCKING LeftButtonDouble", "state INST 1"}));

        // COMP is disabled while its click is waiting: the timeout still reports the click but
        // does not toggle it, and a right click on the disabled button starts no wait.
        QPushButton* comp = buttonOf(&shown.group, "COMP");
        QTest::mouseClick(comp, Qt::LeftButton);
        shown.group.setButtonEnabled("COMP", false);
        shown.filter->in_mClickTimer_timeout();
        QCOMPARE(recorder.take(), QStringList{"click COMP LeftButtonSingle"});
        QCOMPARE(shown.group.getState("COMP"), QString("0"));
        QTest::mouseClick(comp, Qt::RightButton);
        QVERIFY(!shown.filter->isWaiting());

        // Once COMP is enabled again, its clicks are held back by the filter again.
        shown.group.setButtonEnabled("COMP", true);
        QTest::mouseClick(comp, Qt::RightButton);
        QVERIFY(shown.filter->isWaiting());
        shown.filter->in_mClickTimer_timeout();
        QCOMPARE(recorder.take(), QStringList{"click COMP RightButtonSingle"});
    }
};

ZQ_TEST_MAIN(tst_ButtonGroupClickFilter)
#include "tst_ButtonGroupClickFilter.moc"
