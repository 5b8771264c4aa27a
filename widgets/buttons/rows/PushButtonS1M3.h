#pragma once

#include "PushButtonRowTable.h"

// The toggles 48V, AUTO and Ducking in the toggle rows of the six-row grid (the input rows stay empty).
class PushButtonS1M3 : public PushButtonRow
{
    Q_OBJECT

public:
    enum ButtonID
    {
        button48V,
        buttonAUTO,
        buttonDucking
    };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M3(QWidget* parent = nullptr) : PushButtonRow(PushButtonRowTable::kS1M3, parent) {}

    ZQ_PUSH_BUTTON_ROW(PushButtonS1M3)
    ZQ_ROW_TOGGLE(PushButtonS1M3, 48V)
    ZQ_ROW_TOGGLE(PushButtonS1M3, AUTO)
    ZQ_ROW_TOGGLE(PushButtonS1M3, Ducking)

signals:
    void buttonStateChanged(ButtonID button, bool state);

protected:
    void notify(int id, bool state) override { emit buttonStateChanged(ButtonID(id), state); }
};
