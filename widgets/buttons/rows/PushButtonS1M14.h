/*
 * Two MUTE toggles from kS1M14, laid out by muteColumns; notify turns a position into a ButtonID
 * for buttonStateChanged.
 */
#pragma once

#include "PushButtonRowTable.h"

// MUTE in a left and a right column, the row's full height.
class PushButtonS1M14 : public PushButtonRow
{
    Q_OBJECT

public:
    // Values follow kS1M14's list order.
    enum ButtonID
    {
        buttonMUTELeft,
        buttonMUTERight
    };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M14(QWidget* parent = nullptr) : PushButtonRow(PushButtonRowTable::kS1M14, parent) {}

    ZQ_PUSH_BUTTON_ROW(PushButtonS1M14)
    ZQ_PUSH_BUTTON_ROW_WIDTH(PushButtonS1M14)
    ZQ_ROW_TOGGLE_NOTIFY(PushButtonS1M14, MUTELeft)
    ZQ_ROW_TOGGLE_NOTIFY(PushButtonS1M14, MUTERight)

signals:
    void buttonStateChanged(ButtonID button, bool state);

protected:
    void notify(int id, bool state) override { emit buttonStateChanged(ButtonID(id), state); }
};
