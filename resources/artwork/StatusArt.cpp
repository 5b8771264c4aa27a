// Pictures of a task's state: the tick of the done badge (120 x 80) and the
// ring of the busy spinner (296 x 296), whose arc fades from solid to clear
// so that the turning picture reads as motion.

#include "Artwork.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kTickWidth = 120;
constexpr int kTickHeight = 80;
constexpr int kRingSide = 296;

void drawTick(Artwork::Sink& sink)
{
    QImage image = Artwork::canvas(kTickWidth, kTickHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(67, 207, 124), 13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(34, 42);
    tick.lineTo(52, 62);
    tick.lineTo(88, 18);
    painter.drawPath(tick);
    painter.end();
    sink.add(QStringLiteral("Icon/tick.png"), image);
}

void drawSpinnerRing(Artwork::Sink& sink)
{
    QImage image = Artwork::canvas(kRingSide, kRingSide);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = 26;
    const QRectF ring(width / 2 + 4, width / 2 + 4, kRingSide - width - 8, kRingSide - width - 8);
    // A faint full track under a bright arc that fades out behind its head.
    painter.setPen(QPen(QColor(255, 255, 255, 28), width));
    painter.drawEllipse(ring);
    QConicalGradient sweep(ring.center(), 90);
    sweep.setColorAt(0.0, QColor(67, 207, 124, 255));
    sweep.setColorAt(0.75, QColor(67, 207, 124, 0));
    sweep.setColorAt(1.0, QColor(67, 207, 124, 0));
    painter.setPen(QPen(QBrush(sweep), width, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, 90 * 16, 270 * 16);
    painter.end();
    sink.add(QStringLiteral("Icon/Loading.png"), image);
}

void drawStatus(Artwork::Sink& sink)
{
    drawTick(sink);
    drawSpinnerRing(sink);
}

const bool kRegistered = Artwork::addFamily({QStringLiteral("Status"), &drawStatus});

} // namespace
