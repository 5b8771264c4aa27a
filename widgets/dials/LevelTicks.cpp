/*
 * Splits a picture of all ticks lit into per-tick pixel lists, then writes those pixels into a
 * composed picture to light ticks or put them out. setPicture assigns each visible pixel to its
 * nearest tick and groups the pixels by tick. lay must then run on each freshly drawn picture to
 * save the pixels beneath and light the starting ticks. light changes only the ticks between the
 * old and new count, using those saved pixels.
 */
#include "widgets/dials/LevelTicks.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSweep = 300;
// Ticks whose repaint rectangles are joined into one.
constexpr int kTicksPerRect = 6;

// A premultiplied colour over another.
QRgb over(QRgb top, QRgb below)
{
    // Premultiplied source-over: the pixel below is scaled by 255 minus the top's alpha, then the
    // top is added; a fully transparent top leaves the pixel below unchanged.
    const uint keep = 255 - qAlpha(top);
    if (keep == 255) {
        return below;
    }
    // Red/blue and alpha/green pairs are scaled two channels at a time; adding x >> 8 and 0x80
    // before the shift divides by 255 with rounding.
    uint rb = (below & 0xff00ff) * keep;
    rb = ((rb + ((rb >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint ag = ((below >> 8) & 0xff00ff) * keep;
    ag = (ag + ((ag >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return top + (ag | rb);
}

} // namespace

void LevelTicks::setPicture(const QImage& lit, int count, const QString& key)
{
    const QImage image = lit.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    mKey = key;
    mSize = image.size();
    mRatio = image.devicePixelRatio();
    mLit = 0;
    mStart.assign(size_t(std::max(count, 0)) + 1, 0);
    mOffset.clear();
    mColour.clear();
    mBounds.assign(size_t(std::max(count, 0)), QRect());
    if (count <= 0) {
        return;
    }
    // Each lit pixel goes to the tick nearest to its dial position.
    struct Owned
    {
        int tick;
        quint32 offset;
        QRgb colour;
    };
    std::vector<Owned> owned;
    // Ticks are spread evenly over 300 positions: 11 ticks lie 30 apart, and a single tick takes
    // every pixel.
    const double turn = count > 1 ? kSweep / (count - 1) : 0;
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    const auto stride = quint32(image.bytesPerLine() / 4);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0) {
                continue;
            }
            // Counter-clockwise from 3 o'clock; dial position p lies at -120 - p.
            const double degrees = std::atan2(centre.y() - (y + 0.5), x + 0.5 - centre.x()) * 180 / kPi;
            // Maps angles to -30..330, splitting the unused gap between the two ends: straight
            // down (-90 degrees) gives -30, which clamps to tick 0, and with 30 positions per
            // tick, position 47 rounds to tick 2.
            const double position = std::fmod(-120 - degrees + 30 + 720, 360) - 30;
            const int tick = turn > 0 ? std::clamp(int(std::lround(position / turn)), 0, count - 1) : 0;
            owned.push_back({tick, quint32(y) * stride + quint32(x), line[x]});
            mBounds[size_t(tick)] |= QRect(x, y, 1, 1);
        }
    }
    std::stable_sort(owned.begin(), owned.end(), [](const Owned& a, const Owned& b) { return a.tick < b.tick; });
    mOffset.reserve(owned.size());
    mColour.reserve(owned.size());
    for (const Owned& pixel : owned) {
        // Each tick's count lands one slot up, and the running sum turns the counts into starts:
        // counts 3 and 2 give 0, 3, 5.
        ++mStart[size_t(pixel.tick) + 1];
        mOffset.push_back(pixel.offset);
        mColour.push_back(pixel.colour);
    }
    std::partial_sum(mStart.begin(), mStart.end(), mStart.begin());
    // Filled by lay; write reads it both to light a tick and to put one out.
    mBeneath.assign(mOffset.size(), 0);
}

bool LevelTicks::fits(const QImage& picture) const
{
    return !mStart.empty() && picture.size() == mSize && picture.devicePixelRatio() == mRatio &&
           picture.format() == QImage::Format_ARGB32_Premultiplied;
}

void LevelTicks::write(QRgb* bits, int tick, bool on) const
{
    for (int i = mStart[size_t(tick)]; i < mStart[size_t(tick) + 1]; ++i) {
        bits[mOffset[size_t(i)]] = on ? over(mColour[size_t(i)], mBeneath[size_t(i)]) : mBeneath[size_t(i)];
    }
}

void LevelTicks::lay(QImage& picture, int lit)
{
    if (!fits(picture)) {
        return;
    }
    auto* bits = reinterpret_cast<QRgb*>(picture.bits());
    for (size_t i = 0; i < mOffset.size(); ++i) {
        // The picture must be drawn without lit ticks, because these saved pixels are what putting
        // a tick out restores.
        mBeneath[i] = bits[mOffset[i]];
    }
    const int count = int(mBounds.size());
    mLit = std::clamp(lit, 0, count);
    for (int tick = 0; tick < mLit; ++tick) {
        write(bits, tick, true);
    }
}

QList<QRect> LevelTicks::light(QImage& picture, int lit)
{
    lit = std::clamp(lit, 0, int(mBounds.size()));
    if (!fits(picture) || lit == mLit) {
        return {};
    }
    auto* bits = reinterpret_cast<QRgb*>(picture.bits());
    const int from = std::min(lit, mLit);
    const int to = std::max(lit, mLit);
    QList<QRect> changed;
    QRect group;
    // Only ticks between the old and new count change: a tick below the new count is lit, and the
    // others are put out.
    for (int tick = from; tick < to; ++tick) {
        write(bits, tick, tick < lit);
        group |= mBounds[size_t(tick)];
        // Rectangles are joined every six ticks and at the last tick, so ticks 2..9 give one
        // rectangle for 2..7 and one for 8..9.
        if ((tick - from) % kTicksPerRect == kTicksPerRect - 1 || tick == to - 1) {
            // The device rectangle in logical coordinates, rounded outward.
            changed += QRectF(group.x() / mRatio, group.y() / mRatio, group.width() / mRatio, group.height() / mRatio)
                           .toAlignedRect();
            group = QRect();
        }
    }
    mLit = lit;
    return changed;
}
