#pragma once

#include "OutputStrip.h"

// The output strip with the selector across its width and the lit MUTE.
class OutputS1M3 : public OutputStrip
{
    Q_OBJECT

public:
    explicit OutputS1M3(QWidget* parent = nullptr, const QString& name = QString())
        : OutputStrip(Variant{"OutputS1M3", QSize(67, 220), RoutingLayouts::Single::OutputWide, Meters::Pair, false,
                              Mute::Group, false, false, false, 8},
                      parent, name)
    {
    }

    // A source the device reports: taken as sent, shown and stored; an empty
    // name (an index outside the device's sources) changes nothing.
    OutputS1M3& setAudioSource(const QString& source)
    {
        reportSource(source);
        return *this;
    }
};
