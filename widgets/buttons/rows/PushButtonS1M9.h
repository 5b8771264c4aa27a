#pragma once

#include "PushButtonRowTable.h"

// 48V above MUTE, centred at a percentage of the row's width (40 by default),
// with a 10 % margin above and below and a 15 % gap between them.
class PushButtonS1M9 : public PushButtonRow
{
    Q_OBJECT

public:
    enum ButtonID
    {
        button48V,
        buttonMUTE
    };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M9(QWidget* parent = nullptr) : PushButtonRow(PushButtonRowTable::kS1M9, parent) {}

    ZQ_PUSH_BUTTON_ROW(PushButtonS1M9)
    ZQ_PUSH_BUTTON_ROW_WIDTH(PushButtonS1M9)
    ZQ_ROW_TOGGLE_NOTIFY(PushButtonS1M9, 48V)
    ZQ_ROW_TOGGLE_NOTIFY(PushButtonS1M9, MUTE)

signals:
    void buttonStateChanged(ButtonID button, bool state);

protected:
    void notify(int id, bool state) override { emit buttonStateChanged(ButtonID(id), state); }
};
