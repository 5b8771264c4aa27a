#include "widgets/dials/SectorCutter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Degrees over which an edge may cover a sorted pixel partly: half a pixel of
// arc at the pixel's distance from the centre is at most this many degrees.
constexpr double kReach = 2;

double circularDistance(double a, double b)
{
    const double d = std::abs(a - b);
    return std::min(d, 360 - d);
}

} // namespace

void SectorCutter::setPicture(const QImage& picture, double seam, qint64 key)
{
    mKey = key;
    mCut = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    mPixels.clear();
    mNear.clear();
    mFrom = mTo = -1;
    const int side = std::min(mCut.width(), mCut.height());
    const double centre = side / 2.0;
    const auto stride = quint32(mCut.bytesPerLine() / 4);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(mCut.scanLine(y));
        for (int x = 0; x < side; ++x) {
            if (qAlpha(line[x]) == 0) {
                continue;
            }
            const double dx = x + 0.5 - centre;
            const double dy = centre - (y + 0.5);
            // Clockwise from the seam.
            const double angle = std::fmod(seam - std::atan2(dy, dx) * 180 / kPi + 720, 360);
            const double perDegree = std::hypot(dx, dy) * kPi / 180;
            const Pixel pixel{float(angle), float(perDegree), quint32(y) * stride + quint32(x), line[x]};
            (0.5 / perDegree <= kReach ? mPixels : mNear).push_back(pixel);
        }
    }
    std::sort(mPixels.begin(), mPixels.end(), [](const Pixel& a, const Pixel& b) { return a.angle < b.angle; });
}

void SectorCutter::recut(const Pixel& pixel, QRgb* bits)
{
    ++mRewritten;
    const QRgb p = pixel.colour;
    if (mTo - mFrom >= 360) {
        bits[pixel.offset] = p;
        return;
    }
    // Degrees outside the sector (negative inside), as pixels along the arc.
    const double outside = pixel.angle >= mFrom && pixel.angle <= mTo
                               ? -std::min(pixel.angle - mFrom, mTo - pixel.angle)
                               : std::min(circularDistance(pixel.angle, mFrom), circularDistance(pixel.angle, mTo));
    const double cover = std::clamp(0.5 - outside * pixel.perDegree, 0.0, 1.0);
    bits[pixel.offset] =
        cover >= 1 ? p
                   : qRgba(int(qRed(p) * cover), int(qGreen(p) * cover), int(qBlue(p) * cover), int(qAlpha(p) * cover));
}

void SectorCutter::recutWindow(double low, double high, QRgb* bits)
{
    // A window past either end of the circle continues at the other end.
    if (low < 0) {
        recutWindow(low + 360, 360, bits);
        low = 0;
    }
    if (high > 360) {
        recutWindow(0, high - 360, bits);
        high = 360;
    }
    const auto byAngle = [](const Pixel& pixel, double angle) { return pixel.angle < angle; };
    auto it = std::lower_bound(mPixels.begin(), mPixels.end(), low, byAngle);
    for (; it != mPixels.end() && it->angle <= high; ++it) {
        recut(*it, bits);
    }
}

const QImage& SectorCutter::cut(double from, double to)
{
    mRewritten = 0;
    if (mCut.isNull() || (from == mFrom && to == mTo)) {
        return mCut;
    }
    auto* bits = reinterpret_cast<QRgb*>(mCut.bits());
    const double oldFrom = mFrom;
    const double oldTo = mTo;
    // A first cut, or one to or from the whole circle, rewrites every pixel.
    const bool whole = mFrom < 0 || oldTo - oldFrom >= 360 || to - from >= 360;
    mFrom = from;
    mTo = to;
    if (whole) {
        for (const Pixel& pixel : mPixels) {
            recut(pixel, bits);
        }
    } else {
        // Only pixels near either edge's old or new place, or between them,
        // change.
        if (from != oldFrom) {
            recutWindow(std::min(from, oldFrom) - kReach, std::max(from, oldFrom) + kReach, bits);
        }
        if (to != oldTo) {
            recutWindow(std::min(to, oldTo) - kReach, std::max(to, oldTo) + kReach, bits);
        }
    }
    for (const Pixel& pixel : mNear) {
        recut(pixel, bits);
    }
    return mCut;
}
