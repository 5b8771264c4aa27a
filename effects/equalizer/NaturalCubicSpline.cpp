/*
 * Builds a natural cubic spline through a list of points and evaluates it. The constructor rejects
 * a bad point list, copies the x and y values and solves once for the second derivative at each
 * point. The call operator reads those arrays: it extends the curve as a straight line outside the
 * points and uses the cubic of the enclosing interval inside them.
 */
#include "effects/equalizer/NaturalCubicSpline.h"

#include <algorithm>

NaturalCubicSpline::NaturalCubicSpline(const QList<QPointF>& points)
{
    const qsizetype n = points.size();
    // An early return leaves mX empty, so isValid() is false and every evaluation gives 0.
    if (n < 2)
        return;
    for (qsizetype i = 1; i < n; ++i) {
        // Written as a negated comparison so that equal x values, falling x values and NaN are all
        // rejected.
        if (!(points[i].x() > points[i - 1].x()))
            return;
    }
    mX.reserve(n);
    mY.reserve(n);
    for (const QPointF& point : points) {
        mX.push_back(point.x());
        mY.push_back(point.y());
    }

    // The tridiagonal system of the inner second derivatives, solved by
    // forward elimination and back substitution; both ends stay 0.
    mSecond.assign(n, 0.0);
    std::vector<double> diagonal(n, 0.0);
    std::vector<double> right(n, 0.0);
    // Forward elimination. Row i's sub-diagonal equals row i-1's super-diagonal, since both are
    // mX[i] - mX[i-1].
    for (qsizetype i = 1; i + 1 < n; ++i) {
        const double before = mX[i] - mX[i - 1];
        const double after = mX[i + 1] - mX[i];
        diagonal[i] = 2 * (before + after);
        right[i] = 6 * ((mY[i + 1] - mY[i]) / after - (mY[i] - mY[i - 1]) / before);
        if (i > 1) {
            const double factor = before / diagonal[i - 1];
            diagonal[i] -= factor * before;
            right[i] -= factor * right[i - 1];
        }
    }
    // Back substitution starts from the fixed end value mSecond[n-1] = 0. With two points the loop
    // never runs and the spline is a straight line.
    for (qsizetype i = n - 2; i >= 1; --i)
        mSecond[i] = (right[i] - (mX[i + 1] - mX[i]) * mSecond[i + 1]) / diagonal[i];
}

double NaturalCubicSpline::operator()(double x) const
{
    if (!isValid())
        return 0;
    const size_t last = mX.size() - 1;
    if (x <= mX.front()) {
        const double h = mX[1] - mX[0];
        // The cubic's derivative at the first point, (y1-y0)/h - h(2M0+M1)/6, where M0 is 0 for a
        // natural spline.
        const double slope = (mY[1] - mY[0]) / h - h * (2 * mSecond[0] + mSecond[1]) / 6;
        return mY[0] + slope * (x - mX[0]);
    }
    if (x >= mX.back()) {
        const double h = mX[last] - mX[last - 1];
        const double slope = (mY[last] - mY[last - 1]) / h + h * (2 * mSecond[last] + mSecond[last - 1]) / 6;
        return mY[last] + slope * (x - mX[last]);
    }
    // x lies strictly between the ends here, so upper_bound returns an index from 1 to last and
    // left is valid. For x equal to an inner point k, right is k+1 and left is k.
    const size_t right = std::upper_bound(mX.begin(), mX.end(), x) - mX.begin();
    const size_t left = right - 1;
    const double h = mX[right] - mX[left];
    const double toRight = mX[right] - x;
    const double fromLeft = x - mX[left];
    if (fromLeft == 0)
        return mY[left]; // exactly the point's own value
    return (mSecond[left] * toRight * toRight * toRight + mSecond[right] * fromLeft * fromLeft * fromLeft) / (6 * h) +
           (mY[left] / h - mSecond[left] * h / 6) * toRight + (mY[right] / h - mSecond[right] * h / 6) * fromLeft;
}
