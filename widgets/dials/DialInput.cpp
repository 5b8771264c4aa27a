/*
 * Rounds pointer positions to whole pixels and maps arrow keys to a step direction, shared by the
 * dials' input handlers.
 */
#include "widgets/dials/DialInput.h"

#include <Qt>

#include <cmath>

QPointF DialInput::rounded(const QPointF& position)
{
    return QPointF(std::round(position.x()), std::round(position.y()));
}

int DialInput::arrowDirection(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        return 1;
    case Qt::Key_Left:
    case Qt::Key_Down:
        return -1;
    default:
        return 0;
    }
}
