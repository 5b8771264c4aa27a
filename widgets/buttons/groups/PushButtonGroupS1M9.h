#pragma once

#include "PushButtonGroupBase.h"

// The microphone selector drawn from pictures: rows Mic1, Mic35 and MicHP of
// which one is selected (Mic1 from the start); the frame shows the picture of
// the selected row. Selecting the selected row again reports nothing.
class PushButtonGroupS1M9 : public PushButtonGroupBase
{
    Q_OBJECT

public:
    explicit PushButtonGroupS1M9(QWidget* parent = nullptr);

    // Selects the named row whatever the state text says, and reports
    // (button, state) as received when the selection changed and emitSignal
    // is set. Other names change nothing.
    PushButtonGroupS1M9& setState(const QString& button, const QString& state, bool emitSignal);
    QString getSelectedButton() const { return mSelectedButton; }

protected:
    void clicked(int index, bool checked) override;

private:
    QString mSelectedButton;
};
