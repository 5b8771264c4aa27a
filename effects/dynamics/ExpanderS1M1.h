#pragma once

#include "effects/dynamics/DynamicsDialog.h"

class ExpanderTool;

// The expander editor of one input ("Expander_IN1", "Expander_IN2"), on the
// blue-glow background; its buttons take keyboard focus.
class ExpanderS1M1 : public DynamicsDialog
{
    Q_OBJECT

public:
    explicit ExpanderS1M1(const QString& name = QString(), QWidget* parent = nullptr);

    const ExpanderTool& expanderTool() const;
};
