// Small indicator pictures shared by several widgets: the vertical pills that
// mark the chosen member of a push-button row or button group, and the dots
// that mark the working point on the dynamics editors' charts (green while
// the output is below the ceiling, red on it). Both are rounded bodies whose
// corner radius is half their width.

#include "Artwork.h"

#include <QPainter>

namespace {

struct Indicator
{
    const char* name;
    int width;
    int height;
    QColor fill;
    QColor edge;
};

void drawIndicators(Artwork::Sink& sink)
{
    const Indicator indicators[] = {
        {"Icon/VerticalRoundedRectBlack.png", 8, 28, QColor(8, 8, 8), QColor(70, 70, 70)},
        {"Icon/VerticalRoundedRectGreen.png", 8, 28, QColor(0, 211, 127), QColor(0, 160, 96)},
        {"Icon/CompressHandle.png", 11, 11, QColor(67, 207, 124), QColor(220, 255, 232)},
        {"Icon/CompressHandle1.png", 11, 11, QColor(246, 72, 71), QColor(255, 220, 220)},
    };
    for (const Indicator& indicator : indicators) {
        QImage image = Artwork::canvas(indicator.width, indicator.height);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(indicator.edge, 1));
        painter.setBrush(indicator.fill);
        const QRectF body(0.5, 0.5, indicator.width - 1, indicator.height - 1);
        painter.drawRoundedRect(body, body.width() / 2, body.width() / 2);
        painter.end();
        sink.add(QString::fromLatin1(indicator.name), image);
    }
}

const bool kRegistered = Artwork::addFamily({QStringLiteral("Indicators"), &drawIndicators});

} // namespace
