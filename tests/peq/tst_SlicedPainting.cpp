// Outlines drawn in slices against the same outlines drawn in one piece:
// strokes and fills, at several scales and clips, differ by at most a couple
// of antialiasing levels; what cannot be sliced exactly is drawn whole.
#include "peq/graph/SlicedPainting.h"
#include "support/TestMain.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

using Paint = std::function<void(QPainter&)>;

QImage painted(const QSize& size, double scale, const QRectF& clip, const Paint& paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    if (!clip.isNull()) {
        painter.setClipRect(clip);
    }
    paint(painter);
    return image;
}

int maxChannelDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (int i = 0; i < 4 * a.width(); ++i) {
            worst = std::max(worst, std::abs(int(p[i]) - int(q[i])));
        }
    }
    return worst;
}

int paintedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        }
    }
    return count;
}

// A curve across 600 px of cubic pieces that swings up and down steeply,
// then a second subpath running backwards over part of it.
QPainterPath swingingCurve()
{
    QPainterPath path(QPointF(10, 100));
    for (int i = 1; i <= 240; ++i) {
        const double x0 = 10 + (i - 1) * 2.5;
        const double x1 = 10 + i * 2.5;
        const double y0 = path.currentPosition().y();
        const double y1 = 100 + 80 * std::sin(x1 / 23.0) * std::sin(x1 / 170.0);
        path.cubicTo(QPointF(x0 + 0.8, y0 + 0.5), QPointF(x1 - 0.8, y1 - 0.5), QPointF(x1, y1));
    }
    path.moveTo(500, 40);
    path.lineTo(300, 170);
    path.lineTo(120, 60);
    return path;
}

// A ribbon like a band's: an upper edge, then the lower edge back, crossing
// itself where the two swap.
QPolygonF ribbon()
{
    QPolygonF upper;
    QPolygonF lower;
    for (int i = 0; i <= 300; ++i) {
        const double x = 12 + i * 1.9;
        const double y = 100 + 60 * std::sin(x / 40.0);
        upper << QPointF(x, y - 6 * std::cos(x / 90.0));
        lower << QPointF(x, y + 6 * std::cos(x / 90.0));
    }
    std::reverse(lower.begin(), lower.end());
    return upper << lower;
}

QLinearGradient fade()
{
    QLinearGradient gradient(10, 0, 610, 0);
    gradient.setColorAt(0, QColor(255, 190, 66, 0));
    gradient.setColorAt(0.3, QColor(255, 190, 66, 200));
    gradient.setColorAt(1, QColor(59, 213, 255, 120));
    return gradient;
}

} // namespace

class tst_SlicedPainting : public QObject
{
    Q_OBJECT

private slots:
    void matchesOnePiece_data();
    void matchesOnePiece();
    void unsliceablePensDrawWhole();
};

void tst_SlicedPainting::matchesOnePiece_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRectF>("clip");
    QTest::newRow("plain") << 1.0 << QRectF();
    QTest::newRow("clipped") << 1.0 << QRectF(47.5, 30, 401, 120);
    QTest::newRow("ratio 2") << 2.0 << QRectF();
    QTest::newRow("ratio 1.5, clipped") << 1.5 << QRectF(60, 20, 500, 150);
}

void tst_SlicedPainting::matchesOnePiece()
{
    QFETCH(double, scale);
    QFETCH(QRectF, clip);
    const QSize size = (QSizeF(640, 200) * scale).toSize();
    const QPainterPath curve = swingingCurve();
    const QPolygonF band = ribbon();
    const QPen pens[] = {QPen(QBrush(fade()), 2.45, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin),
                         QPen(QColor(230, 118, 255, 140), 1.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin),
                         QPen(QColor(255, 255, 255, 90), 6.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)};
    for (const QPen& pen : pens) {
        const QImage whole = painted(size, scale, clip, [&](QPainter& p) { p.strokePath(curve, pen); });
        const QImage sliced = painted(size, scale, clip, [&](QPainter& p) { strokePathSliced(&p, curve, pen); });
        QVERIFY(paintedPixels(whole) > 1000);
        QVERIFY2(maxChannelDifference(whole, sliced) <= 2, qPrintable(QString::number(pen.widthF())));
    }
    for (const Qt::FillRule rule : {Qt::OddEvenFill, Qt::WindingFill}) {
        const auto fill = [&](bool slicedFill) {
            return painted(size, scale, clip, [&](QPainter& p) {
                p.setBrush(fade());
                p.setPen(QPen(Qt::red, 3)); // the fills draw no outline
                if (slicedFill) {
                    fillPolygonSliced(&p, band, rule);
                } else {
                    p.setPen(Qt::NoPen);
                    p.drawPolygon(band, rule);
                }
            });
        };
        const QImage whole = fill(false);
        QVERIFY(paintedPixels(whole) > 1000);
        QVERIFY(maxChannelDifference(whole, fill(true)) <= 2);
    }
}

void tst_SlicedPainting::unsliceablePensDrawWhole()
{
    // A dash pattern runs along the whole path, a miter can reach far past a
    // slice: both come out exactly as one stroke.
    const QPainterPath curve = swingingCurve();
    for (const QPen& pen : {QPen(QColor(105, 255, 178, 82), 1.45, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin),
                            QPen(QColor(255, 255, 255), 4.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)}) {
        const QImage whole = painted(QSize(640, 200), 1.0, QRectF(), [&](QPainter& p) { p.strokePath(curve, pen); });
        const QImage sliced =
            painted(QSize(640, 200), 1.0, QRectF(), [&](QPainter& p) { strokePathSliced(&p, curve, pen); });
        QCOMPARE(sliced, whole);
    }
}

ZQ_TEST_MAIN(tst_SlicedPainting)
#include "tst_SlicedPainting.moc"
