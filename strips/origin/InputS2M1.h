#pragma once

#include "InputS2Strip.h"

// The microphone input of the vertical origin column: 48V, MUTE, the sources
// Mic1, Mic35 and MicHP, the GAIN slider and its meter.
class InputS2M1 : public InputS2Strip
{
    Q_OBJECT

public:
    explicit InputS2M1(QWidget* parent = nullptr, const QString& name = QString())
        : InputS2Strip(QStringLiteral("InputS2M1"), Form::Microphone, parent, name)
    {
    }

    // The sources hidden (their place stays empty); MIC is still stored and sent.
    InputS2M1& hideMicButtons()
    {
        hideSources();
        return *this;
    }
};
