/*
 * Tests the bordered tap button: its progress property, the share of the rounded border it draws
 * for each progress, the sweep animation a press starts, and the press intervals it reports. The
 * intervals come from a clock the test sets with setClock, so each one can be traced exactly. A
 * press starts the sweep and the timing. Further presses during the sweep emit sigTimeChanged with
 * the time since the last press. Once the sweep has ended, the next press only starts the timing
 * again. Painting is checked by counting green pixels in a grab, and applyStyle by its exact style
 * sheet text.
 */
#include "support/TestMain.h"
#include "widgets/buttons/FlowBorderButton.h"

#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QtTest>

// The tap button: the progress property, the drawn share of the border, and
// the intervals between presses during a sweep, timed by a clock of the test.
class tst_FlowBorderButton : public QObject
{
    Q_OBJECT

private slots:
    // Progress starts at 1 and is held to the range 0 to 1, both through the setter and through
    // the property system.
    void progressIsClamped()
    {
        FlowBorderButton button;
        QCOMPARE(button.progress(), 1.0);
        button.setProgress(1.7);
        QCOMPARE(button.progress(), 1.0);
        // QObject::setProperty returns true only for a declared Q_PROPERTY, so this also proves
        // that progress is one and not a dynamic property.
        QVERIFY(button.setProperty("progress", -0.2));
        QCOMPARE(button.property("progress").toDouble(), 0.0);
        QVERIFY(FlowBorderButton::border(QSizeF(80, 40), 3, 12, 0).isEmpty());
    }

    void progressDrawsItsShareOfTheBorder_data()
    {
        QTest::addColumn<double>("progress");
        QTest::newRow("quarter") << 0.25;
        QTest::newRow("half") << 0.5;
        QTest::newRow("most") << 0.93;
        QTest::newRow("whole") << 1.0;
    }
    void progressDrawsItsShareOfTheBorder()
    {
        QFETCH(double, progress);
        QPainterPath full;
        // The reference outline is the 120 by 40 button inset by the border width 3 on each side,
        // 114 by 34, with the same corner radius 12 that border() is given.
        full.addRoundedRect(QRectF(3, 3, 114, 34), 12, 12);
        const qreal perimeter = full.length();
        const QPainterPath part = FlowBorderButton::border(QSizeF(120, 40), 3, 12, progress);
        // Straight lines between samples shorten the corners a little.
        QVERIFY2(qAbs(part.length() - progress * perimeter) <= perimeter / FlowBorderButton::kSamples,
                 qPrintable(QString::number(part.length()) + " of " + QString::number(perimeter)));
        // The partial path must begin where the full rounded rectangle begins, so the sweep grows
        // from the same starting point whatever the progress.
        QCOMPARE(part.pointAtPercent(0), full.pointAtPercent(0));
    }

    // Trace: a press at 10000 starts the sweep with progress 0 and reports nothing. A press at
    // 10500 reports 500 and one at 10700 reports 200. After the sweep ends, a press at 12700 only
    // restarts the timing, and a press at 13450 during the next sweep reports 750.
    void intervalsOnlyDuringASweep()
    {
        FlowBorderButton button;
        qint64 now = 10000;
        // The lambda captures now by reference, so every later increment is the time the button
        // reads.
        button.setClock([&now] { return now; });
        button.resize(80, 40);
        QSignalSpy spy(&button, &FlowBorderButton::sigTimeChanged);

        QTest::mousePress(&button, Qt::LeftButton);
        QTest::mouseRelease(&button, Qt::LeftButton);
        QCOMPARE(button.animation()->state(), QAbstractAnimation::Running);
        QCOMPARE(button.progress(), 0.0);
        QVERIFY(spy.isEmpty());
        now += 500;
        QTest::mousePress(&button, Qt::LeftButton);
        now += 200;
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(0).at(0).toInt(), 500);
        QCOMPARE(spy.at(1).at(0).toInt(), 200);

        // The sweep runs to its end: the next press only starts the timing.
        button.animation()->setCurrentTime(FlowBorderButton::kSweepMs);
        QCOMPARE(button.animation()->state(), QAbstractAnimation::Stopped);
        QCOMPARE(button.progress(), 1.0);
        now += 2000;
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(spy.size(), 2);
        // Halfway through the sweep's duration, progress reads exactly 0.5.
        button.animation()->setCurrentTime(FlowBorderButton::kSweepMs / 2);
        QCOMPARE(button.progress(), 0.5);
        now += 750;
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(spy.last().at(0).toInt(), 750);
    }

    // The interval comes from a monotonic clock, not from two times of day.
    void defaultClockIsMonotonic()
    {
        FlowBorderButton button;
        button.resize(80, 40);
        QSignalSpy spy(&button, &FlowBorderButton::sigTimeChanged);
        QTest::mousePress(&button, Qt::LeftButton);
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(spy.size(), 1);
        // Two presses in immediate succession on the real clock must give an interval between 0
        // and just under a second.
        const int interval = spy.at(0).at(0).toInt();
        QVERIFY(interval >= 0 && interval < 1000);
    }

    void sweepIsPainted()
    {
        FlowBorderButton button;
        button.resize(120, 40);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        // Counts the pixels of a fresh grab that read as border green: green above 200 and red
        // below 120.
        const auto greenPixels = [&button] {
            const QImage image = button.grab().toImage();
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor colour = image.pixelColor(x, y);
                    count += colour.green() > 200 && colour.red() < 120 ? 1 : 0;
                }
            }
            return count;
        };
        const int whole = greenPixels();
        // Disabled, the border stays but in grey: nothing green is left.
        button.setEnabled(false);
        QCOMPARE(greenPixels(), 0);
        const QImage disabled = button.grab().toImage();
        // The point (60, 3) lies on the top edge of the border, which runs at the inset of 3 on a
        // 120 wide button.
        QCOMPARE(disabled.pixelColor(60, 3), button.disabledBorderColor());
        button.setEnabled(true);
        QCOMPARE(greenPixels(), whole);
        button.setProgress(0.5);
        const int half = greenPixels();
        button.setProgress(0);
        QCOMPARE(greenPixels(), 0);
        QVERIFY(whole > 0);
        // Half progress must paint about half the green of the whole border. For example, with
        // whole 600, half must lie strictly between 270 and 330.
        QVERIFY2(qAbs(2 * half - whole) < whole / 10, qPrintable(QString("%1 of %2").arg(half).arg(whole)));
    }

    // The owner's look: background and radius in the style, the border as drawn.
    void ownersLook()
    {
        FlowBorderButton button;
        // The border width never appears in the sheet, which sets border: none. Only the
        // background, the radius (4.4 as given, not rounded) and the disabled text colour come
        // from the style.
        button.applyStyle();
        QCOMPARE(button.styleSheet(), QString("QPushButton {  background:#2d2d2d;  border: none;  border-radius: 12;}"
                                              "QPushButton:disabled {  color: #696969;}"));
        button.setCornerRadius(4.4);
        button.setBackgroundColor(QColor(16, 32, 48));
        button.setBorderWidth(1.5);
        button.applyStyle();
        QCOMPARE(button.styleSheet(), QString("QPushButton {  background:#102030;  border: none;  border-radius: 4.4;}"
                                              "QPushButton:disabled {  color: #5b636b;}"));
        QCOMPARE(button.cornerRadius(), 4.4);
        QCOMPARE(button.borderWidth(), 1.5);
    }
};

ZQ_TEST_MAIN(tst_FlowBorderButton)
#include "tst_FlowBorderButton.moc"
