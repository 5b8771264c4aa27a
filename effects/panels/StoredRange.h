#pragma once

#include <QString>

class WorkspaceObserver;

// A load of an effect panel brings each stored number into its control's
// range before it shows or sends it, so an edited or imported workspace never
// sends what no control can show: a number outside the range is clamped, one
// that is not a finite number counts as the minimum. What changed is stored
// back (a whole quantity as an int) and logged. Returns the value in range
// (a missing key reads as its fallback, brought into range, and is not written).
namespace StoredRange {

float clamp(WorkspaceObserver& store, const QString& key, float minimum, float maximum, bool whole);

} // namespace StoredRange
