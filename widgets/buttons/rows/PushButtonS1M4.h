#pragma once

#include "PushButtonRowTable.h"

// The channel and type of a noise-cancel panel: inputs IN 1, IN 2, IN 1+2 (pills) above the modes OFF,
// NC1, NC2, NC3 (the chosen one boxed blue); the two groups are independent.
class PushButtonS1M4 : public PushButtonRow
{
    Q_OBJECT

public:
    enum ButtonID
    {
        buttonIN1,
        buttonIN2,
        buttonIN12,
        buttonOFF,
        buttonNC1,
        buttonNC2,
        buttonNC3
    };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M4(QWidget* parent = nullptr) : PushButtonRow(PushButtonRowTable::kS1M4, parent) {}

    ZQ_PUSH_BUTTON_ROW(PushButtonS1M4)
    ZQ_ROW_CHOICE(PushButtonS1M4, IN1)
    ZQ_ROW_CHOICE(PushButtonS1M4, IN2)
    ZQ_ROW_CHOICE(PushButtonS1M4, IN12)
    ZQ_ROW_CHOICE(PushButtonS1M4, OFF)
    ZQ_ROW_CHOICE(PushButtonS1M4, NC1)
    ZQ_ROW_CHOICE(PushButtonS1M4, NC2)
    ZQ_ROW_CHOICE(PushButtonS1M4, NC3)

signals:
    void buttonStateChanged(ButtonID button, bool state);

protected:
    void notify(int id, bool state) override { emit buttonStateChanged(ButtonID(id), state); }
};
