// The whole-dB gain faders: the vertical one of the console strips and its
// horizontal twin, their entry pattern and text, user input and layout.

#include "FaderTestKit.h"
#include "support/TestMain.h"

#include "widgets/sliders/FaderLayout.h"
#include "widgets/sliders/HSliderS2M1.h"
#include "widgets/sliders/VSliderS1M1.h"
#include "widgets/sliders/WholeDbScale.h"

#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QtTest>

using namespace FaderTestKit;

class tst_WholeDbFaders : public QObject
{
    Q_OBJECT

private slots:
    // The pattern accepts the empty text, either infinity, a lone sign, and every whole number of
    // the range spelled out: negatives with a minus, zero as -0, 0 or +0, positives with or
    // without a plus.
    void patternOfARange()
    {
        QCOMPARE(WholeDbScale::pattern(-2, 1),
                 QStringLiteral("^(^$)|(\\-∞)|(\\+∞)|(\\-)|(\\+)|(\\-2|\\-1|\\-0|0|\\+0|1|\\+1)$"));
        // A range of one value lists only that value, with and without its plus.
        QCOMPARE(WholeDbScale::pattern(3, 3), QStringLiteral("^(^$)|(\\-∞)|(\\+∞)|(\\-)|(\\+)|(3|\\+3)$"));
    }

    // Validator states for the range -90..12: the pattern must pass the partial texts met while
    // typing, such as a lone sign, and refuse what lies outside the range or is not whole.
    void entryTakesWhatThePatternAllows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        // The states go in as ints, since the data column is typed int.
        const int acceptable = QValidator::Acceptable;
        const int invalid = QValidator::Invalid;
        QTest::newRow("empty") << "" << acceptable;
        QTest::newRow("minus infinity") << "-∞" << acceptable;
        QTest::newRow("plus sign") << "+" << acceptable;
        QTest::newRow("in range") << "-90" << acceptable;
        QTest::newRow("plus before positive") << "+12" << acceptable;
        QTest::newRow("minus zero") << "-0" << acceptable;
        QTest::newRow("below range") << "-91" << invalid;
        QTest::newRow("above range") << "13" << invalid;
        QTest::newRow("fraction") << "1.5" << invalid;
    }

    void entryTakesWhatThePatternAllows()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        QRegularExpressionValidator validator(QRegularExpression(WholeDbScale::pattern(-90, 12)));
        int position = 0;
        QCOMPARE(int(validator.validate(text, position)), state);
    }

    void newFaderStandsAt18Silently()
    {
        VSliderS1M1 fader;
        QCOMPARE(fader.value(), 18);
        QCOMPARE(entry(&fader)->text(), QStringLiteral("+18"));
        QCOMPARE(slider(&fader)->minimum(), -50);
        QCOMPARE(slider(&fader)->maximum(), 50);
        // The constructor's 18 is the last value: a user change back to it is no change.
        QSignalSpy spy(&fader, &VSliderS1M1::valueChanged);
        commit(entry(&fader), "18");
        QCOMPARE(spy.size(), 0);
    }

    // The vertical fader writes zero plain and the horizontal one writes it as -0; both put a plus
    // before positive values.
    void textOfValues_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("vertical");
        QTest::addColumn<QString>("horizontal");
        QTest::newRow("zero") << 0 << "0"
                              << "-0";
        QTest::newRow("positive") << 6 << "+6"
                                  << "+6";
        QTest::newRow("negative") << -6 << "-6"
                                  << "-6";
    }

    void textOfValues()
    {
        QFETCH(int, value);
        QFETCH(QString, vertical);
        QFETCH(QString, horizontal);
        VSliderS1M1 v;
        HSliderS2M1 h;
        QSignalSpy vSpy(&v, &VSliderS1M1::valueChanged);
        QSignalSpy hSpy(&h, &HSliderS2M1::valueChanged);
        v.setValue(value);
        h.setValue(value);
        QCOMPARE(entry(&v)->text(), vertical);
        QCOMPARE(entry(&h)->text(), horizontal);
        // Setting the value from code emits valueChanged on neither fader.
        QCOMPARE(vSpy.size() + hSpy.size(), 0);
    }

    void infinityAtTheEnds()
    {
        VSliderS1M1 fader;
        // With both flags set, the range's ends are written as infinities instead of -90 and 12.
        fader.setRange(-90, 12).setInfinityAtMin(true).setInfinityAtMax(true).setValue(-90);
        QCOMPARE(entry(&fader)->text(), QStringLiteral("-∞"));
        fader.setValue(12);
        QCOMPARE(entry(&fader)->text(), QStringLiteral("+∞"));

        QSignalSpy spy(&fader, &VSliderS1M1::valueChanged);
        // Committing -∞ from 12 jumps to the minimum, and the signal carries -90, not an infinite
        // value; committing it again at -90 is no change.
        commit(entry(&fader), "-∞");
        QCOMPARE(fader.value(), -90);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), -90);
        commit(entry(&fader), "-∞");
        QCOMPARE(spy.size(), 1);
        QCOMPARE(entry(&fader)->text(), QStringLiteral("-∞"));
        commit(entry(&fader), "+∞");
        QCOMPARE(fader.value(), 12);
        QCOMPARE(spy.size(), 2);

        // A flag set while the fader stands at that end shows at once.
        VSliderS1M1 other;
        other.setRange(-90, 12).setValue(-90);
        QCOMPARE(entry(&other)->text(), QStringLiteral("-90"));
        other.setInfinityAtMin(true);
        QCOMPARE(entry(&other)->text(), QStringLiteral("-∞"));
    }

    // Texts the pattern lets through while typing but that hold no number: committing one puts
    // back the text of the current value.
    void commitsWithoutDigitsRestore_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("plus") << "+";
        QTest::newRow("minus") << "-";
        QTest::newRow("empty") << "";
    }

    void commitsWithoutDigitsRestore()
    {
        QFETCH(QString, typed);
        VSliderS1M1 fader;
        fader.setValue(-7);
        QSignalSpy spy(&fader, &VSliderS1M1::valueChanged);
        commit(entry(&fader), typed);
        QCOMPARE(entry(&fader)->text(), QStringLiteral("-7"));
        QCOMPARE(fader.value(), -7);
        QCOMPARE(spy.size(), 0);
    }

    void typedValues()
    {
        VSliderS1M1 fader;
        fader.setValue(5);
        QSignalSpy spy(&fader, &VSliderS1M1::valueChanged);
        commit(entry(&fader), "5");
        // Committing 5 when the value is already 5 emits nothing but rewrites the entry in its own
        // form, +5.
        QCOMPARE(entry(&fader)->text(), QStringLiteral("+5"));
        QCOMPARE(spy.size(), 0);

        commit(entry(&fader), "-12");
        QCOMPARE(fader.value(), -12);
        QCOMPARE(spy.size(), 1);
        // Keystrokes outside the pattern are refused while typing.
        entry(&fader)->clear();
        type(entry(&fader), "-59");
        // After "-5" the 9 would make -59, below -50, so only that key is refused.
        QCOMPARE(entry(&fader)->text(), QStringLiteral("-5"));
        // A letter and a decimal point are both refused, since the pattern holds only whole
        // numbers.
        type(entry(&fader), "x.");
        QCOMPARE(entry(&fader)->text(), QStringLiteral("-5"));
    }

    void wheelMovesWholeNotches()
    {
        VSliderS1M1 fader;
        fader.setValue(0);
        QSignalSpy spy(&fader, &VSliderS1M1::valueChanged);
        // Each wheel event moves by its own whole notches of 120: 60 gives 0, 240 gives 2, -120
        // gives -1. The left-over half notch is not kept, or -120 added to it would leave the
        // value at 2.
        wheel(slider(&fader), 60);
        QCOMPARE(fader.value(), 0);
        QCOMPARE(spy.size(), 0);
        wheel(slider(&fader), 240);
        QCOMPARE(fader.value(), 2);
        wheel(slider(&fader), -120);
        QCOMPARE(fader.value(), 1);
        QCOMPARE(spy.size(), 2);
        QCOMPARE(entry(&fader)->text(), QStringLiteral("+1"));
    }

    void keysOnTheSlider()
    {
        VSliderS1M1 fader;
        fader.setValue(0);
        QSignalSpy spy(&fader, &VSliderS1M1::valueChanged);
        // Home, End, Page Up and Page Down move nothing and emit nothing, while the arrows step by
        // one.
        for (int swallowed : {Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown}) {
            key(slider(&fader), swallowed);
        }
        QCOMPARE(fader.value(), 0);
        QCOMPARE(spy.size(), 0);
        key(slider(&fader), Qt::Key_Up);
        QCOMPARE(fader.value(), 1);
        key(slider(&fader), Qt::Key_Down);
        key(slider(&fader), Qt::Key_Down);
        QCOMPARE(fader.value(), -1);
        // Three arrow presses, three signals: each step is its own change.
        QCOMPARE(spy.size(), 3);

        fader.setSingleStep(3);
        key(slider(&fader), Qt::Key_Up);
        // The arrow step follows setSingleStep: -1 + 3 = 2.
        QCOMPARE(fader.value(), 2);
    }

    void doubleClickGoesToTheDefault()
    {
        VSliderS1M1 fader;
        fader.setRange(-90, 12).setDefaultValue(-6).setValue(3);
        QSignalSpy spy(&fader, &VSliderS1M1::valueChanged);
        doubleClick(slider(&fader), QPointF(2, 2));
        QCOMPARE(fader.value(), -6);
        QCOMPARE(spy.size(), 1);
        // A second double click finds the value already at the default and emits nothing.
        doubleClick(slider(&fader), QPointF(2, 2));
        QCOMPARE(spy.size(), 1);
    }

    void disabledSliderIgnoresTheWheel()
    {
        VSliderS1M1 fader;
        slider(&fader)->setEnabled(false);
        wheel(slider(&fader), 240);
        QCOMPARE(fader.value(), 18);
    }

    void setterClampsSilently()
    {
        VSliderS1M1 fader;
        fader.setRange(-90, 12);
        QSignalSpy spy(&fader, &VSliderS1M1::valueChanged);
        // 40 is above the maximum 12 and is held there; neither this nor the clamps below emit
        // valueChanged.
        fader.setValue(40);
        QCOMPARE(fader.value(), 12);
        QCOMPARE(entry(&fader)->text(), QStringLiteral("+12"));
        fader.setValue(-200);
        QCOMPARE(fader.value(), -90);
        // Narrowing the range moves -90 up to the new minimum -20, again without a signal.
        fader.setRange(-20, 0);
        QCOMPARE(fader.value(), -20);
        QCOMPARE(entry(&fader)->text(), QStringLiteral("-20"));
        QCOMPARE(spy.size(), 0);
        // A change after setValue is measured against the value it set.
        commit(entry(&fader), "-19");
        QCOMPARE(spy.size(), 1);
    }

    void verticalLayout()
    {
        // 8 percent of 300 is the entry's 24 pixels and the 2 percent gap is 6, putting the
        // slider's top at 30; the slider is inset 4 on each side of the 40-pixel width, leaving
        // 32.
        const FaderLayout::Vertical layout = FaderLayout::vertical(QSize(40, 300), {8, 2, 90});
        QCOMPARE(layout.entry, QRect(0, 0, 40, 24));
        QCOMPARE(layout.slider, QRect(4, 30, 32, 267));

        VSliderS1M1 fader;
        fader.setSectionPercents(8, 2, 90);
        place(&fader, QSize(40, 300));
        QCOMPARE(entry(&fader)->geometry(), QRect(0, 0, 40, 24));
        QCOMPARE(slider(&fader)->geometry(), QRect(4, 30, 32, 267));
        QVERIFY(entry(&fader)->styleSheet().contains("border-radius: 8px;"));
        QVERIFY(entry(&fader)->font().pointSize() >= 5);
        // The slider's style is the one FaderLayout builds for its 32-pixel width.
        QCOMPARE(slider(&fader)->styleSheet(), FaderLayout::sliderStyle(32));
    }

    // The numbers follow the width w: radius 0.1 w, the first width 0.25 w, the height 0.7 w and
    // the side margin (0.7 w - 0.25 w) / 2, so 3.2, 8, 22.4 and 7.2 at 32.
    void sliderStyleNumbers_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("32") << 32 << QStringList{"3.2", "8", "22.4", "7.2"};
        QTest::newRow("16") << 16 << QStringList{"1.6", "4", "11.2", "3.6"};
    }

    void sliderStyleNumbers()
    {
        QFETCH(int, width);
        QFETCH(QStringList, numbers);
        const QString style = FaderLayout::sliderStyle(width);
        QVERIFY(style.contains(QStringLiteral("border-radius: %1px;   width: %2px;").arg(numbers[0], numbers[1])));
        QVERIFY(style.contains(QStringLiteral("height: %1px;").arg(numbers[2])));
        QVERIFY(style.contains(QStringLiteral("margin: -0px  -%1px -1px -%1px;").arg(numbers[3])));
        QVERIFY(style.contains("url(:/Icon/SliderHandle.png)"));
    }

    void horizontalLayout()
    {
        HSliderS2M1 fader;
        fader.setSectionPercents(50, 0, 50);
        place(&fader, QSize(200, 30));
        // Unlike the vertical fader, the slider comes first, at the left, and the entry after it,
        // centred in the 30-pixel height at y (30 - 24) / 2 = 3.
        QCOMPARE(slider(&fader)->geometry(), QRect(4, 0, 180, 30));
        QCOMPARE(entry(&fader)->geometry(), QRect(187, 3, 12, 24));
        QVERIFY(entry(&fader)->styleSheet().contains("border-radius: 40px;"));
        const QString style = slider(&fader)->styleSheet();
        QVERIFY(style.contains("border-radius: 3px;   margin-top: 11.1px;"));
        QVERIFY(style.contains("width: 18px;   margin: -11.1px -0px -11.1px -1px;"));
        QCOMPARE(slider(&fader)->orientation(), Qt::Horizontal);
    }
};

ZQ_TEST_MAIN(tst_WholeDbFaders)
#include "tst_WholeDbFaders.moc"
