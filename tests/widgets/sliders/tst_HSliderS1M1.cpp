// The pan slider: its texts and click mapping as tables, then the widget's
// entry, mouse, wheel and keys.

#include "FaderTestKit.h"
#include "support/TestMain.h"

#include "widgets/sliders/HSliderS1M1.h"
#include "widgets/sliders/PanScale.h"

#include <QSignalSpy>
#include <QtTest>

using namespace FaderTestKit;

namespace {

// Sends one synthetic mouse event to the target, with the same local and global position.
void mouse(QWidget* target, QEvent::Type type, const QPointF& position, Qt::MouseButton button = Qt::LeftButton)
{
    // A release reports no buttons held; a press, double-click or move reports the given button as
    // held, which is what lets a move continue a drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    // A move names no triggering button, as real move events do; the other types name the button
    // itself.
    QMouseEvent event(type, position, target->mapToGlobal(position), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, Qt::NoModifier);
    // sendEvent delivers the event synchronously, so each assertion after a call sees its effect
    // at once.
    QApplication::sendEvent(target, &event);
}

} // namespace

class tst_HSliderS1M1 : public QObject
{
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        // PanScale values run from 0 (full left) through 100 (centre) to 200 (full right); the
        // text is the distance from 100 with an L or R side.
        QTest::newRow("centre") << 100.0f << "C";
        QTest::newRow("one left") << 99.0f << "L1";
        QTest::newRow("half right") << 150.0f << "R50";
        // The two ends drop the number: 0 is "L", not "L100".
        QTest::newRow("full left") << 0.0f << "L";
        QTest::newRow("full right") << 200.0f << "R";
        // Fractions are kept: 100.5 is half a unit right, "R0.5".
        QTest::newRow("fraction") << 100.5f << "R0.5";
    }

    void texts()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(PanScale::text(value), text);
    }

    void committedTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("value");
        QTest::newRow("L") << "L" << 0.0f;
        QTest::newRow("R") << "R" << 200.0f;
        QTest::newRow("R20") << "R20" << 120.0f;
        QTest::newRow("L99") << "L99" << 1.0f;
        QTest::newRow("C") << "C" << 100.0f;
    }

    void committedTexts()
    {
        QFETCH(QString, text);
        QFETCH(float, value);
        QCOMPARE(PanScale::committed(text), std::optional<float>(value));
        // Empty text and text outside the L/R/C pattern give no value, rather than a default.
        QCOMPARE(PanScale::committed(""), std::optional<float>());
        QCOMPARE(PanScale::committed("X"), std::optional<float>());
    }

    void trackPositions_data()
    {
        // The track of a 200 x 40 slider runs from x 4, 192 wide.
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("snapEnds");
        QTest::addColumn<float>("value");
        // (52 − 4) / 192 = 0.25 of the track, and 0.25 × 200 = 50.
        QTest::newRow("x 52") << 52.0 << true << 50.0f;
        // At 3 % of the track, a click (snapEnds true) is pulled to the end value 0; the same spot
        // reached by a drag gives 0.03 × 200 = 6.
        QTest::newRow("3 %, a click") << 4 + 0.03 * 192 << true << 0.0f;
        QTest::newRow("3 %, a drag") << 4 + 0.03 * 192 << false << 6.0f;
        // 97 % snaps the other way, to 200, when snapEnds is set.
        QTest::newRow("97 %, a click") << 4 + 0.97 * 192 << true << 200.0f;
        // Positions past the track clamp to 200 rather than exceed the range.
        QTest::newRow("beyond the track") << 300.0 << false << 200.0f;
    }

    void trackPositions()
    {
        QFETCH(double, x);
        QFETCH(bool, snapEnds);
        QFETCH(float, value);
        const PanScale::Layout layout = PanScale::layout(QSizeF(200, 40));
        // The track is inset by 4 on the left and right and sits above the text band that starts
        // at y 20.
        QCOMPARE(layout.track, QRectF(4, 4, 192, 12));
        QCOMPARE(layout.textBand, QRectF(0, 20, 200, 16));
        QCOMPARE(PanScale::valueAt(layout.track, x, snapEnds), value);
    }

    void newSliderAndSetter()
    {
        HSliderS1M1 pan;
        QCOMPARE(pan.value(), 100.0f);
        QCOMPARE(entry(&pan)->text(), QStringLiteral("C"));
        // A new slider has a fixed 38 × 19 size before anything resizes it.
        QCOMPARE(pan.size(), QSize(38, 19));
        QSignalSpy spy(&pan, &HSliderS1M1::valueChanged);
        pan.setValue(150, false);
        QCOMPARE(entry(&pan)->text(), QStringLiteral("R50"));
        // setValue with false changes value and text without emitting valueChanged.
        QCOMPARE(spy.size(), 0);
        // 250 is clamped to 200, and with true the change is reported once.
        pan.setValue(250, true);
        QCOMPARE(pan.value(), 200.0f);
        QCOMPARE(spy.size(), 1);
        // An unchanged value leaves even a typed entry alone.
        entry(&pan)->setText("L2");
        // 200 equals the current value, so setValue leaves the text alone instead of rewriting it
        // to "R".
        pan.setValue(200, false);
        QCOMPARE(entry(&pan)->text(), QStringLiteral("L2"));
    }

    void entryCommitsKeepTheTypedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("value");
        QTest::newRow("L") << "L" << 0.0f;
        QTest::newRow("R20") << "R20" << 120.0f;
        QTest::newRow("C") << "C" << 100.0f;
    }

    void entryCommitsKeepTheTypedText()
    {
        QFETCH(QString, typed);
        QFETCH(float, value);
        HSliderS1M1 pan;
        pan.setValue(60, false);
        QSignalSpy spy(&pan, &HSliderS1M1::valueChanged);
        commit(entry(&pan), typed);
        QCOMPARE(pan.value(), value);
        // The entry keeps the text as typed ("C", "R20") rather than rewriting it from the value.
        QCOMPARE(entry(&pan)->text(), typed);
        QCOMPARE(spy.size(), 1);
        commit(entry(&pan), typed);
        // Committing the same text again changes nothing, so no second signal is sent.
        QCOMPARE(spy.size(), 1);
    }

    void emptiedEntryIsRestored()
    {
        HSliderS1M1 pan;
        pan.setValue(70, false);
        entry(&pan)->clear();
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(entry(&pan), &out);
        // Losing focus with an empty entry restores the text of the current value: 70 is 30 left
        // of centre, "L30".
        QCOMPARE(entry(&pan)->text(), QStringLiteral("L30"));
        // Typing is held to the pattern.
        entry(&pan)->clear();
        type(entry(&pan), "L0");
        // A leading 0 after the side letter is refused, so the text stays "L".
        QCOMPARE(entry(&pan)->text(), QStringLiteral("L"));
        type(entry(&pan), "123");
        // Only two digits are accepted after the letter, so the final 3 is dropped.
        QCOMPARE(entry(&pan)->text(), QStringLiteral("L12"));
    }

    void clicksOnTheTrack()
    {
        HSliderS1M1 pan;
        place(&pan, QSize(200, 40));
        QSignalSpy spy(&pan, &HSliderS1M1::valueChanged);
        // Press and release on the track at x 52 give 50, as in trackPositions.
        mouse(&pan, QEvent::MouseButtonPress, QPointF(52, 10));
        mouse(&pan, QEvent::MouseButtonRelease, QPointF(52, 10));
        QCOMPARE(pan.value(), 50.0f);
        QCOMPARE(entry(&pan)->text(), QStringLiteral("L50"));
        mouse(&pan, QEvent::MouseButtonPress, QPointF(4 + 0.97 * 192, 10));
        mouse(&pan, QEvent::MouseButtonRelease, QPointF(4 + 0.97 * 192, 10));
        QCOMPARE(pan.value(), 200.0f);
        mouse(&pan, QEvent::MouseButtonPress, QPointF(4 + 0.5 * 192, 10));
        mouse(&pan, QEvent::MouseButtonRelease, QPointF(4 + 0.5 * 192, 10));
        // The middle of the track, 4 + 96, is the centre value 100, shown as "C".
        QCOMPARE(entry(&pan)->text(), QStringLiteral("C"));
        mouse(&pan, QEvent::MouseButtonPress, QPointF(4 + 0.03 * 192, 10));
        mouse(&pan, QEvent::MouseButtonRelease, QPointF(4 + 0.03 * 192, 10));
        QCOMPARE(entry(&pan)->text(), QStringLiteral("L"));
        // Each of the four clicks moved the value, so each emitted once.
        QCOMPARE(spy.size(), 4);

        // Other buttons, and presses beside the track, do nothing.
        mouse(&pan, QEvent::MouseButtonPress, QPointF(150, 10), Qt::RightButton);
        // y 30 lies in the text band (y 20 to 36), outside the 4 to 16 track, so this press starts
        // nothing.
        mouse(&pan, QEvent::MouseButtonPress, QPointF(150, 30));
        // With no drag started, the move with the button held changes nothing.
        mouse(&pan, QEvent::MouseMove, QPointF(180, 30));
        QCOMPARE(pan.value(), 0.0f);
    }

    void handleDragFollowsHalfTheMouse()
    {
        HSliderS1M1 pan;
        place(&pan, QSize(200, 40));
        QSignalSpy spy(&pan, &HSliderS1M1::valueChanged);
        // Pressing the handle (at the centre) moves nothing.
        mouse(&pan, QEvent::MouseButtonPress, QPointF(100, 10));
        QCOMPARE(pan.value(), 100.0f);
        QCOMPARE(spy.size(), 0);
        mouse(&pan, QEvent::MouseMove, QPointF(120, 10));
        // 20 pixels of mouse are 10 pixels of track: 10 / 192 of the travel.
        QCOMPARE(pan.value(), 110.0f);
        mouse(&pan, QEvent::MouseMove, QPointF(1000, 10));
        // A far move clamps the drag at 200.
        QCOMPARE(pan.value(), 200.0f);
        mouse(&pan, QEvent::MouseButtonRelease, QPointF(1000, 10));
        // After release, moves no longer drag.
        mouse(&pan, QEvent::MouseMove, QPointF(0, 10));
        QCOMPARE(pan.value(), 200.0f);
    }

    void wheelKeysAndDoubleClick()
    {
        HSliderS1M1 pan;
        place(&pan, QSize(200, 40));
        pan.setDefaultValue(120);
        QSignalSpy spy(&pan, &HSliderS1M1::valueChanged);
        // A positive angle delta of 360 moves the value down from 100 to 99.
        wheel(&pan, 360);
        QCOMPARE(pan.value(), 99.0f);
        wheel(&pan, -15);
        wheel(&pan, 0);
        // After the negative delta and the zero delta, the value ends at 101.
        QCOMPARE(pan.value(), 101.0f);
        for (int pressed : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Home}) {
            key(&pan, pressed);
        }
        // Home ends the key sequence at 102, not at either end of the range, so it does not jump
        // to 0 or 200.
        QCOMPARE(pan.value(), 102.0f);
        // A double-click, here on the text band, returns the value to the default set above, 120,
        // shown as 20 right of centre.
        mouse(&pan, QEvent::MouseButtonDblClick, QPointF(30, 30));
        QCOMPARE(pan.value(), 120.0f);
        QCOMPARE(entry(&pan)->text(), QStringLiteral("R20"));
        // Every change from the wheel, the keys and the double-click is counted here, nine in all.
        QCOMPARE(spy.size(), 9);
    }

    void fontFitsTheTextBand()
    {
        HSliderS1M1 pan;
        QFont font("Sans");
        font.setItalic(true);
        pan.setFont(font);
        place(&pan, QSize(200, 40));
        // The entry fills the 16-pixel text band below the track.
        QCOMPARE(entry(&pan)->geometry(), QRect(0, 20, 200, 16));
        // The entry takes the slider's font, keeping its style.
        QVERIFY(entry(&pan)->font().italic());
        // The font is scaled to fit the band, but not below 5 points.
        QVERIFY(entry(&pan)->font().pointSize() >= 5);
        // The text's glyphs stay inside the entry.
        const QFontMetrics metrics(entry(&pan)->font());
        // The widest two-digit text must fit within the entry, leaving a pixel at the top and
        // bottom.
        QVERIFY(metrics.tightBoundingRect("R99").height() <= entry(&pan)->height() - 2);
    }
};

ZQ_TEST_MAIN(tst_HSliderS1M1)
#include "tst_HSliderS1M1.moc"
