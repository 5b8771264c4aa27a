#pragma once

#include "PushButtonRowTable.h"

// The channel and type of a reverb panel: inputs NC, IN 1, IN 2, IN 1+2 (pills) above the modes OFF,
// STU, LIVE, HALL (the chosen one boxed blue); the two groups are independent.
class PushButtonS1M5 : public PushButtonRow
{
    Q_OBJECT

public:
    enum ButtonID
    {
        buttonNC,
        buttonIN1,
        buttonIN2,
        buttonIN12,
        buttonOFF,
        buttonSTU,
        buttonLIVE,
        buttonHALL
    };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M5(QWidget* parent = nullptr) : PushButtonRow(PushButtonRowTable::kS1M5, parent) {}

    ZQ_PUSH_BUTTON_ROW(PushButtonS1M5)
    ZQ_ROW_CHOICE(PushButtonS1M5, NC)
    ZQ_ROW_CHOICE(PushButtonS1M5, IN1)
    ZQ_ROW_CHOICE(PushButtonS1M5, IN2)
    ZQ_ROW_CHOICE(PushButtonS1M5, IN12)
    ZQ_ROW_CHOICE(PushButtonS1M5, OFF)
    ZQ_ROW_CHOICE(PushButtonS1M5, STU)
    ZQ_ROW_CHOICE(PushButtonS1M5, LIVE)
    ZQ_ROW_CHOICE(PushButtonS1M5, HALL)

signals:
    void buttonStateChanged(ButtonID button, bool state);

protected:
    void notify(int id, bool state) override { emit buttonStateChanged(ButtonID(id), state); }
};
