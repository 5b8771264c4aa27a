/*
 * Shared drawing helpers of the battery strategies, each wrapped in save and restore so the
 * caller's pen, brush and font survive, and the callback a subclass's animation asks for repaints
 * through.
 */
#include "widgets/indicators/BatteryDrawStrategy.h"

#include <QPainter>
#include <QPolygonF>

void BatteryDrawStrategy::drawChargingIcon(QPainter* painter, const QRectF& rect, const QColor& color)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    const double h = rect.height();
    const double cx = rect.center().x();
    const double cy = rect.center().y();
    // Worked example: a 20-high rectangle gives a bolt from cx - 20 to cx + 20, with its top and
    // bottom points 10 above and below the centre.
    const QPolygonF bolt{{cx - h, cy}, {cx + h / 24, cy - h / 2}, {cx + h / 3, cy},
                         {cx + h, cy}, {cx - h / 24, cy + h / 2}, {cx - h / 3, cy},
                         {cx - h, cy}};
    painter->drawPolygon(bolt, Qt::OddEvenFill);
    painter->restore();
}

void BatteryDrawStrategy::drawText(QPainter* painter, const QRectF& rect, int level, const QFont& font,
                                   const QColor& color)
{
    painter->save();
    painter->setPen(color);
    painter->setFont(font);
    painter->drawText(rect, Qt::AlignCenter, QStringLiteral("%1%").arg(level));
    painter->restore();
}

void BatteryDrawStrategy::setUpdateCallback(std::function<void()> callback)
{
    mUpdateCallback = std::move(callback);
}

void BatteryDrawStrategy::requestUpdate() const
{
    // With no callback set, a repaint request does nothing.
    if (mUpdateCallback) {
        mUpdateCallback();
    }
}
