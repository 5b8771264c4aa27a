// The image dial with its value editor: texts, the editor's pattern and box,
// the list modes, the dimmed look and the pictures it paints.

#include "DialEvents.h"
#include "support/TestMain.h"

#include "widgets/dials/DialS1M5.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QTest>

namespace {

// The middle of the knob square in floating point, so presses and drags land on the knob whatever
// the widget's shape.
QPointF centre(const DialS1M5& dial)
{
    return QRectF(dial.knobRect()).center();
}

} // namespace

class tst_DialS1M5 : public QObject
{
    Q_OBJECT

private slots:
    // Zero decimals truncate rather than round: 12.7 shows 12, and -0.5 keeps its sign as -0. One
    // decimal rounds 12.76 to 12.8. The plus sign shows for positive values but not for zero.
    void texts_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("truncated") << 0 << false << 12.7f << "12";
        QTest::newRow("minus zero") << 0 << false << -0.5f << "-0";
        QTest::newRow("one decimal") << 1 << false << 12.76f << "12.8";
        QTest::newRow("zero without sign") << 0 << true << 0.0f << "0";
        QTest::newRow("plus sign") << 0 << true << 3.0f << "+3";
    }

    void texts()
    {
        QFETCH(int, decimals);
        QFETCH(bool, plus);
        QFETCH(float, value);
        QFETCH(QString, text);
        DialS1M5 dial;
        // The range -10 to 50 holds every row's value, so no value is clamped before it is
        // formatted.
        dial.setRange(-10, 50).setDecimals(decimals).setPlusSignVisible(plus).setValue(value);
        QCOMPARE(dial.text(), text);
    }

    // The suffix follows the infinity sign as well as a number. -70 lies under the minimum of -60
    // and shows -∞dB, while -6 shows its digits.
    void infinityWithSuffix()
    {
        DialS1M5 dial;
        dial.setRange(-60, 12).setSuffix("dB").setInfinityAtMax(true).setInfinityAtMin(true).setValue(12);
        QCOMPARE(dial.text(), QStringLiteral("+∞dB"));
        dial.setValue(-70);
        QCOMPARE(dial.text(), QStringLiteral("-∞dB"));
        dial.setValue(-6);
        QCOMPARE(dial.text(), QStringLiteral("-6dB"));
    }

    void editorPattern()
    {
        // The integer digit count follows the larger end of the range: 36 gives {1,2}, 100 gives
        // {1,3} and 0.5 gives {1,1}. The optional fraction allows up to the editor's decimals and
        // is left out at zero decimals. A sign class appears in the one case with the plus sign on
        // and a negative minimum.
        QCOMPARE(DialS1M5::buildEditorRegExp(1, true, -36, 0), QStringLiteral("^[-+]?[0-9]{1,2}(\\.[0-9]{0,1})?$"));
        QCOMPARE(DialS1M5::buildEditorRegExp(0, false, 0, 100), QStringLiteral("^[0-9]{1,3}$"));
        QCOMPARE(DialS1M5::buildEditorRegExp(2, false, 0, 0.5f), QStringLiteral("^[0-9]{1,1}(\\.[0-9]{0,2})?$"));

        // The owners' order: range, sign, editor on, decimals.
        DialS1M5 dial;
        // After these setters in this order, the validator's pattern equals the built one. Only
        // one validator is found among the dial's children, even though several setters ran.
        dial.setRange(-36, 0).setPlusSignVisible(true).setEditorEnabled(true).setEditorDecimals(1);
        const auto* validator = qobject_cast<const QRegularExpressionValidator*>(dial.editor()->validator());
        QVERIFY(validator);
        QCOMPARE(validator->regularExpression().pattern(), DialS1M5::buildEditorRegExp(1, true, -36, 0));
        QCOMPARE(dial.findChildren<QValidator*>().size(), 1);
    }

    // In list mode 1, a value of 4.3 keeps its own text but points to entry index 2, which holds
    // 4. Spread over 270 degrees, index 2 of 0..3 gives 2/3 × 270 = 180. The value 3 lies as near
    // 2 as 4 and picks index 1. The value 100 clamps to the last entry, showing 8.0.
    void nearestEntry()
    {
        DialS1M5 dial;
        dial.setValueList({1, 2, 4, 8}).setStepMode(1).setDecimals(1);
        dial.setValue(4.3f);
        QCOMPARE(dial.listIndex(), 2);
        QCOMPARE(dial.text(), QStringLiteral("4.3"));
        QCOMPARE(dial.angle(), 180.0);
        dial.setValue(3);
        QCOMPARE(dial.listIndex(), 1);
        dial.setValue(100);
        QCOMPARE(dial.listIndex(), 3);
        QCOMPARE(dial.text(), QStringLiteral("8.0"));
    }

    // In mode 2, two notches step the value by 1, from 1 to 2 to 3, while the pointer sits on
    // index 1. A drag 10 pixels up jumps to entry 8. In mode 1, a -240 wheel event moves back two
    // entries, from 8 to 2, in a single emission, and Key_Right then moves to 4.
    void listModes()
    {
        DialS1M5 dial;
        DialEvents::resize(&dial, 60, 60);
        dial.setValueList({1, 2, 4, 8}).setStepMode(2).setValue(1);
        QSignalSpy spy(&dial, &DialS1M5::valueChanged);
        // Mode 2: the wheel moves the value, the pointer follows the nearest entry.
        DialEvents::wheel(&dial, 120);
        DialEvents::wheel(&dial, 120);
        QCOMPARE(DialEvents::values<float>(spy), (QList<float>{2, 3}));
        QCOMPARE(dial.listIndex(), 1);
        // A drag moves from entry to entry.
        DialEvents::drag(&dial, centre(dial), -10);
        QCOMPARE(DialEvents::values<float>(spy), (QList<float>{2, 3, 8}));
        QCOMPARE(dial.listIndex(), 3);
        // Mode 1: the wheel and the keys move by entries.
        dial.setStepMode(1);
        DialEvents::wheel(&dial, -240);
        QTest::keyClick(&dial, Qt::Key_Right);
        QCOMPARE(DialEvents::values<float>(spy), (QList<float>{2, 3, 8, 2, 4}));
        // Part of a notch changes nothing.
        DialEvents::wheel(&dial, 60);
        QCOMPARE(spy.count(), 5);
    }

    // With an empty list, mode 1 acts as plain steps: one key and one notch end at 27, and the
    // angle is linear over 0..50. With the single entry 5, a value of 30 draws at angle 0, and
    // Key_Down shows 5.
    void listModesNeedTwoEntries()
    {
        DialS1M5 dial;
        dial.setStepMode(1).setValueList({});
        QTest::keyClick(&dial, Qt::Key_Up);
        DialEvents::wheel(&dial, 120);
        QCOMPARE(dial.text(), QStringLiteral("27"));
        QCOMPARE(dial.angle(), 27 * 270.0 / 50);
        dial.setValueList({5});
        dial.setValue(30);
        QCOMPARE(dial.angle(), 0.0);
        QTest::keyClick(&dial, Qt::Key_Down);
        QCOMPARE(dial.text(), QStringLiteral("5"));
    }

    // The reversed range (10, 5) changes nothing, so 49 still shows 49. A later range of 0..10
    // does not clamp the current 25. A 100 × 60 widget centres a 60-pixel knob at x 20, so the
    // double-click at x 10 misses the knob and only the one at the centre emits the default, 0.
    void rangeAndGeometry()
    {
        DialS1M5 dial;
        dial.setRange(10, 5);
        dial.setValue(49);
        QCOMPARE(dial.text(), QStringLiteral("49"));
        dial.setValue(25).setRange(0, 10);
        QCOMPARE(dial.text(), QStringLiteral("25"));
        DialEvents::resize(&dial, 100, 60);
        QCOMPARE(dial.knobRect(), QRect(20, 0, 60, 60));
        // The default moved to 0; a double-click returns to it.
        QSignalSpy spy(&dial, &DialS1M5::valueChanged);
        DialEvents::doubleClick(&dial, QPointF(10, 30));
        DialEvents::doubleClick(&dial, QPointF(50, 30));
        QCOMPARE(DialEvents::values<float>(spy), QList<float>{0});
    }

    // While dimmed, an owner's setValue, a double-click and a right-click neither emit nor open
    // the editor, and the dim stays. A press, a 2-pixel move and a release back at the start end
    // the dim without emitting. Pressing Shift alone also ends it.
    void dimmed()
    {
        DialS1M5 dial;
        DialEvents::resize(&dial, 60, 60);
        dial.setEditorEnabled(true).setDimmed(true);
        QSignalSpy spy(&dial, &DialS1M5::valueChanged);
        dial.setValue(30);
        DialEvents::doubleClick(&dial, centre(dial));
        DialEvents::press(&dial, centre(dial), Qt::RightButton);
        QVERIFY(dial.editor()->isHidden());
        QCOMPARE(spy.count(), 0);
        QVERIFY(dial.isDimmed());
        // A drag is allowed and ends the dim, even without a change.
        DialEvents::press(&dial, centre(dial));
        DialEvents::move(&dial, centre(dial) + QPointF(0, -2));
        DialEvents::release(&dial, centre(dial));
        QVERIFY(!dial.isDimmed());
        QCOMPARE(spy.count(), 0);
        dial.setDimmed(true);
        QTest::keyClick(&dial, Qt::Key_Shift);
        QVERIFY(!dial.isDimmed());
    }

    // The second line edit exists only to take focus away from the editor. The host is made active
    // so that the editor can receive focus.
    void editor()
    {
        QWidget host;
        auto* dial = new DialS1M5(&host);
        auto* other = new QLineEdit(&host);
        dial->setGeometry(0, 0, 60, 60);
        other->setGeometry(0, 70, 60, 20);
        dial->setRange(0, 50).setEditorEnabled(true).setEditorDecimals(0);
        host.show();
        QApplication::setActiveWindow(&host);
        QVERIFY(QTest::qWaitForWindowActive(&host));
        QSignalSpy spy(dial, &DialS1M5::valueChanged);

        // Right-click opens the editor over the knob with the value.
        DialEvents::press(dial, QPointF(30, 30), Qt::RightButton);
        // The editor box is 3 pixels in from each side of the 60-pixel dial (3 + 54 + 3 = 60) and
        // opens with the current value, 25.
        QLineEdit* editor = dial->editor();
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->geometry(), QRect(3, 20, 54, 18));
        QCOMPARE(editor->text(), QStringLiteral("25"));
        QVERIFY(editor->hasFocus());
        // A wheel turn does nothing while it is open.
        DialEvents::wheel(dial, 120);
        QCOMPARE(spy.count(), 0);

        // A typed value above the maximum is clamped.
        editor->selectAll();
        // Typed 99 is above the maximum of 50, so Return emits 50 and hides the editor.
        QTest::keyClicks(editor, "99");
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(editor->isHidden());
        QCOMPARE(DialEvents::values<float>(spy), QList<float>{50});

        // An unchanged valid text still emits.
        DialEvents::press(dial, QPointF(30, 30), Qt::RightButton);
        // Enter on the unchanged text 50 emits a second time.
        QTest::keyClick(editor, Qt::Key_Enter);
        QCOMPARE(DialEvents::values<float>(spy), (QList<float>{50, 50}));

        // Text that is no number: Return keeps the editor open, leaving it closes it unchanged.
        DialEvents::press(dial, QPointF(30, 30), Qt::RightButton);
        editor->selectAll();
        // An empty text is refused on Return, and moving focus to the other field closes the
        // editor without emitting, leaving the text at 50.
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(editor->isVisible());
        other->setFocus();
        QVERIFY(editor->isHidden());
        QCOMPARE(spy.count(), 2);
        QCOMPARE(dial->text(), QStringLiteral("50"));
    }

    // The pixel (50, 6) sits on the ring's top for a 100-pixel dial at value 50. The enabled ring
    // is clearly green over red; disabled, it is grey (green near red, red above 40); dimmed, red
    // drops under 30; at the minimum, green drops under 30 since no ring shows. Each QVERIFY2
    // prints the colour's name when it fails.
    void ringFollowsTheState()
    {
        DialS1M5 dial;
        dial.resize(100, 100);
        dial.setValue(50);
        // The top of the ring, where the full sweep passes 12 o'clock.
        const auto ringAtTop = [&dial] { return dial.grab().toImage().pixelColor(50, 6); };
        const QColor enabled = ringAtTop();
        QVERIFY2(enabled.green() > enabled.red() + 60, qPrintable(enabled.name()));
        dial.setEnabled(false);
        const QColor disabled = ringAtTop();
        QVERIFY2(qAbs(disabled.green() - disabled.red()) < 10 && disabled.red() > 40, qPrintable(disabled.name()));
        dial.setEnabled(true);
        dial.setDimmed(true);
        QVERIFY2(ringAtTop().red() < 30, qPrintable(ringAtTop().name()));
        // At the minimum no ring shows.
        dial.setDimmed(false).setValue(0);
        QVERIFY2(ringAtTop().green() < 30, qPrintable(ringAtTop().name()));
    }
};

// Test entry point; the moc include supplies the Q_OBJECT code for the class defined in this .cpp.
ZQ_TEST_MAIN(tst_DialS1M5)
#include "tst_DialS1M5.moc"
