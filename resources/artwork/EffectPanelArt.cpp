// The two icons of the effect panels of other models: the navigation button
// that opens and closes the reverb panel's right pane (a dark bar with a
// chevron, stretched over the button as its border image) and the small gear
// of the DSP panels' settings buttons.

#include "Artwork.h"
#include "PushButtonGroupTable.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

using PushButtonGroupTable::effectPanelIcons;

QImage navigationButton(const QSize& size)
{
    QImage image = Artwork::canvas(size.width(), size.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body(0.5, 0.5, size.width() - 1, size.height() - 1);
    painter.setPen(QPen(QColor(86, 86, 86), 1));
    painter.setBrush(QColor(58, 58, 58));
    painter.drawRoundedRect(body, body.width() / 2, body.width() / 2);
    // A chevron pointing right, in the middle of the bar.
    const qreal w = body.width() * 0.36;
    const QPointF centre = body.center();
    QPainterPath chevron(centre + QPointF(-w / 2, -w));
    chevron.lineTo(centre + QPointF(w / 2, 0));
    chevron.lineTo(centre + QPointF(-w / 2, w));
    painter.setPen(
        QPen(QColor(190, 190, 190), qMax(1.5, body.width() * 0.14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(chevron);
    painter.end();
    return image;
}

// A gear: eight teeth around a ring with a hole.
QImage settingsGear(const QSize& size)
{
    QImage image = Artwork::canvas(size.width(), size.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const qreal outer = size.width() * 0.46;
    const qreal inner = size.width() * 0.34;
    QPainterPath gear;
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth * 4; ++i) {
        const qreal angle = (i - 0.5) * M_PI * 2 / (kTeeth * 4);
        const qreal radius = (i % 4 < 2) ? outer : inner;
        const QPointF point = centre + QPointF(qCos(angle) * radius, qSin(angle) * radius);
        if (i == 0) {
            gear.moveTo(point);
        } else {
            gear.lineTo(point);
        }
    }
    gear.closeSubpath();
    gear.addEllipse(centre, size.width() * 0.14, size.width() * 0.14);
    gear.setFillRule(Qt::OddEvenFill);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(161, 161, 161));
    painter.drawPath(gear);
    painter.end();
    return image;
}

void drawEffectPanels(Artwork::Sink& sink)
{
    const auto& icons = effectPanelIcons();
    sink.add(icons[0].name, navigationButton(icons[0].size));
    sink.add(icons[1].name, settingsGear(icons[1].size));
}

const bool kRegistered = Artwork::addFamily({QStringLiteral("EffectPanels"), &drawEffectPanels});

} // namespace
