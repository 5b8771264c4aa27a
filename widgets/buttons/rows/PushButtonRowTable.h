#pragma once

#include "PushButtonRow.h"

// The table of every push-button row class: its buttons in ButtonID order,
// its exclusive groups, its radius rule and its layout.
namespace PushButtonRowTable {

extern const PushButtonRow::Spec kS1M7;
extern const PushButtonRow::Spec kS1M8;
extern const PushButtonRow::Spec kS1M9;

} // namespace PushButtonRowTable
