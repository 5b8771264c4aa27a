// The zoned dB fader: its value rules as a table without a window, then the
// widget mapping them to its slider and entry.

#include "FaderTestKit.h"
#include "support/TestMain.h"

#include "widgets/sliders/VSliderS1M2.h"
#include "widgets/sliders/ZonedFaderRules.h"

#include <QSignalSpy>
#include <QtTest>

using namespace FaderTestKit;

namespace {

// Carries the four arguments of setZonedRange, in its order, through a test data table.
struct Zones
{
    int maximum;
    int threshold1;
    int threshold2;
    int minimum;
};

} // namespace

// QTest::addColumn<Zones> needs the type registered as a metatype.
Q_DECLARE_METATYPE(Zones)

class tst_VSliderS1M2 : public QObject
{
    Q_OBJECT

private:
    // The fader as a user meets it: shown value and what it reported.
    struct Outcome
    {
        // The entry's text after the key.
        QString text;
        // Every value sent by valueChanged during the key, in order.
        QList<float> emitted;
    };

    static Outcome afterKey(VSliderS1M2& fader, float from, int pressed)
    {
        // The value is set before the spy exists, so only the key's effect is recorded.
        fader.setValue(from);
        QSignalSpy spy(&fader, &VSliderS1M2::valueChanged);
        // The key goes to the slider child, which handles key steps.
        key(slider(&fader), pressed);
        Outcome outcome{entry(&fader)->text(), {}};
        for (const QList<QVariant>& call : spy) {
            outcome.emitted << call.at(0).toFloat();
        }
        return outcome;
    }

private slots:
    void keySteps_data()
    {
        QTest::addColumn<float>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        // The default zones are 0 down to −10 in 0.5 steps, −10 to −20 in 1 steps and −20 to −30
        // in 2 steps; a step from a threshold follows the zone it moves into.
        QTest::newRow("-9.5 down") << -9.5f << int(Qt::Key_Down) << "-10";
        QTest::newRow("-10 up") << -10.0f << int(Qt::Key_Up) << "-9.5";
        QTest::newRow("-10 down") << -10.0f << int(Qt::Key_Down) << "-11";
        QTest::newRow("-20 down") << -20.0f << int(Qt::Key_Down) << "-22";
        QTest::newRow("-20 up") << -20.0f << int(Qt::Key_Up) << "-19";
        QTest::newRow("-22 up") << -22.0f << int(Qt::Key_Up) << "-20";
        // Right moves like Up, and Left like Down.
        QTest::newRow("-22 right") << -22.0f << int(Qt::Key_Right) << "-20";
        QTest::newRow("-5 left") << -5.0f << int(Qt::Key_Left) << "-5.5";
        // At either end, a key that would leave the range leaves the value unchanged.
        QTest::newRow("top up") << 0.0f << int(Qt::Key_Up) << "0";
        QTest::newRow("bottom down") << -30.0f << int(Qt::Key_Down) << "-30";
    }

    void keySteps()
    {
        QFETCH(float, from);
        QFETCH(int, key);
        QFETCH(QString, shown);
        VSliderS1M2 fader;
        const Outcome outcome = afterKey(fader, from, key);
        QCOMPARE(outcome.text, shown);
        // A key that does not change the value must not emit; one that does emits exactly once,
        // with the new value.
        const bool moved = shown.toFloat() != from;
        QCOMPARE(outcome.emitted, moved ? QList<float>{shown.toFloat()} : QList<float>{});
    }

    void rulesTable_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("wheel");
        QTest::addColumn<double>("target");
        // 240 is two notches of 120; in the 0.5 zone that is 1 dB up, so −5 becomes −4.
        QTest::newRow("240 at -5") << -5.0 << 240 << -4.0;
        // In the 1 dB zone, two notches down move −15 to −17.
        QTest::newRow("-240 at -15") << -15.0 << -240 << -17.0;
        QTest::newRow("120 on threshold 2") << -20.0 << 120 << -19.0;
        QTest::newRow("-120 on threshold 2") << -20.0 << -120 << -22.0;
        // Half a notch is not enough to move the value.
        QTest::newRow("part of a notch") << -5.0 << 60 << -5.0;
        // Four notches up from −0.5 would reach +1.5, so the result is capped at the maximum, 0.
        QTest::newRow("capped at the top") << -0.5 << 480 << 0.0;
        // Three notches of 2 dB down from −28 would reach −34, so the result is floored at −30.
        QTest::newRow("floored at the bottom") << -28.0 << -360 << -30.0;
    }

    void rulesTable()
    {
        QFETCH(double, value);
        QFETCH(int, wheel);
        QFETCH(double, target);
        QCOMPARE(ZonedFaderRules().wheelTarget(value, wheel), target);
    }

    void wheelOnTheSlider()
    {
        VSliderS1M2 fader;
        fader.setValue(-5);
        QSignalSpy spy(&fader, &VSliderS1M2::valueChanged);
        wheel(slider(&fader), 240);
        // The fine zone is shown with one decimal, so −4 appears as "-4.0".
        QCOMPARE(entry(&fader)->text(), QStringLiteral("-4.0"));
        fader.setValue(-15);
        wheel(slider(&fader), -240);
        QCOMPARE(entry(&fader)->text(), QStringLiteral("-17"));
        QCOMPARE(spy.size(), 2);
        // The second report carries the value after the wheel, −17.
        QCOMPARE(spy.at(1).at(0).toFloat(), -17.0f);
    }

    void textOfValues_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0f << "0";
        // Values in the zone above threshold 1 show one decimal; from threshold 1 down they are
        // whole numbers, and 0 is shown bare.
        QTest::newRow("fine zone") << -3.0f << "-3.0";
        QTest::newRow("half") << -9.5f << "-9.5";
        QTest::newRow("threshold 1") << -10.0f << "-10";
        QTest::newRow("coarse") << -22.0f << "-22";
        // Values above 0 carry an explicit plus sign.
        QTest::newRow("positive") << 1.5f << "+1.5";
    }

    void textOfValues()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(ZonedFaderRules(9, -10, -52, -90).text(value), text);
    }

    void liveCheck_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("settled");
        // The 1 dB zone takes no fraction, so the point is dropped.
        QTest::newRow("trailing point in zone B") << "-12."
                                                  << "-12";
        // Above −10 only .0 and .5 are kept, so the 3 is removed and the point stays.
        QTest::newRow("fraction in zone A") << "-5.3"
                                            << "-5.";
        QTest::newRow("half in zone A") << "-5.5"
                                        << "-5.5";
        QTest::newRow("pasted half in zone B") << "-12.5"
                                               << "-12";
        // The character that takes the text past the minimum is cut, leaving "-30".
        QTest::newRow("below the minimum") << "-300"
                                           << "-30";
        // Any positive text is above the maximum of 0, so nothing is left.
        QTest::newRow("above the maximum") << "5"
                                           << "";
        QTest::newRow("sign alone") << "-"
                                    << "-";
        // A lone sign and the infinity text are kept as they are typed.
        QTest::newRow("infinity") << "-∞"
                                  << "-∞";
    }

    void liveCheck()
    {
        QFETCH(QString, typed);
        QFETCH(QString, settled);
        QCOMPARE(ZonedFaderRules().checked(typed), settled);
    }

    void typingIntoTheEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("-12.") << "-12."
                              << "-12";
        QTest::newRow("-5.3") << "-5.3"
                              << "-5.";
        // Typed one key at a time, the 5 after "-30" is refused.
        QTest::newRow("digit out of range") << "-305"
                                            << "-30";
    }

    void typingIntoTheEntry()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        VSliderS1M2 fader;
        entry(&fader)->clear();
        type(entry(&fader), typed);
        QCOMPARE(entry(&fader)->text(), shown);
    }

    void pastingOverTheEntry()
    {
        VSliderS1M2 fader;
        entry(&fader)->selectAll();
        // insert replaces the selection, and the whole pasted text is checked at once, so the
        // fraction in the 1 dB zone goes.
        entry(&fader)->insert("-12.5");
        QCOMPARE(entry(&fader)->text(), QStringLiteral("-12"));
    }

    void commitsOfTheEntry()
    {
        VSliderS1M2 fader;
        QSignalSpy spy(&fader, &VSliderS1M2::valueChanged);
        commit(entry(&fader), "-5.3");
        // Typing leaves "-5.", and the commit completes it as "-5.0".
        QCOMPARE(entry(&fader)->text(), QStringLiteral("-5.0"));
        QCOMPARE(fader.value(), -5.0f);
        commit(entry(&fader), "-21");
        // −21 is off the 2 dB grid below −20 and settles at −22.
        QCOMPARE(entry(&fader)->text(), QStringLiteral("-22"));
        QCOMPARE(spy.size(), 2);
        // The value already shown, typed again: normalised, nothing reported.
        commit(entry(&fader), "-22");
        // Empty text and a lone sign commit nothing, and the entry shows the current value again.
        commit(entry(&fader), "");
        commit(entry(&fader), "+");
        QCOMPARE(entry(&fader)->text(), QStringLiteral("-22"));
        QCOMPARE(spy.size(), 2);
    }

    void settersNeverEmit_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("shown");
        // The setters write the text of the zone, but never emit.
        QTest::newRow("-12.5") << -12.5f << "-12";
        QTest::newRow("-3.25") << -3.25f << "-3.0";
        QTest::newRow("-21") << -21.0f << "-22";
        // Out of range: clamped first, not cut character by character.
        QTest::newRow("-100") << -100.0f << "-30";
        QTest::newRow("+7") << 7.0f << "0";
        // A tiny negative value is shown as "0", not as a negative fraction.
        QTest::newRow("tiny") << -1e-7f << "0";
    }

    void settersNeverEmit()
    {
        QFETCH(float, value);
        QFETCH(QString, shown);
        VSliderS1M2 fader;
        fader.setValue(-6);
        QSignalSpy spy(&fader, &VSliderS1M2::valueChanged);
        fader.setValue(value);
        QCOMPARE(entry(&fader)->text(), shown);
        QCOMPARE(spy.size(), 0);
    }

    void clampedValueShowsInfinity()
    {
        VSliderS1M2 fader;
        fader.setInfinityAtMin(true);
        fader.setValue(-100);
        QCOMPARE(fader.value(), -30.0f);
        QCOMPARE(entry(&fader)->text(), QStringLiteral("-∞"));
        // NaN is ignored, so the clamped value −30 stays.
        fader.setValue(qQNaN());
        QCOMPARE(fader.value(), -30.0f);
    }

    void infinityCommits()
    {
        VSliderS1M2 fader;
        // The setters return the fader, so calls can be chained.
        fader.setInfinityAtMin(true).setInfinityAtMax(true).setValue(-6);
        QSignalSpy spy(&fader, &VSliderS1M2::valueChanged);
        entry(&fader)->setText("-∞");
        // The editingFinished slot is called by name, which commits the text set directly without
        // typing it.
        QMetaObject::invokeMethod(&fader, "in_mLineEdit_editingFinished");
        QCOMPARE(fader.value(), -30.0f);
        QCOMPARE(entry(&fader)->text(), QStringLiteral("-∞"));
        entry(&fader)->setText("+∞");
        QMetaObject::invokeMethod(&fader, "in_mLineEdit_editingFinished");
        // "+∞" commits the maximum, 0, and the entry keeps the infinity text.
        QCOMPARE(fader.value(), 0.0f);
        QCOMPARE(entry(&fader)->text(), QStringLiteral("+∞"));
        QCOMPARE(spy.size(), 2);
    }

    // The ends of the range are valid positions even where the zone grid
    // would step past them: the bottom is reached, shown and reported.
    void oddBottomIsReached_data()
    {
        QTest::addColumn<Zones>("zones");
        QTest::addColumn<float>("from");
        QTest::addColumn<float>("bottom");
        // Both thresholds meet the ends here, so the whole range is one 1 dB zone ending at −99.
        QTest::newRow("OTG output") << Zones{0, 0, -99, -99} << -98.0f << -99.0f;
        // Steps of 2 dB from −20 land at −30, then −32, past the bottom −31, so −31 must still be
        // reachable.
        QTest::newRow("odd bottom of the even zone") << Zones{0, -10, -20, -31} << -30.0f << -31.0f;
    }

    void oddBottomIsReached()
    {
        QFETCH(Zones, zones);
        QFETCH(float, from);
        QFETCH(float, bottom);
        VSliderS1M2 fader;
        fader.setZonedRange(zones.maximum, zones.threshold1, zones.threshold2, zones.minimum);
        fader.setInfinityAtMin(true);
        const Outcome outcome = afterKey(fader, from, Qt::Key_Down);
        QCOMPARE(outcome.emitted, QList<float>{bottom});
        // With infinity at the minimum, the bottom is shown as "-∞".
        QCOMPARE(outcome.text, QStringLiteral("-∞"));
        QCOMPARE(fader.value(), bottom);

        // The same bottom typed, dragged to and set.
        fader.setValue(from);
        commit(entry(&fader), QString::number(bottom));
        QCOMPARE(fader.value(), bottom);
        fader.setValue(from);
        // Moving the slider to its minimum gives the same bottom value.
        slider(&fader)->setValue(slider(&fader)->minimum());
        QCOMPARE(fader.value(), bottom);
        QCOMPARE(entry(&fader)->text(), QStringLiteral("-∞"));
        fader.setValue(from);
        fader.setValue(bottom);
        QCOMPARE(entry(&fader)->text(), QStringLiteral("-∞"));
    }

    void dragsSnapToTheZoneGrid_data()
    {
        QTest::addColumn<float>("dragged");
        QTest::addColumn<float>("settled");
        QTest::newRow("fine zone") << -4.5f << -4.5f;
        QTest::newRow("whole zone") << -12.5f << -13.0f;
        QTest::newRow("even zone") << -21.0f << -22.0f;
        QTest::newRow("even zone, half") << -23.5f << -24.0f;
    }

    void dragsSnapToTheZoneGrid()
    {
        QFETCH(float, dragged);
        QFETCH(float, settled);
        VSliderS1M2 fader;
        QSignalSpy spy(&fader, &VSliderS1M2::valueChanged);
        // On the default range the slider counts half dB, so 2 × dragged puts it at the dragged
        // value before it snaps to the zone grid.
        slider(&fader)->setValue(int(2 * dragged));
        QCOMPARE(fader.value(), settled);
        QCOMPARE(spy.size(), 1);
        // The reported value is the snapped one, not the raw slider position.
        QCOMPARE(spy.at(0).at(0).toFloat(), settled);
    }

    void newFaderAndZones()
    {
        VSliderS1M2 fader;
        QCOMPARE(entry(&fader)->text(), QStringLiteral("0"));
        QCOMPARE(slider(&fader)->minimum(), -60);
        QCOMPARE(slider(&fader)->maximum(), 0);
        fader.setZonedRange(9, -10, -52, -90).setDefaultValue(-30).setValue(-30);
        // −198 is −2 × (9 − (−90)), as −60 is −2 × (0 − (−30)) for the default range.
        QCOMPARE(slider(&fader)->minimum(), -198);
        QCOMPARE(fader.value(), -30.0f);
        QSignalSpy spy(&fader, &VSliderS1M2::valueChanged);
        fader.setValue(4);
        // A double-click on the slider returns to the default −30; setValue(4) did not emit, so
        // the single report is the double-click's.
        doubleClick(slider(&fader), QPointF(2, 2));
        QCOMPARE(fader.value(), -30.0f);
        QCOMPARE(spy.size(), 1);
        // Zones out of order are refused.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("VSliderS1M2::setZonedRange // zones out of order"));
        fader.setZonedRange(-10, 0, -20, -30);
        // The refused call leaves the slider range unchanged.
        QCOMPARE(slider(&fader)->minimum(), -198);
    }

    void entryFinishesWithoutTrailingPoint()
    {
        VSliderS1M2 fader;
        QSignalSpy spy(&fader, &VSliderS1M2::valueChanged);
        entry(&fader)->clear();
        type(entry(&fader), "-4.");
        key(entry(&fader), Qt::Key_Return);
        // Return completes the trailing point to "-4.0" and commits once.
        QCOMPARE(entry(&fader)->text(), QStringLiteral("-4.0"));
        QCOMPARE(spy.size(), 1);
        // Leaving an emptied entry restores it.
        entry(&fader)->clear();
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(entry(&fader), &out);
        QCOMPARE(entry(&fader)->text(), QStringLiteral("-4.0"));
        QCOMPARE(spy.size(), 1);
    }

    void layoutFollowsTheSections()
    {
        VSliderS1M2 fader;
        fader.setSectionPercents(8, 2, 90);
        place(&fader, QSize(40, 300));
        // The entry takes 8 % of the 300 height, 24 pixels.
        QCOMPARE(entry(&fader)->geometry(), QRect(0, 0, 40, 24));
        // The slider starts after a further 2 % gap, at y 30, and is inset 4 pixels on each side.
        QCOMPARE(slider(&fader)->geometry(), QRect(4, 30, 32, 267));
    }
};

ZQ_TEST_MAIN(tst_VSliderS1M2)
#include "tst_VSliderS1M2.moc"
