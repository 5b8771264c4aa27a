#pragma once

#include "PushButtonRowTable.h"

// SOLO over MUTE in one centred column, a percentage of the row's width wide.
class PushButtonS1M2 : public PushButtonRow
{
    Q_OBJECT

public:
    enum ButtonID
    {
        buttonSOLO,
        buttonMUTE
    };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M2(QWidget* parent = nullptr) : PushButtonRow(PushButtonRowTable::kS1M2, parent) {}

    ZQ_PUSH_BUTTON_ROW(PushButtonS1M2)
    ZQ_PUSH_BUTTON_ROW_WIDTH(PushButtonS1M2)
    ZQ_ROW_TOGGLE_NOTIFY(PushButtonS1M2, SOLO)
    ZQ_ROW_TOGGLE_NOTIFY(PushButtonS1M2, MUTE)

signals:
    void buttonStateChanged(ButtonID button, bool state);

protected:
    void notify(int id, bool state) override { emit buttonStateChanged(ButtonID(id), state); }
};
