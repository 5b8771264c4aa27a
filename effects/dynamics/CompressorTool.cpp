/*
 * Computes the compressor curve's breakpoints for DynamicsTool from threshold thr, makeup mk and
 * slope s.
 */
#include "effects/dynamics/CompressorTool.h"

namespace {

void compressorBreakpoints(const DynamicsTool& tool, double thr, double mk, double s, QList<QPointF>& curve)
{
    curve.append({tool.mXMin, tool.mYMin + mk});
    if (thr + mk >= tool.mYMax) {
        curve.append({tool.mYMax - mk, tool.mYMax});
        curve.append({tool.mXMax, tool.mYMax});
        return;
    }
    curve.append({thr, thr + mk});
    // Example on -48..0 with thr -30, mk 0, s 0.25: end = -30 + 30 * 0.25 = -22.5, below the
    // ceiling, so the last point is (0, -22.5).
    const double end = thr + mk + (tool.mXMax - thr) * s;
    if (end > tool.mYMax) {
        // Where the sloped part meets the ceiling; from there the curve runs flat.
        curve.append({thr + (tool.mYMax - thr - mk) / s, tool.mYMax});
        curve.append({tool.mXMax, tool.mYMax});
    } else {
        curve.append({tool.mXMax, end});
    }
}

} // namespace

CompressorTool::CompressorTool(double xMin, double xMax, double yMin, double yMax)
    : DynamicsTool(&compressorBreakpoints, xMin, xMax, yMin, yMax)
{
}
