#pragma once

#include "InputAutoStrip.h"

// The phase strip with the microphone source selector.
class InputS1M4 : public InputAutoStrip
{
    Q_OBJECT

public:
    explicit InputS1M4(QWidget* parent = nullptr, const QString& name = QString())
        : InputAutoStrip(Variant{QStringLiteral("InputS1M4"), Kind::Phase, true}, parent, name)
    {
    }
};
