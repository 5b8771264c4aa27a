#pragma once

#include "InputMonoStrip.h"

// OTG IN: SOLO over MUTE and a zoned knob showing -∞ at its minimum.
class InputS1M9 : public InputMonoStrip
{
    Q_OBJECT

public:
    explicit InputS1M9(QWidget* parent = nullptr, const QString& name = QString())
        : InputMonoStrip(Variant{QStringLiteral("InputS1M9"), Shape::Narrow, QSize(80, 220)}, parent, name)
    {
    }
};
