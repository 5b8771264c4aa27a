#pragma once

#include "PushButtonGroupBase.h"

// The input choice XLR/TRS or Mic-HP of a live input strip: the selected
// button shows its lit picture, the other its dark one. XLR is selected from
// the start. The buttons' checked states mean nothing here.
class PushButtonGroupS1M14 : public PushButtonGroupBase
{
    Q_OBJECT

public:
    explicit PushButtonGroupS1M14(QWidget* parent = nullptr);

    // Selects XLR or MicHP whatever the state text says; any other name
    // changes no picture but still becomes the selection. Reports
    // (button, state) as received when the selection changed and emitSignal is set.
    PushButtonGroupS1M14& setState(const QString& button, const QString& state, bool emitSignal);
    QString getSelectedButton() const { return mSelectedButton; }

protected:
    void clicked(int index, bool checked) override;

private:
    QString mSelectedButton;
};
