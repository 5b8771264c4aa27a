/*
 * Binds the compressor Kind: handle names, titles, background and a factory for a CompressorTool
 * spanning -48 to 0 on both axes. compressorTool downcasts the dialog's tool, which this factory
 * made.
 */
#include "effects/dynamics/CompressorS1M1.h"

#include "effects/dynamics/CompressorTool.h"

namespace {

const DynamicsDialog::Kind kCompressor = {
    "CompressorS1M1Default",
    "CompressorS1M1Default1",
    "COMP",
    "COMP",
    "压缩器",
    ":/Icon/CompressorBackground.svg",
    false,
    []() -> std::unique_ptr<DynamicsTool> { return std::make_unique<CompressorTool>(-48, 0, -48, 0); },
};

} // namespace

CompressorS1M1::CompressorS1M1(const QString& name, QWidget* parent) : DynamicsDialog(kCompressor, name, parent) {}

const CompressorTool& CompressorS1M1::compressorTool() const
{
    return static_cast<const CompressorTool&>(tool());
}
