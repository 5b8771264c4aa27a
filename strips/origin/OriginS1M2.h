#pragma once

#include "OriginMicFaderStrip.h"

// The microphone fader strip: level meter and GAIN fader, with 48V and MUTE
// in a row below.
class OriginS1M2 : public OriginMicFaderStrip
{
    Q_OBJECT

public:
    explicit OriginS1M2(QWidget* parent = nullptr, const QString& name = QString())
        : OriginMicFaderStrip(QStringLiteral("OriginS1M2"), Form::Switches, parent, name)
    {
    }
};
