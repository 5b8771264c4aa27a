#include "peq/graph/EarClipper.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTolerance = 1e-6;

// (a - o) x (b - o)
double cross(const QPointF& o, const QPointF& a, const QPointF& b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// The bucket of an offset from the grid's edge, bounded to the grid.
int bucket(double offset, double size, int count)
{
    return int(std::clamp(std::floor(offset / size), 0.0, double(count - 1)));
}

} // namespace

EarClipper::EarClipper(const std::vector<QPointF>& points)
    : mPoints(points), mCount(int(points.size())), mPrev(mCount), mNext(mCount), mEars((mCount + 63) / 64, 0),
      mRemaining(mCount), mBlocker(mCount, -1), mBlockedHead(mCount, -1), mBlockedPrev(mCount, -1),
      mBlockedNext(mCount, -1), mCellPoints(mCount), mCellOf(mCount)
{
    double area = 0.0;
    double left = points[0].x();
    double right = left;
    double top = points[0].y();
    double bottom = top;
    for (int i = 0; i < mCount; ++i) {
        const QPointF& a = points[i];
        const QPointF& b = points[(i + 1) % mCount];
        area += a.x() * b.y() - a.y() * b.x();
        mPrev[i] = (i + mCount - 1) % mCount;
        mNext[i] = (i + 1) % mCount;
        left = std::min(left, a.x());
        right = std::max(right, a.x());
        top = std::min(top, a.y());
        bottom = std::max(bottom, a.y());
    }
    mCounterClockwise = area / 2.0 > 0.0;

    // About one point a bucket, the buckets as square as the box allows.
    const double width = right - left;
    const double height = bottom - top;
    if (width > 0.0 && height > 0.0) {
        mColumns = int(std::clamp(std::sqrt(mCount * width / height), 1.0, double(mCount)));
        mRows = std::clamp(mCount / mColumns, 1, mCount);
    } else {
        mColumns = width > 0.0 ? mCount : 1;
        mRows = height > 0.0 ? mCount : 1;
    }
    mGridLeft = left;
    mGridTop = top;
    mCellWidth = width > 0.0 ? width / mColumns : 1.0;
    mCellHeight = height > 0.0 ? height / mRows : 1.0;
    mRowSpans.resize(std::size_t(mRows));
    const std::size_t cells = std::size_t(mColumns) * mRows;
    mCellStart.assign(cells + 1, 0);
    mCellSize.assign(cells, 0);
    for (int i = 0; i < mCount; ++i) {
        const int column = bucket(points[i].x() - left, mCellWidth, mColumns);
        const int row = bucket(points[i].y() - top, mCellHeight, mRows);
        mCellOf[i] = row * mColumns + column;
        ++mCellSize[std::size_t(mCellOf[i])];
    }
    for (std::size_t c = 0; c < cells; ++c) {
        mCellStart[c + 1] = mCellStart[c] + mCellSize[c];
        mCellSize[c] = 0;
    }
    for (int i = 0; i < mCount; ++i) {
        const std::size_t c = std::size_t(mCellOf[i]);
        mCellPoints[std::size_t(mCellStart[c] + mCellSize[c]++)] = i;
    }
    for (int v = 0; v < mCount; ++v) {
        classify(v);
    }
}

std::vector<int> EarClipper::triangulate(const std::vector<QPointF>& points)
{
    std::vector<int> triangles;
    if (points.size() < 3) {
        return triangles;
    }
    EarClipper clipper(points);
    triangles.reserve(3 * (points.size() - 2));
    // The plain way's budget, one unit an ear; it never ends a simple polygon.
    for (qint64 budget = qint64(clipper.mCount) * clipper.mCount; clipper.mRemaining > 2 && budget > 0; --budget) {
        const int v = clipper.firstEar();
        if (v < 0) {
            break;
        }
        triangles.insert(triangles.end(), {clipper.mPrev[v], v, clipper.mNext[v]});
        clipper.cut(v);
    }
    return triangles;
}

bool EarClipper::blocks(int w, int p, int v, int q) const
{
    const QPointF& x = mPoints[w];
    const double e1 = cross(mPoints[p], mPoints[v], x);
    const double e2 = cross(mPoints[v], mPoints[q], x);
    const double e3 = cross(mPoints[q], mPoints[p], x);
    return (e1 >= -kTolerance && e2 >= -kTolerance && e3 >= -kTolerance) ||
           (e1 <= kTolerance && e2 <= kTolerance && e3 <= kTolerance);
}

int EarClipper::blockerIn(int p, int v, int q, double turn) const
{
    const auto scanAll = [&] {
        for (int w = mNext[q]; w != p; w = mNext[w]) {
            if (blocks(w, p, v, q)) {
                return w;
            }
        }
        return -1;
    };
    // The edge values are twice the area times a point's barycentric
    // coordinates, so a point within the tolerance has every coordinate
    // above -tau: it lies within 2 tau of the box's size outside the box.
    const double tau = kTolerance / std::abs(turn);
    if (tau > 0.25) {
        return scanAll();
    }
    const QPointF corners[] = {mPoints[p], mPoints[v], mPoints[q]};
    const double left = std::min({corners[0].x(), corners[1].x(), corners[2].x()});
    const double right = std::max({corners[0].x(), corners[1].x(), corners[2].x()});
    const double top = std::min({corners[0].y(), corners[1].y(), corners[2].y()});
    const double bottom = std::max({corners[0].y(), corners[1].y(), corners[2].y()});
    const double marginX = 2.0 * tau * (right - left) + kTolerance * (1.0 + std::abs(left) + std::abs(right));
    const double marginY = 2.0 * tau * (bottom - top) + kTolerance * (1.0 + std::abs(top) + std::abs(bottom));
    const int row0 = bucket(top - marginY - mGridTop, mCellHeight, mRows);
    const int row1 = bucket(bottom + marginY - mGridTop, mCellHeight, mRows);

    // The buckets the triangle crosses, row by row: within a row's band of
    // heights the triangle spans from the leftmost to the rightmost of its
    // corners inside the band and its edges' crossings of the band's rims.
    // A long, thin triangle (a fan from one far corner) so visits a few
    // buckets a row instead of its whole bounding box.
    qint64 buckets = 0;
    for (int row = row0; row <= row1; ++row) {
        const double bandTop = std::max(top, mGridTop + row * mCellHeight) - marginY;
        const double bandBottom = std::min(bottom, mGridTop + (row + 1) * mCellHeight) + marginY;
        double from = right;
        double to = left;
        for (int i = 0; i < 3; ++i) {
            const QPointF& a = corners[i];
            const QPointF& b = corners[(i + 1) % 3];
            if (a.y() >= bandTop && a.y() <= bandBottom) {
                from = std::min(from, a.x());
                to = std::max(to, a.x());
            }
            for (const double rim : {bandTop, bandBottom}) {
                if ((a.y() - rim) * (b.y() - rim) < 0.0) {
                    const double x = a.x() + (b.x() - a.x()) * (rim - a.y()) / (b.y() - a.y());
                    from = std::min(from, x);
                    to = std::max(to, x);
                }
            }
        }
        if (from > to) { // the band holds no part of the triangle
            from = to = left;
        }
        ColumnSpan& span = mRowSpans[std::size_t(row)];
        span = {bucket(from - marginX - mGridLeft, mCellWidth, mColumns),
                bucket(to + marginX - mGridLeft, mCellWidth, mColumns)};
        buckets += span.column1 - span.column0 + 1;
    }
    if (buckets > mRemaining) {
        return scanAll();
    }
    for (int row = row0; row <= row1; ++row) {
        const ColumnSpan& span = mRowSpans[std::size_t(row)];
        for (int c = row * mColumns + span.column0, last = row * mColumns + span.column1; c <= last; ++c) {
            const int* cell = mCellPoints.data() + mCellStart[std::size_t(c)];
            for (int k = 0, size = mCellSize[std::size_t(c)]; k < size; ++k) {
                const int w = cell[k];
                if (w != p && w != v && w != q && blocks(w, p, v, q)) {
                    return w;
                }
            }
        }
    }
    return -1;
}

void EarClipper::classify(int v)
{
    unlinkBlocked(v);
    const int p = mPrev[v];
    const int q = mNext[v];
    const double turn = cross(mPoints[p], mPoints[v], mPoints[q]);
    const bool convex = mCounterClockwise ? turn > kTolerance : turn < -kTolerance;
    const int blocker = convex ? blockerIn(p, v, q, turn) : -1;
    if (blocker >= 0) {
        linkBlocked(v, blocker);
    }
    setEar(v, convex && blocker < 0);
}

void EarClipper::linkBlocked(int w, int blocker)
{
    mBlocker[w] = blocker;
    mBlockedPrev[w] = -1;
    mBlockedNext[w] = mBlockedHead[blocker];
    if (mBlockedHead[blocker] >= 0) {
        mBlockedPrev[mBlockedHead[blocker]] = w;
    }
    mBlockedHead[blocker] = w;
}

void EarClipper::unlinkBlocked(int w)
{
    const int blocker = mBlocker[w];
    if (blocker < 0) {
        return;
    }
    if (mBlockedPrev[w] >= 0) {
        mBlockedNext[mBlockedPrev[w]] = mBlockedNext[w];
    } else {
        mBlockedHead[blocker] = mBlockedNext[w];
    }
    if (mBlockedNext[w] >= 0) {
        mBlockedPrev[mBlockedNext[w]] = mBlockedPrev[w];
    }
    mBlocker[w] = -1;
}

int EarClipper::firstEar() const
{
    for (std::size_t word = 0; word < mEars.size(); ++word) {
        if (mEars[word] != 0) {
            return int(word * 64) + __builtin_ctzll(mEars[word]);
        }
    }
    return -1;
}

void EarClipper::setEar(int v, bool ear)
{
    const std::uint64_t bit = std::uint64_t(1) << (v % 64);
    if (ear) {
        mEars[v / 64] |= bit;
    } else {
        mEars[v / 64] &= ~bit;
    }
}

void EarClipper::cut(int v)
{
    setEar(v, false);
    // Out of its bucket, so later searches do not walk past it.
    const std::size_t c = std::size_t(mCellOf[v]);
    int* cell = mCellPoints.data() + mCellStart[c];
    int* last = cell + --mCellSize[c];
    *std::find(cell, last, v) = *last;
    const int p = mPrev[v];
    const int q = mNext[v];
    mNext[p] = q;
    mPrev[q] = p;
    --mRemaining;
    if (mRemaining < 3) {
        return;
    }
    classify(p);
    classify(q);
    // A corner stays blocked while its blocker remains: its triangle and
    // that point are unchanged. Those that v blocked are looked at again.
    while (mBlockedHead[v] >= 0) {
        classify(mBlockedHead[v]); // unlinks it from v's list first
    }
}
