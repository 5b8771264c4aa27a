/*
 * scaled fixes the base size on its first call and ignores later shadow sizes; usable admits
 * finite factors above 0 up to kMaxFactor.
 */
#include "widgets/windows/DesignSize.h"

#include <cmath>

QSize DesignSize::scaled(int shadowSize, double factor)
{
    if (!mBase) {
        mBase = QSize(mWidth + 2 * shadowSize, mHeight + 2 * shadowSize);
    }
    return QSize(int(mBase->width() * factor), int(mBase->height() * factor));
}

bool DesignSize::usable(double factor)
{
    return std::isfinite(factor) && factor > 0.0 && factor <= kMaxFactor;
}
