// The level-ring gain dial: the level feed and its decay, the owner's and the
// user's value changes, the zones, the tabular value text, the hover outline
// and the plain background that makes the dial opaque.

#include "DialEvents.h"

#include "support/InjectedMeterClock.h"
#include "support/TestMain.h"
#include "widgets/dials/DialS1M8.h"
#include "widgets/dials/TabularText.h"

#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Records the regions of the paint events a widget gets.
class PaintRegions : public QObject
{
public:
    explicit PaintRegions(QWidget* widget) { widget->installEventFilter(this); }
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            regions << static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

QImage picture(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The picture of a new dial in the same state, drawn through both layers
// over the palette's window colour, or over another colour.
QImage afresh(const DialS1M8& dial, const QColor& ground = QColor())
{
    DialS1M8 fresh;
    if (ground.isValid()) {
        QPalette palette = fresh.palette();
        palette.setColor(QPalette::Window, ground);
        fresh.setPalette(palette);
    }
    fresh.resize(dial.size());
    fresh.setLevelRange(-600, 0).setValue(dial.value());
    fresh.setLevel(dial.shownLevel());
    return picture(fresh);
}

} // namespace

class tst_DialS1M8 : public QObject
{
    Q_OBJECT

private slots:
    void levelFeed()
    {
        InjectedMeterClock clock;
        DialS1M8 dial;
        DialEvents::resize(&dial, 150, 150);
        dial.setLevelRange(-600, 0).setLevelDecayStep(10);
        QCOMPARE(dial.tickCount(), 100);
        QCOMPARE(dial.litTicks(), 0);
        dial.setLevel(1.5);
        QCOMPARE(dial.shownLevel(), -600.0);
        // The clip marker lights the whole ring.
        dial.setLevel(1);
        QCOMPARE(dial.shownLevel(), 0.0);
        QCOMPARE(dial.litTicks(), 100);
        QVERIFY(!dial.isFalling());

        // Below the floor counts as the floor; the ring falls a decay step
        // per 30 ms of the clock, however its ticks fall.
        dial.setLevel(-700);
        QCOMPARE(dial.shownLevel(), 0.0);
        QVERIFY(dial.isFalling());
        clock.pass(20);
        QCOMPARE(dial.shownLevel(), 0.0);
        clock.pass(20);
        QCOMPARE(dial.shownLevel(), -10.0);
        QCOMPARE(dial.litTicks(), 99);
        clock.pass(20);
        QCOMPARE(dial.shownLevel(), -20.0);
        // A rising level jumps at once.
        dial.setLevel(-5);
        QCOMPARE(dial.shownLevel(), -5.0);
        // The fall stops at the target.
        dial.setLevel(-12);
        clock.pass(1000);
        QCOMPARE(dial.shownLevel(), -12.0);
        QVERIFY(!dial.isFalling());
        QVERIFY(!MeterClock::instance().isTicking());
        // A fall that starts after a quiet while counts from its start.
        clock.now += 5000;
        dial.setLevel(-600);
        clock.pass(29);
        QCOMPARE(dial.shownLevel(), -12.0);
        clock.pass(1);
        QCOMPARE(dial.shownLevel(), -22.0);
        clock.pass(57 * 30);
        QCOMPARE(dial.shownLevel(), -592.0);
        QVERIFY(MeterClock::instance().isTicking());
        // The slot is one step of the fall.
        dial.in_TimeUpdateLevel_Timeout();
        QCOMPARE(dial.shownLevel(), -600.0);
        QVERIFY(!dial.isFalling());
        QCOMPARE(dial.litTicks(), 0);
        clock.pass(30);
        QVERIFY(!MeterClock::instance().isTicking());
    }

    void ownerValues()
    {
        DialS1M8 dial;
        dial.setRange(0, 90);
        QSignalSpy spy(&dial, &DialS1M8::valueGainChanged);
        dial.setValue(30, true);
        dial.setValue(30, true);
        dial.setValue(91, true);
        dial.setValue(40);
        QCOMPARE(DialEvents::values<double>(spy), QList<double>{30});
        QCOMPARE(dial.value(), 40.0);
        QCOMPARE(dial.angle(), 40 / 90.0 * 300);
        dial.setRange(50, 10);
        QCOMPARE(dial.angle(), 40 / 90.0 * 300);
    }

    void wheelAccumulator()
    {
        DialS1M8 dial;
        dial.setValue(10);
        QSignalSpy spy(&dial, &DialS1M8::valueGainChanged);
        QVERIFY(DialEvents::wheel(&dial, 60));
        DialEvents::wheel(&dial, 60);
        QCOMPARE(DialEvents::values<double>(spy), QList<double>{11});
        DialEvents::wheel(&dial, 60);
        DialEvents::wheel(&dial, -60);
        QCOMPARE(spy.count(), 1);
        DialEvents::wheel(&dial, -60);
        QCOMPARE(DialEvents::values<double>(spy), (QList<double>{11, 10}));
        QVERIFY(!DialEvents::wheel(&dial, 0));
    }

    void zones()
    {
        DialS1M8 dial;
        DialEvents::resize(&dial, 150, 150);
        dial.setZonedRange(0, -10, -99, -99);
        dial.setValue(-10);
        QSignalSpy spy(&dial, &DialS1M8::valueGainChanged);
        QTest::keyClick(&dial, Qt::Key_Up);
        dial.setValue(-10);
        QTest::keyClick(&dial, Qt::Key_Down);
        QTest::keyClick(&dial, Qt::Key_Left);
        QCOMPARE(DialEvents::values<double>(spy), (QList<double>{-9.5, -10.5, -11.5}));
        spy.clear();
        // The wheel steps down only above a threshold.
        dial.setValue(-10);
        DialEvents::wheel(&dial, -120);
        QCOMPARE(DialEvents::values<double>(spy), QList<double>{-11});
        spy.clear();
        // A drag down from -10 skips -10.5 and lands on -11.
        dial.setValue(-10);
        const QPointF centre(75, 75);
        DialEvents::press(&dial, centre);
        DialEvents::move(&dial, centre + QPointF(0, 5));
        DialEvents::move(&dial, centre + QPointF(0, 10));
        DialEvents::release(&dial, centre);
        QCOMPARE(DialEvents::values<double>(spy), QList<double>{-11});
        // Zones out of order are refused.
        dial.setZonedRange(0, -10, -5, -99);
        dial.setValue(-50);
        QTest::keyClick(&dial, Qt::Key_Up);
        QCOMPARE(dial.value(), -49.0);
    }

    void texts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reference");
        QTest::newRow("5") << 5.0 << "05"
                           << "88";
        QTest::newRow("0") << 0.0 << "00"
                           << "88";
        QTest::newRow("7.5") << 7.5 << "07.5"
                             << "88";
        QTest::newRow("12") << 12.0 << "12"
                            << "88";
        QTest::newRow("-3") << -3.0 << "-3"
                            << "88";
        QTest::newRow("-12") << -12.0 << "-12"
                             << "-88";
        QTest::newRow("-2.5") << -2.5 << "-2.5"
                              << "-8.8";
        QTest::newRow("-12.5") << -12.5 << "-12.5"
                               << "-88.8";
        QTest::newRow("-100") << -100.0 << "-100"
                              << "-100";
        QTest::newRow("minimum") << -120.0 << "-∞"
                                 << "-∞";
    }

    void texts()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(QString, reference);
        DialS1M8 dial;
        dial.setRange(-120, 20).setValue(value);
        QCOMPARE(dial.text(), text);
        QCOMPARE(DialS1M8::referenceText(text), reference);
    }

    void tabularDigits()
    {
        QFont font;
        font.setPixelSize(40);
        qreal ones = 0;
        qreal eights = 0;
        const QPainterPath one = TabularText::path(font, "11", &ones);
        TabularText::path(font, "88", &eights);
        QCOMPARE(ones, eights);
        QVERIFY(ones > 0);
        QVERIFY(!one.isEmpty());
        // A square's centroid is its centre.
        QPainterPath square;
        square.addRect(10, 20, 30, 30);
        QCOMPARE(TabularText::centroid(square), QPointF(25, 35));
    }

    void geometryAndHover()
    {
        DialS1M8 dial;
        DialEvents::resize(&dial, 200, 100);
        QCOMPARE(dial.knobRect(), QRect(50, 0, 100, 100));
        dial.setMargins(0, 0, 20, 0);
        QCOMPARE(dial.knobRect(), QRect(60, 20, 80, 80));
        dial.setKnobBorderColor(QColor(200, 100, 0));
        QCOMPARE(dial.currentOutline(), QColor(200, 100, 0, 128));
        DialEvents::move(&dial, QPointF(100, 60), Qt::NoButton);
        QCOMPARE(dial.currentOutline(), QColor(200, 100, 0));
        // The square's corner lies outside the knob circle.
        DialEvents::move(&dial, QPointF(62, 22), Qt::NoButton);
        QCOMPARE(dial.currentOutline(), QColor(200, 100, 0, 128));
        DialEvents::move(&dial, QPointF(100, 60), Qt::NoButton);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&dial, &leave);
        QCOMPARE(dial.currentOutline(), QColor(200, 100, 0, 128));
    }

    // Level changes rewrite the lit ticks in the composed picture: no layer is
    // redrawn, only the ticks that changed are repainted, and the picture is
    // the one a full redraw of the same state gives.
    void levelTicksInPlace()
    {
        InjectedMeterClock clock;
        // On a page, as the knob always is.
        QWidget page;
        page.resize(200, 200);
        DialS1M8& dial = *new DialS1M8(&page);
        dial.setGeometry(20, 30, 150, 150);
        dial.setLevelRange(-600, 0).setValue(40);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The set-up's coalesced repaint happens first.
        dial.cache().repaintTimer()->stop();
        dial.update();
        QCoreApplication::processEvents();
        const QImage unlit = picture(dial);
        PaintRegions paints(&dial);
        const int staticDraws = dial.cache().staticDraws();
        const int dynamicDraws = dial.cache().dynamicDraws();

        // The clock's tick shows a new level; nothing is painted before it.
        dial.setLevel(-100);
        QCoreApplication::processEvents();
        QCOMPARE(paints.regions.size(), 0);
        clock.pass(0);
        QCoreApplication::processEvents();
        QCOMPARE(paints.regions.size(), 1);
        // The knob's middle is left alone.
        QVERIFY(!paints.regions.last().contains(QPoint(75, 75)));
        QCOMPARE(picture(dial), afresh(dial));
        // A decay tick of one tick's worth repaints a corner of the ring.
        paints.regions.clear();
        dial.setLevel(-600);
        clock.pass(30);
        QCoreApplication::processEvents();
        QCOMPARE(paints.regions.size(), 1);
        const QRect tick = paints.regions.last().boundingRect();
        QVERIFY2(tick.width() * tick.height() < 150 * 150 / 16, qPrintable(QString::number(tick.width())));
        QCOMPARE(picture(dial), afresh(dial));
        // A level that lights no other tick repaints nothing.
        paints.regions.clear();
        dial.setLevel(-111);
        clock.pass(0);
        QCoreApplication::processEvents();
        QCOMPARE(paints.regions.size(), 0);

        dial.setLevel(1);
        clock.pass(0);
        QCOMPARE(dial.litTicks(), dial.tickCount());
        QCOMPARE(picture(dial), afresh(dial));
        dial.setLevel(-600);
        while (dial.isFalling()) {
            clock.pass(30);
        }
        QCOMPARE(picture(dial), unlit);
        QCOMPARE(dial.cache().staticDraws(), staticDraws);
        QCOMPARE(dial.cache().dynamicDraws(), dynamicDraws);

        // A value change redraws the moving layer with the ticks lit as they are.
        dial.setLevel(-300);
        dial.setValue(60);
        QCOMPARE(dial.cache().dynamicDraws(), dynamicDraws + 1);
        QCOMPARE(picture(dial), afresh(dial));
    }

    // On an opaque background the dial paints it under the knob and is
    // opaque: a level change repaints the dial's ticks and not its page.
    // The picture is the see-through dial's over that colour.
    void opaqueOnAPlainBackground()
    {
        InjectedMeterClock clock;
        const QColor plain(0x15, 0x17, 0x19);
        QWidget page;
        page.resize(300, 200);
        // An ancestor's style sheet polishes the dial too.
        page.setStyleSheet(QStringLiteral("QWidget { color: white; }"));
        DialS1M8& dial = *new DialS1M8(&page);
        dial.setGeometry(20, 30, 250, 150);
        dial.setLevelRange(-600, 0).setValue(40);
        QVERIFY(!dial.testAttribute(Qt::WA_OpaquePaintEvent));

        dial.setBackgroundColor(plain);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(dial.testAttribute(Qt::WA_OpaquePaintEvent));
        QCOMPARE(picture(dial), afresh(dial, plain));

        dial.cache().repaintTimer()->stop();
        QCoreApplication::processEvents();
        PaintRegions pagePaints(&page);
        PaintRegions dialPaints(&dial);
        dial.setLevel(-100);
        clock.pass(0);
        QCoreApplication::processEvents();
        QCOMPARE(dialPaints.regions.size(), 1);
        QCOMPARE(pagePaints.regions.size(), 0);

        // A see-through colour, or none, leaves the dial see-through.
        dial.setBackgroundColor(QColor(0x15, 0x17, 0x19, 200));
        QVERIFY(!dial.testAttribute(Qt::WA_OpaquePaintEvent));
        dial.setBackgroundColor(QColor());
        QVERIFY(!dial.testAttribute(Qt::WA_OpaquePaintEvent));
        QCOMPARE(picture(dial), afresh(dial));
    }
};

ZQ_TEST_MAIN(tst_DialS1M8)
#include "tst_DialS1M8.moc"
