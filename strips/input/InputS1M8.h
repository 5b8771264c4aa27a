/*
 * Configures InputMicStrip with this strip's object name and the selector flag true, where
 * InputS1M7 passes false.
 */
#pragma once

#include "InputMicStrip.h"

// IN 2, with its MIC selector.
class InputS1M8 : public InputMicStrip
{
    Q_OBJECT

public:
    explicit InputS1M8(QWidget* parent = nullptr, const QString& name = QString())
        : InputMicStrip(Variant{QStringLiteral("InputS1M8"), true}, parent, name)
    {
    }
};
