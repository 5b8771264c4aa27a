#pragma once

#include "effects/dynamics/DynamicsTool.h"

// The downward expander's curve: slope a/b below the threshold and 1 above
// it, lifted by the makeup gain and flattened at the ceiling.
class ExpanderTool : public DynamicsTool
{
    Q_OBJECT

public:
    explicit ExpanderTool(double xMin = -48, double xMax = 0, double yMin = -48, double yMax = 0);
};
