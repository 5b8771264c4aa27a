/*
 * Four toggles in two columns, built from the kS1M6 entry of PushButtonRowTable; every change is
 * reported through one signal that carries the button and its new state.
 */
#pragma once

#include "PushButtonRowTable.h"

// SOLO over MUTE in a left and a right column, with fixed 3-pixel corners.
class PushButtonS1M6 : public PushButtonRow
{
    Q_OBJECT

public:
    enum ButtonID
    {
        buttonSOLOLeft,
        buttonSOLORight,
        buttonMUTELeft,
        buttonMUTERight
    };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M6(QWidget* parent = nullptr) : PushButtonRow(PushButtonRowTable::kS1M6, parent) {}

    ZQ_PUSH_BUTTON_ROW(PushButtonS1M6)
    ZQ_PUSH_BUTTON_ROW_WIDTH(PushButtonS1M6)
    ZQ_ROW_TOGGLE_NOTIFY(PushButtonS1M6, SOLOLeft)
    ZQ_ROW_TOGGLE_NOTIFY(PushButtonS1M6, SOLORight)
    ZQ_ROW_TOGGLE_NOTIFY(PushButtonS1M6, MUTELeft)
    ZQ_ROW_TOGGLE_NOTIFY(PushButtonS1M6, MUTERight)

signals:
    void buttonStateChanged(ButtonID button, bool state);

protected:
    // The integer id from the base class is cast to ButtonID by value, so 0 is SOLO left and 3 is
    // MUTE right.
    void notify(int id, bool state) override { emit buttonStateChanged(ButtonID(id), state); }
};
