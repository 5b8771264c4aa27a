#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <vector>

// The fine ticks of a level ring kept as pixels of a composed picture. The
// ticks stand evenly over dial positions 0 to 300 around the picture's
// centre (position 0 30 degrees clockwise from straight down, clockwise on);
// every pixel of the lit ticks' picture belongs to the tick nearest to it.
// Lighting a tick lays its lit pixels over the pixels beneath; putting it
// out restores those. A level change therefore rewrites only the pixels of
// the ticks whose state changed.
class LevelTicks
{
public:
    // `lit`: every tick lit, on transparent, at the composed picture's size
    // and ratio. `key` names what it was drawn from, for the owner's check.
    void setPicture(const QImage& lit, int count, const QString& key);
    const QString& key() const { return mKey; }
    // Whether the ticks were laid on a picture of this size and ratio.
    bool fits(const QImage& picture) const;

    // Takes the pixels beneath the ticks from a picture drawn without lit
    // ticks, and lights the first `lit` ticks on it.
    void lay(QImage& picture, int lit);
    // Lights the first `lit` ticks and puts out the others; returns what
    // changed in the picture's logical coordinates, a rectangle per few
    // ticks (none when nothing did).
    QList<QRect> light(QImage& picture, int lit);
    int lit() const { return mLit; }

private:
    void write(QRgb* bits, int tick, bool on) const;

    // Pixels grouped by tick: tick k owns [mStart[k], mStart[k + 1]).
    std::vector<int> mStart;
    std::vector<quint32> mOffset;
    std::vector<QRgb> mColour;
    std::vector<QRgb> mBeneath;
    // Each tick's pixels' bounding rectangle, in device pixels.
    std::vector<QRect> mBounds;
    QSize mSize;
    qreal mRatio = 0;
    QString mKey;
    int mLit = 0;
};
