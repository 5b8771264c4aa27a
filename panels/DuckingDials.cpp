/*
 * Looks up each Parameter's block in the dial area that the deriving dialog supplies, and sends
 * range, default and label-text changes to that block's dial or range labels.
 */
#include "panels/DuckingDials.h"

#include "widgets/dials/DialS1M5.h"

#include <QLabel>

DialS1M5* DuckingDials::dial(DuckingFrame::Parameter parameter) const
{
    // The Parameter value indexes the block array directly, so only Threshold through Release are
    // valid; ParameterCount is past the last block.
    return dialArea().blocks[parameter].dial;
}

QLabel* DuckingDials::minimumLabel(DuckingFrame::Parameter parameter) const
{
    return dialArea().blocks[parameter].minimum;
}

QLabel* DuckingDials::maximumLabel(DuckingFrame::Parameter parameter) const
{
    return dialArea().blocks[parameter].maximum;
}

void DuckingDials::setParameterRange(DuckingFrame::Parameter parameter, float minimum, float maximum)
{
    dial(parameter)->setRange(minimum, maximum);
}

void DuckingDials::setParameterDefault(DuckingFrame::Parameter parameter, float value)
{
    dial(parameter)->setDefaultValue(value);
}

// Returns whatever default the dial holds now: the last value given to setParameterDefault, or the
// one it was set up with before that.
float DuckingDials::parameterDefault(DuckingFrame::Parameter parameter) const
{
    return dial(parameter)->defaultValue();
}

void DuckingDials::setParameterMinText(DuckingFrame::Parameter parameter, const QString& text)
{
    minimumLabel(parameter)->setText(text);
}

void DuckingDials::setParameterMaxText(DuckingFrame::Parameter parameter, const QString& text)
{
    maximumLabel(parameter)->setText(text);
}
