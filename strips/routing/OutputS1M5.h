#pragma once

#include "OutputStrip.h"

// OTG OUT of the Prof page: the selector inset above the meters, the darker MUTE.
class OutputS1M5 : public OutputStrip
{
    Q_OBJECT

public:
    explicit OutputS1M5(QWidget* parent = nullptr, const QString& name = QString())
        : OutputStrip(Variant{"OutputS1M5", QSize(67, 220), RoutingLayouts::Single::Output, Meters::Pair, false,
                              Mute::MutedGroup, false, false, false, 8},
                      parent, name)
    {
    }

    // A source the device reports: taken as sent, shown and stored; an empty
    // name (an index outside the device's sources) changes nothing.
    OutputS1M5& setAudioSource(const QString& source)
    {
        reportSource(source);
        return *this;
    }
};
