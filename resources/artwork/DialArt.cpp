// The pictures of the image dials: the face (a dark, softly lit knob in a
// groove), the coloured value ring and its grey disabled form, and the glow
// ring of the Game page's volume knob, open at the bottom like the knob's sweep.

#include "Artwork.h"
#include "DialArtTable.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

using namespace DialArtTable;

QString resourceName(const char* path)
{
    return QString::fromLatin1(path).mid(2);
}

// A square transparent picture, drawn antialiased and without outlines
// unless the drawing sets a pen.
template <typename Draw> QImage picture(int side, Draw draw)
{
    QImage image = Artwork::canvas(side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    draw(painter, double(side), QPointF(side / 2.0, side / 2.0));
    return image;
}

// A ring between two radii (fractions of the side) around the picture's centre.
QPainterPath ring(double side, double inner, double outer)
{
    const QPointF centre(side / 2, side / 2);
    QPainterPath path;
    path.addEllipse(centre, outer * side, outer * side);
    path.addEllipse(centre, inner * side, inner * side);
    return path;
}

void face(QPainter& painter, double side, const QPointF& centre)
{

    // The groove the value ring lies in.
    painter.setBrush(QColor(14, 14, 14));
    painter.drawPath(ring(side, kRingInner - 0.005, kRingOuter + 0.005));

    // The knob: a shadow, a lit body and a fine rim.
    QRadialGradient shadow(centre, (kFaceRadius + 0.03) * side);
    shadow.setColorAt(0.85, QColor(0, 0, 0, 160));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setBrush(shadow);
    painter.drawEllipse(centre, (kFaceRadius + 0.03) * side, (kFaceRadius + 0.03) * side);

    QRadialGradient body(centre - QPointF(0, 0.12 * side), 0.5 * side);
    body.setColorAt(0.0, QColor(66, 66, 66));
    body.setColorAt(0.6, QColor(42, 42, 42));
    body.setColorAt(1.0, QColor(28, 28, 28));
    painter.setBrush(body);
    painter.setPen(QPen(QColor(78, 78, 78), 0.008 * side));
    painter.drawEllipse(centre, kFaceRadius * side, kFaceRadius * side);

    painter.setPen(Qt::NoPen);
    QRadialGradient top(centre, 0.3 * side);
    top.setColorAt(0.0, QColor(255, 255, 255, 14));
    top.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(top);
    painter.drawEllipse(centre, 0.3 * side, 0.3 * side);
}

void valueRing(QPainter& painter, double side, const QPointF& centre, const QColor& light, const QColor& dark)
{
    QRadialGradient shade(centre, kRingOuter * side);
    const double inner = kRingInner / kRingOuter;
    shade.setColorAt(inner, dark);
    shade.setColorAt((1 + inner) / 2, light);
    shade.setColorAt(1.0, dark);
    painter.setBrush(shade);
    painter.drawPath(ring(side, kRingInner, kRingOuter));
}

// White with alpha: a soft band that peaks just inside the knob's track.
void gameRing(QPainter& painter, double side, const QPointF& centre)
{
    QRadialGradient glow(centre, side / 2);
    glow.setColorAt(0.0, QColor(255, 255, 255, 0));
    glow.setColorAt(0.66, QColor(255, 255, 255, 0));
    glow.setColorAt(0.76, QColor(255, 255, 255, 150));
    glow.setColorAt(0.79, QColor(255, 255, 255, 230));
    glow.setColorAt(0.83, QColor(255, 255, 255, 0));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(glow);
    painter.drawEllipse(centre, side / 2, side / 2);
    // Open at the bottom, between the knob's ends (dial positions 303 to 357,
    // clockwise from the minimum 30 degrees past straight down).
    QPainterPath gap(centre);
    gap.arcTo(QRectF(0, 0, side, side), -(120 + 303), -54);
    gap.closeSubpath();
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setBrush(Qt::black);
    painter.drawPath(gap);
}

void drawDials(Artwork::Sink& sink)
{
    const auto ringIn = [](const QColor& light, const QColor& dark) {
        return [light, dark](QPainter& painter, double side, const QPointF& centre) {
            valueRing(painter, side, centre, light, dark);
        };
    };
    sink.add(resourceName(kFace), picture(kImageSide, &face));
    sink.add(resourceName(kRing), picture(kImageSide, ringIn(QColor(67, 207, 124), QColor(38, 140, 82))));
    sink.add(resourceName(kRingDisabled), picture(kImageSide, ringIn(QColor(92, 92, 92), QColor(58, 58, 58))));
    sink.add(resourceName(kGameRing), picture(kGameRingSide, &gameRing));
}

const bool kRegistered = Artwork::addFamily({QStringLiteral("Dials"), &drawDials});

} // namespace
