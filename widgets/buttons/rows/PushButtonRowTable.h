#pragma once

#include "PushButtonRow.h"

// The table of every push-button row class: its buttons in ButtonID order,
// its exclusive groups, its radius rule and its layout.
namespace PushButtonRowTable {

extern const PushButtonRow::Spec kS1M1;
extern const PushButtonRow::Spec kS1M10;
extern const PushButtonRow::Spec kS1M3;
extern const PushButtonRow::Spec kS1M12;
extern const PushButtonRow::Spec kS1M4;
extern const PushButtonRow::Spec kS1M5;
extern const PushButtonRow::Spec kS1M2;
extern const PushButtonRow::Spec kS1M11;
extern const PushButtonRow::Spec kS1M6;
extern const PushButtonRow::Spec kS1M13;
extern const PushButtonRow::Spec kS1M14;
extern const PushButtonRow::Spec kS1M7;
extern const PushButtonRow::Spec kS1M8;
extern const PushButtonRow::Spec kS1M9;

} // namespace PushButtonRowTable
