// The backgrounds of the YW3's reverb and echo dialogs: a dark rounded panel
// with a faint light from the top, a thin rim, and a line under the title
// row at the share of the height where each dialog puts it. The reverb's
// panel carries faint rings spreading from its lower middle, the echo's a
// row of fading strokes, each the dialog's effect drawn small.

#include "Artwork.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace {

struct Background
{
    const char* name;
    QSize size;
    double titleShare; // of the height: the title row
};

const Background kReverb{"Icon/ReverBackground.png", QSize(800, 1000), 0.14};
const Background kEcho{"Icon/EchoBackground.png", QSize(1042, 812), 0.1197};

QImage panel(const Background& background, const std::function<void(QPainter&, const QRectF&)>& motif)
{
    QImage image = Artwork::canvas(background.size.width(), background.size.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(QPointF(0, 0), QSizeF(background.size)).adjusted(1, 1, -1, -1);
    const qreal radius = background.size.width() * 0.03;
    QLinearGradient light(body.topLeft(), body.bottomLeft());
    light.setColorAt(0, QColor(44, 44, 46));
    light.setColorAt(0.35, QColor(33, 33, 35));
    light.setColorAt(1, QColor(27, 27, 28));
    painter.setPen(QPen(QColor(58, 58, 60), 2));
    painter.setBrush(light);
    painter.drawRoundedRect(body, radius, radius);

    painter.save();
    painter.setClipRect(body.adjusted(radius, body.height() * background.titleShare, -radius, -radius));
    motif(painter, body);
    painter.restore();

    const qreal line = body.top() + body.height() * background.titleShare;
    painter.setPen(QPen(QColor(52, 52, 54), 2));
    painter.drawLine(QPointF(body.left() + radius, line), QPointF(body.right() - radius, line));
    return image;
}

// Rings spreading from the lower middle, fading outwards.
void reverbRings(QPainter& painter, const QRectF& body)
{
    const QPointF centre(body.center().x(), body.bottom() - body.height() * 0.08);
    painter.setBrush(Qt::NoBrush);
    for (int ring = 1; ring <= 9; ++ring) {
        const qreal r = body.width() * 0.11 * ring;
        painter.setPen(QPen(QColor(255, 255, 255, 15 - ring), 3));
        painter.drawEllipse(centre, r, r);
    }
}

// Strokes along the lower edge, each shorter and fainter than the one before.
void echoStrokes(QPainter& painter, const QRectF& body)
{
    const qreal base = body.bottom() - body.height() * 0.06;
    qreal height = body.height() * 0.12;
    int alpha = 22;
    for (qreal x = body.left() + body.width() * 0.06; x < body.right() - body.width() * 0.05;
         x += body.width() * 0.055) {
        painter.setPen(QPen(QColor(67, 207, 124, alpha), 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(x, base), QPointF(x, base - height));
        height *= 0.86;
        alpha = std::max(6, alpha - 1);
    }
}

void drawFloatingDialogs(Artwork::Sink& sink)
{
    sink.add(QString::fromLatin1(kReverb.name), panel(kReverb, reverbRings));
    sink.add(QString::fromLatin1(kEcho.name), panel(kEcho, echoStrokes));
}

const bool kRegistered = Artwork::addFamily({QStringLiteral("FloatingDialogs"), &drawFloatingDialogs});

} // namespace
