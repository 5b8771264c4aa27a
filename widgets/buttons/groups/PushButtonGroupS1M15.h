#pragma once

#include "PushButtonGroupKeys.h"

// ANTI and AUTO over SOLO and MUTE of a live input strip, one picture per button.
class PushButtonGroupS1M15 : public PushButtonGroupKeys
{
    Q_OBJECT

public:
    explicit PushButtonGroupS1M15(QWidget* parent = nullptr) : PushButtonGroupKeys(PushButtonGroupTable::kS1M15, parent)
    {
    }

    QRect buttonsGlobalRect() const { return globalRect(QStringLiteral("ANTI"), QStringLiteral("MUTE")); }
};
