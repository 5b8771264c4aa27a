#pragma once

#include "widgets/meters/VolumeMeterS1M4.h"

// The mirror image of VolumeMeterS1M4: gained bar, origin bar, scale.
class VolumeMeterS1M5 : public VolumeMeterS1M4
{
    Q_OBJECT

public:
    explicit VolumeMeterS1M5(QWidget* parent = nullptr);

    static const MeterKind::Kind& table();

protected:
    using VolumeMeterS1M4::VolumeMeterS1M4;
};
