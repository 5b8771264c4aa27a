// The output-type selector: steps through the selectable configurations,
// cyclically, from the current one; its check boxes record the selectable
// mask and report a user's click, never a mask set from outside.

#include "panels/ZQ40_PrivateWidget3_1.h"
#include "strips/base/OutputConfigs.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QToolButton>
#include <QtTest>

namespace {

// The seven rows as the output panel adds them.
void addRows(ZQ40_PrivateWidget3_1& selector)
{
    // Each row's place in kSelectorRows becomes its check box index and its bit in the selectable
    // mask. Its name is the box's caption until a language is set, as languageAndMetrics shows for
    // row 2.
    for (const OutputConfigs::SelectorRow& row : OutputConfigs::kSelectorRows) {
        selector.addType(QString::fromLatin1(row.name),
                         {{"English", QString::fromUtf8(row.english)}, {"Chinese", QString::fromUtf8(row.chinese)}});
    }
}

} // namespace

class tst_OutputTypeSelector : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a mask, a starting type and the types expected after successive clicks. Bit r
    // of the mask stands for type r + 1, so the types run 1..7 and the walk wraps from 7 to 1.
    void clickStepsToTheNextSelectable_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("steps");
        // Mask 30 holds bits 1..4, which are types 2..5. From 5 the walk passes 6 and 7, which are
        // not selectable, and wraps to 2.
        QTest::newRow("mask 30 from 5") << 30 << 5 << QList<int>{2, 3, 4, 5, 2};
        // Mask 8 is type 4 alone, so from 4 each click selects 4 again and still emits
        // currentTypeChanged.
        QTest::newRow("only row 3 selects itself again") << 8 << 4 << QList<int>{4, 4};
        // Current 0 lies below type 1, and mask 64 is bit 6, which is type 7.
        QTest::newRow("from NoSync, mask 64") << 64 << 0 << QList<int>{7, 7};
        QTest::newRow("from the last row wraps") << 127 << 7 << QList<int>{1, 2};
        // Mask 5 holds types 1 and 3. The walk starts after the current 2 even though 2 is not
        // selectable, reaching 3 and then wrapping to 1.
        QTest::newRow("current not selectable") << 5 << 2 << QList<int>{3, 1};
    }
    void clickStepsToTheNextSelectable()
    {
        QFETCH(int, mask);
        QFETCH(int, current);
        QFETCH(QList<int>, steps);
        ZQ40_PrivateWidget3_1 selector;
        addRows(selector);
        selector.setSelectableMask(mask);
        selector.setCurrentType(current);
        QSignalSpy changed(&selector, &ZQ40_PrivateWidget3_1::currentTypeChanged);
        for (int expected : steps) {
            selector.toolButton()->click();
            QCOMPARE(changed.takeFirst().at(0).toInt(), expected);
            QCOMPARE(selector.currentType(), expected);
        }
    }

    // None of these masks has a bit among 0..6: 0 is empty, and 128 and 1 << 20 lie above the
    // seventh row.
    void aMaskWithoutRowsDoesNothing_data()
    {
        QTest::addColumn<int>("mask");
        QTest::newRow("0") << 0;
        QTest::newRow("above row 6") << 128;
        QTest::newRow("far above") << (1 << 20);
    }
    void aMaskWithoutRowsDoesNothing()
    {
        QFETCH(int, mask);
        ZQ40_PrivateWidget3_1 selector;
        addRows(selector);
        selector.setSelectableMask(mask);
        selector.setCurrentType(3);
        QSignalSpy changed(&selector, &ZQ40_PrivateWidget3_1::currentTypeChanged);
        // The slot is called directly rather than through the button. With no selectable type
        // there is no emission and type 3 stays.
        selector.in_mToolButton_clicked();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(selector.currentType(), 3);
    }

    void checkBoxesRecordTheMask()
    {
        ZQ40_PrivateWidget3_1 selector;
        addRows(selector);
        QSignalSpy selected(&selector, &ZQ40_PrivateWidget3_1::selectTypeChanged);
        // Setting the mask from outside checks boxes 1..4 for bits 1..4 and emits no
        // selectTypeChanged.
        selector.setSelectableMask(30);
        QCOMPARE(selected.count(), 0);
        for (int row = 0; row < OutputConfigs::kRowCount; ++row) {
            QCOMPARE(selector.checkBox(row)->isChecked(), row >= 1 && row <= 4);
        }
        // A user's click on row 6 (configuration 7) adds its bit and reports the mask.
        selector.checkBox(6)->click();
        // Row 6's bit is 64, so the reported mask is 30 | 64 = 94.
        QCOMPARE(selected.takeFirst().at(0).toInt(), 30 | 64);
        selector.checkBox(1)->click();
        // Unchecking row 1 clears bit 2, so 94 - 2 = 92, which selectableMask then returns as
        // well.
        QCOMPARE(selected.takeFirst().at(0).toInt(), 28 | 64);
        QCOMPARE(selector.selectableMask(), 92);
        // Toggling by name follows the box silently, mask included.
        selector.toggleType("ActionAll");
        // "ActionAll" names row 0. Toggling it checks box 0 and adds bit 1, giving 92 + 1 = 93,
        // with no selectTypeChanged.
        QVERIFY(selector.checkBox(0)->isChecked());
        QCOMPARE(selector.selectableMask(), 93);
        QCOMPARE(selected.count(), 0);
        selector.setCurrentType(7);
        QSignalSpy changed(&selector, &ZQ40_PrivateWidget3_1::currentTypeChanged);
        // Mask 93 holds types 1, 3, 4, 5 and 7, so from 7 the walk wraps to 1.
        selector.toolButton()->click();
        QCOMPARE(changed.takeFirst().at(0).toInt(), 1);
    }

    void toggledOffLastRowStopsTheWalk()
    {
        ZQ40_PrivateWidget3_1 selector;
        addRows(selector);
        // Mask 1 selects only row 0. Toggling that row by name clears it, leaving 0, so the click
        // below finds no type.
        selector.setSelectableMask(1);
        selector.toggleType("ActionAll");
        QSignalSpy changed(&selector, &ZQ40_PrivateWidget3_1::currentTypeChanged);
        selector.in_mToolButton_clicked();
        QCOMPARE(changed.count(), 0);
    }

    void languageAndMetrics()
    {
        ZQ40_PrivateWidget3_1 selector;
        selector.resize(40, 20);
        addRows(selector);
        QCOMPARE(selector.checkBox(2)->text(), QStringLiteral("ActionHeadphone635"));
        selector.setLanguage("Chinese");
        QCOMPARE(selector.checkBox(2)->text(), QStringLiteral("耳放6.35"));
        selector.setLanguage("English");
        QCOMPARE(selector.checkBox(5)->text(), QStringLiteral("Line+HP3.5"));
        // "French" has no caption in the rows, and row 5 keeps the English caption it already
        // showed.
        selector.setLanguage("French");
        QCOMPARE(selector.checkBox(5)->text(), QStringLiteral("Line+HP3.5"));

        // Sizes of 1, 0 and -4 all give a one-point menu font, because the size is held at 1 or
        // above.
        for (int size : {1, 0, -4}) {
            selector.setMenuMetrics(size, QSize(120, 18));
            QCOMPARE(selector.menuFont().pointSize(), 1);
        }
        selector.setMenuMetrics(9, QSize(120, 18));
        QCOMPARE(selector.menuFont().pointSize(), 9);
        QCOMPARE(selector.menu()->minimumWidth(), 120);
        // A new font keeps the selector's own point size.
        QFont font("Sans");
        font.setPointSize(30);
        // A 30-point widget font does not replace the menu's point size of 9, nor that of the
        // check boxes.
        selector.setFont(font);
        QCOMPARE(selector.menuFont().pointSize(), 9);
        QCOMPARE(selector.checkBox(0)->font().pointSize(), 9);
        // The check boxes' style sheet sets their height and the image of a checked box.
        QVERIFY(selector.checkBox(0)->styleSheet().contains("height: 20px"));
        QVERIFY(selector.checkBox(0)->styleSheet().contains("image: url(:/Icon/BtnCheckOn.png)"));
    }

    // The button shows the normal picture, the pressed one while held down,
    // and the normal one again while held down when no pressed one is given.
    void pressedImage_data()
    {
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<bool>("downShowsNormal");
        QTest::newRow("a pressed picture") << QStringLiteral(":/Icon/BtnAnaloTypePress.png") << false;
        QTest::newRow("none: the normal one") << QString() << true;
    }

    void pressedImage()
    {
        QFETCH(QString, pressed);
        QFETCH(bool, downShowsNormal);
        ZQ40_PrivateWidget3_1 selector;
        selector.resize(60, 30);
        selector.setImages(":/Icon/BtnAnaloType.png", pressed);
        QToolButton* button = selector.toolButton();
        // A selector given no images, at the same size, shows what an empty button looks like, so
        // drawn images can be told from nothing.
        const QImage blank = [&] {
            ZQ40_PrivateWidget3_1 empty;
            empty.resize(60, 30);
            return empty.toolButton()->grab().toImage();
        }();
        const QImage normal = button->grab().toImage();
        QVERIFY(normal != blank);
        button->setDown(true);
        const QImage down = button->grab().toImage();
        // With a pressed picture the held-down image differs from the normal one. With an empty
        // path the two are equal.
        QCOMPARE(down == normal, downShowsNormal);
        QVERIFY(down != blank);
        // The menu is never attached: a click steps and does not open it.
        QCOMPARE(button->menu(), nullptr);
    }
};

ZQ_TEST_MAIN(tst_OutputTypeSelector)
#include "tst_OutputTypeSelector.moc"
