#pragma once

#include "InputMicStrip.h"

// IN 1, whose MIC selector is hidden (its choice is still stored and sent).
class InputS1M7 : public InputMicStrip
{
    Q_OBJECT

public:
    explicit InputS1M7(QWidget* parent = nullptr, const QString& name = QString())
        : InputMicStrip(Variant{QStringLiteral("InputS1M7"), false}, parent, name)
    {
    }
};
