#pragma once

#include "PushButtonRowTable.h"

// The input group Mic 1 / Mic-3.5 / Mic-HP above the toggles 48V and AUTO, on the six-row grid (the
// Ducking row stays empty).
class PushButtonS1M10 : public PushButtonRow
{
    Q_OBJECT

public:
    enum ButtonID
    {
        buttonMic1,
        buttonMic35,
        buttonMicHP,
        button48V,
        buttonAUTO
    };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M10(QWidget* parent = nullptr) : PushButtonRow(PushButtonRowTable::kS1M10, parent) {}

    ZQ_PUSH_BUTTON_ROW(PushButtonS1M10)
    ZQ_ROW_CHOICE(PushButtonS1M10, Mic1)
    ZQ_ROW_CHOICE(PushButtonS1M10, Mic35)
    ZQ_ROW_CHOICE(PushButtonS1M10, MicHP)
    ZQ_ROW_TOGGLE(PushButtonS1M10, 48V)
    ZQ_ROW_TOGGLE(PushButtonS1M10, AUTO)

signals:
    void buttonStateChanged(ButtonID button, bool state);

protected:
    void notify(int id, bool state) override { emit buttonStateChanged(ButtonID(id), state); }
};
