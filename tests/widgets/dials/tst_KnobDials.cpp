// The hand-painted rotary knobs: the flat and track looks with continuous
// steps, the zoned gain knobs and the list-stepped knob.

#include "DialEvents.h"
#include "support/TestMain.h"

#include "widgets/dials/DialS1M1.h"
#include "widgets/dials/DialS1M2.h"
#include "widgets/dials/DialS1M3.h"
#include "widgets/dials/DialS1M4.h"
#include "widgets/dials/DialS1M7.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A parent that records the keys that reach it.
class KeyWitness : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

// The knob's centre, where presses start.
QPointF centre(const KnobDial& dial)
{
    return QRectF(dial.knobRect()).center();
}

template <typename Dial> void checkContinuousRules()
{
    Dial dial;
    DialEvents::resize(&dial, 100, 60);
    QCOMPARE(dial.knobRect(), QRect(24, 4, 52, 52));
    QCOMPARE(dial.penWidth(), 4);
    QSignalSpy spy(&dial, &KnobDial::valueChanged);

    // Drags of 4, 5 and 12 pixels upward at 5 pixels per step.
    const QList<QPair<int, float>> drags{{4, 25}, {5, 26}, {12, 27}};
    for (const auto& [pixels, expected] : drags) {
        dial.setValue(25);
        DialEvents::drag(&dial, centre(dial), -pixels);
        QCOMPARE(dial.text(), QString::number(expected));
    }
    QCOMPARE(DialEvents::values<float>(spy), (QList<float>{26, 27}));
    spy.clear();
    // A drag that starts in the margin does nothing.
    DialEvents::drag(&dial, QPointF(5, 30), -50);
    QCOMPARE(spy.count(), 0);

    // A part of a notch steps nothing; -240 is two notches down.
    dial.setValue(25);
    QVERIFY(DialEvents::wheel(&dial, 60));
    QCOMPARE(spy.count(), 0);
    DialEvents::wheel(&dial, -240);
    QCOMPARE(DialEvents::values<float>(spy), QList<float>{23});
    spy.clear();

    // Keys step by 1 whatever the steps; other keys stop at the knob.
    KeyWitness parent;
    dial.setParent(&parent);
    dial.setStep(5);
    QTest::keyClick(&dial, Qt::Key_Up);
    QTest::keyClick(&dial, Qt::Key_Left);
    QTest::keyClick(&dial, Qt::Key_Left);
    QTest::keyClick(&dial, Qt::Key_Escape);
    QCOMPARE(DialEvents::values<float>(spy), (QList<float>{24, 23, 22}));
    QVERIFY(parent.keys.isEmpty());
    spy.clear();

    // Double-click: in the knob back to the default, in the margin nothing,
    // at the default nothing.
    DialEvents::doubleClick(&dial, QPointF(10, 30));
    QCOMPARE(spy.count(), 0);
    DialEvents::doubleClick(&dial, centre(dial));
    DialEvents::doubleClick(&dial, centre(dial));
    QCOMPARE(DialEvents::values<float>(spy), QList<float>{25});
    dial.setParent(nullptr);
}

template <typename Dial> void checkRangeRules()
{
    Dial dial;
    DialEvents::resize(&dial, 60, 60);
    QSignalSpy spy(&dial, &KnobDial::valueChanged);
    dial.setValue(60);
    QCOMPARE(dial.text(), QStringLiteral("25"));

    // The default follows the range, the value waits for the first touch.
    dial.setRange(10, 20);
    QCOMPARE(dial.text(), QStringLiteral("25"));
    QVERIFY(dial.angle() > 270);
    DialEvents::wheel(&dial, 120);
    QCOMPARE(DialEvents::values<float>(spy), QList<float>{20});
    DialEvents::doubleClick(&dial, centre(dial));
    QCOMPARE(DialEvents::values<float>(spy), (QList<float>{20, 10}));

    dial.setRange(30, 20);
    dial.setValue(15);
    QCOMPARE(dial.text(), QStringLiteral("15"));

    // A range of one value draws at the minimum end.
    dial.setRange(15, 15);
    QCOMPARE(dial.angle(), 0.0);
    QVERIFY(!dial.grab().isNull());
}

template <typename Dial> void checkTexts()
{
    Dial dial;
    dial.setPlusSignVisible(true).setRange(-90, 10).setValue(0.3f);
    QCOMPARE(dial.text(), QStringLiteral("+0"));
    dial.setValue(0);
    QCOMPARE(dial.text(), QStringLiteral("0"));
    dial.setRange(-90, 0).setInfinityAtMin(true).setValue(-89.6f);
    QCOMPARE(dial.text(), QStringLiteral("-∞"));
    dial.setInfinityAtMax(true).setDecimals(1).setValue(-0.04f);
    QCOMPARE(dial.text(), QStringLiteral("+∞"));
}

template <typename Dial> void checkZones()
{
    Dial dial;
    DialEvents::resize(&dial, 60, 60);
    QSignalSpy spy(&dial, &KnobDial::valueChanged);
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&dial, Qt::Key_Down);
    }
    QCOMPARE(DialEvents::values<float>(spy), (QList<float>{-0.5, -1.0, -1.5}));

    // Keys across the thresholds, and nothing below the minimum.
    const QList<std::tuple<float, Qt::Key, float>> keys{{-10, Qt::Key_Down, -11},
                                                        {-11, Qt::Key_Up, -10},
                                                        {-20, Qt::Key_Down, -22},
                                                        {-22, Qt::Key_Right, -20},
                                                        {-30, Qt::Key_Left, -30}};
    for (const auto& [from, key, to] : keys) {
        dial.setValue(from);
        QTest::keyClick(&dial, key);
        QCOMPARE(dial.text(), QString::number(to));
    }

    // A drag waits for the zone's grid.
    spy.clear();
    dial.setValue(-9);
    dial.setPixelsPerStep(5);
    DialEvents::press(&dial, centre(dial));
    for (int pixels : {5, 10, 15}) {
        DialEvents::move(&dial, centre(dial) + QPointF(0, pixels));
    }
    QCOMPARE(DialEvents::values<float>(spy), (QList<float>{-9.5, -10}));
    DialEvents::move(&dial, centre(dial) + QPointF(0, 20));
    QCOMPARE(DialEvents::values<float>(spy), (QList<float>{-9.5, -10, -11}));
    DialEvents::release(&dial, centre(dial));
    spy.clear();
    dial.setValue(-20);
    DialEvents::press(&dial, centre(dial));
    for (int pixels : {5, 10, 15, 20}) {
        DialEvents::move(&dial, centre(dial) + QPointF(0, pixels));
    }
    QCOMPARE(DialEvents::values<float>(spy), QList<float>{-22});
    spy.clear();

    DialEvents::wheel(&dial, 60);
    DialEvents::wheel(&dial, -120);
    QCOMPARE(DialEvents::values<float>(spy), QList<float>{-24});

    // Texts by zone.
    const QList<QPair<float, QString>> texts{{-9.5f, "-9.5"}, {-10, "-10"}, {-12, "-12"}};
    for (const auto& [value, text] : texts) {
        dial.setValue(value);
        QCOMPARE(dial.text(), text);
    }
    dial.setZonedRange(6, -10, -20, -30).setValue(0.5);
    QCOMPARE(dial.text(), QStringLiteral("+0.5"));
    dial.setInfinityAtMin(true).setValue(-30);
    QCOMPARE(dial.text(), QStringLiteral("-∞"));

    // Zones out of order are refused: the range stays 6..-30.
    dial.setZonedRange(-10, 0, -20, -30).setValue(3);
    QCOMPARE(dial.text(), QStringLiteral("+3.0"));
    dial.setZonedRange(0, -10, -20, 5).setValue(-25);
    QCOMPARE(dial.text(), QStringLiteral("-25"));

    // A zoned range below the value and default: the default moves to the
    // minimum, the value waits for the first input.
    dial.setInfinityAtMin(false).setValue(0).setDefaultValue(0);
    dial.setZonedRange(-40, -50, -60, -70);
    QCOMPARE(dial.text(), QStringLiteral("0.0"));
    QTest::keyClick(&dial, Qt::Key_Up);
    QCOMPARE(dial.text(), QStringLiteral("-40.0"));
    DialEvents::doubleClick(&dial, centre(dial));
    QCOMPARE(dial.text(), QStringLiteral("-70"));
}

} // namespace

class tst_KnobDials : public QObject
{
    Q_OBJECT

private slots:
    void continuousRules()
    {
        checkContinuousRules<DialS1M1>();
        checkContinuousRules<DialS1M3>();
        checkContinuousRules<DialS1M7>();
    }

    void wheelStep()
    {
        DialS1M1 dial;
        dial.setWheelStep(2.5).setDecimals(1);
        DialEvents::wheel(&dial, 120);
        QCOMPARE(dial.text(), QStringLiteral("27.5"));
        dial.setWheelStep(0).setWheelStep(60);
        DialEvents::wheel(&dial, -120);
        QCOMPARE(dial.text(), QStringLiteral("25.0"));
    }

    void rangeRules()
    {
        checkRangeRules<DialS1M1>();
        checkRangeRules<DialS1M3>();
    }

    void texts()
    {
        checkTexts<DialS1M1>();
        checkTexts<DialS1M3>();
        DialS1M1 dial;
        int calls = 0;
        dial.setTextFormatter([&calls] {
            ++calls;
            return QStringLiteral("1/4");
        });
        QCOMPARE(dial.text(), QStringLiteral("1/4"));
        QCOMPARE(calls, 1);
        dial.setTextFormatter({});
        QCOMPARE(dial.text(), QStringLiteral("25"));
    }

    void zones()
    {
        checkZones<DialS1M2>();
        checkZones<DialS1M4>();
    }

    void listSteps()
    {
        DialS1M7 dial;
        DialEvents::resize(&dial, 80, 80);
        QList<float> notes;
        for (int i = 0; i < 18; ++i) {
            notes << float(i);
        }
        dial.setValueList(notes).setStepMode(1);
        for (float value : {4.4f, 4.5f}) {
            dial.setValue(value);
            QCOMPARE(dial.text(), QStringLiteral("4"));
            QCOMPARE(dial.angle(), 4 * 270.0 / 17);
        }

        // Drags move by index and emit only a new value.
        QSignalSpy spy(&dial, &KnobDial::valueChanged);
        dial.setListStep(2);
        DialEvents::press(&dial, centre(dial));
        DialEvents::move(&dial, centre(dial) + QPointF(0, -4));
        DialEvents::move(&dial, centre(dial) + QPointF(0, -5));
        DialEvents::move(&dial, centre(dial) + QPointF(0, -9));
        DialEvents::move(&dial, centre(dial) + QPointF(0, 200));
        DialEvents::release(&dial, centre(dial));
        QCOMPARE(DialEvents::values<float>(spy), (QList<float>{6, 0}));
        QTest::keyClick(&dial, Qt::Key_Up);
        DialEvents::wheel(&dial, 240);
        QCOMPARE(DialEvents::values<float>(spy), (QList<float>{6, 0, 2, 6}));

        // The formatter gets the value.
        QList<float> asked;
        dial.setTextFormatter([&asked](float value) {
            asked << value;
            return QStringLiteral("1/8");
        });
        QCOMPARE(dial.text(), QStringLiteral("1/8"));
        QCOMPARE(asked, QList<float>{6});
        dial.setTextFormatter({});

        // A range set in list mode waits for continuous mode, which clamps.
        dial.setValue(0);
        dial.setRange(1, 1500);
        QCOMPARE(dial.text(), QStringLiteral("0"));
        dial.setStepMode(0);
        QCOMPARE(dial.text(), QStringLiteral("1"));
        QTest::keyClick(&dial, Qt::Key_Up);
        QCOMPARE(dial.text(), QStringLiteral("2"));

        // An empty list changes nothing.
        dial.setValueList({});
        dial.setStepMode(1);
        QCOMPARE(dial.text(), QStringLiteral("2"));
        QCOMPARE(dial.angle(), 2 * 270.0 / 17);

        dial.setInfinityAtMin(true).setValue(0);
        QCOMPARE(dial.text(), QStringLiteral("-inf"));
    }

    void descendingList()
    {
        DialS1M7 dial;
        dial.setStepMode(1).setValueList({10, 5, 0});
        QCOMPARE(dial.text(), QStringLiteral("10"));
        QCOMPARE(dial.angle(), 0.0);
        dial.setValue(0);
        QCOMPARE(dial.angle(), 270.0);
        dial.setInfinityAtMax(true).setValue(10);
        QCOMPARE(dial.text(), QStringLiteral("+inf"));

        // A list above the default moves the default, also in continuous mode.
        DialS1M7 continuous;
        continuous.setRange(0, 100).setValueList({30, 40});
        continuous.setValue(50);
        DialEvents::doubleClick(&continuous, QPointF(0, 0));
        DialEvents::resize(&continuous, 40, 40);
        DialEvents::doubleClick(&continuous, QPointF(20, 20));
        QCOMPARE(continuous.text(), QStringLiteral("30"));
    }

    void smallListKnobKeepsItsFontSize()
    {
        DialS1M7 dial;
        QFont font = dial.font();
        font.setPointSize(9);
        dial.setFont(font);
        DialEvents::resize(&dial, 12, 12);
        QCOMPARE(dial.textFont().pointSize(), 9);
        DialEvents::resize(&dial, 200, 200);
        QVERIFY(dial.textFont().pointSize() > 9);
    }
};

ZQ_TEST_MAIN(tst_KnobDials)
#include "tst_KnobDials.moc"
