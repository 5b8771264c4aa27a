#include "widgets/dials/StoredDialValue.h"

#include "widgets/dials/DialS1M5.h"

#include <QDebug>
#include <QVariant>

#include <cmath>

float storedDialValue(const QVariant& stored, const DialS1M5& dial, const QString& where)
{
    bool ok = false;
    const double read = stored.toDouble(&ok);
    float value = ok && std::isfinite(read) ? float(read) : dial.defaultValue();
    value = qBound(dial.minimum(), value, dial.maximum());
    if (!ok || double(value) != read) {
        qWarning().noquote() << QString("%1 // %2 \"%3\" taken as %4")
                                    .arg(where, dial.objectName(), stored.toString(),
                                         QString::number(double(value), 'g', 6));
    }
    return value;
}
