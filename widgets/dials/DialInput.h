#pragma once

#include <QPointF>

// Input rules that every dial of the kit shares.
namespace DialInput {

// A pointer position with each coordinate rounded half away from zero to a
// whole pixel.
QPointF rounded(const QPointF& position);

// +1 for Up and Right, -1 for Left and Down, 0 for every other key.
int arrowDirection(int key);

} // namespace DialInput
