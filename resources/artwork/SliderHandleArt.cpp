// The fader cap: a light, softly shaded cap with a dark centre line, drawn
// wide (the faders show it 1.45 slider widths wide and 0.7 high, stretched to
// that box), and read back by the faders for its aspect ratio. Its hover form
// is brighter, with the centre line in the accent blue of the HiFi pages.

#include "Artwork.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kWidth = 116;
constexpr int kHeight = 56;

struct Cap
{
    const char* name;
    QColor shade[4];
    QColor edge;
    QColor line;
};

void drawSliderHandle(Artwork::Sink& sink)
{
    const Cap caps[] = {
        {"Icon/SliderHandle.png",
         {QColor(240, 240, 240), QColor(214, 214, 214), QColor(196, 196, 196), QColor(168, 168, 168)},
         QColor(90, 90, 90),
         QColor(40, 40, 40)},
        {"Icon/SliderHandleHover.png",
         {QColor(255, 255, 255), QColor(236, 236, 236), QColor(220, 220, 220), QColor(196, 196, 196)},
         QColor(120, 120, 120),
         QColor(51, 123, 255)},
    };
    for (const Cap& look : caps) {
        QImage image = Artwork::canvas(kWidth, kHeight);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF cap(2, 2, kWidth - 4, kHeight - 4);
        QLinearGradient shade(cap.topLeft(), cap.bottomLeft());
        shade.setColorAt(0.0, look.shade[0]);
        shade.setColorAt(0.45, look.shade[1]);
        shade.setColorAt(0.55, look.shade[2]);
        shade.setColorAt(1.0, look.shade[3]);
        painter.setPen(QPen(look.edge, 2));
        painter.setBrush(shade);
        painter.drawRoundedRect(cap, 10, 10);
        painter.setPen(QPen(look.line, 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(cap.left() + 12, cap.center().y()), QPointF(cap.right() - 12, cap.center().y()));
        painter.end();
        sink.add(QString::fromLatin1(look.name), image);
    }
}

const bool kRegistered = Artwork::addFamily({QStringLiteral("SliderHandle"), &drawSliderHandle});

} // namespace
