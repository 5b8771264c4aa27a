// The sector cut of the ring pictures: the cover of edge pixels, and moves
// of the edges that rewrite only what they pass yet give the picture a fresh
// cut gives.

#include "support/TestMain.h"
#include "widgets/dials/SectorCutter.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

namespace {

// An opaque white ring around the middle of a 101-pixel square.
QImage ring()
{
    QImage image(101, 101, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    QPainterPath path;
    path.addEllipse(QPointF(50.5, 50.5), 48, 48);
    path.addEllipse(QPointF(50.5, 50.5), 30, 30);
    painter.drawPath(path);
    return image;
}

int alphaAt(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

} // namespace

class tst_SectorCutter : public QObject
{
    Q_OBJECT

private slots:
    void cover()
    {
        SectorCutter cutter;
        // Angles clockwise from 12 o'clock: the quarter from 12 to 3 o'clock.
        cutter.setPicture(ring(), 90);
        const QImage cut = cutter.cut(0, 90);
        QCOMPARE(alphaAt(cut, 80, 20), 255);
        QCOMPARE(alphaAt(cut, 20, 20), 0);
        QCOMPARE(alphaAt(cut, 20, 80), 0);
        QCOMPARE(alphaAt(cut, 80, 80), 0);
        // Column 50's centre lies on the edge at 12 o'clock: half covered.
        QCOMPARE(alphaAt(cut, 50, 10), 127);
        // The edge's soft band is one pixel of arc wide.
        QCOMPARE(alphaAt(cut, 51, 10), 255);
        QCOMPARE(alphaAt(cut, 49, 10), 0);
        // The whole circle is the picture; an empty sector shows nothing.
        QCOMPARE(cutter.cut(0, 360), ring());
        const QImage none = cutter.cut(40, 40);
        QCOMPARE(alphaAt(none, 80, 20), 0);
        QCOMPARE(alphaAt(none, 20, 80), 0);
    }

    // Whatever the order of the cuts, each equals a fresh cut, and a small
    // move rewrites a small part of the ring.
    void movesMatchAFreshCut()
    {
        SectorCutter moving;
        moving.setPicture(ring(), 225);
        const int visible = [] {
            int count = 0;
            const QImage image = ring();
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    count += qAlpha(image.pixel(x, y)) > 0;
                }
            }
            return count;
        }();
        QList<QPair<double, double>> cuts{{0, 100},   {0, 101},   {0, 360},  {0, 0},     {0, 270},
                                          {0.5, 359}, {135, 135}, {20, 135}, {135, 250}, {0, 1}};
        QRandomGenerator random(17);
        for (int i = 0; i < 30; ++i) {
            const double a = random.bounded(360.0);
            const double b = random.bounded(360.0);
            cuts.append({std::min(a, b), std::max(a, b)});
        }
        for (const auto& [from, to] : cuts) {
            SectorCutter fresh;
            fresh.setPicture(ring(), 225);
            QCOMPARE(moving.cut(from, to), fresh.cut(from, to));
            QVERIFY(fresh.rewritten() >= visible);
        }
        moving.cut(0, 100);
        moving.cut(0, 101);
        QVERIFY2(moving.rewritten() < visible / 20, qPrintable(QString::number(moving.rewritten())));
    }
};

ZQ_TEST_MAIN(tst_SectorCutter)
#include "tst_SectorCutter.moc"
