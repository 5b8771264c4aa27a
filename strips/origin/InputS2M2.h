#pragma once

#include "InputS2Strip.h"

// The auxiliary input of the vertical origin column ("AUX"): MUTE and the
// GAIN slider between a meter above and one below.
class InputS2M2 : public InputS2Strip
{
    Q_OBJECT

public:
    explicit InputS2M2(QWidget* parent = nullptr, const QString& name = QString())
        : InputS2Strip(QStringLiteral("InputS2M2"), Form::Auxiliary, parent, name)
    {
    }
};
