#pragma once

#include "OriginAutoGainStrip.h"

// The S1 automatic-gain microphone strip, with the microphone source
// selector (Mic1, Mic35, MicHP) beside the meter.
class OriginS1M10 : public OriginAutoGainStrip
{
    Q_OBJECT

public:
    explicit OriginS1M10(QWidget* parent = nullptr, const QString& name = QString())
        : OriginAutoGainStrip(QStringLiteral("OriginS1M10"), true, parent, name)
    {
    }
};
