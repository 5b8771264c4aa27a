/*
 * Builds the flat continuous knob and adapts an argument-less text formatter to the stored
 * formatter, which takes a float and ignores it.
 */
#include "widgets/dials/DialS1M1.h"

DialS1M1::DialS1M1(QWidget* parent)
    : ContinuousKnobSetters(KnobModel(KnobModel::Stepping::Continuous), Look::Flat, TextBox::Half, parent)
{
}

void DialS1M1::setTextFormatter(std::function<QString()> formatter)
{
    if (formatter) {
        mTextFormatter = [formatter = std::move(formatter)](float) { return formatter(); };
    } else {
        mTextFormatter = nullptr;
    }
}
