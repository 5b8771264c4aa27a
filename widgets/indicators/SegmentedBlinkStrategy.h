#pragma once

#include "widgets/indicators/TimedDrawStrategy.h"

// A row of blocks lit by the level. While charging the top block blinks at
// the blink interval (and stays lit at full).
class SegmentedBlinkStrategy : public TimedDrawStrategy
{
    Q_OBJECT

public:
    SegmentedBlinkStrategy(QObject* parent, int segments, int blinkIntervalMs, double gapRatio);

    void draw(QPainter* painter, const QRectF& rect, int level, int lowThreshold, bool charging,
              const QColor* fillColors) override;

    // Each stores the value only (no repaint); values out of range (a count
    // or interval below 1, a negative gap) are ignored.
    void setSegmentCount(int segments);
    void setGapRatio(double gapRatio);
    void setBlinkInterval(int intervalMs);

    int segmentCount() const { return mSegments; }
    double gapRatio() const { return mGapRatio; }
    bool blinkPhase() const { return mBlinkPhase; }

    // Which blocks a level lights: blocks 0 .. steady - 1 always, and the
    // block at blinking (or none, -1) when the blink phase is on.
    struct Lit
    {
        int steady = 0;
        int blinking = -1;
        bool operator==(const Lit& other) const { return steady == other.steady && blinking == other.blinking; }
    };
    static Lit lit(int segments, int level, int lowThreshold, bool charging);

    // Block index of a row of blocks across the rectangle.
    static QRectF segmentRect(const QRectF& rect, int segments, double gapRatio, int index);

protected:
    void restartAnimation() override;
    void advanceAnimation() override;

private:
    int mSegments;
    double mGapRatio;
    bool mBlinkPhase = false;
};
