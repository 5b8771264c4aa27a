#include "peq/graph/GraphMath.h"

#include "peq/engine/EqLimits.h"

#include <QRegion>

#include <algorithm>
#include <limits>

double clampGainDb(double db)
{
    return EqLimits::clampDb(db);
}

double hoverFadeWeight(double d)
{
    if (d <= 2.0) {
        return 0.0;
    }
    if (d >= 5.0) {
        return 1.0;
    }
    const double s = (d - 2.0) / 3.0;
    return s * s * (3.0 - 2.0 * s);
}

int regionRectCount(const QRegion& region)
{
    return region.isEmpty() ? 0 : region.rectCount();
}

qint64 rectArea(const QRect& rect)
{
    const qint64 width = std::max<qint64>(0, qint64(rect.right()) - rect.left() + 1);
    const qint64 height = std::max<qint64>(0, qint64(rect.bottom()) - rect.top() + 1);
    return width * height;
}

namespace {

// A length rounded up to whole pixels, at least 1; a length that is not a
// number counts as none, one past the int range as the largest int.
int wholePixels(double length)
{
    if (!(length > 1.0)) {
        return 1;
    }
    const double up = std::ceil(length);
    return up < double(std::numeric_limits<int>::max()) ? int(up) : std::numeric_limits<int>::max();
}

} // namespace

QSize pixelSizeOfRect(const QRectF& rect)
{
    return QSize(wholePixels(rect.width()), wholePixels(rect.height()));
}

QRectF scaleRectToDevice(const QRectF& rect, const QPointF& origin, double ratio)
{
    return QRectF((rect.topLeft() - origin) * ratio, rect.size() * ratio);
}

QColor colorWithAlpha(const QColor& color, int alpha)
{
    QColor copy = color;
    copy.setAlpha(std::clamp(alpha, 0, 255));
    return copy;
}
