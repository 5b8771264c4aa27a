#pragma once

#include "widgets/meters/VolumeMeterS1M10.h"

// The mirror image of VolumeMeterS1M10: the scale on the left of the column,
// with rounder corners.
class VolumeMeterS1M9 : public VolumeMeterS1M10
{
    Q_OBJECT

public:
    explicit VolumeMeterS1M9(QWidget* parent = nullptr);
};
