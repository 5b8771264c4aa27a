/*
 * Tests the button groups whose keys carry pictures of their own, plus the text selector. The
 * groups are the S1M13 effect group, the S1M15 switch group, the S1M14 XLR/Mic-HP pair and the
 * S1M6 three-item selector. Each button is found by its object name, "PushButton" plus the key
 * name. Its picture is read through WidgetPicture::url and compared with a path built from a
 * picture set and an index. Emitted stateChanged calls are flattened to name/value string pairs,
 * so a whole sequence of reports can be compared in order.
 */
#include "ButtonStyleTexts.h"
#include "app/GlobalFont.h"
#include "support/TestMain.h"
#include "widgets/WidgetPicture.h"
#include "widgets/buttons/groups/PushButtonGroupS1M13.h"
#include "widgets/buttons/groups/PushButtonGroupS1M14.h"
#include "widgets/buttons/groups/PushButtonGroupS1M15.h"
#include "widgets/buttons/groups/PushButtonGroupS1M6.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <QtTest>

// The groups whose buttons carry pictures of their own (the effect and switch
// groups of the live input strips and their XLR/Mic-HP pair) and the text
// selector.
namespace {

// Each key's button is named "PushButton" followed by the key name, for example PushButtonEQ. The
// result is null when no such child exists.
QPushButton* buttonOf(QWidget* group, const QString& name)
{
    return group->findChild<QPushButton*>("PushButton" + name);
}

// Builds the resource path of picture k in picture set number set.
QString keyImage(int set, int k)
{
    return QStringLiteral(":/Image/PushButtonGroup/PBG%1_%2.png").arg(set).arg(k);
}

// The shared picture a key shows; none when it carries a sheet of its own.
QString picture(const QPushButton* button)
{
    // A null string matches no keyImage path, so any key that carries its own sheet fails every
    // picture comparison.
    return button->styleSheet().isEmpty() ? WidgetPicture::url(*button) : QString();
}

// Each stateChanged call carries a key name and a state. Both are turned into strings so that
// whole call sequences compare in order.
QList<QStringList> arguments(const QSignalSpy& spy)
{
    QList<QStringList> all;
    for (const QList<QVariant>& call : spy) {
        all << QStringList{call.at(0).toString(), call.at(1).toString()};
    }
    return all;
}

using namespace ButtonStyleTexts;

} // namespace

class tst_PushButtonGroupSelectors : public QObject
{
    Q_OBJECT

private slots:
    // Off picture k, on picture k + 11, disabled picture k + 20 of set 17.
    void effectButtonsShowTheirPictures_data()
    {
        // The off picture of each key is its position in this list. Only the first two, INST and
        // 48V, are expected to change when disabled; the rest are not.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("off");
        QTest::addColumn<bool>("disables");
        const QStringList names{"INST", "48V", "NC", "EQ", "COMP", "EXP", "DUCKING"};
        for (int k = 0; k < names.size(); ++k) {
            QTest::newRow(qPrintable(names[k])) << names[k] << k << (k >= 2);
        }
    }
    // Trace for EQ, at position 3: off shows 3, on shows 14. Disabled shows 23, whatever the
    // state, and re-enabled off shows 3 again.
    void effectButtonsShowTheirPictures()
    {
        QFETCH(QString, name);
        QFETCH(int, off);
        QFETCH(bool, disables);
        PushButtonGroupS1M13 group;
        QPushButton* button = buttonOf(&group, name);
        QCOMPARE(picture(button), keyImage(17, off));
        // A false third argument sets the state without reporting it. The button's checked flag
        // follows the state.
        group.setState(name, "1", false);
        QCOMPARE(picture(button), keyImage(17, off + 11));
        QVERIFY(button->isChecked());
        QCOMPARE(group.getState(name), QString("1"));
        // INST and 48V stay enabled and keep their current picture. The other keys become disabled
        // and show picture off plus 20.
        group.setButtonEnabled(name, false);
        QCOMPARE(picture(button), keyImage(17, disables ? off + 20 : off + 11));
        QCOMPARE(button->isEnabled(), !disables);
        group.setState(name, "0", false);
        QCOMPARE(picture(button), keyImage(17, disables ? off + 20 : off));
        QVERIFY(!button->isChecked());
        group.setButtonEnabled(name, true);
        QCOMPARE(picture(button), keyImage(17, off));
        QVERIFY(button->isEnabled());
    }

    void disabledLooksOfTheEffectGroup()
    {
        PushButtonGroupS1M13 group;
        QSignalSpy spy(&group, &PushButtonGroupBase::stateChanged);
        group.setState("EQ", "1", false);
        group.setButtonEnabled("EQ", false);
        QCOMPARE(picture(buttonOf(&group, "EQ")), keyImage(17, 23));
        group.setState("EQ", "0", false);
        QCOMPARE(picture(buttonOf(&group, "EQ")), keyImage(17, 23));
        QCOMPARE(group.getState("EQ"), QString("0"));
        group.setButtonEnabled("EQ", true);
        QCOMPARE(picture(buttonOf(&group, "EQ")), keyImage(17, 3));

        // setButtonEnabled returns the group, so calls chain. A disabled key still accepts and
        // reports a state: COMP reports "1" and keeps its disabled picture 24.
        group.setButtonEnabled("COMP", false).setState("COMP", "1", true);
        QCOMPARE(arguments(spy), (QList<QStringList>{{"COMP", "1"}}));
        QCOMPARE(picture(buttonOf(&group, "COMP")), keyImage(17, 24));
        // Names match case-sensitively, so "Comp" is ignored. XLR has no button in this group, so
        // disabling it does nothing. Neither call reports anything.
        group.setState("Comp", "1", true);
        group.setButtonEnabled("XLR", false);
        QCOMPARE(spy.size(), 1);
    }

    void switchGroupAndRectangles()
    {
        QWidget host;
        host.setGeometry(100, 100, 300, 400);
        auto* effects = new PushButtonGroupS1M13(&host);
        effects->setGeometry(10, 20, 80, 200);
        auto* switches = new PushButtonGroupS1M15(&host);
        switches->setGeometry(100, 20, 100, 88);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QSignalSpy spy(switches, &PushButtonGroupBase::stateChanged);
        QSignalSpy clicks(switches, &PushButtonGroupBase::mouseClickEvent);
        // Any non-zero state counts as on: "2" checks ANTI and shows its on picture 18.
        switches->setState("ANTI", "2", true);
        QCOMPARE(picture(buttonOf(switches, "ANTI")), keyImage(17, 18));
        QVERIFY(buttonOf(switches, "ANTI")->isChecked());
        QTest::mouseClick(buttonOf(switches, "MUTE"), Qt::LeftButton);
        QCOMPARE(picture(buttonOf(switches, "MUTE")), keyImage(17, 21));
        QCOMPARE(arguments(spy), (QList<QStringList>{{"ANTI", "2"}, {"MUTE", "1"}}));
        // A click on a key reports through stateChanged only. mouseClickEvent stays silent.
        QVERIFY(clicks.isEmpty());

        // QRect(QPoint, QPoint) includes both corners, hence width minus 1 and height minus 1 for
        // the bottom-right point in global coordinates.
        const auto corners = [](QWidget* first, QWidget* last) {
            return QRect(first->mapToGlobal(QPoint(0, 0)),
                         last->mapToGlobal(QPoint(last->width() - 1, last->height() - 1)));
        };
        QCOMPARE(switches->buttonsGlobalRect(), corners(buttonOf(switches, "ANTI"), buttonOf(switches, "MUTE")));
        // The effect group reports two separate rectangles: INST to 48V for the input switches,
        // and NC to DUCKING for the effect keys.
        QCOMPARE(effects->inputSwitchesGlobalRect(), corners(buttonOf(effects, "INST"), buttonOf(effects, "48V")));
        QCOMPARE(effects->effectButtonsGlobalRect(), corners(buttonOf(effects, "NC"), buttonOf(effects, "DUCKING")));
        // The pair rows sit side by side, the rows one above the other.
        QVERIFY(buttonOf(switches, "AUTO")->x() > buttonOf(switches, "ANTI")->x());
        QVERIFY(buttonOf(switches, "SOLO")->y() > buttonOf(switches, "ANTI")->y());
    }

    // Setting a large font on the switch group leaves its picture buttons with the font they had.
    void pictureGroupsKeepNoFont()
    {
        PushButtonGroupS1M15 group;
        const QFont before = buttonOf(&group, "SOLO")->font();
        QFont big = GlobalFont::font();
        big.setPointSize(40);
        group.setFont(big);
        QCOMPARE(buttonOf(&group, "SOLO")->font(), before);
    }

    // The pair starts with XLR selected, which shows picture 2 on XLR and 1 on MicHP. Clicking the
    // selected key reports nothing. Clicking MicHP swaps the pictures to 0 and 3 and reports MicHP
    // "1".
    void inputPair()
    {
        PushButtonGroupS1M14 group;
        QCOMPARE(group.getSelectedButton(), QString("XLR"));
        QCOMPARE(picture(buttonOf(&group, "XLR")), keyImage(18, 2));
        QCOMPARE(picture(buttonOf(&group, "MicHP")), keyImage(18, 1));
        QSignalSpy spy(&group, &PushButtonGroupBase::stateChanged);
        buttonOf(&group, "XLR")->click();
        QVERIFY(spy.isEmpty());
        buttonOf(&group, "MicHP")->click();
        QCOMPARE(picture(buttonOf(&group, "XLR")), keyImage(18, 0));
        QCOMPARE(picture(buttonOf(&group, "MicHP")), keyImage(18, 3));
        // After the silent XLR call, MicHP with "0" is reported and MicHP stays selected. Mic1,
        // which has no button here, is still stored as selected and reported, while MicHP keeps
        // picture 3.
        group.setState("XLR", "1", false);
        group.setState("MicHP", "0", true);
        QCOMPARE(group.getSelectedButton(), QString("MicHP"));
        group.setState("Mic1", "1", true);
        QCOMPARE(picture(buttonOf(&group, "MicHP")), keyImage(18, 3));
        QCOMPARE(group.getSelectedButton(), QString("Mic1"));
        group.setState("XLR", "1", true);
        QCOMPARE(arguments(spy), (QList<QStringList>{{"MicHP", "1"}, {"MicHP", "0"}, {"Mic1", "1"}, {"XLR", "1"}}));
    }

    void textSelector()
    {
        PushButtonGroupS1M6 group;
        // Items are found by object name: each caption is Item<i>PushButton and each pill is the
        // label Item<i>Label.
        const auto item = [&group](int i) { return group.findChild<QPushButton*>(QString("Item%1PushButton").arg(i)); };
        const auto pill = [&group](int i) { return group.findChild<QLabel*>(QString("Item%1Label").arg(i)); };
        QCOMPARE(item(1)->text(), QString("Mic 1"));
        QCOMPARE(item(2)->text(), QString("Mic-35"));
        QCOMPARE(item(3)->text(), QString("Mic-HP"));
        QVERIFY(item(1)->isChecked());
        // The checked item shows a green pill and a white caption; the others show a black pill
        // and a grey caption.
        QCOMPARE(pill(1)->styleSheet(), kPillGreen);
        QCOMPARE(item(1)->styleSheet(), kCaptionWhite);
        QCOMPARE(pill(2)->styleSheet(), kPillBlack);
        QCOMPARE(item(3)->styleSheet(), kCaptionGrey);

        QSignalSpy spy(&group, &PushButtonGroupS1M6::stateChanged);
        item(2)->click();
        QCOMPARE(pill(2)->styleSheet(), kPillGreen);
        QCOMPARE(pill(1)->styleSheet(), kPillBlack);
        // Clicking the checked item again keeps it checked and reports nothing new.
        item(2)->click();
        QVERIFY(item(2)->isChecked());
        QCOMPARE(item(2)->styleSheet(), kCaptionWhite);
        // Any value selects the named item: MicHP with "0" still checks item 3 and is reported as
        // given. Mic2 and the lower-case mic1 match no item, so they change and report nothing.
        group.setState("MicHP", "0", true);
        group.setState("Mic2", "1", true).setState("mic1", "1", true);
        QVERIFY(item(3)->isChecked());
        QVERIFY(!item(1)->isChecked());
        QCOMPARE(arguments(spy), (QList<QStringList>{{"Mic35", "1"}, {"MicHP", "0"}}));

        // Switching to Chinese leaves the caption unchanged.
        group.setLanguage("Chinese");
        QCOMPARE(item(2)->text(), QString("Mic-35"));
    }

    // The pills are 70 % of the Item3 button's height, truncated.
    void pillsFollowTheThirdItem_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pill");
        // 70 % of 30 is 21. 70 % of 37 is 25.9, which truncates to 25.
        QTest::newRow("30") << 30 << 21;
        QTest::newRow("37") << 37 << 25;
    }
    void pillsFollowTheThirdItem()
    {
        QFETCH(int, height);
        QFETCH(int, pill);
        PushButtonGroupS1M6 group;
        group.setFont(GlobalFont::font());
        group.show();
        QVERIFY(QTest::qWaitForWindowExposed(&group));
        auto* third = group.findChild<QPushButton*>("Item3PushButton");
        // Resizing the third item alone fixes the minimum and maximum height of all three pills.
        third->resize(60, height);
        for (int i = 1; i <= 3; ++i) {
            auto* label = group.findChild<QLabel*>(QString("Item%1Label").arg(i));
            QCOMPARE(label->minimumHeight(), pill);
            QCOMPARE(label->maximumHeight(), pill);
        }
        // The item font is one point below the size at which "Mic-HP" fits into the third item's
        // 60 by height rectangle.
        const int fitted = GlobalFont::fitPointSize(GlobalFont::font(), "Mic-HP", QRect(0, 0, 60, height));
        QCOMPARE(group.findChild<QPushButton*>("Item1PushButton")->font().pointSize(), fitted - 1);
    }
};

ZQ_TEST_MAIN(tst_PushButtonGroupSelectors)
#include "tst_PushButtonGroupSelectors.moc"
