/*
 * Builds a flat, wide-text knob on a list-stepping model whose end texts are "-inf" and "+inf",
 * and forwards the step-mode, value-list and list-step setters to that model, returning the dial
 * for chaining.
 */
#include "widgets/dials/DialS1M7.h"

namespace {

KnobModel listModel()
{
    KnobModel model(KnobModel::Stepping::List);
    model.setEndTexts(QStringLiteral("-inf"), QStringLiteral("+inf"));
    return model;
}

} // namespace

DialS1M7::DialS1M7(QWidget* parent) : ContinuousKnobSetters(listModel(), Look::Flat, TextBox::Wide, parent) {}

DialS1M7& DialS1M7::setStepMode(int mode)
{
    // Repaints only when the model's setter reports a change.
    repaintIf(mModel.setStepMode(mode));
    return *this;
}

DialS1M7& DialS1M7::setValueList(const QList<float>& values)
{
    mModel.setValueList(values);
    return *this;
}

DialS1M7& DialS1M7::setListStep(int step)
{
    mModel.setListStep(step);
    return *this;
}

void DialS1M7::setTextFormatter(std::function<QString(float)> formatter)
{
    mTextFormatter = std::move(formatter);
}
