/*
 * Tests three switch rows: S1M7 with one MUTE toggle, S1M8 with a microphone choice plus 48V and
 * MUTE toggles, and S1M9 with a stacked 48V and MUTE pair. Each case checks geometry at a known
 * size, the expected style texts, and which calls report through buttonStateChanged: clicks and
 * AndNotify setters report, plain setters and select calls do not. Button width is set as a
 * percent of the row and stays centred, and S1M7's radius is checked to follow the row height.
 */
#include "ButtonStyleTexts.h"
#include "app/GlobalFont.h"
#include "support/TestMain.h"
#include "widgets/buttons/rows/PushButtonS1M7.h"
#include "widgets/buttons/rows/PushButtonS1M8.h"
#include "widgets/buttons/rows/PushButtonS1M9.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The switch rows: a MUTE toggle, the microphone block and the 48V/MUTE pair.
namespace {

using namespace ButtonStyleTexts;

// The first signal argument is read as the row's own ButtonID type and then cast to int, so
// callers name the row type; the second is read as bool.
template <typename Row> QList<QPair<int, bool>> reports(const QSignalSpy& spy)
{
    QList<QPair<int, bool>> all;
    for (const QList<QVariant>& call : spy) {
        all << qMakePair(int(call.at(0).value<typename Row::ButtonID>()), call.at(1).toBool());
    }
    return all;
}

} // namespace

class tst_SwitchRows : public QObject
{
    Q_OBJECT

private slots:
    void muteToggle()
    {
        PushButtonS1M7 row;
        // Before any resize the MUTE button has no style at all.
        QVERIFY(row.pushButton(PushButtonS1M7::buttonMUTE)->styleSheet().isEmpty());
        row.setFont(GlobalFont::font());
        row.resize(100, 50);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QPushButton* mute = row.findChild<QPushButton*>("mPushButtonMUTE");
        // 40 percent of 100 gives width 40, centred at x 30, over the full 50-pixel height.
        QCOMPARE(mute->geometry(), QRect(30, 0, 40, 50));
        QCOMPARE(mute->text(), QString("MUTE"));
        QSignalSpy spy(&row, &PushButtonS1M7::buttonStateChanged);
        mute->click();
        // The radius follows the height: 20 at height 50 and 32 at height 80, i.e. 40 percent.
        QCOMPARE(mute->styleSheet(), onBox(20, "rgb(149, 40, 37)"));
        mute->click();
        QCOMPARE(mute->styleSheet(), offBox(20));
        // MUTE reports with id 0.
        QCOMPARE(reports<PushButtonS1M7>(spy), (QList<QPair<int, bool>>{{0, true}, {0, false}}));

        spy.clear();
        row.setStateMUTE(true);
        QVERIFY(spy.isEmpty());
        QVERIFY(row.getStateMUTE());
        row.resize(100, 80); // the colour stays, the radius follows the height
        QCOMPARE(mute->styleSheet(), onBox(32, "rgb(149, 40, 37)"));
        // The click toggles the state the setter left, so it reports false.
        mute->click();
        QCOMPARE(reports<PushButtonS1M7>(spy), (QList<QPair<int, bool>>{{0, false}}));
        // The AndNotify setter reports even though MUTE is already off.
        row.setStateMUTEAndNotify(false);
        QCOMPARE(reports<PushButtonS1M7>(spy), (QList<QPair<int, bool>>{{0, false}, {0, false}}));
        row.setButtonWidthPercent(60);
        // 60 percent gives width 60 at x (100 - 60) / 2 = 20, and the caption is refitted to the
        // new 60x80 size.
        QCOMPARE(mute->geometry(), QRect(20, 0, 60, 80));
        const int fitted = GlobalFont::fitPointSize(GlobalFont::font(), "MUTE", QRect(0, 0, 60, 80));
        QCOMPARE(mute->font().pointSize(), fitted);
    }

    void microphoneBlockChoices()
    {
        PushButtonS1M8 row;
        for (const char* lamp : {"mLabelMic1", "mLabelMic35", "mLabelMicHP"}) {
            QCOMPARE(row.findChild<QLabel*>(lamp)->styleSheet(), kPillBlack);
        }
        QCOMPARE(row.pushButton(PushButtonS1M8::button48V)->styleSheet(), offBox(3));
        QSignalSpy spy(&row, &PushButtonS1M8::buttonStateChanged);
        row.pushButton(PushButtonS1M8::buttonMic1)->click();
        // The repeated Mic1 click reports nothing, and MicHP then reports true and takes the
        // selection from Mic1.
        row.pushButton(PushButtonS1M8::buttonMic1)->click();
        row.pushButton(PushButtonS1M8::buttonMicHP)->click();
        QCOMPARE(reports<PushButtonS1M8>(spy),
                 (QList<QPair<int, bool>>{{PushButtonS1M8::buttonMic1, true}, {PushButtonS1M8::buttonMicHP, true}}));
        QCOMPARE(row.findChild<QLabel*>("mLabelMic1")->styleSheet(), kPillBlack);
        QCOMPARE(row.findChild<QLabel*>("mLabelMicHP")->styleSheet(), kPillGreen);
        QVERIFY(!row.getStateMic1());
        QVERIFY(row.getStateMicHP());

        spy.clear();
        // Selection and setters chain without reporting and use radius 3 in the on styles of an
        // unresized row.
        row.selectMic35().setState48V(true).setStateMUTE(true);
        QVERIFY(spy.isEmpty());
        QCOMPARE(row.findChild<QLabel*>("mLabelMic35")->styleSheet(), kPillGreen);
        QCOMPARE(row.pushButton(PushButtonS1M8::button48V)->styleSheet(), onBox(3, "rgb(222, 55, 55)"));
        QCOMPARE(row.pushButton(PushButtonS1M8::buttonMUTE)->styleSheet(), onBox(3, "rgb(107, 5, 5)"));
        // Only the AndNotify call reports, although MUTE was already on.
        row.setStateMUTEAndNotify(true);
        QCOMPARE(reports<PushButtonS1M8>(spy), (QList<QPair<int, bool>>{{PushButtonS1M8::buttonMUTE, true}}));
    }

    void microphoneBlockLayout()
    {
        PushButtonS1M8 row;
        row.setFont(GlobalFont::font());
        row.resize(100, 100);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        // Mic rows are 9 high and 11 apart; the pill is 10 wide and the caption starts at x 10
        // with width 42.
        const int ys[] = {15, 26, 37};
        const char* mics[] = {"Mic1", "Mic35", "MicHP"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(row.findChild<QLabel*>(QString("mLabel") + mics[i])->geometry(), QRect(0, ys[i], 10, 9));
            QCOMPARE(row.findChild<QPushButton*>(QString("mPushButton") + mics[i])->geometry(),
                     QRect(10, ys[i], 42, 9));
        }
        // The 48V and MUTE toggles form a column at x 56 that lines up with the first and third
        // mic rows.
        QCOMPARE(row.pushButton(PushButtonS1M8::button48V)->geometry(), QRect(56, 15, 35, 9));
        QCOMPARE(row.pushButton(PushButtonS1M8::buttonMUTE)->geometry(), QRect(56, 37, 35, 9));
        const QFont font = GlobalFont::font();
        // Mic captions use 80 percent of the height fit and MUTE 85 percent of its box fit, both
        // with integer division.
        QCOMPARE(row.pushButton(PushButtonS1M8::buttonMic35)->font().pointSize(),
                 GlobalFont::fitPointSizeToHeight(font, 9) * 80 / 100);
        QCOMPARE(row.pushButton(PushButtonS1M8::buttonMUTE)->font().pointSize(),
                 GlobalFont::fitPointSize(font, "MUTE", QRect(0, 0, 35, 9)) * 85 / 100);
    }

    void phantomAndMutePair()
    {
        PushButtonS1M9 row;
        row.setFont(GlobalFont::font());
        row.resize(100, 100);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        // Both buttons are 40 wide at x 30, one at y 10 and one at y 57, each 32 high.
        QCOMPARE(row.pushButton(PushButtonS1M9::button48V)->geometry(), QRect(30, 10, 40, 32));
        QCOMPARE(row.pushButton(PushButtonS1M9::buttonMUTE)->geometry(), QRect(30, 57, 40, 32));
        QSignalSpy spy(&row, &PushButtonS1M9::buttonStateChanged);
        row.pushButton(PushButtonS1M9::button48V)->click();
        // The AndNotify setter reports 48V on again although the click already turned it on, and
        // setStateMUTE reports nothing.
        row.setState48VAndNotify(true);
        row.setStateMUTE(true);
        QCOMPARE(reports<PushButtonS1M9>(spy),
                 (QList<QPair<int, bool>>{{PushButtonS1M9::button48V, true}, {PushButtonS1M9::button48V, true}}));
        QCOMPARE(row.pushButton(PushButtonS1M9::buttonMUTE)->styleSheet(), onBox(3, "rgb(107, 5, 5)"));
        row.setButtonWidthPercent(50);
        // 50 percent gives width 50, centred at x 25.
        QCOMPARE(row.pushButton(PushButtonS1M9::button48V)->geometry(), QRect(25, 10, 50, 32));
    }
};

ZQ_TEST_MAIN(tst_SwitchRows)
#include "tst_SwitchRows.moc"
