#pragma once

#include "InputMonoStrip.h"

// The narrow mono strip with ANTI over SOLO and MUTE: the phase is stored,
// sent after MUTE and cleared while the strip is hidden.
class InputS1M6 : public InputMonoStrip
{
    Q_OBJECT

public:
    explicit InputS1M6(QWidget* parent = nullptr, const QString& name = QString())
        : InputMonoStrip(Variant{QStringLiteral("InputS1M6"), Shape::Phase, QSize(51, 220)}, parent, name)
    {
    }
};
