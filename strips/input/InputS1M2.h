#pragma once

#include "InputAutoStrip.h"

// The balance strip without a source selector: its switches are its first group.
class InputS1M2 : public InputAutoStrip
{
    Q_OBJECT

public:
    explicit InputS1M2(QWidget* parent = nullptr, const QString& name = QString())
        : InputAutoStrip(Variant{QStringLiteral("InputS1M2"), Kind::Balance, false}, parent, name)
    {
    }
};
