#pragma once

#include <QList>
#include <QPointF>

#include <vector>

// The natural cubic spline through a list of points (second derivative 0 at
// both ends), continued beyond the first and the last point as a straight line
// with the spline's slope there. It needs at least two points in strictly
// increasing x; any other list gives an invalid spline.
class NaturalCubicSpline
{
public:
    explicit NaturalCubicSpline(const QList<QPointF>& points);

    bool isValid() const { return mX.size() >= 2; }
    // The spline at x; 0 for an invalid spline.
    double operator()(double x) const;

private:
    std::vector<double> mX;
    std::vector<double> mY;
    std::vector<double> mSecond; // second derivative at each point
};
