/*
 * Gives ExpanderTool its curve rule: slope 1/s below the threshold and unity above it, lifted by
 * the makeup gain and held at yMax.
 */
#include "effects/dynamics/ExpanderTool.h"

#include <algorithm>

namespace {

void expanderBreakpoints(const DynamicsTool& tool, double thr, double mk, double s, QList<QPointF>& curve)
{
    curve.append({tool.mXMin, thr + mk + (tool.mXMin - thr) / s});
    curve.append({thr, std::min(thr + mk, tool.mYMax)});
    const double end = tool.mXMax + mk;
    // The ceiling lies between threshold and xMax, so a flat knee is added: with thr -36, mk 6 and
    // yMax 0 it sits at x -6.
    if (thr + mk < tool.mYMax && end > tool.mYMax) {
        curve.append({tool.mYMax - mk, tool.mYMax});
    }
    curve.append({tool.mXMax, thr + mk >= tool.mYMax || end > tool.mYMax ? tool.mYMax : end});
}

} // namespace

ExpanderTool::ExpanderTool(double xMin, double xMax, double yMin, double yMax)
    : DynamicsTool(&expanderBreakpoints, xMin, xMax, yMin, yMax)
{
}
