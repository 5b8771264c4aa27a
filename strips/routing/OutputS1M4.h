#pragma once

#include "OutputStrip.h"

// The output strip with an EQ switch over the selector's foot: a left click
// switches it ("EQ" "On"/"Off" after the double-click wait), a right click or
// a left double click asks for the editor ("EQ" "Show"); never stored.
class OutputS1M4 : public OutputStrip
{
    Q_OBJECT

public:
    explicit OutputS1M4(QWidget* parent = nullptr, const QString& name = QString())
        : OutputStrip(Variant{"OutputS1M4", QSize(67, 220), RoutingLayouts::Single::OutputEq, Meters::Pair, false,
                              Mute::Group, true, false, false, 8},
                      parent, name)
    {
    }

    // The EQ switch as the device reports it (non-zero: on); nothing stored or sent.
    OutputS1M4& setEqState(int state)
    {
        showEq(state != 0);
        return *this;
    }
};
