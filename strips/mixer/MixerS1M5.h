#pragma once

#include "MixerStereoStrip.h"

// The stereo strip of the Prof page's mixer column (IN, OTG IN, FX and the
// four playback pairs): balance dials, Link, and ANTI, SOLO and MUTE for the
// pair and for each channel in the mixer column's own pictures; ANTI negates
// the channel's cells.
class MixerS1M5 : public MixerStereoStrip
{
    Q_OBJECT

public:
    explicit MixerS1M5(QWidget* parent = nullptr, const QString& name = QString())
        : MixerStereoStrip(Model::Prof, parent, name)
    {
    }
};
