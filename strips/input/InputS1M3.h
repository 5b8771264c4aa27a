#pragma once

#include "InputMonoStrip.h"

// The narrower mono strip with the glowing SOLO and MUTE keys.
class InputS1M3 : public InputMonoStrip
{
    Q_OBJECT

public:
    explicit InputS1M3(QWidget* parent = nullptr, const QString& name = QString())
        : InputMonoStrip(Variant{QStringLiteral("InputS1M3"), Shape::Wide, QSize(51, 220)}, parent, name)
    {
    }
};
