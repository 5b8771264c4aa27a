#pragma once

#include "PushButtonRowTable.h"

// The microphone block: three exclusive inputs Mic 1, Mic-3.5 and Mic-HP with
// their lamps (none lit until one is chosen), 48V beside the first and MUTE
// beside the third.
class PushButtonS1M8 : public PushButtonRow
{
    Q_OBJECT

public:
    enum ButtonID
    {
        buttonMic1,
        buttonMic35,
        buttonMicHP,
        button48V,
        buttonMUTE
    };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M8(QWidget* parent = nullptr) : PushButtonRow(PushButtonRowTable::kS1M8, parent) {}

    ZQ_PUSH_BUTTON_ROW(PushButtonS1M8)
    ZQ_ROW_CHOICE(PushButtonS1M8, Mic1)
    ZQ_ROW_CHOICE(PushButtonS1M8, Mic35)
    ZQ_ROW_CHOICE(PushButtonS1M8, MicHP)
    ZQ_ROW_TOGGLE(PushButtonS1M8, 48V)
    ZQ_ROW_TOGGLE_NOTIFY(PushButtonS1M8, MUTE)

signals:
    void buttonStateChanged(ButtonID button, bool state);

protected:
    void notify(int id, bool state) override { emit buttonStateChanged(ButtonID(id), state); }
};
