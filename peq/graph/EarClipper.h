#pragma once

#include <QPointF>

#include <cstdint>
#include <vector>

// Ear clipping of a polygon, the plain way's triangles found faster.
//
// The plain way: keep the remaining points in order; scan them from the
// first for an ear, a convex corner (its turn beyond 1e-6 in the polygon's
// own sense) whose triangle holds no other remaining point inside or on it;
// cut the first ear found and scan again from the first. When a whole scan
// finds none, the rest stays unfilled (a self-intersecting polygon, say).
//
// Here every corner keeps what it is (not convex, an ear, or blocked by a
// named point), and only what a cut can change is looked at again: the two
// neighbours of the cut corner and the corners the cut point blocked. Points
// inside a corner's triangle are looked for in a grid of buckets that holds
// only the remaining points, walked row by row along the triangle. The first
// ear is then the lowest-numbered ear, and the triangles come out in the
// same order as the plain way's.
class EarClipper
{
public:
    // Index triples into points, one per triangle.
    static std::vector<int> triangulate(const std::vector<QPointF>& points);

private:
    explicit EarClipper(const std::vector<QPointF>& points);

    void classify(int v);
    bool blocks(int w, int p, int v, int q) const;
    int blockerIn(int p, int v, int q, double cross) const;
    int firstEar() const;
    void setEar(int v, bool ear);
    void cut(int v);
    void linkBlocked(int w, int blocker);
    void unlinkBlocked(int w);

    const std::vector<QPointF>& mPoints;
    int mCount;
    bool mCounterClockwise; // positive signed area (y down: clockwise on screen)
    std::vector<int> mPrev;
    std::vector<int> mNext;
    std::vector<std::uint64_t> mEars; // bit set of the ears
    int mRemaining;

    // The corner a point blocks hangs in that point's list of blocked
    // corners (doubly linked through mBlockedPrev and mBlockedNext).
    std::vector<int> mBlocker; // -1: not blocked
    std::vector<int> mBlockedHead;
    std::vector<int> mBlockedPrev;
    std::vector<int> mBlockedNext;

    // Buckets of the remaining points over the polygon's bounding box, in
    // one array: bucket c holds mCellPoints[mCellStart[c] .. + mCellSize[c]].
    double mGridLeft = 0.0;
    double mGridTop = 0.0;
    double mCellWidth = 1.0;
    double mCellHeight = 1.0;
    int mColumns = 1;
    int mRows = 1;
    std::vector<int> mCellStart;
    std::vector<int> mCellSize;
    std::vector<int> mCellPoints;
    std::vector<int> mCellOf;

    struct ColumnSpan
    {
        int column0;
        int column1;
    };
    mutable std::vector<ColumnSpan> mRowSpans; // scratch of blockerIn, a row each
};
