// The fader cap: a light, softly shaded cap with a dark centre line, drawn
// wide (the faders show it 1.45 slider widths wide and 0.7 high, stretched to
// that box), and read back by the faders for its aspect ratio.

#include "Artwork.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kWidth = 116;
constexpr int kHeight = 56;

void drawSliderHandle(Artwork::Sink& sink)
{
    QImage image = Artwork::canvas(kWidth, kHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF cap(2, 2, kWidth - 4, kHeight - 4);
    QLinearGradient shade(cap.topLeft(), cap.bottomLeft());
    shade.setColorAt(0.0, QColor(240, 240, 240));
    shade.setColorAt(0.45, QColor(214, 214, 214));
    shade.setColorAt(0.55, QColor(196, 196, 196));
    shade.setColorAt(1.0, QColor(168, 168, 168));
    painter.setPen(QPen(QColor(90, 90, 90), 2));
    painter.setBrush(shade);
    painter.drawRoundedRect(cap, 10, 10);
    painter.setPen(QPen(QColor(40, 40, 40), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(cap.left() + 12, cap.center().y()), QPointF(cap.right() - 12, cap.center().y()));
    painter.end();
    sink.add(QStringLiteral("Icon/SliderHandle.png"), image);
}

const bool kRegistered = Artwork::addFamily({QStringLiteral("SliderHandle"), &drawSliderHandle});

} // namespace
