// The lit ticks of the level ring kept as pixels: lighting and putting out
// ticks in place gives the picture that laying them afresh gives, touches
// only the ticks that changed, and each pixel goes to its nearest tick.

#include "support/TestMain.h"
#include "widgets/dials/LevelTicks.h"

#include <QPainter>
#include <QRegion>
#include <QTest>

#include <cmath>

namespace {

constexpr int kSide = 120;
constexpr int kCount = 31;

// A dot per tick, at dial positions i x 10 on a circle of radius 50.
QPointF tickPlace(int tick)
{
    const double radians = (-120 - tick * 10.0) * 3.14159265358979323846 / 180;
    return QPointF(kSide / 2.0 + 50 * std::cos(radians), kSide / 2.0 - 50 * std::sin(radians));
}

QImage litTicks()
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 240, 170, 220));
    for (int tick = 0; tick < kCount; ++tick) {
        painter.drawEllipse(tickPlace(tick), 2.5, 2.5);
    }
    return image;
}

// What lies beneath: a gradient, so a wrong restore shows.
QImage beneath()
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            image.setPixel(x, y, qRgba(x * 2, y * 2, 40, 255));
        }
    }
    return image;
}

QImage laid(int lit)
{
    LevelTicks ticks;
    ticks.setPicture(litTicks(), kCount, QString());
    QImage picture = beneath();
    ticks.lay(picture, lit);
    return picture;
}

QRegion region(const QList<QRect>& rects)
{
    QRegion joined;
    for (const QRect& rect : rects) {
        joined += rect;
    }
    return joined;
}

} // namespace

class tst_LevelTicks : public QObject
{
    Q_OBJECT

private slots:
    void lightingInPlace()
    {
        QCOMPARE(laid(0), beneath());
        LevelTicks ticks;
        ticks.setPicture(litTicks(), kCount, QStringLiteral("key"));
        QCOMPARE(ticks.key(), QStringLiteral("key"));
        QImage picture = beneath();
        ticks.lay(picture, 0);
        for (const int lit : {3, 31, 30, 12, 0, 40, 7, -5}) {
            ticks.light(picture, lit);
            QCOMPARE(ticks.lit(), std::clamp(lit, 0, kCount));
            QCOMPARE(picture, laid(lit));
        }
        // Nothing changes, nothing to repaint.
        QVERIFY(ticks.light(picture, 0).isEmpty());
        QVERIFY(!ticks.fits(QImage(10, 10, QImage::Format_ARGB32_Premultiplied)));
    }

    void changedRegionAndOwnership()
    {
        LevelTicks ticks;
        ticks.setPicture(litTicks(), kCount, QString());
        QImage picture = beneath();
        ticks.lay(picture, 0);
        const QRegion first = region(ticks.light(picture, 1));
        // Tick 0 is the one at the minimum, 30 degrees past straight down.
        QVERIFY(first.contains(tickPlace(0).toPoint()));
        QVERIFY(!first.contains(tickPlace(1).toPoint()));
        QVERIFY(picture.pixel(tickPlace(0).toPoint()) != beneath().pixel(tickPlace(0).toPoint()));
        QCOMPARE(picture.pixel(tickPlace(1).toPoint()), beneath().pixel(tickPlace(1).toPoint()));
        const QRegion more = region(ticks.light(picture, 20));
        for (int tick = 1; tick < 20; ++tick) {
            QVERIFY(more.contains(tickPlace(tick).toPoint()));
        }
        QVERIFY(!more.contains(tickPlace(0).toPoint()));
        QVERIFY(!more.contains(tickPlace(25).toPoint()));
        QVERIFY(!more.contains(QPoint(kSide / 2, kSide / 2)));
    }
};

ZQ_TEST_MAIN(tst_LevelTicks)
#include "tst_LevelTicks.moc"
