/*
 * Builds the expander editor as a DynamicsDialog set up by one Kind record, whose factory makes an
 * ExpanderTool spanning -48 to 0 dB; expanderTool() casts the dialog's tool back to that type.
 */
#include "effects/dynamics/ExpanderS1M1.h"

#include "effects/dynamics/ExpanderTool.h"

namespace {

const DynamicsDialog::Kind kExpander = {
    "ExpanderS1M1Default",
    "ExpanderS1M1Default1",
    "EXP",
    "Expander",
    "扩展器",
    ":/Icon/ExpanderBackground.svg",
    true,
    []() -> std::unique_ptr<DynamicsTool> { return std::make_unique<ExpanderTool>(-48, 0, -48, 0); },
};

} // namespace

ExpanderS1M1::ExpanderS1M1(const QString& name, QWidget* parent) : DynamicsDialog(kExpander, name, parent) {}

const ExpanderTool& ExpanderS1M1::expanderTool() const
{
    return static_cast<const ExpanderTool&>(tool());
}
