#pragma once

#include "PushButtonRowTable.h"

// The toggles 48V and AUTO in the first two toggle rows of the six-row grid.
class PushButtonS1M12 : public PushButtonRow
{
    Q_OBJECT

public:
    enum ButtonID
    {
        button48V,
        buttonAUTO
    };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M12(QWidget* parent = nullptr) : PushButtonRow(PushButtonRowTable::kS1M12, parent) {}

    ZQ_PUSH_BUTTON_ROW(PushButtonS1M12)
    ZQ_ROW_TOGGLE(PushButtonS1M12, 48V)
    ZQ_ROW_TOGGLE(PushButtonS1M12, AUTO)

signals:
    void buttonStateChanged(ButtonID button, bool state);

protected:
    void notify(int id, bool state) override { emit buttonStateChanged(ButtonID(id), state); }
};
