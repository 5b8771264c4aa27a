// The integer level meters as widgets: their layouts at the worked sizes,
// what they draw, and how their setters, timers and double-clicks drive the
// shared meter model.
#include "app/GlobalFont.h"
#include "support/InjectedMeterClock.h"
#include "support/TestMain.h"
#include "widgets/meters/VolumeMeterS1M1.h"
#include "widgets/meters/VolumeMeterS1M10.h"
#include "widgets/meters/VolumeMeterS1M11.h"
#include "widgets/meters/VolumeMeterS1M2.h"
#include "widgets/meters/VolumeMeterS1M3.h"
#include "widgets/meters/VolumeMeterS1M4.h"
#include "widgets/meters/VolumeMeterS1M5.h"
#include "widgets/meters/VolumeMeterS1M6.h"
#include "widgets/meters/VolumeMeterS1M7.h"
#include "widgets/meters/VolumeMeterS1M8.h"
#include "widgets/meters/VolumeMeterS1M9.h"
#include "widgets/meters/VolumeMeterS2M1.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <functional>

#include <memory>

namespace {

// The background, empty track, lit lamp or readout, and grey text colours that the checks compare
// against.
const QColor kBackground(0x16, 0x16, 0x16);
const QColor kTrack(0x3c, 0x3c, 0x3c);
const QColor kLit(0xf6, 0x48, 0x47);
const QColor kGrey(0xa1, 0xa1, 0xa1);

// Builds a meter of the given type with its default constructor, resizes it and shows it, so its
// layout is done before the test reads its rectangles.
template <typename Meter> std::unique_ptr<Meter> shown(int width, int height)
{
    auto meter = std::make_unique<Meter>();
    meter->resize(width, height);
    meter->show();
    return meter;
}

// Samples a single pixel, at the rectangle's centre.
QColor centre(const QImage& image, const QRect& rect)
{
    return image.pixelColor(rect.center());
}

// True if any pixel of the rectangle has the colour. QRect's right() and bottom() are inclusive,
// so the edges are checked too.
bool contains(const QImage& image, const QRect& rect, const QColor& colour)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

// True only if every pixel of the rectangle, edges included, has the colour.
bool uniform(const QImage& image, const QRect& rect, const QColor& colour)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixelColor(x, y) != colour) {
                return false;
            }
        }
    }
    return true;
}

// The columns of a row that differ from the track colour.
int filledColumns(const QImage& image, const QRect& bar)
{
    // Only the bar's middle row is scanned. On a horizontal bar the count is the fill's length in
    // pixels; on a vertical bar any non-zero count means the middle row is filled.
    int filled = 0;
    for (int x = bar.left(); x <= bar.right(); ++x) {
        filled += image.pixelColor(x, bar.center().y()) != kTrack;
    }
    return filled;
}

// Counts the paint events of a widget.
struct PaintCount : QObject
{
    // Counts paint events and returns false, so each paint still reaches the widget.
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    int paints = 0;
};

// Gathers what the paint events of a widget cover.
struct PaintRegion : QObject
{
    // Unites the region of every paint event, so a test can see the whole area repainted since it
    // last cleared the region.
    explicit PaintRegion(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            region += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
    QRegion region;
};

// The largest point size at which the text is no wider than the width.
int fittingPointSize(const QString& text, int width)
{
    // Starts from the size GlobalFont fits to the width, then steps down a point while the text is
    // still too wide, never below 1. It never steps up.
    QFont font;
    int size = GlobalFont::fitPointSizeToWidth(font, text, width);
    for (font.setPointSize(size); size > 1 && QFontMetrics(font).horizontalAdvance(text) > width;) {
        font.setPointSize(--size);
    }
    return size;
}

// right() is inclusive, so a 13-pixel span reads as 4 to 16.
QPair<int, int> columns(const QRect& rect)
{
    return {rect.left(), rect.right()};
}

// Like columns(), with both ends inclusive.
QPair<int, int> rows(const QRect& rect)
{
    return {rect.top(), rect.bottom()};
}

} // namespace

class tst_VolumeMeters : public QObject
{
    Q_OBJECT

private slots:
    void readoutColumnLayout()
    {
        auto meter = shown<VolumeMeterS1M1>(40, 200);
        const auto& [text, lamp, bar] = meter->columnRects().first();
        // At 40 x 200 the bar takes columns 4 to 16 (13 px) and the scale 21 to 38. That leaves
        // four columns on the left and one on the right.
        QCOMPARE(columns(bar), qMakePair(4, 16));
        QCOMPARE(columns(meter->scaleRect()), qMakePair(21, 38));
        QCOMPARE(rows(text), qMakePair(0, 19));
        // Rows from the top: the readout 0 to 19, the lamp 24 to 27, then the bar 30 to 195.
        QCOMPARE(rows(lamp), qMakePair(24, 27));
        QCOMPARE(rows(bar), qMakePair(30, 195));
        QCOMPARE(columns(lamp), columns(bar));

        // The mirror image keeps its odd pixel on the far (left) side.
        auto mirrored = shown<VolumeMeterS1M6>(40, 200);
        // An exact mirror: each column x maps to 39 - x, so the bar's 4 to 16 becomes 23 to 35 and
        // the scale's 21 to 38 becomes 1 to 18.
        QCOMPARE(columns(mirrored->columnRects().first().bar), qMakePair(23, 35));
        QCOMPARE(columns(mirrored->scaleRect()), qMakePair(1, 18));
    }

    void originGainedLayouts()
    {
        auto four = shown<VolumeMeterS1M3>(64, 250);
        const QList<VolumeMeter::Rects>& bars = four->columnRects();
        // Bars 0 and 1 stand left of the scale and bars 3 and 2 right of it. The outer bars 0 and
        // 2 are 7 px wide, the inner bars 1 and 3 are 5 px.
        QCOMPARE(columns(bars[0].bar), qMakePair(1, 7));
        QCOMPARE(columns(bars[1].bar), qMakePair(12, 16));
        QCOMPARE(columns(four->scaleRect()), qMakePair(22, 40));
        QCOMPARE(columns(bars[3].bar), qMakePair(46, 50));
        QCOMPARE(columns(bars[2].bar), qMakePair(55, 61));
        for (const VolumeMeter::Rects& rects : bars) {
            // All four share rows: lamps 0 to 6 and bars 12 to 243. There is no readout row.
            QCOMPARE(rows(rects.lamp), qMakePair(0, 6));
            QCOMPARE(rows(rects.bar), qMakePair(12, 243));
        }

        auto right = shown<VolumeMeterS1M5>(40, 200);
        // In S1M5 both bars stand left of the scale, with bar 1 outermost. The bars start at row
        // 10.
        QCOMPARE(columns(right->columnRects()[1].bar), qMakePair(1, 4));
        QCOMPARE(columns(right->columnRects()[0].bar), qMakePair(9, 16));
        QCOMPARE(columns(right->scaleRect()), qMakePair(19, 38));
        QCOMPARE(rows(right->columnRects()[0].bar), qMakePair(10, 195));
    }

    void proportionSettersLayOutAgain()
    {
        auto meter = shown<VolumeMeterS1M2>(100, 200);
        meter->setHorizontalProportions(10, 10, 20, 20);
        meter->setVerticalProportions(10, 0, 5, 0, 85, 0);
        const QList<VolumeMeter::Rects>& rects = meter->columnRects();
        // At 100 px wide the result reads as a 10 px margin, a 20 px bar, a 10 px gap, the 20 px
        // scale, a gap and the other bar, symmetric about the middle.
        QCOMPARE(columns(rects[0].bar), qMakePair(10, 29));
        QCOMPARE(columns(meter->scaleRect()), qMakePair(40, 59));
        QCOMPARE(columns(rects[1].bar), qMakePair(70, 89));
        // 10%, 5% and 85% of 200 rows give 20, 10 and 170 rows: text down to row 19, the lamp at
        // 20 to 29, and the bar from 30 to the bottom.
        QCOMPARE(rows(rects[1].lamp), qMakePair(20, 29));
        QCOMPARE(rows(rects[1].bar), qMakePair(30, 199));

        auto stereo = shown<VolumeMeterS1M8>(100, 100);
        // S1M8's default proportions put its bars at the very edges of a 100 x 100 meter, 20 px
        // each, with the lamp at rows 0 to 2 and the bar at 5 to 97.
        QCOMPARE(columns(stereo->columnRects()[0].bar), qMakePair(0, 19));
        QCOMPARE(columns(stereo->columnRects()[1].bar), qMakePair(80, 99));
        QCOMPARE(rows(stereo->columnRects()[0].lamp), qMakePair(0, 2));
        QCOMPARE(rows(stereo->columnRects()[0].bar), qMakePair(5, 97));
    }

    // The scale's digits stay whole, also on low meters (the AUX strip's two
    // meters are a quarter of a low strip): under the ticks, at least half as
    // high as the scale strip, a blank row under them.
    void horizontalScaleDigitsFit_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("barOnTop"); // the proportions of the low strips' meters
        QTest::addColumn<bool>("labelled");
        QTest::newRow("designed") << QSize(300, 50) << false << true;
        QTest::newRow("low, bar on top") << QSize(300, 22) << true << true;
        QTest::newRow("lower, wide") << QSize(600, 16) << true << false;
        QTest::newRow("low, designed proportions") << QSize(300, 22) << false << false;
    }
    void horizontalScaleDigitsFit()
    {
        QFETCH(QSize, size);
        QFETCH(bool, barOnTop);
        QFETCH(bool, labelled);
        auto meter = shown<VolumeMeterS2M1>(size.width(), size.height());
        if (barOnTop) {
            // These are the proportions the low strips use, with the bar near the top of the
            // meter.
            meter->setHorizontalProportions(50, 36, 2, 44);
        }
        const QRect strip = meter->scaleRect();
        const QImage image = meter->grab().toImage();
        // The ticks hang from the bar; the digits are what stands between the
        // first and the second tick.
        const QRect bar = meter->columnRects().first().bar;
        // A window 3 px in from the bar's left edge and 3 px short of 24/60 of its width, so the
        // two ticks at its ends never count as ink.
        const int from = bar.left() + 3;
        const int to = bar.left() + bar.width() * 24 / 60 - 3;
        int top = -1;
        int bottom = -1;
        // Scans each row below the bar. The first pixel in the window brighter than grey 0x50
        // marks the row as inked. The first inked row is top, the last is bottom.
        for (int y = bar.bottom() + 1; y < image.height(); ++y) {
            for (int x = from; x < to; ++x) {
                if (qGray(image.pixel(x, y)) > 0x50) {
                    top = top < 0 ? y : top;
                    bottom = y;
                    break;
                }
            }
        }
        if (!labelled) {
            // In the low proportions without labels, a stray lit pixel would mean a label was
            // drawn.
            QCOMPARE(top, -1); // ticks alone, no specks
            return;
        }
        // The ticks reach a quarter of the bar's height below it, so the digits must start at or
        // below that row.
        const int tickEnd = bar.bottom() + qRound(bar.height() / 4.0);
        QVERIFY2(top >= tickEnd, qPrintable(QStringLiteral("digits from %1 to %5, ticks to %2, bar %3 strip %4")
                                                .arg(top)
                                                .arg(tickEnd)
                                                .arg(bar.bottom())
                                                .arg(strip.top())
                                                .arg(bottom)));
        // The last row must stay blank, so the digits do not touch the bottom edge.
        QVERIFY2(bottom < image.height() - 1, "digits run to the meter's edge");
        // The digits must be at least half as tall as the scale strip. For example, a 10-row strip
        // needs 5 inked rows.
        QVERIFY2(bottom - top + 1 >= strip.height() / 2, qPrintable(QString::number(bottom - top + 1)));
    }

    void horizontalLayoutAndFill()
    {
        auto meter = shown<VolumeMeterS2M1>(300, 50);
        const auto& [text, lamp, bar] = meter->columnRects().first();
        // At 300 x 50 the horizontal bar is 270 x 17 from (6, 19). The lamp sits just after it on
        // the same rows, and the scale below, at rows 40 to 49.
        QCOMPARE(bar, QRect(6, 19, 270, 17));
        QCOMPARE(lamp, QRect(279, 19, 6, 17));
        QCOMPARE(rows(meter->scaleRect()), qMakePair(40, 49));

        QCOMPARE(filledColumns(meter->grab().toImage(), bar), 0);
        meter->setLevel(-300);
        // -300 tenths is -30 dB, half of the 60 dB span, so it fills 135 of the 270 columns.
        QCOMPARE(filledColumns(meter->grab().toImage(), bar), 135);
        meter->setLevel(1);
        const QImage full = meter->grab().toImage();
        // Full scale fills all 270 columns and lights the lamp. reset() puts the lamp out again.
        QCOMPARE(filledColumns(full, bar), 270);
        QCOMPARE(centre(full, lamp), kLit);
        meter->reset();
        QCOMPARE(centre(meter->grab().toImage(), lamp), kTrack);
    }

    void drawsBackgroundLampsAndNoFillAtTheFloor()
    {
        auto meter = shown<VolumeMeterS1M1>(40, 200);
        const auto& [text, lamp, bar] = meter->columnRects().first();
        QImage image = meter->grab().toImage();
        // Column 1 lies left of the bar, so it shows the background.
        QCOMPARE(image.pixelColor(1, 100), kBackground);
        QCOMPARE(centre(image, lamp), kTrack);
        QCOMPARE(filledColumns(image, bar), 0);
        // At the floor nothing is filled: the lamp and the bar's upper rows show only the track.
        QCOMPARE(image.pixelColor(bar.center().x(), bar.top() + 2), kTrack);

        // A value of 1 is full scale and also lights the lamp.
        meter->setLevelLeft(1);
        image = meter->grab().toImage();
        QCOMPARE(centre(image, lamp), kLit);
        // Full scale fills down from the top row, one row short of the track.
        QVERIFY(image.pixelColor(bar.center().x(), bar.top() + 2) != kTrack);

        meter->setBackgroundColor(Qt::blue);
        // A new background colour shows at the next grab.
        QCOMPARE(meter->grab().toImage().pixelColor(1, 100), QColor(Qt::blue));
    }

    // The right level shows dimmed above the left one; a louder left level
    // covers it.
    void rightChannelIsDrawnAtHalfOpacity()
    {
        auto meter = shown<VolumeMeterS1M1>(40, 200);
        const QRect bar = meter->columnRects().first().bar;
        meter->setLevelLeft(-400);
        meter->setLevelRight(-100);
        const QImage image = meter->grab().toImage();
        const int x = bar.center().x();
        // Maps decibels to rows over 60 dB. At 40 x 200 the bar is 166 rows high, so -30 dB lands
        // 83 rows below its top.
        const auto row = [&](int db) { return bar.top() + (-db) * bar.height() / 60; };
        // The left channel at -40 dB covers row -50, so that pixel is drawn fully.
        const QColor opaque = image.pixelColor(x, row(-50));
        // Row -30 lies above the left level but below the right one, so only the dimmed right fill
        // covers it: greener than the track, less green than the opaque fill.
        const QColor dimmed = image.pixelColor(x, row(-30));
        QVERIFY2(opaque.green() > 0x90, qPrintable(opaque.name()));
        QVERIFY2(dimmed.green() > kTrack.green() + 20 && dimmed.green() < opaque.green() - 20,
                 qPrintable(dimmed.name()));
        // -5 dB is above both levels, so the row shows the bare track.
        QCOMPARE(image.pixelColor(x, row(-5)), kTrack);

        meter->setLevelLeft(-50);
        // With the left level at -5 dB, row -30 shows the opaque fill, as green as below.
        QCOMPARE(meter->grab().toImage().pixelColor(x, row(-30)).green(), opaque.green());
    }

    // Every level as the painter draws it: the track, then the fill from the
    // level's row down to one row above the bottom, with the gradient
    // anchored on the whole bar. The meters put their fills together from
    // cached pieces, which must match this to the pixel.
    void fillsMatchTheirDrawingAtEveryLevel_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::newRow("S1M1 tenth radius") << "S1M1" << QSize(40, 200);
        QTest::newRow("S1M9 quarter radius") << "S1M9" << QSize(60, 300);
        QTest::newRow("S1M4 third radius, 90 dB") << "S1M4" << QSize(40, 250);
    }

    void fillsMatchTheirDrawingAtEveryLevel()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        std::unique_ptr<VolumeMeter> meter;
        std::function<void(int)> feed;
        // S1M1's values: gradient stops at 10% and 20% of the bar, 60 dB, and a radius of a tenth
        // of the bar's width.
        double amber = 0.1;
        double green = 0.2;
        int span = 60;
        std::function<double(int)> radius = [](int width) { return 0.1 * width; };
        if (kind == "S1M1") {
            auto* m = new VolumeMeterS1M1;
            feed = [m](int tenths) {
                // reset() first, so the level shows at once. Fed from 0 dB downward without it,
                // the bar would only start to fall.
                m->reset();
                m->setLevelLeft(tenths);
            };
            meter.reset(m);
        } else if (kind == "S1M9") {
            auto* m = new VolumeMeterS1M9;
            feed = [m](int tenths) {
                m->reset();
                m->setGainedLevel(tenths);
            };
            // Integer division: a 15 px bar has a radius of 3, not 3.75.
            radius = [](int width) { return double(width / 4); };
            meter.reset(m);
        } else {
            auto* m = new VolumeMeterS1M4;
            feed = [m](int tenths) {
                m->reset();
                m->setOriginLevel(tenths);
            };
            radius = [](int width) { return double(width / 3); };
            // The 90 dB meter puts its colour stops at two thirds of the 60 dB meters' positions
            // (0.0666 and 0.1333 for 0.1 and 0.2).
            amber = 0.0666;
            green = 0.1333;
            span = 90;
            meter.reset(m);
        }
        // The ticks touch the bar's edge column; they are drawn over the fill.
        meter->setScaleTicksHidden(true);
        meter->resize(size);
        meter->show();
        const QRect bar = meter->columnRects().first().bar;
        // From 0 dB down to one step above the floor (-59 or -89). The floor itself draws no fill.
        for (int db = 0; db > -span; --db) {
            feed(db * 10);
            QImage expected(meter->size(), QImage::Format_RGB32);
            expected.fill(kBackground);
            QPainter painter(&expected);
            painter.setRenderHints(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(kTrack);
            // The track is drawn first as a rounded rectangle over the whole bar, as the meter
            // draws it.
            const double r = radius(bar.width());
            painter.drawRoundedRect(bar, r, r);
            // The gradient spans the whole bar, from top to bottom, whatever the level, so a
            // fill's colours depend on rows, not on its height.
            QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
            gradient.setColorAt(0, QColor("#f64847"));
            gradient.setColorAt(amber, QColor("#a77d43"));
            gradient.setColorAt(green, QColor("#0f9640"));
            gradient.setColorAt(1, QColor("#009641"));
            painter.setBrush(gradient);
            // The top row is computed in float, as the meter computes it. For example, on a
            // 166-row bar from row 30, -6 dB gives 30 + 6 x 2.7667, about 46.6, truncated to 46.
            const int top = int(float(bar.top()) + float(-db) * (float(bar.height()) / float(span)));
            // The height is bottom() - top, and bottom() is inclusive, so the fill stops one row
            // above the bar's last row.
            painter.drawRoundedRect(QRect(bar.left(), top, bar.width(), bar.bottom() - top), r, r);
            painter.end();
            // The grab is converted to the expected image's format, so == compares pixels, not
            // formats.
            const QImage drawn = meter->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // Only the bar's rectangle is compared, so text and lamps outside it do not matter.
            QVERIFY2(drawn.copy(bar) == expected.copy(bar), qPrintable(QString("at %1 dB").arg(db)));
        }
    }

    void infinityMarksTheBottomOfTheNinetyDbMeters()
    {
        auto meter = shown<VolumeMeterS1M7>(60, 300);
        const QImage image = meter->grab().toImage();
        const QRect bar = meter->columnRects().first().bar;
        const QRect scale = meter->scaleRect();

        // The label drawn on the background at the bottom of the bars.
        const QFont font = meter->drawingFont();
        // Draws the text on the background, centred in the scale, with its baseline on the row
        // below the bar. It then compares the ascent-high band above that baseline with the
        // meter's pixels.
        auto label = [&](const QString& text) {
            QImage expected(image.size(), QImage::Format_ARGB32_Premultiplied);
            expected.fill(kBackground);
            QPainter painter(&expected);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            painter.setFont(font);
            painter.setPen(kGrey);
            const int x = scale.left() + (scale.width() - QFontMetrics(font).horizontalAdvance(text)) / 2;
            painter.drawText(QPointF(x, bar.bottom() + 1), text);
            painter.end();
            const QRect area(scale.left(), bar.bottom() - QFontMetrics(font).ascent() + 1, scale.width(),
                             QFontMetrics(font).ascent());
            // The same text, up to the antialiased edges of its glyphs
            // (another text differs by whole strokes).
            const QImage want = expected.copy(area).convertToFormat(QImage::Format_RGB32);
            const QImage got = image.copy(area).convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < want.height(); ++y) {
                for (int x = 0; x < want.width(); ++x) {
                    // A grey difference of more than 0x20 at any pixel means a different text.
                    // Smaller differences are antialiasing.
                    if (std::abs(qGray(want.pixel(x, y)) - qGray(got.pixel(x, y))) > 0x20) {
                        return false;
                    }
                }
            }
            return true;
        };
        QVERIFY(label(QStringLiteral("-\u221E")));
        // "-90" must fail the same check, or the comparison could not tell the two labels apart.
        QVERIFY(!label(QStringLiteral("-90")));
    }

    void scaleLabelsStandClearOfEachOther_data()
    {
        QTest::addColumn<std::function<VolumeMeter*()>>("make");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("span");
        const auto s1m1 = [] { return new VolumeMeterS1M1; };
        const auto s1m3 = [] { return new VolumeMeterS1M3; };
        const auto s1m4 = [] { return new VolumeMeterS1M4; };
        const auto s1m5 = [] { return new VolumeMeterS1M5; };
        // Wide for their height, as in the mixer strips at 210 x 280, and tall.
        QTest::newRow("S1M3 wide") << std::function<VolumeMeter*()>(s1m3) << QSize(80, 154) << 90;
        QTest::newRow("S1M3 very wide") << std::function<VolumeMeter*()>(s1m3) << QSize(240, 150) << 90;
        QTest::newRow("S1M4 wide") << std::function<VolumeMeter*()>(s1m4) << QSize(48, 154) << 90;
        QTest::newRow("S1M5 wide") << std::function<VolumeMeter*()>(s1m5) << QSize(48, 154) << 90;
        QTest::newRow("S1M1 wide") << std::function<VolumeMeter*()>(s1m1) << QSize(160, 90) << 60;
        QTest::newRow("S1M3 tall") << std::function<VolumeMeter*()>(s1m3) << QSize(64, 400) << 90;
    }
    void scaleLabelsStandClearOfEachOther()
    {
        QFETCH(std::function<VolumeMeter*()>, make);
        QFETCH(QSize, size);
        QFETCH(int, span);
        std::unique_ptr<VolumeMeter> meter(make());
        meter->resize(size);
        // grab() paints the meter once, so its font and labels are set before they are read.
        meter->grab();
        const QFont font = meter->drawingFont();
        const QRect bar = meter->columnRects().first().bar;
        const QRect scale = meter->scaleRect();
        // Each mark is a label and its distance in dB from the top. The 90 dB meters go on to -48,
        // -60 and the infinity mark at the bottom; the 60 dB meter ends at -60.
        QList<QPair<QString, int>> marks{{"0", 0}, {"-6", 6}, {"-12", 12}, {"-24", 24}, {"-36", 36}};
        if (span == 90) {
            marks += {{"-48", 48}, {"-60", 60}, {QStringLiteral("-\u221E"), 90}};
        } else {
            marks += {{"-60", 60}};
        }
        // Every mark keeps its row; the labels drawn keep their ink clear of each other.
        const QList<VolumeMeter::ScaleLabel> labels = meter->scaleLabels();
        QCOMPARE(labels.size(), marks.size());
        QRect above;
        for (int i = 0; i < labels.size(); ++i) {
            const auto& [text, db] = marks[i];
            QCOMPARE(labels[i].text, text);
            // The bottom mark sits on the row below the bar. Each other mark is proportional: for
            // example, -6 dB on a 60 dB bar 120 rows high is 12 rows below the top.
            const double y = db == span ? bar.bottom() + 1 : bar.top() + db * (double(bar.height()) / span);
            QCOMPARE(int(labels[i].at.y()), int(y));
            // A hidden label keeps its row but has no ink to check.
            if (!labels[i].shown) {
                continue;
            }
            QVERIFY(scale.contains(labels[i].ink.center()));
            // Going down the list, each shown label's ink must begin below the previous one's.
            QVERIFY2(above.isNull() || above.bottom() < labels[i].ink.top(),
                     qPrintable(QString("%1 runs into the label above at %2 pt").arg(text).arg(font.pointSize())));
            above = labels[i].ink;
        }
        // The top and bottom marks always show, however crowded the scale.
        QVERIFY(labels.first().shown && labels.last().shown);
        // The digits stay readable where the scale is wide enough for them:
        // crowded labels give way rather than shrink every label.
        const int widest = fittingPointSize(QStringLiteral("-90"), scale.width());
        const QFontMetrics metrics(font);
        // Either the labels keep the size that fits "-90" to the scale's width, or their ink stays
        // at least kReadableInk tall.
        QVERIFY(font.pointSize() == widest || metrics.tightBoundingRect("-90").height() >= VolumeMeter::kReadableInk);
        // Where the height leaves room, the labels keep the size that fills the scale's width, all of them drawn.
        if (QTest::currentDataTag() == QLatin1String("S1M3 tall")) {
            // Tall enough for every label at full width: the font is that size and no label is
            // dropped.
            QCOMPARE(font.pointSize(), widest);
            for (const VolumeMeter::ScaleLabel& label : labels) {
                QVERIFY2(label.shown, qPrintable(label.text));
            }
        }
    }

    // Every scale label stands inside its scale and so inside the meter: a
    // label wider than the scale would lose its minus sign at the meter's
    // edge ("-12" reading "·12").
    void scaleLabelsStayInsideTheirScale_data()
    {
        QTest::addColumn<std::function<VolumeMeter*()>>("make");
        QTest::addColumn<int>("height");
        const QList<QPair<const char*, std::function<VolumeMeter*()>>> kinds = {
            {"S1M1", [] { return new VolumeMeterS1M1; }},   {"S1M3", [] { return new VolumeMeterS1M3; }},
            {"S1M4", [] { return new VolumeMeterS1M4; }},   {"S1M5", [] { return new VolumeMeterS1M5; }},
            {"S1M6", [] { return new VolumeMeterS1M6; }},   {"S1M9", [] { return new VolumeMeterS1M9; }},
            {"S1M10", [] { return new VolumeMeterS1M10; }}, {"S1M11", [] { return new VolumeMeterS1M11; }}};
        for (const auto& [name, make] : kinds) {
            for (int height : {250, 420}) {
                // Each kind at 250 and 420 px high. The test then sweeps the widths.
                QTest::addRow("%s %d high", name, height) << make << height;
            }
        }
    }
    void scaleLabelsStayInsideTheirScale()
    {
        QFETCH(std::function<VolumeMeter*()>, make);
        QFETCH(int, height);
        std::unique_ptr<VolumeMeter> meter(make());
        // Every even width from 16 to 96. Each resize and grab lays the meter out again.
        for (int width = 16; width <= 96; width += 2) {
            meter->resize(width, height);
            meter->grab();
            const QRect scale = meter->scaleRect();
            const QFontMetrics metrics(meter->drawingFont());
            for (const VolumeMeter::ScaleLabel& label : meter->scaleLabels()) {
                const int left = int(label.at.x());
                // The advance minus one gives the last column of the text, so the check treats
                // both ends as inclusive.
                const int right = left + metrics.horizontalAdvance(label.text) - 1;
                // The text must stand within the scale's columns, and its ink must stay within the
                // meter's width.
                QVERIFY2(left >= scale.left() && right <= scale.right() && label.ink.left() >= 0 &&
                             label.ink.right() < width,
                         qPrintable(QString("%1 at %2 px wide: %3 to %4, scale %5 to %6")
                                        .arg(label.text)
                                        .arg(width)
                                        .arg(left)
                                        .arg(right)
                                        .arg(scale.left())
                                        .arg(scale.right())));
            }
        }
    }

    // An opaque meter claims every pixel, so nothing under it repaints with
    // it: it must then cover itself wholly (drawn over magenta, none shows).
    void opaqueMetersCoverThemselves_data()
    {
        QTest::addColumn<std::function<VolumeMeter*()>>("make");
        QTest::addColumn<QSize>("size");
        QTest::newRow("S1M1") << std::function<VolumeMeter*()>([] { return new VolumeMeterS1M1; }) << QSize(40, 200);
        QTest::newRow("S1M3") << std::function<VolumeMeter*()>([] { return new VolumeMeterS1M3; }) << QSize(64, 250);
        QTest::newRow("S1M10") << std::function<VolumeMeter*()>([] { return new VolumeMeterS1M10; }) << QSize(50, 230);
        QTest::newRow("S2M1") << std::function<VolumeMeter*()>([] { return new VolumeMeterS2M1; }) << QSize(30, 180);
    }
    void opaqueMetersCoverThemselves()
    {
        QFETCH(std::function<VolumeMeter*()>, make);
        QFETCH(QSize, size);
        std::unique_ptr<VolumeMeter> meter(make());
        meter->resize(size);
        // An opaque meter must already carry WA_OpaquePaintEvent after a resize, before it is
        // shown.
        QVERIFY(meter->testAttribute(Qt::WA_OpaquePaintEvent));
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        meter->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // Rendered over magenta, it must paint every pixel of itself.
        QVERIFY(!contains(image, image.rect(), Qt::magenta));

        meter->setBackgroundColor(Qt::transparent);
        // A transparent background clears the flag, so the widgets behind it repaint. An opaque
        // colour sets it again.
        QVERIFY(!meter->testAttribute(Qt::WA_OpaquePaintEvent));
        meter->setBackgroundColor(kBackground);
        QVERIFY(meter->testAttribute(Qt::WA_OpaquePaintEvent));
    }

    // A style sheet rule of a container that reaches the meter clears the
    // opaque flag when it polishes it; the meter takes it back, at the first
    // polish and after a change of the sheet.
    void opaqueUnderAContainersStyleSheet()
    {
        QWidget box;
        // A rule for every QWidget also reaches the meter inside the box, as the polish does.
        box.setStyleSheet(QStringLiteral("QWidget { background: transparent; border: none; }"));
        auto* meter = new VolumeMeterS1M4(&box);
        box.resize(60, 200);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(meter->testAttribute(Qt::WA_OpaquePaintEvent));
        box.setStyleSheet(QStringLiteral("QWidget { background: #202020; border-radius: 4px; }"));
        QCoreApplication::processEvents();
        // A new sheet polishes the meter again, and the flag must survive.
        QVERIFY(meter->testAttribute(Qt::WA_OpaquePaintEvent));
        meter->setBackgroundColor(Qt::transparent);
        box.setStyleSheet(QString());
        QCoreApplication::processEvents();
        // With a transparent background set on the meter, a new polish leaves the flag off.
        QVERIFY(!meter->testAttribute(Qt::WA_OpaquePaintEvent));
    }

    // Only a change of what is drawn repaints, at the meter clock's next
    // tick: a steady level, a lower one (the bar only starts falling) and a
    // value without level do not.
    void onlyDrawnChangesRepaint()
    {
        InjectedMeterClock clock;
        auto meter = shown<VolumeMeterS1M1>(40, 200);
        QVERIFY(QTest::qWaitForWindowExposed(meter.get()));
        meter->setLevelLeft(-200);
        // pass(0) runs the clock's pending tick without moving time, so the first level is drawn
        // before counting starts.
        clock.pass(0);
        QCoreApplication::processEvents();
        PaintCount count(meter.get());
        for (int level : {-200, -205, -300, 5}) {
            meter->setLevelLeft(level);
            clock.pass(0);
            QCoreApplication::processEvents();
        }
        // A steady level, a lower one, a lower one again and the value 5 (no level) each leave the
        // picture as it was: no paint.
        QCOMPARE(count.paints, 0);
        clock.pass(MeterClock::kPeriodMs);
        QCoreApplication::processEvents();
        // A period later the bar has fallen from -20 to -21 toward -30. That is one paint.
        QCOMPARE(meter->model().shown(0), -21);
        QCOMPARE(count.paints, 1);
        // A rise shows at once and repaints at the next tick.
        meter->setLevelLeft(-100);
        clock.pass(0);
        QCoreApplication::processEvents();
        QCOMPARE(count.paints, 2);
    }

    // The release is 1 dB per 20 ms of the clock's time, however the ticks
    // fall: a late tick catches up, the part of a period left over counts at
    // the next, and the fall stops at the target. The clock stops once
    // nothing falls and starts again with the next fall.
    void releaseFollowsTheClocksTime()
    {
        InjectedMeterClock clock;
        VolumeMeterS1M1 meter;
        meter.setLevelLeft(0);
        meter.setLevelLeft(-100);
        QVERIFY(MeterClock::instance().isTicking());
        clock.pass(50);
        // The target is -10. 50 ms makes two 20 ms steps (-2) with 10 ms left over. Another 10 ms
        // completes the third step.
        QCOMPARE(meter.model().shown(0), -2);
        clock.pass(10);
        QCOMPARE(meter.model().shown(0), -3);
        clock.pass(1000);
        // A second's worth would be 50 dB, but the fall stops at -10. With nothing falling, the
        // clock stops.
        QCOMPARE(meter.model().shown(0), -10);
        QVERIFY(!MeterClock::instance().isTicking());
        // Time passed off the clock does not count: the next fall starts now.
        clock.now += 5000;
        meter.setLevelLeft(-200);
        clock.pass(19);
        // After the 5 s off the clock a new fall counts from now: 19 ms moves nothing, and the
        // 20th ms moves one step.
        QCOMPARE(meter.model().shown(0), -10);
        clock.pass(1);
        QCOMPARE(meter.model().shown(0), -11);
    }

    // A tick repaints only what changed (the rows between a bar's old and
    // new level, a lamp, a readout), and the window then shows what a whole
    // paint shows, whatever the levels, falls, lamps and readouts did.
    void repaintsOnlyWhatChanged_data()
    {
        QTest::addColumn<std::function<VolumeMeter*()>>("make");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<std::function<void(VolumeMeter*, int)>>("feed");
        QTest::newRow("S1M1 readouts") << std::function<VolumeMeter*()>([] { return new VolumeMeterS1M1; })
                                       << QSize(60, 300) << std::function<void(VolumeMeter*, int)>([](auto* m, int v) {
                                              // The right channel gets half the left's tenths, so
                                              // both readouts and bars move.
                                              static_cast<VolumeMeterS1M1*>(m)->setLevelLeft(v);
                                              static_cast<VolumeMeterS1M1*>(m)->setLevelRight(v / 2);
                                          });
        QTest::newRow("S1M4 pair") << std::function<VolumeMeter*()>([] { return new VolumeMeterS1M4; })
                                   << QSize(40, 260) << std::function<void(VolumeMeter*, int)>([](auto* m, int v) {
                                          // A gain of 6 sends the gained bar 6 dB above the
                                          // origin.
                                          static_cast<VolumeMeterS1M4*>(m)->setLevel(v, 6);
                                      });
        QTest::newRow("S1M3 four") << std::function<VolumeMeter*()>([] { return new VolumeMeterS1M3; })
                                   << QSize(64, 250) << std::function<void(VolumeMeter*, int)>([](auto* m, int v) {
                                          static_cast<VolumeMeterS1M3*>(m)->setLevelLeft(v, -3);
                                          // The right pair is 10 dB lower than the left, with its
                                          // own gain.
                                          static_cast<VolumeMeterS1M3*>(m)->setLevelRight(v - 100, 2);
                                      });
        QTest::newRow("S2M1 across") << std::function<VolumeMeter*()>([] { return new VolumeMeterS2M1; })
                                     << QSize(180, 30) << std::function<void(VolumeMeter*, int)>([](auto* m, int v) {
                                            static_cast<VolumeMeterS2M1*>(m)->setLevel(v);
                                        });
    }
    void repaintsOnlyWhatChanged()
    {
        QFETCH(std::function<VolumeMeter*()>, make);
        QFETCH(QSize, size);
        QFETCH(std::function<void(VolumeMeter*, int)>, feed);
        InjectedMeterClock clock;
        std::unique_ptr<VolumeMeter> meter(make());
        meter->resize(size);
        meter->show();
        QVERIFY(QTest::qWaitForWindowExposed(meter.get()));
        PaintRegion painted(meter.get());
        // Loud, clipping, falling, quiet, silent, and back.
        const int values[] = {-120, -300, 1, -80, -450, -900, -900, -60, -200, 5, -350};
        for (int value : values) {
            feed(meter.get(), value);
            // 130 ms of clock each time, so falls are under way between feeds.
            clock.pass(130);
            QCoreApplication::processEvents();
        }
        // Moves past the lamp and hold times, then expires each hold and lamp directly, so the
        // final picture has no holds or lamps left.
        clock.pass(MeterModel::kLampMs + MeterModel::kHoldMs);
        for (int readout = 0; readout < meter->model().readoutCount(); ++readout) {
            meter->expireHold(readout);
        }
        for (int lamp = 0; lamp < meter->model().lampCount(); ++lamp) {
            meter->expireLamp(lamp);
        }
        clock.pass(0);
        QCoreApplication::processEvents();
        QVERIFY(!painted.region.isEmpty());
        // The window's pixels after all the partial repaints must equal a whole fresh paint.
        const QImage onScreen = meter->screen()->grabWindow(meter->winId()).toImage();
        const QImage whole = meter->grab().toImage();
        QCOMPARE(onScreen.convertToFormat(QImage::Format_RGB32), whole.convertToFormat(QImage::Format_RGB32));

        // A steady level repaints nothing more, a new one only inside its bar's column.
        painted.region = QRegion();
        feed(meter.get(), -350);
        clock.pass(0);
        QCoreApplication::processEvents();
        // The same value again repaints nothing.
        QVERIFY(painted.region.isEmpty());
        feed(meter.get(), -330);
        clock.pass(0);
        QCoreApplication::processEvents();
        QVERIFY(!painted.region.isEmpty());
        // Skipped for the horizontal S2M1, whose scale lies below its bar rather than beside it.
        if (QTest::currentDataTag() != QLatin1String("S2M1 across")) {
            const QRect bars = meter->columnRects().first().bar;
            // The scale's columns over the bars' rows. A level change must leave this band alone.
            const QRect scale(meter->scaleRect().left(), bars.top(), meter->scaleRect().width(), bars.height());
            QVERIFY2(!painted.region.intersects(scale), "a level change repainted the scale");
        }
    }

    // A tick repaints what changed on each side of the scale as one
    // rectangle, however many bars moved there: the pair's two bars (both
    // right of its scale) as one, the four bars of S1M3 (two on each side)
    // as one a side, the scale between them left out.
    void aTickRepaintsOneRectanglePerSideOfTheScale()
    {
        InjectedMeterClock clock;
        auto pair = shown<VolumeMeterS1M4>(40, 260);
        auto four = shown<VolumeMeterS1M3>(64, 250);
        QVERIFY(QTest::qWaitForWindowExposed(pair.get()));
        QVERIFY(QTest::qWaitForWindowExposed(four.get()));
        QCoreApplication::processEvents();
        PaintRegion pairPainted(pair.get());
        PaintRegion fourPainted(four.get());
        pair->setLevel(-300, 6);
        four->setLevelLeft(-300, -3);
        four->setLevelRight(-200, 2);
        clock.pass(0);
        QCoreApplication::processEvents();
        // The number of rectangles the painted region has within one side.
        const auto rectangles = [](const QRegion& painted, const QRect& side) { return (painted & side).rectCount(); };
        QCOMPARE(rectangles(pairPainted.region, pair->rect()), 1);
        const QRect scale = four->scaleRect();
        // Everything left of the scale in S1M3 (bars 0 and 1) repaints as one rectangle.
        QCOMPARE(rectangles(fourPainted.region, QRect(0, 0, scale.left(), four->height())), 1);
        // The same holds right of the scale, for bars 3 and 2.
        QCOMPARE(rectangles(fourPainted.region, QRect(scale.right() + 1, 0, four->width(), four->height())), 1);
        const QRect bars = four->columnRects().first().bar;
        // The rectangles stop short of the scale between them.
        QVERIFY(!fourPainted.region.intersects(QRect(scale.left(), bars.top(), scale.width(), bars.height())));
    }

    // A short bar has fewer rows than decibels: a level whose fill tops out
    // on the row already drawn repaints nothing, one that moves the top
    // repaints, rising or falling, so the meter repaints exactly when its
    // picture changes.
    void repaintsOnlyWhenAFillsTopRowMoves()
    {
        InjectedMeterClock clock;
        auto meter = shown<VolumeMeterS1M4>(40, 70);
        QVERIFY(QTest::qWaitForWindowExposed(meter.get()));
        const QRect bar = meter->columnRects().first().bar;
        // Fewer rows than dB means some 1 dB steps leave the top row where it was.
        QVERIFY2(bar.height() < 90, "the bar must have fewer rows than its 90 dB");
        // -60 dB with no gain gives a known starting picture.
        meter->setLevel(-600, 0);
        clock.pass(0);
        QCoreApplication::processEvents();
        PaintCount count(meter.get());
        QImage before = meter->grab().toImage();
        int still = 0;
        int moved = 0;
        // Up 1 dB at a time, then down 1 dB a release step at a time.
        const auto step = [&](const std::function<void()>& change) {
            const int paints = count.paints;
            change();
            QCoreApplication::processEvents();
            // Taken before the grab, which paints too.
            const bool painted = count.paints > paints;
            const QImage after = meter->grab().toImage();
            const bool changed = after != before;
            // The meter must paint exactly when its image changes, and the window must then match
            // a fresh grab.
            QCOMPARE(painted, changed);
            (changed ? moved : still) += 1;
            const QImage onScreen = meter->screen()->grabWindow(meter->winId()).toImage();
            QCOMPARE(onScreen.convertToFormat(QImage::Format_RGB32), after.convertToFormat(QImage::Format_RGB32));
            before = after;
        };
        // Up from -59 to -30 dB in 1 dB steps.
        for (int level = -590; level <= -300; level += 10) {
            step([&] {
                meter->setLevel(level, 0);
                clock.pass(0);
            });
        }
        meter->setLevel(-600, 0);
        // Down to -60 again, one 20 ms release step at a time.
        while (meter->model().shown(0) > -60) {
            step([&] { clock.pass(20); });
        }
        // Both kinds of step must occur, or the test has not checked what it claims.
        QVERIFY(still > 0);
        QVERIFY(moved > 0);
    }

    void fallsAfterTheHoldAndPeakShowsUntilItExpires()
    {
        auto meter = shown<VolumeMeterS1M1>(80, 400);
        const QRect text = meter->columnRects().first().text;
        meter->setLevelLeft(0);
        for (int tick = 0; tick < 60; ++tick) {
            meter->setLevelLeft(-600);
            // The release timer's slot is called directly, once per fed -60 dB, so the bar reaches
            // -60 after 60 calls.
            meter->in_mTimerMeter_timeout();
        }
        QCOMPARE(meter->model().shown(0), -60);
        QCOMPARE(meter->model().peak(0), 0);
        // The readout still holds 0 dB and shows it in the lit colour.
        QVERIFY(contains(meter->grab().toImage(), text, kLit));
        meter->expireHold(0);
        QCOMPARE(meter->model().peak(0), -60);
        const QImage image = meter->grab().toImage();
        QVERIFY(!contains(image, text, kLit));
        // After the hold expires it shows -60 in grey.
        QVERIFY(contains(image, text, kGrey));
    }

    void resetStopsTheTimersAndReleaseKeepsReadoutAndLamp()
    {
        auto meter = shown<VolumeMeterS1M1>(40, 200);
        meter->setLevelLeft(1);
        const QList<QTimer*> timers = meter->findChildren<QTimer*>();
        // A clip leaves two timer children of the meter running.
        QCOMPARE(timers.size(), 2);
        QVERIFY(std::all_of(timers.begin(), timers.end(), [](QTimer* timer) { return timer->isActive(); }));
        // releaseLevels() sends the target to the floor but keeps the lamp lit and the readout at
        // 0.
        meter->releaseLevels();
        QCOMPARE(meter->model().target(0), -60);
        QVERIFY(meter->model().lampLit(0));
        QCOMPARE(meter->model().peak(0), 0);

        meter->reset();
        // reset() stops both timers. A lamp expiry after that changes nothing, and the bar is back
        // at the floor.
        QVERIFY(std::none_of(timers.begin(), timers.end(), [](QTimer* timer) { return timer->isActive(); }));
        QVERIFY(!meter->model().lampLit(0));
        meter->expireLamp(0);
        QVERIFY(!meter->model().lampLit(0));
        QCOMPARE(meter->model().shown(0), -60);
    }

    void doubleClickOnALampEdgePutsItOut()
    {
        auto meter = shown<VolumeMeterS1M1>(40, 200);
        const QRect lamp = meter->columnRects().first().lamp;
        meter->setLevelLeft(1);
        // A right-button double-click does not count, and a point one pixel past bottomRight()
        // lies outside the lamp.
        QTest::mouseDClick(meter.get(), Qt::RightButton, {}, lamp.center());
        QTest::mouseDClick(meter.get(), Qt::LeftButton, {}, lamp.bottomRight() + QPoint(1, 1));
        QVERIFY(meter->model().lampLit(0));
        // bottomRight() is inside the lamp, so this puts the lamp out. Its timer keeps running.
        QTest::mouseDClick(meter.get(), Qt::LeftButton, {}, lamp.bottomRight());
        QVERIFY(!meter->model().lampLit(0));
        QVERIFY(meter->model().lampRunning(0));
    }

    void doubleClickPutsOutOnlyTheLampHit()
    {
        auto meter = shown<VolumeMeterS1M3>(64, 250);
        meter->setLevelLeft(1, 0);
        meter->setLevelRight(1, 0);
        // The top-left corner of lamp 3 hits that lamp only. The other three stay lit.
        QTest::mouseDClick(meter.get(), Qt::LeftButton, {}, meter->columnRects()[3].lamp.topLeft());
        QVERIFY(!meter->model().lampLit(3));
        for (int lamp : {0, 1, 2}) {
            QVERIFY(meter->model().lampLit(lamp));
        }
    }

    void pairFeedsOfTheOriginGainedMeters()
    {
        VolumeMeterS1M3 four;
        four.setLevelLeft(-123, 6);
        // -123 tenths is -12.3 dB, shown as -13. Adding 6 gives -6.3, shown as -7. The right pair
        // stays at -90.
        QCOMPARE(four.model().shown(0), -13);
        QCOMPARE(four.model().shown(1), -7);
        QCOMPARE(four.model().shown(2), -90);
        QCOMPARE(four.model().shown(3), -90);
        four.setLevelRight(1, -3);
        // A clip with a gain of -3 lights the origin lamp only and shows the gained bar at -2.
        QVERIFY(four.model().lampLit(2));
        QVERIFY(!four.model().lampLit(3));
        QCOMPARE(four.model().shown(3), -2);
        four.setRightGainedLevel(-50);
        // The gained level alone sets bar 3's target to -5.
        QCOMPARE(four.model().target(3), -5);
        four.resetLeft();
        QCOMPARE(four.model().shown(0), -90);
        // resetLeft() clears the left pair only, so the right pair's lamp stays lit.
        QVERIFY(four.model().lampLit(2));

        VolumeMeterS1M4 pair;
        pair.setLevel(-5, 2);
        QCOMPARE(pair.model().shown(0), -1);
        // -5 tenths with a gain of 2 goes above 0 dB, so the gained bar shows 0 and its lamp
        // lights. The origin bar shows -1, without its lamp.
        QCOMPARE(pair.model().shown(1), 0);
        QVERIFY(pair.model().lampLit(1));
        QVERIFY(!pair.model().lampLit(0));
        // Nothing moves on a gain change alone: the bars hold until the release.
        for (int tick = 0; tick < 10; ++tick) {
            pair.in_mTimerMeter_timeout();
        }
        // The gained bar still shows 0 after ten timeouts.
        QCOMPARE(pair.model().shown(1), 0);
    }

    void singleColumnShowsTheGainedLevel()
    {
        auto meter = shown<VolumeMeterS1M10>(80, 400);
        const auto& [text, lamp, bar] = meter->columnRects().first();
        meter->setLevel(1, -20);
        QVERIFY(meter->model().lampLit(0));
        // A clip with a gain of -20 lights both lamp flags and holds the readout at 0.
        QVERIFY(meter->model().lampLit(1));
        QCOMPARE(meter->model().peak(0), 0);
        QImage image = meter->grab().toImage();
        QCOMPARE(centre(image, lamp), kLit);
        QVERIFY(contains(image, text, kLit));

        // A double-click on the one lamp puts out both flags.
        QTest::mouseDClick(meter.get(), Qt::LeftButton, {}, lamp.center());
        // The column's one lamp stands for both flags, so one double-click puts both out.
        QVERIFY(!meter->model().lampLit(0));
        QVERIFY(!meter->model().lampLit(1));

        // The origin level alone draws nothing.
        meter->reset();
        meter->setOriginLevel(-100);
        // The origin level alone draws nothing in the column.
        QCOMPARE(filledColumns(meter->grab().toImage(), bar), 0);

        meter->setSolidBarColor(true, QColor(0x70, 0x70, 0x70));
        meter->setGainedLevel(-100);
        QCOMPARE(meter->model().peak(0), -10);
        image = meter->grab().toImage();
        // With the solid colour on, a pixel 5 rows above the bar's bottom shows that grey. Turned
        // off, the gradient's green comes back.
        QCOMPARE(image.pixelColor(bar.center().x(), bar.bottom() - 5), QColor(0x70, 0x70, 0x70));
        meter->setSolidBarColor(false, QColor());
        QVERIFY(meter->grab().toImage().pixelColor(bar.center().x(), bar.bottom() - 5).green() > 0x90);

        // The mirror image draws the same column with the scale on its left.
        auto mirrored = shown<VolumeMeterS1M9>(80, 400);
        // S1M9 puts its scale left of its bar.
        QVERIFY(mirrored->scaleRect().right() < mirrored->columnRects().first().bar.left());
    }

    void sixtyDbPairStartsEmptyAndDrawsFromMinusFiftyNine()
    {
        auto meter = shown<VolumeMeterS1M11>(40, 200);
        const QRect origin = meter->columnRects()[0].bar;
        const QPoint bottom(origin.center().x(), origin.bottom() - 1);
        // The 60 dB pair starts at -90.
        QCOMPARE(meter->model().shown(0), -90);
        QCOMPARE(meter->grab().toImage().pixelColor(bottom), kTrack);
        meter->setOriginLevel(-600);
        // -60 dB still fills nothing. -59 dB fills the bar's bottom row.
        QCOMPARE(meter->grab().toImage().pixelColor(bottom), kTrack);
        meter->setOriginLevel(-590);
        QCOMPARE(meter->model().shown(0), -59);
        QVERIFY(meter->grab().toImage().pixelColor(bottom) != kTrack);
    }

    void hiddenBarKeepsItsTicks()
    {
        auto meter = shown<VolumeMeterS1M5>(80, 300);
        const VolumeMeter::Rects origin = meter->columnRects()[0];
        meter->setLevel(1, 0);
        const QImage before = meter->grab().toImage();
        meter->setOriginBarHidden(true);
        const QImage after = meter->grab().toImage();
        QCOMPARE(centre(before, origin.lamp), kLit);
        // A hidden origin bar leaves background where its lamp and bar were drawn.
        QCOMPARE(centre(after, origin.lamp), kBackground);
        QCOMPARE(centre(after, origin.bar), kBackground);
        // The ticks between the origin bar and the scale are drawn as before.
        const QRect gap(origin.bar.right() + 1, origin.bar.top(), meter->scaleRect().left() - origin.bar.right() - 1,
                        origin.bar.height());
        // The ticks between the hidden bar and the scale are drawn exactly as before.
        QCOMPARE(after.copy(gap), before.copy(gap));
        QVERIFY(!uniform(after, gap, kBackground));

        const QRect scale = meter->scaleRect();
        // The middle half of the scale's width, where the labels' digits stand.
        const QRect labels(scale.left() + scale.width() / 4, 0, scale.width() / 2, scale.height());
        QVERIFY(!uniform(after, labels, kBackground));
        meter->setScaleLabelsHidden(true);
        const QImage bare = meter->grab().toImage();
        // With the labels hidden, that band is all background, but the ticks in the gap remain.
        QVERIFY(uniform(bare, labels, kBackground));
        QVERIFY(!uniform(bare, gap, kBackground));
    }
};

ZQ_TEST_MAIN(tst_VolumeMeters)
#include "tst_VolumeMeters.moc"
