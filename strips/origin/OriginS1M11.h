#pragma once

#include "OriginAutoGainStrip.h"

// The S1 automatic-gain input strip: the automatic-gain microphone strip
// without a source selector; it never sends MIC.
class OriginS1M11 : public OriginAutoGainStrip
{
    Q_OBJECT

public:
    explicit OriginS1M11(QWidget* parent = nullptr, const QString& name = QString())
        : OriginAutoGainStrip(QStringLiteral("OriginS1M11"), false, parent, name)
    {
    }
};
