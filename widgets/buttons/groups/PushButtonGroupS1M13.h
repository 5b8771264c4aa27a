#pragma once

#include "PushButtonGroupKeys.h"

// The input switches INST and 48V and the effect buttons NC, EQ, COMP, EXP
// and DUCKING of a live input strip, one picture per button. The effect
// buttons pass the click filter (a single left click toggles after the
// 200 ms wait, every click is reported by kind) and can be disabled, which
// shows their dimmed picture.
class PushButtonGroupS1M13 : public PushButtonGroupKeys
{
    Q_OBJECT

public:
    explicit PushButtonGroupS1M13(QWidget* parent = nullptr) : PushButtonGroupKeys(PushButtonGroupTable::kS1M13, parent)
    {
    }

    // NC, EQ, COMP, EXP and DUCKING only.
    PushButtonGroupS1M13& setButtonEnabled(const QString& button, bool enabled)
    {
        setKeyEnabled(button, enabled);
        return *this;
    }
    QRect inputSwitchesGlobalRect() const { return globalRect(QStringLiteral("INST"), QStringLiteral("48V")); }
    QRect effectButtonsGlobalRect() const { return globalRect(QStringLiteral("NC"), QStringLiteral("DUCKING")); }
};
