#pragma once

#include "widgets/indicators/TimedDrawStrategy.h"

// One bar as long as the level. While charging, an animated level sweeps up
// by one every 30 ms from the level of the last draw to full, drops to empty
// and climbs again.
class ContinuousDrawStrategy : public TimedDrawStrategy
{
    Q_OBJECT

public:
    explicit ContinuousDrawStrategy(QObject* parent = nullptr);

    void draw(QPainter* painter, const QRectF& rect, int level, int lowThreshold, bool charging,
              const QColor* fillColors) override;

    int animatedLevel() const { return mAnimatedLevel; }

protected:
    void restartAnimation() override;
    void advanceAnimation() override;

private:
    int mAnimatedLevel = 0;
};
