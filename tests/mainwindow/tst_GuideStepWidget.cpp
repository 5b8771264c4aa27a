// The tour step bubble: its layout metrics, height rule, texts, arrow,
// mouse handling and the two looks.

#include "mainwindow/guide/GuideStepWidget1.h"
#include "mainwindow/guide/GuideStepWidget2.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainterPath>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Builds a titled step with the given paragraphs. The tests below use arrowSide 1 for an arrow on
// the left edge, 2 for the right edge and 0 for no arrow. An arrowY of -1 centres the tip, as the
// "centred" arrowTip row expects.
GuideStepInfo stepWith(const QStringList& texts, int arrowSide = 1, int arrowY = -1)
{
    GuideStepInfo step;
    step.title = QStringLiteral("Input Gain");
    step.texts = texts;
    step.arrowSide = arrowSide;
    step.arrowY = arrowY;
    return step;
}

// The bubble at scale 1.0 showing a step, index of count.
struct Bubble
{
    // The scale is set before the step, so every metric the tests read is the one laid out at 1.0.
    explicit Bubble(const GuideStepInfo& step, int index = 0, int count = 3)
    {
        widget.setScaleFactor(1.0);
        widget.setStep(step, index, count);
    }
    GuideStepWidget1 widget;
};

// Separate runs of columns with ink brighter than the fill in a band of rows.
int inkRuns(const QImage& image, int left, int right, int top, int bottom)
{
    // Counts columns from left to right and adds one each time a column with ink follows one
    // without. For example, columns ink-free, ink, ink, free, ink give 2 runs. The gray threshold
    // of 120 only separates ink from background on a dark fill.
    int runs = 0;
    bool inRun = false;
    for (int x = left; x <= right; ++x) {
        bool ink = false;
        for (int y = top; y <= bottom && !ink; ++y) {
            ink = qGray(image.pixel(x, y)) > 120;
        }
        if (ink && !inRun) {
            ++runs;
        }
        inRun = ink;
    }
    return runs;
}

void moveTo(QWidget& widget, const QPoint& at)
{
    // A button-less move delivered with sendEvent is handled synchronously, so the cursor can be
    // checked on the next line.
    QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

} // namespace

class tst_GuideStepWidget : public QObject
{
    Q_OBJECT

private slots:
    void contentAndButtonRow()
    {
        Bubble bubble(stepWith({QStringLiteral("Adjust input gain.")}));
        GuideStepWidget1& w = bubble.widget;
        // Worked numbers for the left arrow: contentLeft 48 = 1 + 26 (arrow) + 21 (padding), and
        // contentRight 228 = 249 - 21. QRect::right() is left + width - 1, so the button ends at
        // 227.
        QCOMPARE(w.width(), 250);
        QCOMPARE(w.contentLeft(), 48);
        QCOMPARE(w.contentRight(), 228);
        const auto rects = w.buttonRects();
        const int nextW = QFontMetrics(w.buttonFont()).horizontalAdvance(w.nextText());
        QCOMPARE(rects.next.right(), 227);
        QCOMPARE(rects.next.width(), nextW + 30);
        QCOMPARE(rects.next.height(), 18);
        // A bottom of height - 16 - 1 means 16 px lie below the button row.
        QCOMPARE(rects.next.bottom(), w.height() - 16 - 1);
        // The links are centred on the button row and at least L(32) tall.
        QVERIFY(rects.skip.height() >= 42);
        QCOMPARE(rects.skip.left(), 48);
        QCOMPARE(rects.skip.center().y(), rects.next.center().y());
        QVERIFY(rects.previous.isEmpty());

        // At double scale the bubble is twice as wide, the button still 30 px wider than its text.
        w.setScaleFactor(2.0);
        QCOMPARE(w.width(), 500);
        QCOMPARE(w.buttonRects().next.width(), QFontMetrics(w.buttonFont()).horizontalAdvance(w.nextText()) + 30);
        QCOMPARE(w.buttonRects().next.height(), 36);
        // A scale of 0 or less is taken as 1.
        w.setScaleFactor(-3);
        QCOMPARE(w.scaleFactor(), 1.0);
        QCOMPARE(w.width(), 250);

        // The arrow on the right narrows the content from the right.
        Bubble right(stepWith({}, 2));
        // With the arrow on the right the 26 px move to that side: the left becomes 1 + 21 = 22
        // and the right 249 - 26 - 21 = 202.
        QCOMPARE(right.widget.contentLeft(), 1 + 21);
        QCOMPARE(right.widget.contentRight(), 249 - 26 - 21);
        Bubble none(stepWith({}, 0));
        // Without an arrow both sides keep only the 21 px padding: 22 and 228.
        QCOMPARE(none.widget.contentLeft(), 22);
        QCOMPARE(none.widget.contentRight(), 228);
    }

    void heightRule()
    {
        Bubble shortStep(stepWith({}));
        // 134 is the height with no paragraphs. layoutHeight(0) reports the same value for this
        // step.
        QCOMPARE(shortStep.widget.height(), 134);
        QCOMPARE(shortStep.widget.layoutHeight(0), 134);

        // A tip asked for at y 200 cannot sit on the straight edge of a 134 px bubble, so the
        // bubble grows to 233.
        Bubble tall(stepWith({}, 1, 200));
        QVERIFY(tall.widget.height() >= 233);
        QCOMPARE(tall.widget.height(), 233);

        // Long paragraphs grow the bubble by their wrapped height; the text
        // area keeps them clear of the button row.
        const QString longText =
            QStringLiteral("Route Mix A to Loopback 1/2 for DAW, streaming, or capture. ").repeated(4);
        Bubble wrapped(stepWith({longText, longText}));
        GuideStepWidget1& w = wrapped.widget;
        const QFontMetrics title(w.titleFont());
        // The sum is the title line, the wrapped paragraphs and fixed gaps, including the 18 px
        // button and the 16 px bottom margin seen in contentAndButtonRow.
        QCOMPARE(w.height(), title.height() + w.textBlockHeight(w.width()) + 2 + 18 + 16 + 13 + 18 + 16);
        // Two paragraphs of four repeated sentences must wrap past four body lines at width 250.
        // This shows the measurement really wraps.
        QVERIFY(w.textBlockHeight(250) > 4 * QFontMetrics(w.bodyFont()).height());
        // The paragraphs as measured end clear of the button row.
        QVERIFY(w.textRect().top() + w.textBlockHeight(w.width()) + 10 < w.buttonRects().next.top());
    }

    void bulletsFromTwoParagraphs()
    {
        // Uses a single narrow glyph, so in the first 40 px a lone paragraph gives one ink run
        // (the letter). Two paragraphs give two runs, a bullet mark and then the letter.
        for (const QStringList& texts :
             {QStringList{QStringLiteral("I")}, QStringList{QStringLiteral("I"), QStringLiteral("I")}}) {
            Bubble bubble(stepWith(texts));
            GuideStepInfo step = bubble.widget.step();
            // The fill is set to black so the gray > 120 test in inkRuns only picks up text and
            // bullets.
            step.fillColor = Qt::black;
            bubble.widget.setStep(step, 0, 3);
            const QImage image = bubble.widget.grab().toImage();
            const QRect text = bubble.widget.textRect();
            const int line = QFontMetrics(bubble.widget.bodyFont()).height();
            const int runs = inkRuns(image, text.left(), text.left() + 40, text.top(), text.top() + line - 1);
            QCOMPARE(runs, texts.size() == 1 ? 1 : 2);
        }
    }

    void arrowTip_data()
    {
        QTest::addColumn<int>("arrowSide");
        QTest::addColumn<int>("arrowY");
        QTest::addColumn<int>("fixedHeight");
        QTest::addColumn<int>("tipY");
        // Straight edge of a 134 px bubble: 1 + 14 + 3 + 13 = 31 to 132 - 30 = 102.
        QTest::newRow("centred") << 1 << -1 << 0 << 66;
        // A tip at 50 lies inside 31..102 and is kept as given.
        QTest::newRow("given") << 1 << 50 << 0 << 50;
        // An arrowY of 0 is above the edge and is clamped to its top, 31.
        QTest::newRow("above the edge") << 1 << 0 << 0 << 31;
        // At height 233 the edge ends at 231 - 30 = 201, so 500 is clamped there, on the right
        // side.
        QTest::newRow("below the edge") << 2 << 500 << 233 << 201;
        // At height 40 the edge would start at 31 and end at 8. The tip then falls to the middle,
        // (40 - 2) / 2 = 19, the same rule that gives (134 - 2) / 2 = 66 for "centred".
        QTest::newRow("too low for an edge") << 1 << 20 << 40 << 19;
    }

    void arrowTip()
    {
        QFETCH(int, arrowSide);
        QFETCH(int, arrowY);
        QFETCH(int, fixedHeight);
        QFETCH(int, tipY);
        Bubble bubble(stepWith({}, arrowSide, arrowY));
        if (fixedHeight > 0) {
            // The fixed height is applied after setStep, so the tip must follow later height
            // changes.
            bubble.widget.setFixedHeight(fixedHeight);
        }
        QCOMPARE(bubble.widget.arrowTipY(), tipY);
        // The outline reaches the tip on the arrow's side.
        const QPainterPath path = bubble.widget.bubblePath();
        // The tip lies on the outer column of the arrow's side: x 1 on the left, width - 1 on the
        // right.
        const int tipX = arrowSide == 1 ? 1 : bubble.widget.width() - 1;
        bool reached = false;
        // The loop passes only if some path element lands exactly on the expected tip point.
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            reached = reached || (qFuzzyCompare(e.x, qreal(tipX)) && qFuzzyCompare(e.y, qreal(tipY)));
        }
        QVERIFY(reached);
    }

    void noArrowNoOutline()
    {
        Bubble bubble(stepWith({}, 0));
        // A step with arrowSide 0 yields an empty outline path.
        QVERIFY(bubble.widget.bubblePath().isEmpty());
    }

    void texts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("skip");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("next");
        // Index is zero-based and shown as index + 1 over count inside full-width parentheses.
        QTest::newRow("English") << "English" << 1 << 5 << "Skip（2/5）"
                                 << "Previous（2/5）"
                                 << "Next";
        QTest::newRow("Chinese") << "Chinese" << 1 << 5 << "跳过（2/5）"
                                 << "上一步（2/5）"
                                 << "下一步";
        // On the last step, Next becomes Finish.
        QTest::newRow("last, English") << "English" << 4 << 5 << "Skip（5/5）"
                                       << "Previous（5/5）"
                                       << "Finish";
        QTest::newRow("last, Chinese") << "Chinese" << 4 << 5 << "跳过（5/5）"
                                       << "上一步（5/5）"
                                       << "完成";
        // Language matching is case-sensitive: "english" and the empty string both get the Chinese
        // texts.
        QTest::newRow("lower-case english") << "english" << 0 << 1 << "跳过（1/1）"
                                            << "上一步（1/1）"
                                            << "完成";
        QTest::newRow("empty") << "" << 0 << 2 << "跳过（1/2）"
                               << "上一步（1/2）"
                               << "下一步";
    }

    void texts()
    {
        QFETCH(QString, language);
        QFETCH(int, index);
        QFETCH(int, count);
        Bubble bubble(stepWith({}), index, count);
        // The language is set after setStep, and the texts must update without setting the step
        // again.
        bubble.widget.setLanguage(language);
        QTEST(bubble.widget.skipText(), "skip");
        QTEST(bubble.widget.previousText(), "previous");
        QTEST(bubble.widget.nextText(), "next");
    }

    void pressesEmitOneSignal()
    {
        // Index 1 is used so that a Previous area exists alongside Next and Skip.
        Bubble bubble(stepWith({}), 1, 5);
        GuideStepWidget1& w = bubble.widget;
        w.show();
        QSignalSpy next(&w, &GuideStepBaseWidget::nextClicked);
        QSignalSpy previous(&w, &GuideStepBaseWidget::previousClicked);
        QSignalSpy skip(&w, &GuideStepBaseWidget::skipClicked);
        const auto rects = w.buttonRects();
        QVERIFY(!rects.previous.isEmpty());
        QVERIFY(!rects.previous.intersects(rects.skip));

        // Right-button clicks on any area must emit nothing.
        QTest::mouseClick(&w, Qt::RightButton, {}, rects.next.center());
        QTest::mouseClick(&w, Qt::RightButton, {}, rects.skip.center());
        QCOMPARE(next.count() + previous.count() + skip.count(), 0);

        QTest::mouseClick(&w, Qt::LeftButton, {}, rects.next.center());
        QCOMPARE(next.count(), 1);
        QTest::mouseClick(&w, Qt::LeftButton, {}, rects.previous.center());
        QCOMPARE(previous.count(), 1);
        QTest::mouseClick(&w, Qt::LeftButton, {}, rects.skip.center());
        QCOMPARE(skip.count(), 1);
        // A click on the title is outside every area, so the total stays at the three left clicks
        // above.
        QTest::mouseClick(&w, Qt::LeftButton, {}, w.titleRect().center());
        QCOMPARE(next.count() + previous.count() + skip.count(), 3);

        // The first step has no Previous area: a press where it stood does nothing.
        const QPoint formerPrevious = rects.previous.center();
        // Moving back to index 0 drops the Previous area. The saved point from the old layout must
        // then fall on nothing that emits.
        w.setStep(w.step(), 0, 5);
        QVERIFY(w.buttonRects().previous.isEmpty());
        QTest::mouseClick(&w, Qt::LeftButton, {}, formerPrevious);
        QCOMPARE(previous.count(), 1);
        QCOMPARE(next.count() + skip.count(), 2);
    }

    void hoverPointsTheHand()
    {
        Bubble bubble(stepWith({}), 1, 5);
        GuideStepWidget1& w = bubble.widget;
        w.show();
        moveTo(w, w.buttonRects().next.center());
        // WA_SetCursor is only set once the widget has called setCursor, so this shows hovering
        // changed the cursor.
        QVERIFY(w.testAttribute(Qt::WA_SetCursor));
        QCOMPARE(w.cursor().shape(), Qt::PointingHandCursor);
        moveTo(w, w.titleRect().center());
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
        moveTo(w, w.buttonRects().skip.center());
        QCOMPARE(w.cursor().shape(), Qt::PointingHandCursor);
        // Leaving the widget must restore the arrow even though the last hover was over Skip.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&w, &leave);
        QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    }

    // The two looks paint their bodies in the step's colours.
    void looks()
    {
        // A tip at y 40 keeps the arrow away from the top-left corner sampled below.
        GuideStepInfo step = stepWith({QStringLiteral("Set input gain.")}, 1, 40);
        step.fillColor = QColor(10, 20, 30);
        step.buttonColor = QColor(200, 0, 0);
        step.accentColor = QColor(0, 0, 255);
        GuideStepWidget1 rounded;
        GuideStepWidget2 square;
        for (GuideStepBaseWidget* w :
             {static_cast<GuideStepBaseWidget*>(&rounded), static_cast<GuideStepBaseWidget*>(&square)}) {
            w->setScaleFactor(1.0);
            w->setStep(step, 0, 2);
            const QImage image = w->grab().toImage();
            // Inside the frame: the fill; left of the frame (the arrow's column): clear
            // away from the tip.
            QCOMPARE(image.pixelColor(w->contentLeft(), w->textRect().bottom()), step.fillColor);
            // (5, 5) lies in the 26 px arrow column above the tip, where nothing is painted, so
            // alpha stays 0.
            QCOMPARE(image.pixelColor(5, 5).alpha(), 0);
            // The Next button in its colour, left of its text.
            const QRect next = w->buttonRects().next;
            // Only the red channel is compared, which is enough to tell the button colour (200, 0,
            // 0) from the fill and the text.
            QCOMPARE(image.pixelColor(next.left() + 4, next.center().y()).red(), 200);
        }
        // The game look's corner brackets in the accent colour.
        const QImage game = square.grab().toImage();
        // Samples on the top edge near the left corner and on the right edge near the bottom. Only
        // blue is compared, matching the accent colour (0, 0, 255).
        QCOMPARE(game.pixelColor(3, 0).blue(), 255);
        QCOMPARE(game.pixelColor(square.width() - 1, square.height() - 4).blue(), 255);
    }
};

// The test class declares Q_OBJECT in this .cpp file, so the generated moc file is included after
// it.
ZQ_TEST_MAIN(tst_GuideStepWidget)
#include "tst_GuideStepWidget.moc"
