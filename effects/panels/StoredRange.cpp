/*
 * Brings one stored number into a range, writing back only a key that exists and whose value had
 * to change.
 */
#include "StoredRange.h"

#include "app/WorkspaceObserver.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace StoredRange {

float clamp(WorkspaceObserver& store, const QString& key, float minimum, float maximum, bool whole)
{
    const QVariant raw = store.value(key);
    bool ok = false;
    const float value = raw.toFloat(&ok);
    const bool number = ok && std::isfinite(value);
    // With a range of 1..70, 90 becomes 70 and is stored back; "abc" or NaN becomes 1. A missing
    // key reads as 1 but is not written.
    const float fixed = number ? std::clamp(value, minimum, maximum) : minimum;
    if (raw.isValid() && (!number || fixed != value)) {
        qWarning().noquote() << "StoredRange::clamp //" << store.observerName() << key << raw.toString() << "->"
                             << fixed;
        store.setValue(key, whole ? QVariant(int(fixed)) : QVariant(double(fixed)));
    }
    return fixed;
}

} // namespace StoredRange
