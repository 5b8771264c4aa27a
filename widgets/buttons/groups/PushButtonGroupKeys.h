#pragma once

#include "PushButtonGroupBase.h"

// A group of independent toggles whose buttons each show a picture of their
// own: the off or on picture, or for the buttons that have one the disabled
// picture while they are disabled. A disabled button is not clickable and its
// clicks are not filtered, but setState still sets and reports it.
class PushButtonGroupKeys : public PushButtonGroupBase
{
    Q_OBJECT

public:
    // As the mask groups: on when the state text is a non-zero base-10
    // integer; reports (button, state) as received when emitSignal is set.
    PushButtonGroupKeys& setState(const QString& button, const QString& state, bool emitSignal);
    QString getState(const QString& button) const;

protected:
    PushButtonGroupKeys(const PushButtonGroupTable::KeyGroup& table, QWidget* parent);

    void clicked(int index, bool checked) override;

    // Only buttons with a disabled picture can be disabled; others are left alone.
    void setKeyEnabled(const QString& button, bool enabled);
    // From the first button's top-left to the last button's bottom-right pixel, on screen.
    QRect globalRect(const QString& first, const QString& last) const;

private:
    // Shows the button's picture for its state.
    void showLook(int index);

    const PushButtonGroupTable::KeyGroup& mTable;
    QList<bool> mEnabled;
};
