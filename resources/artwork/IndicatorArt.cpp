// Small indicator pictures shared by several widgets: the vertical pills that
// mark the chosen member of a push-button row or button group.

#include "Artwork.h"

#include <QPainter>

namespace {

struct Pill
{
    const char* name;
    QColor fill;
    QColor edge;
};

constexpr int kPillWidth = 8;
constexpr int kPillHeight = 28;

void drawPills(Artwork::Sink& sink)
{
    const Pill pills[] = {
        {"Icon/VerticalRoundedRectBlack.png", QColor(8, 8, 8), QColor(70, 70, 70)},
        {"Icon/VerticalRoundedRectGreen.png", QColor(0, 211, 127), QColor(0, 160, 96)},
    };
    for (const Pill& pill : pills) {
        QImage image = Artwork::canvas(kPillWidth, kPillHeight);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(pill.edge, 1));
        painter.setBrush(pill.fill);
        const QRectF body(0.5, 0.5, kPillWidth - 1, kPillHeight - 1);
        painter.drawRoundedRect(body, body.width() / 2, body.width() / 2);
        painter.end();
        sink.add(QString::fromLatin1(pill.name), image);
    }
}

const bool kRegistered = Artwork::addFamily({QStringLiteral("Indicators"), &drawPills});

} // namespace
