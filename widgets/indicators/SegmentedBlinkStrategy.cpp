/*
 * Draws the level as a row of equal blocks with gaps: lit turns level, low threshold and charging
 * into a steady count and an optional blinking block, segmentRect places each block, and the
 * inherited timer toggles the blink phase so the blinking block shows on alternate ticks.
 */
#include "widgets/indicators/SegmentedBlinkStrategy.h"

#include <QPainter>

#include <algorithm>

SegmentedBlinkStrategy::SegmentedBlinkStrategy(QObject* parent, int segments, int blinkIntervalMs, double gapRatio)
    : TimedDrawStrategy(parent, blinkIntervalMs), mSegments(segments), mGapRatio(gapRatio)
{
}

// With 5 blocks at level 47, 5 * 47 / 100 gives top 2: charging lights blocks 0 and 1 and blinks
// block 2, otherwise blocks 0 to 2 are steady. Levels too low for one share are lit by the
// threshold instead.
SegmentedBlinkStrategy::Lit SegmentedBlinkStrategy::lit(int segments, int level, int lowThreshold, bool charging)
{
    int top;
    if (level < 0) {
        top = -1;
    } else if (level > 100) {
        top = segments - 1;
    } else if (segments * level >= 100) {
        top = segments * level / 100;
    } else if (charging) {
        top = level > lowThreshold ? 1 : 0;
    } else {
        top = level > lowThreshold ? 0 : -1;
    }
    // At 100 the share reaches one past the last block (and the second block
    // is past the end of a row of one).
    top = std::min(top, segments - 1);
    if (!charging) {
        return {top + 1, -1};
    }
    if (level == 100) {
        return {top + 1, -1};
    }
    // A negative level while charging gives top -1: no steady block and no blink.
    return {std::max(top, 0), top};
}

QRectF SegmentedBlinkStrategy::segmentRect(const QRectF& rect, int segments, double gapRatio, int index)
{
    const double gap = gapRatio * rect.width();
    // Width 100, 4 blocks, gap ratio 0.05: gaps of 5, blocks of 21.25, block 2 at x + 52.5.
    const double width = (rect.width() - (segments - 1) * gap) / segments;
    return QRectF(rect.x() + index * (width + gap), rect.y(), width, rect.height());
}

void SegmentedBlinkStrategy::draw(QPainter* painter, const QRectF& rect, int level, int lowThreshold, bool charging,
                                  const QColor* fillColors)
{
    rememberLevel(level);
    const Lit blocks = lit(mSegments, level, lowThreshold, charging);
    const auto drawBlock = [&](int index) {
        painter->setPen(Qt::NoPen);
        // fillColors must hold at least two colours: index 1 while charging, 0 otherwise.
        painter->setBrush(charging ? fillColors[1] : fillColors[0]);
        painter->drawRect(segmentRect(rect, mSegments, mGapRatio, index));
    };
    for (int index = 0; index < blocks.steady; ++index) {
        drawBlock(index);
    }
    if (blocks.blinking >= 0 && mBlinkPhase) {
        drawBlock(blocks.blinking);
    }
}

void SegmentedBlinkStrategy::setSegmentCount(int segments)
{
    if (segments > 0) {
        mSegments = segments;
    }
}

void SegmentedBlinkStrategy::setGapRatio(double gapRatio)
{
    if (gapRatio >= 0) {
        mGapRatio = gapRatio;
    }
}

void SegmentedBlinkStrategy::setBlinkInterval(int intervalMs)
{
    if (intervalMs > 0) {
        setInterval(intervalMs);
    }
}

void SegmentedBlinkStrategy::restartAnimation()
{
    mBlinkPhase = true;
}

void SegmentedBlinkStrategy::advanceAnimation()
{
    mBlinkPhase = !mBlinkPhase;
}
