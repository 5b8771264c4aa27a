// The output-type selector's button: a dark pill with two arrows chasing
// each other round (the selector steps through the configurations), lighter
// and with white arrows while pressed.

#include "Artwork.h"
#include "OutputPanelArtTable.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

using namespace OutputPanelArtTable;

// One arrow: an arc of the ring from start through span degrees, with its head at the end.
void drawArrow(QPainter& painter, const QRectF& ring, double start, double span, double stroke)
{
    QPainterPath arc;
    arc.arcMoveTo(ring, start);
    arc.arcTo(ring, start, span);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);
    const double end = (start + span) * M_PI / 180.0;
    const QPointF centre = ring.center();
    const double radius = ring.width() / 2;
    const QPointF tip(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
    // Clockwise travel (negative span): the head points along the tangent.
    const QPointF along(std::sin(end), std::cos(end));
    const QPointF across(std::cos(end), -std::sin(end));
    const double size = stroke * 1.9;
    QPolygonF head;
    head << tip + along * size << tip - across * size << tip + across * size;
    painter.setBrush(painter.pen().color());
    painter.drawPolygon(head);
}

QImage typeButton(bool pressed)
{
    const QSize size = kTypeButtonSize;
    QImage image = Artwork::canvas(size.width(), size.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(2, 2, -2, -2);
    const double radius = body.height() / 2;
    painter.setPen(QPen(pressed ? QColor(128, 128, 128) : QColor(86, 86, 86), 2));
    painter.setBrush(pressed ? QColor(84, 84, 84) : QColor(56, 56, 56));
    painter.drawRoundedRect(body, radius, radius);

    const double stroke = size.height() * 0.07;
    const double side = body.height() * 0.56;
    const QRectF ring(body.center().x() - side / 2, body.center().y() - side / 2, side, side);
    painter.setPen(QPen(pressed ? Qt::white : QColor(200, 200, 200), stroke, Qt::SolidLine, Qt::RoundCap));
    drawArrow(painter, ring, 160, -120, stroke);
    drawArrow(painter, ring, -20, -120, stroke);
    return image;
}

void drawOutputPanel(Artwork::Sink& sink)
{
    sink.add(QString::fromLatin1(kTypeButton).mid(2), typeButton(false));
    sink.add(QString::fromLatin1(kTypeButtonPressed).mid(2), typeButton(true));
}

const bool kRegistered = Artwork::addFamily({QStringLiteral("OutputPanel"), &drawOutputPanel});

} // namespace
