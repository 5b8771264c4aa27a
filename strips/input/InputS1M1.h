#pragma once

#include "InputAutoStrip.h"

// The balance strip with the microphone source selector.
class InputS1M1 : public InputAutoStrip
{
    Q_OBJECT

public:
    explicit InputS1M1(QWidget* parent = nullptr, const QString& name = QString())
        : InputAutoStrip(Variant{QStringLiteral("InputS1M1"), Kind::Balance, true}, parent, name)
    {
    }
};
