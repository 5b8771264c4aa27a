#pragma once

#include "PushButtonGroupBase.h"

// A group of independent toggles shown by one picture per combination: the
// buttons' states form a bit mask (bit values 1, 2, 4, ... in the table's
// order), and the frame shows the picture the table gives for the mask. A
// click toggles its button and reports it; setState sets a button from the
// owner and reports it only when asked to. Buttons of a group are not
// coupled: owners implement solo and mute rules themselves.
class PushButtonGroupMask : public PushButtonGroupBase
{
    Q_OBJECT

public:
    // state: a base-10 integer, on when not 0 (a text that is no 32-bit
    // integer is off). A name the group does not have changes nothing.
    // Reports (button, state) as received when emitSignal is set, also when
    // nothing changed.
    PushButtonGroupMask& setState(const QString& button, const QString& state, bool emitSignal);
    // "1" when the named button is on, "0" when it is off or unknown.
    QString getState(const QString& button) const;

protected:
    PushButtonGroupMask(const PushButtonGroupTable::FrameGroup& table, QWidget* parent);

    void clicked(int index, bool checked) override;

private:
    const PushButtonGroupTable::FrameGroup& mTable;
    int mStateMask = 0;
};
