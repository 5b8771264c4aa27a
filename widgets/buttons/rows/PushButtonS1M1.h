#pragma once

#include "PushButtonRowTable.h"

// An input group Mic 1 / Mic-3.5 / Mic-HP (pills) above the toggles 48V, AUTO and Ducking, on a grid of six
// rows of equal height.
class PushButtonS1M1 : public PushButtonRow
{
    Q_OBJECT

public:
    enum ButtonID
    {
        buttonMic1,
        buttonMic35,
        buttonMicHP,
        button48V,
        buttonAUTO,
        buttonDucking
    };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M1(QWidget* parent = nullptr) : PushButtonRow(PushButtonRowTable::kS1M1, parent) {}

    ZQ_PUSH_BUTTON_ROW(PushButtonS1M1)
    ZQ_ROW_CHOICE(PushButtonS1M1, Mic1)
    ZQ_ROW_CHOICE(PushButtonS1M1, Mic35)
    ZQ_ROW_CHOICE(PushButtonS1M1, MicHP)
    ZQ_ROW_TOGGLE(PushButtonS1M1, 48V)
    ZQ_ROW_TOGGLE(PushButtonS1M1, AUTO)
    ZQ_ROW_TOGGLE(PushButtonS1M1, Ducking)

signals:
    void buttonStateChanged(ButtonID button, bool state);

protected:
    void notify(int id, bool state) override { emit buttonStateChanged(ButtonID(id), state); }
};
