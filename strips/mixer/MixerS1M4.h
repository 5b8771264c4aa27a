#pragma once

#include "MixerStereoStrip.h"

// The stereo mixer strip with phase invert: image balance dials and ANTI,
// SOLO and MUTE for the pair and for each channel; ANTI negates the
// channel's cells.
class MixerS1M4 : public MixerStereoStrip
{
    Q_OBJECT

public:
    explicit MixerS1M4(QWidget* parent = nullptr, const QString& name = QString())
        : MixerStereoStrip(Model::Phase, parent, name)
    {
    }
};
