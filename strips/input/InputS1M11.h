#pragma once

#include "InputMonoStrip.h"

// The tall mono strip: a free-range knob and MUTE alone.
class InputS1M11 : public InputMonoStrip
{
    Q_OBJECT

public:
    explicit InputS1M11(QWidget* parent = nullptr, const QString& name = QString())
        : InputMonoStrip(Variant{QStringLiteral("InputS1M11"), Shape::Tall, QSize(100, 273)}, parent, name)
    {
    }
};
