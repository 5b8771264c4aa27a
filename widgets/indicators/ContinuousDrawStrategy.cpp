/*
 * Draws the battery level as one left-aligned bar and, while charging, a looping animated bar
 * stepped by its timed base class.
 */
#include "widgets/indicators/ContinuousDrawStrategy.h"

#include <QPainter>

namespace {

constexpr int kAnimationMs = 30;

} // namespace

ContinuousDrawStrategy::ContinuousDrawStrategy(QObject* parent) : TimedDrawStrategy(parent, kAnimationMs) {}

void ContinuousDrawStrategy::draw(QPainter* painter, const QRectF& rect, int level, int, bool charging,
                                  const QColor* fillColors)
{
    rememberLevel(level);
    const int drawn = charging ? mAnimatedLevel : level;
    painter->setBrush(charging ? fillColors[1] : fillColors[0]);
    // The width is the level's share of the rectangle: level 42 on a 51-wide fill gives 21.42.
    painter->drawRect(QRectF(rect.x(), rect.y(), drawn / 100.0 * rect.width(), rect.height()));
}

void ContinuousDrawStrategy::restartAnimation()
{
    mAnimatedLevel = lastLevel();
}

void ContinuousDrawStrategy::advanceAnimation()
{
    // Steps 99 to 100, then 100 back to 0.
    mAnimatedLevel = mAnimatedLevel < 100 ? mAnimatedLevel + 1 : 0;
}
