#pragma once

#include "widgets/meters/VolumeMeterS1M7.h"

// VolumeMeterS1M7 on a 60 dB scale (floor -60 dB) with rounder corners.
class VolumeMeterS1M8 : public VolumeMeterS1M7
{
    Q_OBJECT

public:
    explicit VolumeMeterS1M8(QWidget* parent = nullptr);
};
