#pragma once

#include "InputAutoStrip.h"

// The phase strip without a source selector: its switches are its first group.
class InputS1M5 : public InputAutoStrip
{
    Q_OBJECT

public:
    explicit InputS1M5(QWidget* parent = nullptr, const QString& name = QString())
        : InputAutoStrip(Variant{QStringLiteral("InputS1M5"), Kind::Phase, false}, parent, name)
    {
    }
};
