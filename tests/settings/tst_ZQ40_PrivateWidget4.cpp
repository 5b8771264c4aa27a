// The ZQ40 device-settings tree of the Prof (plain) and Game (themed) settings
// windows: what each user action sends, what the setters show without
// sending, the range menu that stays open, and both languages.

#include "settings/ZQ40_PrivateWidget4.h"
#include "support/TestMain.h"

#include "SettingsTreeProbe.h"
#include "widgets/windows/CustomTabBar.h"
#include "widgets/windows/TabWidgetS1M2.h"

#include <QLineEdit>
#include <QPushButton>

#include <QtTest>

using namespace SettingsTreeProbe;

namespace {

struct Tree
{
    // The spy is made before setUp runs, so anything setUp emitted would be recorded. The tests
    // that expect an empty spy therefore also depend on setUp sending nothing. The tree member is
    // declared first, so it exists when the spy connects to it.
    explicit Tree(bool themed) : tree(themed), spy(&tree, &ZQ40_PrivateWidget4::attributeChanged) { setUp(tree); }
    ~Tree() { tearDown(tree); }

    ZQ40_PrivateWidget4 tree;
    QSignalSpy spy;
};

// Searches column 0 at every depth for an exact caption and takes the first hit. It returns
// nullptr when no row matches, which is how the tests check that a variant leaves a row out.
QTreeWidgetItem* findRow(const QTreeWidget& tree, const QString& caption)
{
    const QList<QTreeWidgetItem*> found = tree.findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Calls every setter once with a value that is not the default. This includes setters whose rows
// the themed variant does not have (VUStyle, VolumeMemory, PEQMemory), so one call checks that all
// of them stay silent in both variants.
void everySetter(ZQ40_PrivateWidget4& tree)
{
    tree.setLuminance(1);
    tree.setVUStyle(1);
    tree.setOutputSelect(3);
    tree.setOutRange(5);
    tree.setAutoOff(true);
    tree.setVolumeMemory(1);
    tree.setPEQMemory(1);
    tree.setRotateDbClick(3);
    tree.setLongPressUp(12);
    tree.setLongPressDown(7);
    tree.setModeSelect(2);
    tree.setDeviceLang(1);
    tree.setThemeColor(QColor("#fff1a2"));
}

} // namespace

class tst_ZQ40_PrivateWidget4 : public QObject
{
    Q_OBJECT

private slots:
    // AppSettingsSubject is one shared instance, and several tests leave it in Chinese or French.
    // Each test function therefore starts again from English.
    void init() { AppSettingsSubject::instance().modifyLanguage(QStringLiteral("English")); }

    void nothingIsSentButUserActions_data()
    {
        QTest::addColumn<bool>("themed");
        QTest::newRow("plain") << false;
        QTest::newRow("themed") << true;
    }
    void nothingIsSentButUserActions()
    {
        QFETCH(bool, themed);
        // This tree never passes through setUp. Its row captions are still empty, while the reset
        // button on row 5 already carries its Chinese caption. Its Luminance box is at index 0,
        // and range entry 0 is checked.
        ZQ40_PrivateWidget4 fresh(themed);
        QSignalSpy spy(&fresh, &ZQ40_PrivateWidget4::attributeChanged);
        QCOMPARE(fresh.topLevelItem(0)->text(0), QString());
        QCOMPARE(fresh.topLevelItem(5)->text(0), QString());
        QCOMPARE(fresh.rowControl<QPushButton>(fresh.topLevelItem(5))->text(), QStringLiteral("恢复出厂"));
        QCOMPARE(control(fresh, "Luminance")->currentIndex(), 0);
        QCOMPARE(checkedEntries(rangeMenu(fresh)), QList<int>{0});
        Tree t(themed);
        // The language is switched again even though init already chose English. The caption check
        // that follows then holds whether the captions come from setUp or from the language
        // change.
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("English"));
        QCOMPARE(t.tree.topLevelItem(0)->text(0), QStringLiteral("Display"));
        QCOMPARE(entries(control(t.tree, "Luminance")),
                 (QStringList{QStringLiteral("Dim"), QStringLiteral("Normal"), QStringLiteral("Bright")}));
        // Setters, a language switch and a theme change all run here. Both spies must stay empty,
        // including the one on the tree that was never set up.
        everySetter(t.tree);
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("Chinese"));
        AppSettingsSubject::instance().modifyTheme(QStringLiteral("#ff0000"));
        QVERIFY(t.spy.isEmpty());
        QVERIFY(spy.isEmpty());
    }

    // The Game settings window builds the tree on a hidden tab, where its
    // rows are sized before they show, and a new theme restyles only the
    // window's own parts: every selector fits its text field before its
    // arrow by itself when its tab shows, also after a new scale.
    void selectorsInTheThemedWindowFitThemselves()
    {
        TabWidgetS1M2 window;
        // The System page is added first, so it is tab 0. That keeps the tree's Device tab hidden
        // while its setters and the first theme are applied.
        auto* system = new QWidget(window.pageParent());
        auto* tree = new ZQ40_PrivateWidget4(true, window.pageParent());
        window.addTab(system, QStringLiteral("System"));
        window.addTab(tree, QStringLiteral("Device"));
        everySetter(*tree);
        window.setThemeColor(QColor(10, 200, 30));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The tab bar's buttons follow tab order: tabs[0] is System and tabs[1] is the Device page
        // holding the tree.
        const QList<QPushButton*> tabs = window.findChild<CustomTabBar*>()->findChildren<QPushButton*>();
        // Only visible boxes are checked, because rows under collapsed items stay hidden. The
        // count has to be above zero so the check cannot pass with nothing tested. For example, a
        // box 200 wide and 24 high needs a field at least 176 wide whose right edge is inside the
        // box.
        const auto checkFitted = [tree](const char* when) {
            int shown = 0;
            for (ComboBoxS1M3* box : tree->findChildren<ComboBoxS1M3*>()) {
                if (!box->isVisible()) {
                    continue;
                }
                ++shown;
                const QLineEdit* edit = box->lineEdit();
                // The field ends where the arrow's strip begins (the arrow is
                // at most as wide as the box is high).
                QVERIFY2(edit->geometry().right() < box->width() && edit->width() >= box->width() - box->height(),
                         qPrintable(QString("%1 %2: field %3 wide in a box of %4 x %5")
                                        .arg(when, box->objectName())
                                        .arg(edit->width())
                                        .arg(box->width())
                                        .arg(box->height())));
            }
            QVERIFY(shown > 0);
        };
        tabs[1]->click();
        // Waits until the tab switch has actually shown the tree before measuring.
        QTRY_VERIFY(tree->isVisible());
        checkFitted("first shown");
        // Leaves the tab, then changes the scale and the theme while the tree is hidden. Returning
        // to the tab then tests fitting after both changes.
        tabs[0]->click();
        window.setScaleFactor(1.5);
        window.setThemeColor(QColor(200, 10, 30));
        tabs[1]->click();
        checkFitted("after a new scale");
    }

    void brightnessIsSentAsItsIndex()
    {
        Tree t(false);
        // Bright is entry 2 of Dim, Normal and Bright, so the value sent is the position "2".
        pick(control(t.tree, "Luminance"), QStringLiteral("Bright"));
        QCOMPARE(t.spy.size(), 1);
        QCOMPARE(t.spy.takeFirst(), triple("Luminance", "2"));
        t.tree.setLuminance(0);
        QCOMPARE(control(t.tree, "Luminance")->currentText(), QStringLiteral("Dim"));
        QVERIFY(t.spy.isEmpty());
    }

    void keyFunctionsAreSentAsTheirCodes_data()
    {
        QTest::addColumn<bool>("themed");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("code");
        // In the plain list, position and code are equal, so Screen Off at 15 sends "15". The
        // themed list has 13 entries with codes 5, 6, 12, 14, 15, 11, 13, 0, 1, 2, 3, 4, 7. So Dim
        // screen at 4 sends 15, Gain at 5 sends 11, and IN1 INST at 7 sends 0.
        QTest::newRow("plain Screen Off") << false << "Screen Off" << 15 << "15";
        QTest::newRow("plain IN2 48V") << false << "IN2 48V" << 4 << "4";
        QTest::newRow("themed Dim screen") << true << "Dim screen" << 4 << "15";
        QTest::newRow("themed IN1 INST") << true << "IN1 INST" << 7 << "0";
        QTest::newRow("themed Gain") << true << "Gain" << 5 << "11";
    }
    void keyFunctionsAreSentAsTheirCodes()
    {
        QFETCH(bool, themed);
        QFETCH(QString, entry);
        QFETCH(int, position);
        QFETCH(QString, code);
        Tree t(themed);
        // All three key-function boxes hold the same list. Each pick must emit exactly one signal,
        // named after the box.
        for (const char* name : {"RotateDbClick", "LongPressUp", "LongPressDown"}) {
            ComboBoxS1M3* combo = control(t.tree, name);
            QCOMPARE(combo->findText(entry), position);
            pick(combo, entry);
            QCOMPARE(t.spy.size(), 1);
            QCOMPARE(t.spy.takeFirst(), triple(name, code));
        }
    }

    void keyFunctionListsOfTheTwoVariants()
    {
        Tree plain(false);
        Tree themed(true);
        // The code carried as UserRole data at each position of the themed list.
        const QList<int> themedCodes{5, 6, 12, 14, 15, 11, 13, 0, 1, 2, 3, 4, 7};
        for (const char* name : {"RotateDbClick", "LongPressUp", "LongPressDown"}) {
            ComboBoxS1M3* p = control(plain.tree, name);
            ComboBoxS1M3* t = control(themed.tree, name);
            QCOMPARE(p->count(), 16);
            QCOMPARE(t->count(), 13);
            for (int i = 0; i < 16; ++i) {
                QCOMPARE(p->itemData(i, Qt::UserRole), QVariant(i));
            }
            for (int i = 0; i < 13; ++i) {
                QCOMPARE(t->itemData(i, Qt::UserRole), QVariant(themedCodes.at(i)));
            }
        }
        // The rows the themed variant leaves out.
        for (const char* name : {"VUStyle", "VolumeMemory", "PEQMemory"}) {
            QVERIFY(control(plain.tree, name));
            QVERIFY(!control(themed.tree, name));
        }
        QVERIFY(findRow(plain.tree, QStringLiteral("Output Option")));
        QVERIFY(!findRow(themed.tree, QStringLiteral("Output Option")));
        QVERIFY(!findRow(themed.tree, QStringLiteral("Level Meter Style")));
        // Both variants have six top-level rows, even though the themed one has fewer rows
        // underneath them.
        QCOMPARE(themed.tree.topLevelItemCount(), 6);
        QCOMPARE(plain.tree.topLevelItemCount(), 6);
        QVERIFY(rangeMenu(themed.tree)); // it has no row to open it
    }

    void keyFunctionSetterSelectsByCode()
    {
        Tree plain(false);
        Tree themed(true);
        ComboBoxS1M3* p = control(plain.tree, "RotateDbClick");
        ComboBoxS1M3* t = control(themed.tree, "RotateDbClick");
        // Changing the box directly behaves like a user action and may have been recorded, so the
        // spy is cleared before the setters are tested.
        t->setCurrentIndex(2);
        themed.spy.clear();
        // Setters select by code, not by position. Plain code 9 is position 9, "IN2 EQ". The
        // themed list has no code 9, so its box keeps index 2.
        plain.tree.setRotateDbClick(9);
        themed.tree.setRotateDbClick(9);
        QCOMPARE(p->currentText(), QStringLiteral("IN2 EQ"));
        QCOMPARE(t->currentIndex(), 2);
        // Code 15 sits at themed position 4.
        themed.tree.setRotateDbClick(15);
        QCOMPARE(t->currentText(), QStringLiteral("Dim screen"));
        // No plain entry has code 16, and the box shows index 0 afterwards.
        plain.tree.setLongPressDown(16);
        QCOMPARE(control(plain.tree, "LongPressDown")->currentIndex(), 0);
        QVERIFY(plain.spy.isEmpty());
        QVERIFY(themed.spy.isEmpty());
    }

    void indexOutsideTheEntriesShowsNothing()
    {
        Tree t(false);
        // ModeSelect has no entry 3. Unlike the key-function boxes, the box then shows no
        // selection at all (index -1 and empty text).
        t.tree.setModeSelect(3);
        QCOMPARE(control(t.tree, "ModeSelect")->currentIndex(), -1);
        QCOMPARE(control(t.tree, "ModeSelect")->currentText(), QString());
        Tree themed(true);
        // These setters have no row in the themed variant. They must still be callable and must
        // not emit.
        themed.tree.setVUStyle(1); // no such row here
        themed.tree.setVolumeMemory(1);
        themed.tree.setPEQMemory(1);
        QVERIFY(t.spy.isEmpty());
        QVERIFY(themed.spy.isEmpty());
    }

    void rangeMenuStaysOpenAndKeepsOneEntry()
    {
        Tree t(false);
        // The Output Option row sits under this row, so it is only shown once the row is expanded.
        // The caption is matched exactly as it is spelled here.
        QTreeWidgetItem* output = findRow(t.tree, QStringLiteral("Ouput Config"));
        output->setExpanded(true);
        auto* button = t.tree.rowControl<QPushButton>(findRow(t.tree, QStringLiteral("Output Option")));
        OutRangeMenu* menu = rangeMenu(t.tree);
        QCOMPARE(checkedEntries(menu), QList<int>{0});
        // The menu is shown without a blocking event loop, so the test can keep driving it.
        openWithoutLoop(menu, button);
        // It opens at the button's lower-left corner.
        QCOMPARE(menu->pos(), button->mapToGlobal(QPoint(0, button->height() - 1)));

        // Entry i stands for bit i of the mask. Checking entry 1 while entry 0 is checked sends
        // 1+2 = 3, and the menu stays open.
        clickEntry(menu, 1);
        QCOMPARE(t.spy.size(), 1);
        QCOMPARE(t.spy.takeFirst(), triple("OutRange", "3"));
        QVERIFY(menu->isVisible());
        // Unchecking entry 0 leaves only bit 1, so the value sent is 2.
        clickEntry(menu, 0);
        QCOMPARE(t.spy.takeFirst(), triple("OutRange", "2"));
        // Unchecking the only checked entry is refused. Nothing is sent and entry 1 stays checked.
        clickEntry(menu, 1); // the last checked entry
        QVERIFY(t.spy.isEmpty());
        QCOMPARE(checkedEntries(menu), QList<int>{1});
        QVERIFY(menu->isVisible());
        // A right click and a release outside toggle nothing.
        QTest::mouseClick(menu, Qt::RightButton, Qt::NoModifier, menu->actionGeometry(menu->actions().at(3)).center());
        QVERIFY(t.spy.isEmpty());
        QVERIFY(menu->testAttribute(Qt::WA_NoMouseReplay));

        // Keys: Return and Space toggle the active entry, other keys do nothing, Escape closes.
        menu->setActiveAction(menu->actions().at(2));
        // Entry 2 is added, giving 2+4 = 6. Then Down moves to entry 3, and Space adds bit 3,
        // giving 14.
        QTest::keyClick(menu, Qt::Key_Return);
        QCOMPARE(t.spy.takeFirst(), triple("OutRange", "6"));
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), menu->actions().at(3));
        QTest::keyClick(menu, Qt::Key_Space);
        QCOMPARE(t.spy.takeFirst(), triple("OutRange", "14"));
        // Enter toggles like Return, so it unchecks entry 3 and the mask goes back to 6.
        QTest::keyClick(menu, Qt::Key_Enter);
        QCOMPARE(t.spy.takeFirst(), triple("OutRange", "6"));
        QTest::keyClick(menu, Qt::Key_A);
        QTest::keyClick(menu, Qt::Key_Right);
        QVERIFY(t.spy.isEmpty());
        QVERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        // Escape closes the menu without changing it: entries 1 and 2 are still checked, matching
        // the last mask of 6.
        QCOMPARE(checkedEntries(menu), (QList<int>{1, 2}));
        QVERIFY(t.spy.isEmpty());
    }

    void rangeSetter_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QList<int>>("checked");
        // Masks that check nothing still show entry 0 checked. 128 sets only bit 7, which has no
        // entry, so it behaves like 0. 85 is 1+4+16+64, giving entries 0, 2, 4 and 6. 0x102 is
        // 256+2, and only bit 1 falls on an entry.
        QTest::newRow("0") << 0 << QList<int>{0};
        QTest::newRow("128") << 128 << QList<int>{0};
        QTest::newRow("127") << 127 << QList<int>{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("85") << 85 << QList<int>{0, 2, 4, 6};
        QTest::newRow("0x102") << 0x102 << QList<int>{1};
    }
    void rangeSetter()
    {
        QFETCH(int, mask);
        QFETCH(QList<int>, checked);
        // The same mask must show the same checks in both variants.
        for (bool themed : {false, true}) {
            Tree t(themed);
            t.tree.setOutRange(mask);
            QCOMPARE(checkedEntries(rangeMenu(t.tree)), checked);
            QVERIFY(t.spy.isEmpty());
        }
    }

    void autoPowerAndReset()
    {
        Tree t(true);
        // The AutoOff switch is under Advanced, which is expanded so the switch can be clicked.
        findRow(t.tree, QStringLiteral("Advanced"))->setExpanded(true);
        auto* power = control<QPushButton>(t.tree, "AutoOff");
        click(power);
        QCOMPARE(t.spy.takeFirst(), triple("AutoOff", "1"));
        // The setter unchecks the switch without sending. The next click therefore sends 1 again,
        // and the click after it sends 0.
        t.tree.setAutoOff(false);
        QVERIFY(!power->isChecked());
        QVERIFY(t.spy.isEmpty());
        click(power);
        click(power);
        QCOMPARE(t.spy.takeFirst(), triple("AutoOff", "1"));
        QCOMPARE(t.spy.takeFirst(), triple("AutoOff", "0"));

        auto* reset = t.tree.rowControl<QPushButton>(findRow(t.tree, QStringLiteral("Reset to factory default")));
        QCOMPARE(reset->text(), QStringLiteral("Reset"));
        // The reset button does not toggle. Every click sends factoryReset with value 1.
        click(reset);
        click(reset);
        QCOMPARE(t.spy.size(), 2);
        QCOMPARE(t.spy.at(0), triple("factoryReset", "1"));
        QCOMPARE(t.spy.at(1), triple("factoryReset", "1"));
    }

    void languagesKeepTheChoices_data()
    {
        QTest::addColumn<bool>("themed");
        QTest::newRow("plain") << false;
        QTest::newRow("themed") << true;
    }
    void languagesKeepTheChoices()
    {
        QFETCH(bool, themed);
        Tree t(themed);
        // Code 12 is position 12 in the plain list and position 2 in the themed list. In both
        // variants the selection must survive the language switch.
        t.tree.setRotateDbClick(12);
        t.tree.setLuminance(2);
        t.tree.setOutRange(6);
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("Chinese"));
        QVERIFY(findRow(t.tree, QStringLiteral("输出设置")));
        QVERIFY(findRow(t.tree, QStringLiteral("恢复出厂设置")));
        auto* reset = t.tree.rowControl<QPushButton>(findRow(t.tree, QStringLiteral("恢复出厂设置")));
        QCOMPARE(reset->text(), QStringLiteral("恢复出厂"));
        QCOMPARE(control(t.tree, "RotateDbClick")->currentText(), QStringLiteral("输出选择"));
        // The entry with code 5 sits at themed position 0 and plain position 5, and it carries the
        // same text in both.
        QCOMPARE(control(t.tree, "RotateDbClick")->itemText(themed ? 0 : 5), QStringLiteral("输入1静音"));
        QCOMPARE(control(t.tree, "Luminance")->currentText(), QStringLiteral("亮"));
        QCOMPARE(rangeMenu(t.tree)->actions().at(1)->text(), QStringLiteral("线路"));
        // The mask 6 set earlier is bits 1 and 2, so entries 1 and 2 stay checked.
        QCOMPARE(checkedEntries(rangeMenu(t.tree)), (QList<int>{1, 2}));

        // Another language keeps the texts but the reset caption.
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("French"));
        QVERIFY(findRow(t.tree, QStringLiteral("输出设置")));
        QCOMPARE(control(t.tree, "Luminance")->currentText(), QStringLiteral("亮"));
        QCOMPARE(reset->text(), QString());
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("English"));
        // The two variants spell this entry with different capitals.
        QCOMPARE(control(t.tree, "RotateDbClick")->currentText(),
                 themed ? QStringLiteral("Output select") : QStringLiteral("Output Select"));
        QCOMPARE(reset->text(), QStringLiteral("Reset"));
        QVERIFY(t.spy.isEmpty());
    }

    void everyRowSendsItsAttribute_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("value");
        QTest::newRow("VUStyle") << "VUStyle" << 1 << "1";
        QTest::newRow("OutputSelect") << "OutputSelect" << 1 << "1";
        QTest::newRow("VolumeMemory") << "VolumeMemory" << 1 << "1";
        QTest::newRow("PEQMemory") << "PEQMemory" << 1 << "1";
        QTest::newRow("LongPressUp") << "LongPressUp" << 10 << "10";
        QTest::newRow("ModeSelect") << "ModeSelect" << 2 << "2";
        QTest::newRow("DeviceLang") << "DeviceLang" << 1 << "1";
    }
    void everyRowSendsItsAttribute()
    {
        QFETCH(QString, name);
        QFETCH(int, entry);
        QFETCH(QString, value);
        Tree t(false);
        // The plain tree is used because some of these rows exist only there. Its positions equal
        // its values, so entry 10 of LongPressUp sends "10".
        pick(control(t.tree, qPrintable(name)), entry);
        QCOMPARE(t.spy.size(), 1);
        QCOMPARE(t.spy.takeFirst(), triple(name, value));
    }
};

ZQ_TEST_MAIN(tst_ZQ40_PrivateWidget4)
#include "tst_ZQ40_PrivateWidget4.moc"
