#pragma once

#include "LinkedFaderStrip.h"

// The linked loopback strip with the lit MUTE groups.
class LoopbackS1M2 : public LinkedFaderStrip<LoopbackBase>
{
    Q_OBJECT

public:
    explicit LoopbackS1M2(QWidget* parent = nullptr, const QString& name = QString())
        : LinkedFaderStrip(Variant{"LoopbackS1M2", true, false, true, 5}, parent, name)
    {
    }
};
