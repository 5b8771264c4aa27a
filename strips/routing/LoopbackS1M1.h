#pragma once

#include "LoopbackStrip.h"

// The single-fader loopback strip: one fader for both sides of the pair and
// one MUTE, between a left and a right meter.
class LoopbackS1M1 : public LoopbackStrip
{
    Q_OBJECT

public:
    explicit LoopbackS1M1(QWidget* parent = nullptr, const QString& name = QString())
        : LoopbackStrip(Variant{"LoopbackS1M1", QSize(56, 220), RoutingLayouts::Single::Narrow, Meters::Pair, true,
                                Mute::Group, false, true, false, 5},
                        parent, name)
    {
    }
};
