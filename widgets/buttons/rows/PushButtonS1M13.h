/*
 * A row of six toggles built from kS1M13. The layout draws the ∅ pair on top, though that pair
 * holds the last ButtonIDs. notify turns a button's position into a ButtonID for
 * buttonStateChanged.
 */
#pragma once

#include "PushButtonRowTable.h"

// ∅, SOLO and MUTE from the top in a left and a right column.
class PushButtonS1M13 : public PushButtonRow
{
    Q_OBJECT

public:
    // Each value is the button's position in kS1M13's list.
    enum ButtonID
    {
        buttonSOLOLeft,
        buttonSOLORight,
        buttonMUTELeft,
        buttonMUTERight,
        buttonANTILeft,
        buttonANTIRight
    };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M13(QWidget* parent = nullptr) : PushButtonRow(PushButtonRowTable::kS1M13, parent) {}

    ZQ_PUSH_BUTTON_ROW(PushButtonS1M13)
    ZQ_PUSH_BUTTON_ROW_WIDTH(PushButtonS1M13)
    ZQ_ROW_TOGGLE_NOTIFY(PushButtonS1M13, SOLOLeft)
    ZQ_ROW_TOGGLE_NOTIFY(PushButtonS1M13, SOLORight)
    ZQ_ROW_TOGGLE_NOTIFY(PushButtonS1M13, MUTELeft)
    ZQ_ROW_TOGGLE_NOTIFY(PushButtonS1M13, MUTERight)
    ZQ_ROW_TOGGLE_NOTIFY(PushButtonS1M13, ANTILeft)
    ZQ_ROW_TOGGLE_NOTIFY(PushButtonS1M13, ANTIRight)

signals:
    void buttonStateChanged(ButtonID button, bool state);

protected:
    void notify(int id, bool state) override { emit buttonStateChanged(ButtonID(id), state); }
};
