#pragma once

#include "MixerStereoStrip.h"

// The stereo mixer strip: track-look balance dials, SOLO and MUTE rows.
class MixerS1M1 : public MixerStereoStrip
{
    Q_OBJECT

public:
    explicit MixerS1M1(QWidget* parent = nullptr, const QString& name = QString())
        : MixerStereoStrip(Model::Plain, parent, name)
    {
    }
};
