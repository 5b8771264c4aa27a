#pragma once

#include "effects/dynamics/DynamicsTool.h"

// The compressor's curve: slope 1 up to the threshold and b/a above it,
// lifted by the makeup gain and flattened at the ceiling.
class CompressorTool : public DynamicsTool
{
    Q_OBJECT

public:
    explicit CompressorTool(double xMin = -48, double xMax = 0, double yMin = -48, double yMax = 0);
};
