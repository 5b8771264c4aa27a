// The list equalizer's pictures: the chevrons of the panel's header toggle,
// the dots of its menu button, and the band switch's check box drawn from the
// project's own check-box SVGs, so the switch and every other check box show
// one drawing.

#include "Artwork.h"
#include "EqualizerArtTable.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace {

const QColor kIconColour(161, 161, 161);

QImage canvas(const EqualizerArtTable::Picture& picture)
{
    return Artwork::canvas(picture.width, picture.height);
}

// A chevron in the middle of the picture, pointing up or down.
void drawChevron(Artwork::Sink& sink, const EqualizerArtTable::Picture& picture, bool up)
{
    QImage image = canvas(picture);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kIconColour, picture.height * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double centreX = picture.width / 2.0;
    const double halfWidth = picture.height * 0.45;
    const double top = picture.height * 0.32;
    const double bottom = picture.height * 0.68;
    QPainterPath path;
    path.moveTo(centreX - halfWidth, up ? bottom : top);
    path.lineTo(centreX, up ? top : bottom);
    path.lineTo(centreX + halfWidth, up ? bottom : top);
    painter.drawPath(path);
    painter.end();
    sink.add(QString::fromLatin1(picture.name), image);
}

// Three dots across the middle.
void drawMore(Artwork::Sink& sink)
{
    const EqualizerArtTable::Picture& picture = EqualizerArtTable::kMore;
    QImage image = canvas(picture);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kIconColour);
    const double radius = picture.width * 0.075;
    const double pitch = picture.width * 0.25;
    const QPointF centre(picture.width / 2.0, picture.height / 2.0);
    for (int dot = -1; dot <= 1; ++dot)
        painter.drawEllipse(centre + QPointF(dot * pitch, 0), radius, radius);
    painter.end();
    sink.add(QString::fromLatin1(picture.name), image);
}

// The SVG of the same name under resources/Icon, rendered to the picture's size.
void drawFromSvg(Artwork::Sink& sink, const EqualizerArtTable::Picture& picture)
{
    const QString name = QString::fromLatin1(picture.name);
    const QString svg = QStringLiteral(ZQ_ARTWORK_SOURCE_DIR "/") + name.chopped(4) + QStringLiteral(".svg");
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        qWarning("EqualizerArt // cannot read %s", qPrintable(svg));
        return; // the artwork test names the picture that is missing
    }
    QImage image = canvas(picture);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    sink.add(name, image);
}

void drawEqualizer(Artwork::Sink& sink)
{
    drawChevron(sink, EqualizerArtTable::kPullUp, true);
    drawChevron(sink, EqualizerArtTable::kPullDown, false);
    drawMore(sink);
    drawFromSvg(sink, EqualizerArtTable::kCheckBoxChecked);
    drawFromSvg(sink, EqualizerArtTable::kCheckBoxUnchecked);
}

const bool kRegistered = Artwork::addFamily({QStringLiteral("Equalizer"), &drawEqualizer});

} // namespace
