#pragma once

#include "OriginMicFaderStrip.h"

// The S1 microphone strip: level meter and GAIN fader, with the source
// selection (Mic1, Mic35, MicHP), 48V and MUTE in a column below.
class OriginS1M1 : public OriginMicFaderStrip
{
    Q_OBJECT

public:
    explicit OriginS1M1(QWidget* parent = nullptr, const QString& name = QString())
        : OriginMicFaderStrip(QStringLiteral("OriginS1M1"), Form::Microphone, parent, name)
    {
    }
};
