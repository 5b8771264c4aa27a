/*
 * Keeps a column's solo count from Solo messages and stored values, and reports when the count
 * crosses between zero and one.
 */
#include "SoloCount.h"

#include "FieldRecord.h"

#include <QDebug>
#include <QtGlobal>

bool SoloCount::count(const QString& value)
{
    if (FieldRecord::toInt(value) != 0) {
        return ++mCount == 1;
    }
    if (mCount == 0) {
        qWarning() << "SoloCount::count // a solo released with none counted, ignored";
        return false;
    }
    return --mCount == 0;
}

void SoloCount::restore(const QVariant& stored, int stripCount)
{
    mCount = clamped(stored, stripCount);
}

int SoloCount::clamped(const QVariant& stored, int stripCount)
{
    bool ok = false;
    const int count = stored.toInt(&ok);
    // With 3 strips, a stored 9 becomes 6 and a stored -2 becomes 0; text that is not a number
    // gives 0 with no warning.
    const int bounded = ok ? qBound(0, count, 2 * stripCount) : 0;
    if (ok && bounded != count) {
        qWarning() << "SoloCount::clamped // stored solo count" << count << "out of range, taken as" << bounded;
    }
    return bounded;
}
