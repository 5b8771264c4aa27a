/*
 * Qt Test cases for the push-button row widgets: each case builds a row, usually shown at a fixed
 * size with the global font, and compares child geometry found by object name, style sheet texts
 * from ButtonStyleTexts and fitted point sizes with expected values. Clicks are watched through a
 * QSignalSpy on buttonStateChanged, and reports flattens the spy into (id, state) pairs so a whole
 * sequence is compared at once. Cases that cover several classes reach them through the
 * PushButtonRow base, and the others use the concrete type for its typed setters. Plain setters
 * must leave the spy empty, while clicks and the AndNotify setters must report.
 */
#include "ButtonStyleTexts.h"
#include "app/GlobalFont.h"
#include "support/TestMain.h"
#include "widgets/buttons/rows/PushButtonS1M1.h"
#include "widgets/buttons/rows/PushButtonS1M10.h"
#include "widgets/buttons/rows/PushButtonS1M11.h"
#include "widgets/buttons/rows/PushButtonS1M12.h"
#include "widgets/buttons/rows/PushButtonS1M13.h"
#include "widgets/buttons/rows/PushButtonS1M14.h"
#include "widgets/buttons/rows/PushButtonS1M2.h"
#include "widgets/buttons/rows/PushButtonS1M3.h"
#include "widgets/buttons/rows/PushButtonS1M4.h"
#include "widgets/buttons/rows/PushButtonS1M5.h"
#include "widgets/buttons/rows/PushButtonS1M6.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The push-button rows: the six-row grid, the two-group rows and the
// percent-width stacks, their click rules, setters and styles.
namespace {

using namespace ButtonStyleTexts;

// Turns each recorded emission into an (id, state) pair, reading the first argument as int and the
// second as bool, in emission order; an empty spy gives an empty list.
QList<QPair<int, bool>> reports(const QSignalSpy& spy)
{
    QList<QPair<int, bool>> all;
    for (const QList<QVariant>& call : spy) {
        all << qMakePair(call.at(0).toInt(), call.at(1).toBool());
    }
    return all;
}

// Creates a row of the given type, sets the global font, then sizes and shows it; the font checks
// later compute their expectations from this same font, and the unique_ptr makes the caller the
// owner.
template <typename Row> std::unique_ptr<Row> shown(int width, int height)
{
    auto row = std::make_unique<Row>();
    row->setFont(GlobalFont::font());
    row->resize(width, height);
    row->show();
    return row;
}

// Returns the named child's geometry relative to the row, or a null QRect when no child has that
// name; the grid test reads a null rect as a member the row does not have.
QRect at(PushButtonRow& row, const char* name)
{
    if (QWidget* child = row.findChild<QWidget*>(name)) {
        return child->geometry();
    }
    return QRect();
}

} // namespace

class tst_PushButtonRows : public QObject
{
    Q_OBJECT

private slots:
    // The six-row grid at two sizes; members without a group leave its rows empty.
    void sixRowGrid_data()
    {
        // Columns: row size, the y of the three input rows and of the three toggle rows, the pill
        // rectangle at y 0 (moved down per row), the caption x, the shared row height and the
        // expected corner radius.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<int>>("inputs");
        QTest::addColumn<QList<int>>("toggles");
        QTest::addColumn<QRect>("pill");
        QTest::addColumn<int>("captionX");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<int>("radius");
        // At 100x100 rows are 10 high and 13 apart (15, 28, 41, then 61, 74, 87); at 60x240 they
        // are 24 high and 31 apart (36, 67, 98, then 146, 177, 208).
        QTest::newRow("100x100") << QSize(100, 100) << QList<int>{15, 28, 41} << QList<int>{61, 74, 87}
                                 << QRect(10, 0, 6, 10) << 22 << 10 << 4;
        QTest::newRow("60x240") << QSize(60, 240) << QList<int>{36, 67, 98} << QList<int>{146, 177, 208}
                                << QRect(6, 0, 3, 24) << 12 << 24 << 9;
    }
    void sixRowGrid()
    {
        QFETCH(QSize, size);
        QFETCH(QList<int>, inputs);
        QFETCH(QList<int>, toggles);
        QFETCH(QRect, pill);
        QFETCH(int, captionX);
        QFETCH(int, rowHeight);
        QFETCH(int, radius);
        const QStringList mics{"Mic1", "Mic35", "MicHP"};
        const QStringList switches{"48V", "AUTO", "Ducking"};
        // The full grid supplies the reference positions that the partial rows below are held to.
        auto full = shown<PushButtonS1M1>(size.width(), size.height());
        for (int i = 0; i < 3; ++i) {
            // The pill keeps its x and size and only moves down; at 100x100 the Mic35 pill is
            // expected at (10, 28, 6, 10).
            QCOMPARE(at(*full, qPrintable("mLabel" + mics[i])), pill.translated(0, inputs[i]));
            QCOMPARE(at(*full, qPrintable("mPushButton" + mics[i])),
                     QRect(captionX, inputs[i], size.width(), rowHeight));
            QCOMPARE(at(*full, qPrintable("mPushButton" + switches[i])), QRect(0, toggles[i], size.width(), rowHeight));
        }
        QCOMPARE(full->radius(), radius);
        // The 48V off style is expected to carry the same radius that radius() reports.
        QCOMPARE(full->pushButton(PushButtonS1M1::button48V)->styleSheet(), offBox(radius));

        auto noDucking = shown<PushButtonS1M10>(size.width(), size.height());
        auto noInputs = shown<PushButtonS1M3>(size.width(), size.height());
        auto twoToggles = shown<PushButtonS1M12>(size.width(), size.height());
        // Each member a partial row has must sit exactly where the full grid puts it, and a member
        // it lacks yields a null rect and passes, so missing members may not shift the others.
        for (PushButtonRow* row :
             {static_cast<PushButtonRow*>(noDucking.get()), static_cast<PushButtonRow*>(noInputs.get()),
              static_cast<PushButtonRow*>(twoToggles.get())}) {
            for (int i = 0; i < 3; ++i) {
                for (const QString& name : {"mLabel" + mics[i], "mPushButton" + mics[i], "mPushButton" + switches[i]}) {
                    const QRect expected = at(*full, qPrintable(name));
                    const QRect placed = at(*row, qPrintable(name));
                    QVERIFY(placed.isNull() || placed == expected);
                }
            }
            QCOMPARE(row->radius(), radius);
        }
        // Each partial row lacks a different member, yet Ducking in the row without inputs still
        // keeps the third toggle row.
        QVERIFY(at(*noDucking, "mPushButtonDucking").isNull());
        QVERIFY(at(*noInputs, "mLabelMic1").isNull());
        QCOMPARE(at(*noInputs, "mPushButtonDucking"), QRect(0, toggles[2], size.width(), rowHeight));
    }

    void sixRowFonts()
    {
        // Mic captions are fitted to the 10-pixel row height and toggle captions to a 100x10 box,
        // both one point under the fit; the full grid fits toggles to "Ducking" while S1M12 fits
        // to "AUTO".
        auto row = shown<PushButtonS1M1>(100, 100);
        const QFont font = GlobalFont::font();
        QCOMPARE(row->pushButton(PushButtonS1M1::buttonMic35)->font().pointSize(),
                 GlobalFont::fitPointSizeToHeight(font, 10) - 1);
        QCOMPARE(row->pushButton(PushButtonS1M1::buttonAUTO)->font().pointSize(),
                 GlobalFont::fitPointSize(font, "Ducking", QRect(0, 0, 100, 10)) - 1);
        auto auto12 = shown<PushButtonS1M12>(100, 100);
        QCOMPARE(auto12->pushButton(PushButtonS1M12::button48V)->font().pointSize(),
                 GlobalFont::fitPointSize(font, "AUTO", QRect(0, 0, 100, 10)) - 1);
        auto tiny = shown<PushButtonS1M1>(20, 20);
        // A 20x20 grid is expected to give exactly 4 points.
        QCOMPARE(tiny->pushButton(PushButtonS1M1::buttonMic1)->font().pointSize(), 4);
    }

    void inputGroupClickRules()
    {
        PushButtonS1M1 row;
        // All six members start off, and an unresized row already shows black pills, grey captions
        // and off boxes with radius 3.
        for (int id = 0; id < 6; ++id) {
            QVERIFY(!row.state(id));
        }
        QCOMPARE(row.findChild<QLabel*>("mLabelMic1")->styleSheet(), kPillBlack);
        QCOMPARE(row.pushButton(PushButtonS1M1::buttonMic1)->styleSheet(), kCaptionGrey);
        QCOMPARE(row.pushButton(PushButtonS1M1::button48V)->styleSheet(), offBox(3));

        QSignalSpy spy(&row, &PushButtonS1M1::buttonStateChanged);
        // Clicking the selected Mic35 again reports nothing, and choosing Mic1 reports only Mic1
        // true: the input that loses its selection is not reported, though its pill turns back to
        // black.
        row.pushButton(PushButtonS1M1::buttonMic35)->click();
        row.pushButton(PushButtonS1M1::buttonMic35)->click();
        row.pushButton(PushButtonS1M1::buttonMic1)->click();
        QCOMPARE(reports(spy),
                 (QList<QPair<int, bool>>{{PushButtonS1M1::buttonMic35, true}, {PushButtonS1M1::buttonMic1, true}}));
        QVERIFY(row.getStateMic1());
        QVERIFY(!row.getStateMic35());
        QCOMPARE(row.findChild<QLabel*>("mLabelMic1")->styleSheet(), kPillGreen);
        QCOMPARE(row.findChild<QLabel*>("mLabelMic35")->styleSheet(), kPillBlack);
        QCOMPARE(row.pushButton(PushButtonS1M1::buttonMic1)->styleSheet(), kCaptionWhite);

        spy.clear();
        // The select methods chain, emit nothing and move the selection; selecting MicHP twice
        // leaves it selected and Mic1 off.
        row.selectMicHP().selectMicHP();
        QVERIFY(spy.isEmpty());
        QVERIFY(row.getStateMicHP());
        QVERIFY(!row.getStateMic1());
    }

    void togglesAndTheirColours_data()
    {
        // One row per toggle, with the on colour that toggle is expected to use.
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("colour");
        QTest::newRow("48V") << int(PushButtonS1M1::button48V) << "rgb(234, 78, 80)";
        QTest::newRow("AUTO") << int(PushButtonS1M1::buttonAUTO) << "rgb(129, 171, 84)";
        QTest::newRow("Ducking") << int(PushButtonS1M1::buttonDucking) << "rgb(97, 173, 194)";
    }
    void togglesAndTheirColours()
    {
        QFETCH(int, id);
        QFETCH(QString, colour);
        // Both clicks are reported, unlike the input group, and the 100x100 row gives the radius 4
        // seen in both the on and off styles.
        auto row = shown<PushButtonS1M1>(100, 100);
        QSignalSpy spy(row.get(), &PushButtonS1M1::buttonStateChanged);
        QPushButton* button = row->pushButton(id);
        button->click();
        QCOMPARE(button->styleSheet(), onBox(4, colour));
        button->click();
        QCOMPARE(button->styleSheet(), offBox(4));
        QCOMPARE(reports(spy), (QList<QPair<int, bool>>{{id, true}, {id, false}}));
    }

    void setterBeforeTheFirstResizeUsesNoRadius()
    {
        // An unresized row: the setter styles 48V with radius 0 and reports nothing.
        PushButtonS1M1 row;
        QSignalSpy spy(&row, &PushButtonS1M1::buttonStateChanged);
        row.setState48V(true);
        QCOMPARE(row.pushButton(PushButtonS1M1::button48V)->styleSheet(), onBox(0, "rgb(234, 78, 80)"));
        QVERIFY(spy.isEmpty());
        // The click starts from the state the setter left, so it turns 48V off and reports false.
        row.pushButton(PushButtonS1M1::button48V)->click();
        QCOMPARE(reports(spy), (QList<QPair<int, bool>>{{PushButtonS1M1::button48V, false}}));
    }

    void twoGroupRows_data()
    {
        // reverb picks S1M5, which adds an NC input ahead of IN1 and uses the STU, LIVE and HALL
        // modes, over S1M4 with its NC1 to NC3 modes; the mode rectangle is given at y 0.
        QTest::addColumn<bool>("reverb");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<int>>("inputs");
        QTest::addColumn<QList<int>>("modes");
        QTest::addColumn<int>("pillWidth");
        QTest::addColumn<QRect>("mode");
        // At 100x100 rows are 7 high and 9 apart (12, 21, 30), and the mode buttons start at 55.
        QTest::newRow("S1M4 100x100") << false << QSize(100, 100) << QList<int>{12, 21, 30}
                                      << QList<int>{55, 64, 73, 82} << 10 << QRect(6, 0, 88, 7);
        QTest::newRow("S1M5 100x100") << true << QSize(100, 100) << QList<int>{12, 21, 30, 39}
                                      << QList<int>{55, 64, 73, 82} << 10 << QRect(6, 0, 88, 7);
        QTest::newRow("S1M5 80x300") << true << QSize(80, 300) << QList<int>{36, 65, 94, 123}
                                     << QList<int>{171, 200, 229, 258} << 8 << QRect(5, 0, 70, 23);
    }
    void twoGroupRows()
    {
        QFETCH(bool, reverb);
        QFETCH(QSize, size);
        QFETCH(QList<int>, inputs);
        QFETCH(QList<int>, modes);
        QFETCH(int, pillWidth);
        QFETCH(QRect, mode);
        std::unique_ptr<PushButtonRow> row;
        QStringList inputNames{"IN1", "IN2", "IN12"};
        QStringList modeNames{"OFF", "NC1", "NC2", "NC3"};
        if (reverb) {
            row = shown<PushButtonS1M5>(size.width(), size.height());
            inputNames.prepend("NC");
            modeNames = QStringList{"OFF", "STU", "LIVE", "HALL"};
        } else {
            row = shown<PushButtonS1M4>(size.width(), size.height());
        }
        // Input rows take the height of the mode buttons.
        const int height = mode.height();
        for (int i = 0; i < inputNames.size(); ++i) {
            // The pill sits at x 0 and the caption starts two pill widths in and fills the rest,
            // e.g. x 20 and width 80 for a 100-wide row with 10-wide pills.
            QCOMPARE(at(*row, qPrintable("mLabel" + inputNames[i])), QRect(0, inputs[i], pillWidth, height));
            QCOMPARE(at(*row, qPrintable("mPushButton" + inputNames[i])),
                     QRect(2 * pillWidth, inputs[i], size.width() - 2 * pillWidth, height));
        }
        for (int j = 0; j < 4; ++j) {
            QCOMPARE(at(*row, qPrintable("mPushButton" + modeNames[j])), mode.translated(0, modes[j]));
        }
        const QFont font = GlobalFont::font();
        // Input captions are fitted to the height alone, mode captions to the second mode's name
        // inside one mode button's size.
        QCOMPARE(row->findChild<QPushButton*>("mPushButtonIN2")->font().pointSize(),
                 GlobalFont::fitPointSizeToHeight(font, height));
        QCOMPARE(row->findChild<QPushButton*>("mPushButton" + modeNames[1])->font().pointSize(),
                 GlobalFont::fitPointSize(font, modeNames[1], QRect(QPoint(), mode.size())));
    }

    // The input group and the mode group keep separate selections.
    void twoGroupsAreIndependent()
    {
        PushButtonS1M4 row;
        const QString blue = onBox(3, "rgb(0, 126, 168)");
        QCOMPARE(row.pushButton(PushButtonS1M4::buttonOFF)->styleSheet(), offBox(3));
        QSignalSpy spy(&row, &PushButtonS1M4::buttonStateChanged);
        // The repeated NC2 click reports nothing, and IN2 leaves NC2 selected, so choosing in one
        // group does not clear the other.
        row.pushButton(PushButtonS1M4::buttonNC2)->click();
        row.pushButton(PushButtonS1M4::buttonNC2)->click();
        row.pushButton(PushButtonS1M4::buttonIN2)->click();
        QVERIFY(row.getStateNC2());
        // OFF takes the mode selection from NC2 and leaves IN2 selected; NC2 losing it is not
        // reported.
        row.pushButton(PushButtonS1M4::buttonOFF)->click();
        QVERIFY(row.getStateIN2());
        QVERIFY(!row.getStateNC2());
        QCOMPARE(reports(spy), (QList<QPair<int, bool>>{{PushButtonS1M4::buttonNC2, true},
                                                        {PushButtonS1M4::buttonIN2, true},
                                                        {PushButtonS1M4::buttonOFF, true}}));
        spy.clear();
        // The silent select chain ends with OFF on in blue, NC1 off, and the IN2 pill still green
        // from before.
        row.selectOFF().selectNC1().selectOFF();
        QVERIFY(spy.isEmpty());
        QCOMPARE(row.pushButton(PushButtonS1M4::buttonOFF)->styleSheet(), blue);
        QCOMPARE(row.pushButton(PushButtonS1M4::buttonNC1)->styleSheet(), offBox(3));
        QCOMPARE(row.findChild<QLabel*>("mLabelIN2")->styleSheet(), kPillGreen);
    }

    void stacks_data()
    {
        // Columns: which row class to build, button name suffixes in the same order as their
        // expected rectangles in a 100x100 row, and the off radius.
        QTest::addColumn<QString>("className");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<QRect>>("places");
        QTest::addColumn<int>("radius");
        // S1M2 centres two 40x40 buttons at x 30, one at the top and one at the bottom (y 0 and
        // 60).
        QTest::newRow("S1M2") << "S1M2" << QStringList{"SOLO", "MUTE"}
                              << QList<QRect>{{30, 0, 40, 40}, {30, 60, 40, 40}} << 16;
        QTest::newRow("S1M11") << "S1M11" << QStringList{"ANTI", "SOLO", "MUTE"}
                               << QList<QRect>{{30, 0, 40, 25}, {30, 37, 40, 25}, {30, 75, 40, 25}} << 10;
        // S1M13 doubles the S1M11 stack into a left column at x 5 and a right one at x 55, both 40
        // wide.
        QTest::newRow("S1M13") << "S1M13"
                               << QStringList{"ANTILeft", "ANTIRight", "SOLOLeft", "SOLORight", "MUTELeft", "MUTERight"}
                               << QList<QRect>{{5, 0, 40, 25},   {55, 0, 40, 25}, {5, 37, 40, 25},
                                               {55, 37, 40, 25}, {5, 75, 40, 25}, {55, 75, 40, 25}}
                               << 10;
        QTest::newRow("S1M6") << "S1M6" << QStringList{"SOLOLeft", "SOLORight", "MUTELeft", "MUTERight"}
                              << QList<QRect>{{5, 10, 40, 32}, {55, 10, 40, 32}, {5, 57, 40, 32}, {55, 57, 40, 32}}
                              << 3;
        QTest::newRow("S1M14") << "S1M14" << QStringList{"MUTELeft", "MUTERight"}
                               << QList<QRect>{{5, 0, 40, 100}, {55, 0, 40, 100}} << 40;
    }
    void stacks()
    {
        QFETCH(QString, className);
        QFETCH(QStringList, names);
        QFETCH(QList<QRect>, places);
        QFETCH(int, radius);
        // Any name outside the first four builds S1M14.
        std::unique_ptr<PushButtonRow> row;
        if (className == "S1M2") {
            row = shown<PushButtonS1M2>(100, 100);
        } else if (className == "S1M11") {
            row = shown<PushButtonS1M11>(100, 100);
        } else if (className == "S1M13") {
            row = shown<PushButtonS1M13>(100, 100);
        } else if (className == "S1M6") {
            row = shown<PushButtonS1M6>(100, 100);
        } else {
            row = shown<PushButtonS1M14>(100, 100);
        }
        for (int i = 0; i < names.size(); ++i) {
            auto* button = row->findChild<QPushButton*>("mPushButton" + names[i]);
            QCOMPARE(button->geometry(), places[i]);
            QCOMPARE(button->styleSheet(), offBox(radius));
        }
        // The first button's caption in its own rectangle sizes SOLO and MUTE; ∅ gets 2 points more.
        auto* first = row->pushButton(0);
        // The expected size is recomputed from the button's own text and size in the shown row.
        const int fitted = GlobalFont::fitPointSize(GlobalFont::font(), first->text(), QRect(QPoint(), first->size()));
        for (int i = 0; i < names.size(); ++i) {
            // Buttons whose names start with ANTI are expected two points above the fit.
            const int extra = names[i].startsWith("ANTI") ? 2 : 0;
            QCOMPARE(row->findChild<QPushButton*>("mPushButton" + names[i])->font().pointSize(), fitted + extra);
        }
    }

    void stackSettersAndWidth()
    {
        auto row = shown<PushButtonS1M11>(100, 100);
        // The ANTI caption is the single character U+2205.
        QCOMPARE(row->pushButton(PushButtonS1M11::buttonANTI)->text(), QString(QChar(0x2205)));
        QSignalSpy spy(row.get(), &PushButtonS1M11::buttonStateChanged);
        row->setStateMUTE(true);
        QVERIFY(spy.isEmpty());
        QCOMPARE(row->pushButton(PushButtonS1M11::buttonMUTE)->styleSheet(), onBox(10, "rgb(149, 40, 37)"));
        // The AndNotify setter reports although MUTE is already on, and setStateSOLO(true)
        // followed by setStateSOLOAndNotify(false) gives one report, SOLO false.
        row->setStateMUTEAndNotify(true);
        row->setStateSOLO(true).setStateSOLOAndNotify(false);
        row->pushButton(PushButtonS1M11::buttonANTI)->click();
        QCOMPARE(reports(spy), (QList<QPair<int, bool>>{{PushButtonS1M11::buttonMUTE, true},
                                                        {PushButtonS1M11::buttonSOLO, false},
                                                        {PushButtonS1M11::buttonANTI, true}}));
        QVERIFY(!row->getStateSOLO());
        QCOMPARE(row->pushButton(PushButtonS1M11::buttonANTI)->styleSheet(), onBox(10, "rgb(104, 188, 212)"));

        // Buttons stay centred: 38 percent of 100 is width 38 at x (100 - 38) / 2 = 31, and 150
        // percent gives width 150 at x -25, so the percent is not capped at 100.
        row->setButtonWidthPercent(38);
        QCOMPARE(row->pushButton(PushButtonS1M11::buttonSOLO)->geometry(), QRect(31, 37, 38, 25));
        row->setButtonWidthPercent(150);
        QCOMPARE(row->pushButton(PushButtonS1M11::buttonSOLO)->geometry(), QRect(-25, 37, 150, 25));
    }

    void stackStylesBeforeTheFirstResize()
    {
        // Before any resize S1M2 has no style at all, S1M6 already shows radius 3 both off and on,
        // and a setter on S1M14 styles with radius 0.
        PushButtonS1M2 radiusRow;
        QVERIFY(radiusRow.pushButton(PushButtonS1M2::buttonSOLO)->styleSheet().isEmpty());
        PushButtonS1M6 fixedRow;
        QCOMPARE(fixedRow.pushButton(PushButtonS1M6::buttonSOLOLeft)->styleSheet(), offBox(3));
        fixedRow.setStateSOLORight(true).setStateMUTELeft(true);
        QCOMPARE(fixedRow.pushButton(PushButtonS1M6::buttonSOLORight)->styleSheet(), onBox(3, "rgb(190, 175, 48)"));
        QCOMPARE(fixedRow.pushButton(PushButtonS1M6::buttonMUTELeft)->styleSheet(), onBox(3, "rgb(107, 5, 5)"));
        PushButtonS1M14 mutes;
        mutes.setStateMUTERight(true);
        QCOMPARE(mutes.pushButton(PushButtonS1M14::buttonMUTERight)->styleSheet(), onBox(0, "rgb(149, 40, 37)"));
        QCOMPARE(mutes.pushButton(PushButtonS1M14::buttonMUTELeft)->text(), QString("MUTE"));
    }
};

ZQ_TEST_MAIN(tst_PushButtonRows)
#include "tst_PushButtonRows.moc"
