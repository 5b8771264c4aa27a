/*
 * Tests ButtonBoxS1M1 from outside, through its public calls and its child buttons found by object
 * name: how big a new box is, where available items are placed, how they are picked, and when the
 * box opens or closes. Each test builds its own box, sets its items, marks some of them available
 * and then checks geometry, visibility, the count and the attributeChanged signal. Where a timeout
 * matters, the test calls in_mTimer_timeout directly instead of waiting for it.
 */
#include "app/GlobalFont.h"
#include "support/TestMain.h"
#include "widgets/buttons/ButtonBoxS1M1.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The add box of the strip columns: the centred column of available items,
// picking, opening and closing, and the count of available items.
namespace {

// findChildren searches recursively, so the parent test keeps only buttons that sit directly on
// the box; the first such button wins and null means none has that name.
QPushButton* item(ButtonBoxS1M1& box, const QString& name)
{
    for (QPushButton* button : box.findChildren<QPushButton*>(name)) {
        if (button->parent() == &box) {
            return button;
        }
    }
    return nullptr;
}

QPushButton* plus(ButtonBoxS1M1& box)
{
    return box.findChild<QPushButton*>("mButtonAddition");
}

// Sends the event synchronously and without moving the real pointer, so enter and leave reach the
// box in the order the test chooses.
void send(QWidget& widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

class tst_ButtonBoxS1M1 : public QObject
{
    Q_OBJECT

private slots:
    // With no item available, a click on + must leave the box closed and the + button still
    // showing.
    void newBoxIsClosedAndEmpty()
    {
        ButtonBoxS1M1 box;
        QCOMPARE(box.size(), QSize(60, 220));
        QCOMPARE(box.minimumSize(), QSize(60, 220));
        QCOMPARE(plus(box)->text(), QString("+"));
        QCOMPARE(plus(box)->focusPolicy(), Qt::NoFocus);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        plus(box)->click();
        QVERIFY(plus(box)->isVisible());
        QVERIFY(!box.isOpen());
    }

    // Worked layout for a 100x220 box: items are 90 wide at x (100-90)/2 = 5 and 18 high, with a
    // 2-pixel gap; two items take 38 pixels, so the column starts at (220-38)/2 = 91 and the
    // second item at 111.
    void availableItemsFormACentredColumn()
    {
        ButtonBoxS1M1 box;
        box.setFont(GlobalFont::font());
        box.resize(100, 220);
        box.setItems({"A", "B", "C"});
        QCOMPARE(item(box, "B")->geometry(), QRect(0, 0, 100, 30)); // setItems alone lays nothing out
        box.setAvailableItems({"B", "C"});
        QCOMPARE(box.availableCount(), 2);
        QCOMPARE(item(box, "B")->geometry(), QRect(5, 91, 90, 18));
        QCOMPARE(item(box, "C")->geometry(), QRect(5, 111, 90, 18));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(plus(box)->geometry(), QRect(0, 0, 100, 220));
        plus(box)->click();
        QVERIFY(box.isOpen());
        QVERIFY(!item(box, "A")->isVisible());
        QVERIFY(item(box, "B")->isVisible());

        // The signal carries the picked name followed by two empty strings.
        QSignalSpy spy(&box, &ButtonBoxS1M1::attributeChanged);
        item(box, "B")->click();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0), (QList<QVariant>{"B", QString(), QString()}));
        QVERIFY(!item(box, "B")->isVisible());
        // With one item left, the column re-centres to (220-18)/2 = 101.
        QCOMPARE(item(box, "C")->geometry(), QRect(5, 101, 90, 18));
        QCOMPARE(box.availableCount(), 1);
        QVERIFY(box.isOpen());
        // The item font is fitted to the widest of all the item names, including the unavailable
        // A, in a 90x18 box; the + font is fitted to a width of 25.
        QCOMPARE(item(box, "C")->font().pointSize(),
                 GlobalFont::fitPointSize(GlobalFont::font(),
                                          GlobalFont::widerText(GlobalFont::widerText("A", "B"), "C"),
                                          QRect(0, 0, 90, 18)));
        QCOMPARE(plus(box)->font().pointSize(), GlobalFont::fitPointSizeToWidth(GlobalFont::font(), "+", 25));
    }

    // A Leave followed by an Enter keeps the box open; only a Leave that is still in force when
    // the timeout runs closes it.
    void leavingClosesAfterASecond()
    {
        ButtonBoxS1M1 box;
        box.setItems({"A", "B"});
        box.setAvailableItems({"A"});
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        plus(box)->click();
        send(box, QEvent::Leave);
        send(box, QEvent::Enter);
        QVERIFY(box.isOpen());
        // Left again: the timeout closes it.
        send(box, QEvent::Leave);
        box.in_mTimer_timeout();
        QVERIFY(!box.isOpen());
        QVERIFY(plus(box)->isVisible());
        QVERIFY(!item(box, "A")->isVisible());
    }

    // Item width stays at 90% of the box, 126 of 140, centred at x 7; a 31-pixel-high item is
    // centred at (280-31)/2 = 124.5, which truncates to 124.
    void sizesFollowThePercentages()
    {
        ButtonBoxS1M1 box;
        box.resize(140, 280);
        box.setItems({"One"});
        box.setAvailableItems({"One"}).setAdditionButtonSize(90, 25);
        QCOMPARE(item(box, "One")->geometry(), QRect(7, 124, 126, 31));
    }

    // An item made available twice is counted once, so the column stays centred.
    void availableItemIsCountedOnce()
    {
        ButtonBoxS1M1 box;
        box.resize(100, 220);
        box.setItems({"A", "B"});
        // Adding the same name twice counts once, so the single item centres at y 101; a name that
        // is not among the items leaves the count alone.
        box.addAvailableItem("A").addAvailableItem("A");
        QCOMPARE(box.availableCount(), 1);
        QCOMPARE(item(box, "A")->geometry(), QRect(5, 101, 90, 18));
        box.addAvailableItem("Nobody");
        QCOMPARE(box.availableCount(), 1);
    }

    // With two items of one name, a pick takes the clicked one, and the count
    // never drops below the items actually available.
    void pickTakesTheClickedItem()
    {
        ButtonBoxS1M1 box;
        box.resize(100, 220);
        // setAvailableItems makes every item with that name available, so two items named IN give
        // a count of 2.
        box.setItems({"IN", "IN"});
        box.setAvailableItems({"IN"});
        QCOMPARE(box.availableCount(), 2);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        plus(box)->click();
        const QList<QPushButton*> twins = box.findChildren<QPushButton*>("IN");
        QCOMPARE(twins.size(), 2);
        QSignalSpy spy(&box, &ButtonBoxS1M1::attributeChanged);
        twins[1]->click();
        QVERIFY(twins[0]->isVisible());
        QVERIFY(!twins[1]->isVisible());
        twins[1]->click(); // a stale click on the taken item is no pick
        QCOMPARE(box.availableCount(), 1);
        twins[0]->click();
        QCOMPARE(box.availableCount(), 0);
        QCOMPARE(spy.size(), 2);
        box.in_mTimer_timeout();
        plus(box)->click(); // nothing left: the box stays closed
        QVERIFY(!box.isOpen());
    }
};

ZQ_TEST_MAIN(tst_ButtonBoxS1M1)
#include "tst_ButtonBoxS1M1.moc"
