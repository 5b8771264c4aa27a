#pragma once

#include "OutputStrip.h"

// The narrow output strip: taller meters, no source the device reports.
class OutputS1M1 : public OutputStrip
{
    Q_OBJECT

public:
    explicit OutputS1M1(QWidget* parent = nullptr, const QString& name = QString())
        : OutputStrip(Variant{"OutputS1M1", QSize(56, 220), RoutingLayouts::Single::Narrow, Meters::Pair, false,
                              Mute::Group, false, false, false, 8},
                      parent, name)
    {
    }
};
