// The HiFi device-settings tree: what each user action sends, the setters
// that mirror the device and the HiFi page without sending, the balance
// slider and its texts, the range menu and both languages.

#include "settings/ZQ40_PrivateWidget7.h"
#include "support/TestMain.h"

#include "SettingsTreeProbe.h"

#include <QLabel>
#include <QSlider>
#include <QtTest>

#include <cmath>

using namespace SettingsTreeProbe;

namespace {

struct Tree
{
    // Every top-level row is expanded so that row controls are shown and can be clicked, keyed and
    // measured.
    Tree() : spy(&tree, &ZQ40_PrivateWidget7::attributeChanged)
    {
        setUp(tree);
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            tree.topLevelItem(i)->setExpanded(true);
        }
    }
    ~Tree() { tearDown(tree); }

    QSlider* balance() const { return control<QSlider>(tree, "Balance"); }
    // The balance text is the first QLabel under the slider's parent widget.
    QString balanceText() const { return balance()->parentWidget()->findChild<QLabel*>()->text(); }
    QPushButton* rowButton(const char* caption) const
    {
        const QList<QTreeWidgetItem*> found =
            tree.findItems(QString::fromUtf8(caption), Qt::MatchExactly | Qt::MatchRecursive);
        // Returns the button placed on the row with that caption, or nullptr when no such row
        // exists.
        return found.isEmpty() ? nullptr : tree.rowControl<QPushButton>(found.first());
    }

    ZQ40_PrivateWidget7 tree;
    QSignalSpy spy;
};

// Sends a vertical wheel event to the middle of the widget. Following the usual Qt convention, 120
// is one notch.
void wheel(QWidget* widget, int delta)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

void doubleClick(QWidget* widget, const QPoint& at)
{
    // Sends only the double-click event, with no press or release before it.
    QMouseEvent event(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void everySetter(ZQ40_PrivateWidget7& tree)
{
    tree.setLuminance(2);
    tree.setIconStyle(1);
    tree.setVUStyle(1);
    tree.setInputSelection(1);
    tree.setOutputSelect(4);
    tree.setOutRange(9);
    tree.setPCMFilter(2);
    tree.setGain(1);
    // Balance is shown in half-decibel steps, so -7 later reads "L 3.5dB".
    tree.setBalance(-7);
    tree.setVolumeStep(1);
    tree.setPolarity(1);
    tree.setPEQ(1);
    tree.setPEQList({QStringLiteral("Rock"), QStringLiteral("Jazz")});
    // Selecting entry 1 and then -1 goes through both the list case and the "Local config" case.
    tree.setPEQSelection(1);
    tree.setPEQSelection(-1);
    tree.setAutoOff(true);
    tree.setVolumeMemory(2);
    tree.setPEQMemory(2);
    tree.setKnobButton(8);
    tree.setLongPressUp(3);
    tree.setPressDown(4);
    tree.setLongPressDown(5);
    tree.setModeSelect(2);
    tree.setDeviceLang(1);
    tree.setThemeColor(QColor(Qt::red));
    tree.setSwitchImages(QStringLiteral(":/Icon/switchblue.svg"), QStringLiteral(":/Icon/switchblueOff.svg"));
}

} // namespace

class tst_ZQ40_PrivateWidget7 : public QObject
{
    Q_OBJECT

private slots:
    void init() { AppSettingsSubject::instance().modifyLanguage(QStringLiteral("English")); }

    void nothingIsSentButUserActions()
    {
        ZQ40_PrivateWidget7 fresh;
        // Unlike the ZQ40 tree, this tree shows no range entry checked at first.
        QCOMPARE(fresh.topLevelItem(0)->text(0), QString());
        QCOMPARE(control<QSlider>(fresh, "Balance")->value(), 0);
        QCOMPARE(control<QSlider>(fresh, "Balance")->parentWidget()->findChild<QLabel*>()->text(), QStringLiteral("C"));
        QVERIFY(checkedEntries(rangeMenu(fresh)).isEmpty());
        Tree t;
        everySetter(t.tree);
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("Chinese"));
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("English"));
        QVERIFY(t.spy.isEmpty());
        QCOMPARE(t.balanceText(), QStringLiteral("L 3.5dB"));
        // The mask 9 is 8+1, which checks entries 0 and 3. Both this and the balance text survive
        // the language round trip.
        QCOMPARE(checkedEntries(rangeMenu(t.tree)), (QList<int>{0, 3}));
    }

    void everyComboSendsItsIndex()
    {
        Tree t;
        // The PEQ list is filled first, so PEQSelection has a last entry to pick.
        t.tree.setPEQList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        const QList<ComboBoxS1M3*> combos = t.tree.findChildren<ComboBoxS1M3*>();
        QCOMPARE(combos.size(), 18);
        for (ComboBoxS1M3* combo : combos) {
            // Each box sends the position it was picked at as its value.
            pick(combo, combo->count() - 1);
            QCOMPARE(t.spy.size(), 1);
            QCOMPARE(t.spy.takeFirst(), triple(combo->objectName(), QString::number(combo->count() - 1)));
        }
        // After setOutputSelect(2), picking Line Out sends "1", its position. Setting 1 afterwards
        // does not send.
        t.tree.setOutputSelect(2);
        pick(control(t.tree, "OutputSelect"), QStringLiteral("Line Out"));
        QCOMPARE(t.spy.takeFirst(), triple("OutputSelect", "1"));
        t.tree.setOutputSelect(1);
        QVERIFY(t.spy.isEmpty());
    }

    void rangeMenuSendsTheWholeMask()
    {
        Tree t;
        OutRangeMenu* menu = rangeMenu(t.tree);
        QPushButton* option = t.rowButton("Output Option");
        const struct
        {
            int entry;
            const char* mask;
        } clicks[] = {{0, "1"}, {2, "5"}, {0, "4"}, {2, "0"}};
        for (const auto& click : clicks) {
            openWithoutLoop(menu, option);
            clickEntry(menu, click.entry);
            QTRY_VERIFY(!menu->isVisible()); // closes after the click, as menus do
            QCOMPARE(t.spy.size(), 1);
            QCOMPARE(t.spy.takeFirst(), triple("OutRange", click.mask));
        }
        t.tree.setOutRange(0x7F);
        QCOMPARE(checkedEntries(menu).size(), 7);
        t.tree.setOutRange(0);
        QVERIFY(checkedEntries(menu).isEmpty());
        t.tree.setOutRange(0x7F);
        // Bit 7 has no entry, so 0x80 clears every check left by 0x7F.
        t.tree.setOutRange(0x80);
        QVERIFY(checkedEntries(menu).isEmpty());
        QVERIFY(t.spy.isEmpty());
    }

    void balanceTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // The text is the value times 0.5 dB, with L for negative and R for positive values. -40
        // reads like the slider's end, which is 9.5 dB. French falls back to the English letters.
        QTest::newRow("left") << "English" << -3 << "L 1.5dB";
        QTest::newRow("left, Chinese") << "Chinese" << -3 << "左 1.5dB";
        QTest::newRow("right end") << "English" << 19 << "R 9.5dB";
        QTest::newRow("right end, Chinese") << "Chinese" << 19 << "右 9.5dB";
        QTest::newRow("centre") << "English" << 0 << "C";
        QTest::newRow("centre, Chinese") << "Chinese" << 0 << "C";
        QTest::newRow("beyond the end") << "English" << -40 << "L 9.5dB";
        QTest::newRow("other language") << "French" << 1 << "R 0.5dB";
    }
    void balanceTexts()
    {
        QFETCH(QString, language);
        QFETCH(int, value);
        QFETCH(QString, text);
        Tree t;
        // Starting at 5 makes every row's value a change, including 0.
        t.tree.setBalance(5);
        AppSettingsSubject::instance().modifyLanguage(language);
        t.tree.setBalance(value);
        QCOMPARE(t.balanceText(), text);
        QVERIFY(t.spy.isEmpty());
    }

    void balanceSliderSendsItsValue()
    {
        Tree t;
        QSlider* slider = t.balance();
        slider->setFocus();
        for (int i = 0; i < 3; ++i) {
            // Each key step from 0 sends one signal, so there are three signals ending at -3,
            // which reads 1.5 dB.
            QTest::keyClick(slider, Qt::Key_Left);
        }
        QCOMPARE(t.balanceText(), QStringLiteral("L 1.5dB"));
        QCOMPARE(t.spy.size(), 3);
        QCOMPARE(t.spy.last(), triple("Balance", "-3"));
        t.spy.clear();

        // A double-click near the left end resets the balance to the centre instead of moving the
        // slider toward that end.
        doubleClick(slider, QPoint(2, slider->height() / 2));
        QCOMPARE(t.spy.size(), 1);
        QCOMPARE(t.spy.takeFirst(), triple("Balance", "0"));
        QCOMPARE(t.balanceText(), QStringLiteral("C"));

        // Each full notch is one step: 120 gives +1, 240 gives +2 reaching 3, and -360 gives -3,
        // back to 0.
        wheel(slider, 120);
        QCOMPARE(t.spy.takeFirst(), triple("Balance", "1"));
        wheel(slider, 240);
        QCOMPARE(t.spy.takeFirst(), triple("Balance", "3"));
        wheel(slider, -360);
        QCOMPARE(t.spy.takeFirst(), triple("Balance", "0"));
        QVERIFY(t.spy.isEmpty());
        // Less than a notch is the slider's own wheel handling, not a step of ours.
        wheel(slider, 60);
        QVERIFY(slider->value() != 0);
        QCOMPARE(t.spy.size(), 1);
        QCOMPARE(t.spy.takeFirst(), triple("Balance", QString::number(slider->value())));
        QVERIFY(slider->testAttribute(Qt::WA_Hover));
    }

    void localConfigFollowsTheLanguage()
    {
        Tree t;
        ComboBoxS1M3* selection = control(t.tree, "PEQSelection");
        // The list starts empty. With -1 the box shows "Local config" while its index stays -1.
        QCOMPARE(selection->count(), 0);
        t.tree.setPEQSelection(-1);
        QCOMPARE(selection->currentText(), QStringLiteral("Local config"));
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("Chinese"));
        QCOMPARE(selection->currentText(), QStringLiteral("本地配置"));

        // Filling the list selects its first name.
        t.tree.setPEQList({QStringLiteral("Rock"), QStringLiteral("Jazz"), QStringLiteral("Pop")});
        QCOMPARE(selection->currentText(), QStringLiteral("Rock"));
        t.tree.setPEQSelection(2);
        QCOMPARE(selection->currentText(), QStringLiteral("Pop"));
        // The list of names is no text of the page: a language switch leaves it alone.
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("English"));
        QCOMPARE(entries(selection),
                 (QStringList{QStringLiteral("Rock"), QStringLiteral("Jazz"), QStringLiteral("Pop")}));
        t.tree.setPEQSelection(-1);
        QCOMPARE(selection->currentIndex(), -1);
        QCOMPARE(selection->currentText(), QStringLiteral("Local config"));
        // Index 7 is past the three names, so the box shows nothing.
        t.tree.setPEQSelection(7);
        QCOMPARE(selection->currentText(), QString());
        QVERIFY(t.spy.isEmpty());
    }

    void filterWidthFollowsTheWidestEntry()
    {
        Tree t;
        ComboBoxS1M3* filter = control(t.tree, "PCMFilter");
        const auto expected = [filter] {
            int widest = 0;
            for (const QString& text : entries(filter)) {
                widest = qMax(widest, QFontMetrics(filter->font()).horizontalAdvance(text));
            }
            // The expected minimum width is round(0.9 × 14) = 13, plus the advance of the widest
            // entry, plus 5. It is computed again for the Chinese texts.
            return int(std::lround(0.9 * 14)) + widest + 5;
        };
        const int english = filter->minimumWidth();
        QCOMPARE(english, expected());
        QCOMPARE(filter->itemText(0), QStringLiteral("F-1: Fast Roll-Off (Default)"));
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("Chinese"));
        QCOMPARE(filter->itemText(0), QStringLiteral("F-1：快速滚降（默认）"));
        QCOMPARE(filter->minimumWidth(), expected());
        QVERIFY(filter->minimumWidth() != english);
    }

    void switchesAndReset()
    {
        Tree t;
        auto* peq = control<QPushButton>(t.tree, "PEQ");
        auto* power = control<QPushButton>(t.tree, "AutoOff");
        // Each switch alternates on its own: PEQ sends 1 and then 0, with AutoOff's 1 in between.
        click(peq);
        click(power);
        click(peq);
        QCOMPARE(t.spy.size(), 3);
        QCOMPARE(t.spy.at(0), triple("PEQ", "1"));
        QCOMPARE(t.spy.at(1), triple("AutoOff", "1"));
        QCOMPARE(t.spy.at(2), triple("PEQ", "0"));
        t.spy.clear();
        // Any value other than zero checks the PEQ switch.
        t.tree.setPEQ(5);
        QVERIFY(peq->isChecked());
        t.tree.setAutoOff(false);
        QVERIFY(!power->isChecked());
        click(t.rowButton("Reset to factory default"));
        QCOMPARE(t.spy.size(), 1);
        QCOMPARE(t.spy.takeFirst(), triple("factoryReset", "1"));
    }

    void languages()
    {
        Tree t;
        t.tree.setPCMFilter(1);
        // Selections made by setters keep their positions when the texts are translated.
        t.tree.setKnobButton(8);
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("Chinese"));
        QCOMPARE(t.tree.topLevelItem(0)->text(0), QStringLiteral("显示"));
        QVERIFY(t.rowButton("恢复出厂设置"));
        QCOMPARE(t.rowButton("恢复出厂设置")->text(), QStringLiteral("恢复出厂"));
        QCOMPARE(control(t.tree, "PCMFilter")->currentText(), QStringLiteral("F-2：慢速滚降"));
        QCOMPARE(control(t.tree, "KnobButton")->currentText(), QStringLiteral("PEQ开关"));
        QCOMPARE(control(t.tree, "InputSelection")->currentText(), QStringLiteral("OTG"));
        QCOMPARE(rangeMenu(t.tree)->actions().at(6)->text(), QStringLiteral("线路+耳放6.35"));

        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("French"));
        QCOMPARE(t.tree.topLevelItem(0)->text(0), QStringLiteral("显示"));
        QCOMPARE(t.rowButton("恢复出厂设置")->text(), QString());
        // In French the texts stay Chinese, yet the "Local config" text appears in English.
        t.tree.setPEQSelection(-1);
        QCOMPARE(control(t.tree, "PEQSelection")->currentText(), QStringLiteral("Local config"));
        QVERIFY(t.spy.isEmpty());
    }
};

ZQ_TEST_MAIN(tst_ZQ40_PrivateWidget7)
#include "tst_ZQ40_PrivateWidget7.moc"
