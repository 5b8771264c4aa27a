#pragma once

#include "peq/engine/EQCurveCalculator.h"
#include "peq/graph/CurveFade.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QRegion>

#include <vector>

// The cached visual of one band: its response curve (cut where it leaves
// the gain range) with its fade span, the soft ribbon around it, the area
// between it and the 0 dB line, the curve in straight segments for the GPU,
// and their repaint regions, valid for the key it was built under.
struct BandVisualCache
{
    bool valid = false;
    int band = -1;
    EQCurveCalculator::Band values; // the band's values it shows
    int channelMode = 0;
    quint64 revision = 0;
    double dpr = 0.0;
    double gainRangeDb = 0.0;
    QRectF plotRect;
    QPainterPath curve;
    CurveFadeProfile fade;
    QPainterPath ribbon;
    std::vector<QPolygonF> ribbonPolygons;
    QPainterPath fill;
    QPainterPath flatCurve;
    QRegion ribbonRegion;
    QRegion glowRegion;
    QRegion lineRegion;
    QRegion totalRegion;     // glow, line and ribbon
    QRegion influenceRegion; // glow, line and the fill's area
    QRegion nodeRegion;
    QRegion completeRegion; // total and node
};
