#pragma once

#include "PushButtonRowTable.h"

// A single MUTE toggle, centred at a percentage of the row's width (40 by
// default), its corners rounded by 40 % of the height.
class PushButtonS1M7 : public PushButtonRow
{
    Q_OBJECT

public:
    enum ButtonID
    {
        buttonMUTE
    };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M7(QWidget* parent = nullptr) : PushButtonRow(PushButtonRowTable::kS1M7, parent) {}

    ZQ_PUSH_BUTTON_ROW(PushButtonS1M7)
    ZQ_PUSH_BUTTON_ROW_WIDTH(PushButtonS1M7)
    ZQ_ROW_TOGGLE_NOTIFY(PushButtonS1M7, MUTE)

signals:
    void buttonStateChanged(ButtonID button, bool state);

protected:
    void notify(int id, bool state) override { emit buttonStateChanged(ButtonID(id), state); }
};
