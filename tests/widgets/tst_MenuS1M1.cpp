/*
 * Checks MenuS1M1, a column of tool buttons under a title label. The tests cover how a 100 x 200
 * menu divides its height and which triples attributeChanged carries for checkable and plain
 * items. They also check that setItemChecked and setItemText find buttons by object name, where a
 * button's sub-item pop-up opens, and that setItemColor waits for the next resize. Buttons are
 * found through the widget tree, and separators by their style sheet.
 */
#include "support/TestMain.h"
#include "widgets/selectors/MenuS1M1.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QWidgetAction>
#include <QtTest>

// The pop-up button menu: percentage layout, click reports and the sub-item pop-up.
class tst_MenuS1M1 : public QObject
{
    Q_OBJECT

private:
    // Separators are told apart from the other direct children only by a style sheet starting with
    // "border-radius: 1px".
    static QList<QWidget*> separators(MenuS1M1& menu)
    {
        QList<QWidget*> result;
        const QList<QWidget*> children = menu.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* child : children) {
            if (child->styleSheet().startsWith("border-radius: 1px")) {
                result.append(child);
            }
        }
        return result;
    }

    // The second field of an item, not its displayed text, becomes the button's object name.
    static QToolButton* button(MenuS1M1& menu, const QString& name) { return menu.findChild<QToolButton*>(name); }

private slots:
    void layoutFollowsTheRatios()
    {
        MenuS1M1 menu(nullptr, "Config");
        menu.addItem({"One", "One", false}).addItem({"Two", "Two", false}).addItem({"Three", "Three", false});
        menu.resize(100, 200);
        menu.show();

        // Worked: the label takes 50 of the 200 pixels, then come 48-pixel buttons with 3-pixel
        // lines between them: 50 + 3 × 48 + 2 × 3 = 200. So the buttons start at 50, 101 and 152,
        // and the lines, inset 10 pixels to 80 wide, start at 98 and 149.
        QCOMPARE(menu.findChild<QLabel*>()->geometry(), QRect(0, 0, 100, 50));
        QCOMPARE(button(menu, "One")->geometry(), QRect(0, 50, 100, 48));
        QCOMPARE(button(menu, "Two")->geometry(), QRect(0, 101, 100, 48));
        QCOMPARE(button(menu, "Three")->geometry(), QRect(0, 152, 100, 48));
        const QList<QWidget*> lines = separators(menu);
        QCOMPARE(lines.size(), 2); // none before the first item
        QCOMPARE(lines[0]->geometry(), QRect(10, 98, 80, 3));
        QCOMPARE(lines[1]->geometry(), QRect(10, 149, 80, 3));
    }

    void clicksReportTheirState()
    {
        MenuS1M1 menu(nullptr, "Duck");
        menu.setObjectName("Panel");
        menu.addItem({"On", "Switch", true}).addItem({"Reset", "Reset", false});
        menu.resize(100, 200);
        QSignalSpy spy(&menu, &MenuS1M1::attributeChanged);

        // A checkable item reports its new state, true then false, while a plain item reports
        // "true" on every click. The first field of each triple is the menu's object name.
        button(menu, "Switch")->click();
        button(menu, "Switch")->click();
        button(menu, "Reset")->click();
        button(menu, "Reset")->click();
        QCOMPARE(spy.size(), 4);
        const QList<QStringList> expected{{"Panel", "Switch", "true"},
                                          {"Panel", "Switch", "false"},
                                          {"Panel", "Reset", "true"},
                                          {"Panel", "Reset", "true"}};
        for (int i = 0; i < 4; ++i) {
            QStringList got;
            for (const QVariant& value : spy.at(i)) {
                got.append(value.toString());
            }
            QCOMPARE(got, expected[i]);
        }
    }

    void setItemCheckedAndTextFindButtonsByName()
    {
        MenuS1M1 menu(nullptr, "Duck");
        menu.addItem({"On", "Switch", true});
        QSignalSpy spy(&menu, &MenuS1M1::attributeChanged);
        // Calls made from code emit no triple, and a name that matches no button has no effect.
        menu.setItemChecked("Switch", true).setItemText("Switch", "Ducking");
        menu.setItemChecked("Nobody", true).setItemText("Nobody", "x");
        QVERIFY(button(menu, "Switch")->isChecked());
        QCOMPARE(button(menu, "Switch")->text(), QString("Ducking"));
        QVERIFY(spy.isEmpty());
    }

    void subItemsOpenBesideTheButton_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("right") << 1;
        QTest::newRow("left") << 0;
    }

    void subItemsOpenBesideTheButton()
    {
        // mMenuSide 1 opens the pop-up to the right of the button, 0 to its left.
        QFETCH(int, side);
        QWidget host;
        host.setGeometry(300, 100, 200, 300);
        MenuS1M1 menu(&host, "Config");
        menu.setObjectName("Config");
        menu.mMenuSide = side;
        menu.addItem({"Save", "Save", true}, {{"User1", "U1", true}, {"User2", "U2", false}});
        menu.setGeometry(0, 0, 200, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QSignalSpy spy(&menu, &MenuS1M1::attributeChanged);

        QToolButton* save = button(menu, "Save");
        QPoint popupPos;
        bool disabledRowRefused = false;
        // save->click() does not return while the pop-up is open, so this queued lambda runs
        // inside it, acts as the user and finally closes it.
        QTimer::singleShot(0, this, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(popup);
            popupPos = popup->pos();
            // A click on a row's text chooses it, as the user does it.
            const QList<QAction*> rows = popup->actions();
            const auto clickRow = [](QAction* row) {
                // Each row is a QWidgetAction; the click goes to the label inside its widget, as a
                // mouse would.
                QWidget* text = static_cast<QWidgetAction*>(row)->defaultWidget()->findChild<QLabel*>();
                QTest::mouseClick(text, Qt::LeftButton);
            };
            clickRow(rows[1]); // disabled: cannot be chosen
            // A click on the disabled second row must neither emit nor close the pop-up.
            disabledRowRefused = spy.isEmpty() && popup->isVisible();
            clickRow(rows[0]);
            popup->close();
        });
        save->click();

        const QPoint origin = save->mapToGlobal(QPoint(0, 0));
        auto* popup = save->property("menu").value<QMenu*>();
        // On the right, the pop-up starts 10 pixels past the button's right edge. On the left, its
        // right edge ends 10 pixels before the button's left edge. Both sides align with the
        // button's top.
        const int expectedX = side == 1 ? origin.x() + save->width() + 10 : origin.x() - popup->width() - 10;
        QCOMPARE(popupPos, QPoint(expectedX, origin.y()));
        QVERIFY(disabledRowRefused);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(1).toString(), QString("Save"));
        QCOMPARE(spy.at(0).at(2).toString(), QString("U1"));
        // Choosing a sub-item reports the sub-item's second field and leaves the checkable Save
        // button unchecked.
        QVERIFY(!save->isChecked());
    }

    void coloursWaitForTheNextResize()
    {
        MenuS1M1 menu(nullptr, "Duck");
        menu.addItem({"On", "Switch", true});
        menu.resize(100, 200);
        menu.show();
        menu.setItemColor(QColor("#123456"));
        // The new colour is only stored; the one-pixel resize is what applies it to the buttons'
        // style sheets.
        QVERIFY(!button(menu, "Switch")->styleSheet().contains("#123456"));
        menu.resize(100, 201);
        QVERIFY(button(menu, "Switch")->styleSheet().contains("color: #123456"));
    }
};

ZQ_TEST_MAIN(tst_MenuS1M1)
#include "tst_MenuS1M1.moc"
