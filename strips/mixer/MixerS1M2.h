#pragma once

#include "MixerFaderStrip.h"

// The single-fader mixer strip: left to the mix's left, right to its right.
class MixerS1M2 : public MixerFaderStrip
{
    Q_OBJECT

public:
    explicit MixerS1M2(QWidget* parent = nullptr, const QString& name = QString())
        : MixerFaderStrip(Model::Straight, parent, name)
    {
    }
};
