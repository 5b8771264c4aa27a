// The off-at-minimum dial: its texts, the lit segments in both arc modes, the
// caption band geometry and the order of signal and repaint.

#include "DialEvents.h"
#include "support/TestMain.h"

#include "app/GlobalFont.h"
#include "widgets/dials/DialS1M9.h"

#include <QSignalSpy>
#include <QTest>

using Ranges = QList<QPair<double, double>>;

// Qt Test runs each private slot as a test case, and a slot ending in _data supplies the rows that
// the slot of the same name reads with QFETCH.
class tst_DialS1M9 : public QObject
{
    Q_OBJECT

private slots:
    void offAtMinimum()
    {
        DialS1M9 dial;
        DialEvents::resize(&dial, 200, 230);
        // The setters return the dial, so they chain. The off-at-minimum flag together with value
        // 0 is what makes the text read "OFF".
        dial.setRange(0, 88).setKnobBorderColor(QColor("#b3ac80")).setOffAtMin(true).setValue(0);
        QCOMPARE(dial.text(), QStringLiteral("OFF"));
        // The pointer (at the minimum, 30 degrees past straight down) takes
        // the active scale colour while "OFF" shows.
        const auto pointer = [&dial] { return dial.grab().toImage().pixelColor(69, 151); };
        QCOMPARE(pointer(), QColor("#fff3b0"));
        // One wheel notch is 120 units and steps the value from 0 to 1. Once the value leaves the
        // minimum, the text switches from "OFF" to the number, padded to two digits.
        DialEvents::wheel(&dial, 120);
        QCOMPARE(dial.text(), QStringLiteral("01"));
        dial.setValue(0);
        // With the flag cleared, the same value 0 shows as "00", and the pointer drops back to the
        // knob border colour.
        dial.setOffAtMin(false);
        QCOMPARE(dial.text(), QStringLiteral("00"));
        QCOMPARE(pointer(), QColor("#b3ac80"));
    }

    void leadingZero_data()
    {
        QTest::addColumn<bool>("leading");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Padding to two digits applies only when leading is true. "12" is already two digits and
        // stays as it is, and the plain row keeps "5".
        QTest::newRow("5") << true << 5.0 << "05";
        QTest::newRow("0") << true << 0.0 << "00";
        QTest::newRow("12") << true << 12.0 << "12";
        QTest::newRow("5 plain") << false << 5.0 << "5";
    }

    void leadingZero()
    {
        QFETCH(bool, leading);
        QFETCH(double, value);
        QFETCH(QString, text);
        DialS1M9 dial;
        dial.setLeadingZero(leading).setValue(value);
        QCOMPARE(dial.text(), text);
    }

    void litSegments_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("angle");
        QTest::addColumn<Ranges>("lit");
        // In mode 0 the arc is lit from the minimum in segments with gaps between them. At 40 the
        // second segment runs from 34 only up to the angle.
        QTest::newRow("from the minimum, 40") << 0 << 40.0 << Ranges{{4, 26}, {34, 40}};
        // An angle of 30 falls in the gap from 26 to 34, so only the first segment is lit.
        QTest::newRow("from the minimum, in a gap") << 0 << 30.0 << Ranges{{4, 26}};
        QTest::newRow("from the minimum, at it") << 0 << 0.0 << Ranges{};
        // In mode 1 the arc grows from 150 in either direction. At exactly 150 nothing is lit.
        QTest::newRow("from the centre, at it") << 1 << 150.0 << Ranges{};
        QTest::newRow("from the centre, below") << 1 << 100.0 << Ranges{{100, 116}, {124, 146}};
        QTest::newRow("from the centre, above") << 1 << 200.0 << Ranges{{154, 176}, {184, 200}};
        // Mode 2 lights nothing at any angle.
        QTest::newRow("no arc") << 2 << 200.0 << Ranges{};
    }

    void litSegments()
    {
        QFETCH(int, mode);
        QFETCH(double, angle);
        QFETCH(Ranges, lit);
        DialS1M9 dial;
        // On 0..300 the angle is the value.
        dial.setRange(0, 300).setArcMode(mode).setValue(angle + 1).setValue(angle);
        QCOMPARE(dial.litRanges(), lit);
    }

    void geometry()
    {
        DialS1M9 dial;
        DialEvents::resize(&dial, 100, 150);
        QCOMPARE(dial.captionHeight(), 19.5);
        QCOMPARE(dial.knobRect(), QRectF(0, 0, 100, 100));
        dial.setMargins(10, 10, 5, 5).setCaptionHeightRatio(0.2);
        // The margins act as left, right, top, bottom. The knob is the largest square in 100−10−10
        // by 150−5−5, placed at (10, 5).
        QCOMPARE(dial.knobRect(), QRectF(10, 5, 80, 80));
        // 0.2 × 140 = 28, where 140 is the height left after the top and bottom margins.
        QCOMPARE(dial.captionHeight(), 28.0);
    }

    // The voice-boost dial of a Game input unit at the console's size is 59
    // columns wide: its caption is set smaller than the band's height allows
    // so that it is not cut at the sides; a short one keeps the height's size.
    void captionFitsTheBandWidth_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        QTest::newRow("Voice Boost") << "Voice Boost" << 59;
        QTest::newRow("Chinese") << QStringLiteral("人声增强") << 59;
        QTest::newRow("wide dial") << "Voice Boost" << 300;
        QTest::newRow("short") << "Ducking" << 300;
    }
    void captionFitsTheBandWidth()
    {
        QFETCH(QString, caption);
        QFETCH(int, width);
        DialS1M9 dial;
        QFont font = dial.font();
        font.setBold(true);
        dial.setFont(font);
        DialEvents::resize(&dial, width, 200);
        dial.setCaptionHeightRatio(0.24).setCaption(caption);
        const QFont shown = dial.captionFont();
        QVERIFY(QFontMetrics(shown).horizontalAdvance(caption) <= width);
        // The height-derived pixel size minus one is the upper bound the caption may reach.
        const int byHeight = GlobalFont::fitPixelSizeToHeight(font, int(dial.captionHeight())) - 1;
        QVERIFY(shown.pixelSize() <= byHeight);
        QFont larger = shown;
        larger.setPixelSize(shown.pixelSize() + 1);
        // Either the caption sits at that bound, or one pixel larger would overrun the width, so
        // the shown size is the largest that fits.
        QVERIFY(shown.pixelSize() == byHeight || QFontMetrics(larger).horizontalAdvance(caption) > width);
    }

    void signalBeforeRepaint()
    {
        DialS1M9 dial;
        dial.resize(80, 100);
        dial.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dial));
        // Pending first paints are flushed so that the draw count starts from a settled state.
        QCoreApplication::processEvents();
        QList<int> drawsAtSignal;
        connect(&dial, &DialS1M9::valueChanged, &dial, [&] { drawsAtSignal << dial.cache().dynamicDraws(); });
        const int before = dial.cache().dynamicDraws();
        dial.setValue(50, true);
        // Setting the same value again emits nothing and draws nothing.
        dial.setValue(50, true);
        // The signal arrives before the repaint, so the handler still sees the old draw count.
        QCOMPARE(drawsAtSignal, QList<int>{before});
        QCOMPARE(dial.cache().dynamicDraws(), before + 1);
        // A drag and a double-click announce the same way.
        dial.setDefaultValue(10);
        DialEvents::drag(&dial, QPointF(40, 40), -10);
        DialEvents::doubleClick(&dial, QPointF(40, 40));
        QCOMPARE(dial.value(), 10.0);
        QCOMPARE(drawsAtSignal, (QList<int>{before, before + 1, before + 2}));
        // After an inverted range, setting 100 announces nothing, so the list stays at three
        // entries.
        dial.setRange(20, 10);
        dial.setValue(100, true);
        QCOMPARE(drawsAtSignal.size(), 3);
    }
};

ZQ_TEST_MAIN(tst_DialS1M9)
#include "tst_DialS1M9.moc"
