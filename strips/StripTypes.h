#pragma once

// Registers every strip class with the meta-type system, so that a strip can
// be made by its class name (QMetaType::fromName("InputS1M9").create() gives
// one with no parent and an empty name). The program calls it once at start.
namespace StripTypes {

void registerAll();

} // namespace StripTypes
