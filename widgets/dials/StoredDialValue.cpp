/*
 * Reads a stored value, bounds it to a range, and logs any value that had to change.
 */
#include "widgets/dials/StoredDialValue.h"

#include "widgets/dials/DialS1M5.h"

#include <QDebug>
#include <QVariant>

#include <cmath>

float storedValueInRange(const QVariant& stored, float minimum, float maximum, float fallback, const QString& what)
{
    bool ok = false;
    const double read = stored.toDouble(&ok);
    // Unreadable or non-finite input takes the fallback.
    const float value = qBound(minimum, ok && std::isfinite(read) ? float(read) : fallback, maximum);
    // Bounded values are logged too: 12.5 in a range of 0..10 reads back as 10.
    if (!ok || value != float(read)) {
        qWarning().noquote()
            << QString("%1 \"%2\" taken as %3").arg(what, stored.toString(), QString::number(double(value), 'g', 6));
    }
    return value;
}

float storedDialValue(const QVariant& stored, const DialS1M5& dial, const QString& where)
{
    return storedValueInRange(stored, dial.minimum(), dial.maximum(), dial.defaultValue(),
                              where + QStringLiteral(" // ") + dial.objectName());
}
