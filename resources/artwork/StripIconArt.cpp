// The strips' shared small pictures: the close control, a dark disc with a
// grey cross that reads on the grey name band of every strip.

#include "Artwork.h"
#include "StripIconArtTable.h"

#include <QPainter>

namespace {

using namespace StripIconArtTable;

QImage closeControl()
{
    QImage image = Artwork::canvas(kCloseSize.width(), kCloseSize.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc = QRectF(QPointF(0, 0), QSizeF(kCloseSize)).adjusted(2, 2, -2, -2);
    painter.setPen(QPen(QColor(70, 70, 70), 1.5));
    painter.setBrush(QColor(16, 16, 16));
    painter.drawEllipse(disc);
    const qreal reach = disc.width() * 0.2;
    const QPointF centre = disc.center();
    painter.setPen(QPen(QColor(161, 161, 161), 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(-reach, -reach), centre + QPointF(reach, reach));
    painter.drawLine(centre + QPointF(reach, -reach), centre + QPointF(-reach, reach));
    return image;
}

void drawStripIcons(Artwork::Sink& sink)
{
    sink.add(QString::fromLatin1(pictures()[0].name), closeControl());
}

const bool kRegistered = Artwork::addFamily({QStringLiteral("StripIcons"), &drawStripIcons});

} // namespace
