#pragma once

#include "widgets/meters/VolumeMeterS1M5.h"

// VolumeMeterS1M5 on a 60 dB scale (floor -60 dB); its bars start empty.
class VolumeMeterS1M11 : public VolumeMeterS1M5
{
    Q_OBJECT

public:
    explicit VolumeMeterS1M11(QWidget* parent = nullptr);
};
