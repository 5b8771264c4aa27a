#pragma once

#include "PushButtonRowTable.h"

// The phase invert ∅, SOLO and MUTE from the top in one centred column, a percentage of the row's width wide.
class PushButtonS1M11 : public PushButtonRow
{
    Q_OBJECT

public:
    enum ButtonID
    {
        buttonSOLO,
        buttonMUTE,
        buttonANTI
    };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M11(QWidget* parent = nullptr) : PushButtonRow(PushButtonRowTable::kS1M11, parent) {}

    ZQ_PUSH_BUTTON_ROW(PushButtonS1M11)
    ZQ_PUSH_BUTTON_ROW_WIDTH(PushButtonS1M11)
    ZQ_ROW_TOGGLE_NOTIFY(PushButtonS1M11, SOLO)
    ZQ_ROW_TOGGLE_NOTIFY(PushButtonS1M11, MUTE)
    ZQ_ROW_TOGGLE_NOTIFY(PushButtonS1M11, ANTI)

signals:
    void buttonStateChanged(ButtonID button, bool state);

protected:
    void notify(int id, bool state) override { emit buttonStateChanged(ButtonID(id), state); }
};
