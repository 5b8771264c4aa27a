#pragma once

#include "widgets/meters/VolumeMeterS1M1.h"

// VolumeMeterS1M1 with the scale on the left of the column and rounder corners.
class VolumeMeterS1M6 : public VolumeMeterS1M1
{
    Q_OBJECT

public:
    explicit VolumeMeterS1M6(QWidget* parent = nullptr);
};
