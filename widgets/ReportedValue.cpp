/*
 * Clamps a reported value to a range and logs the first held value of each setter and control
 * name, keeping the names already seen in a function-local set.
 */
#include "widgets/ReportedValue.h"

#include <QDebug>
#include <QSet>

#include <algorithm>
#include <cmath>

double ReportedValue::hold(double value, double minimum, double maximum, const char* where, const QString& what)
{
    // NaN is mapped to the minimum first, because std::clamp would pass it through unchanged. A
    // value of 130 in 0..100, for example, is held at 100.
    const double held = std::isnan(value) ? minimum : std::clamp(value, minimum, maximum);
    if (held != value) {
        // GUI thread only, as the controls are.
        static QSet<QString> logged;
        // The key is "where/what", so two controls in one setter are logged separately.
        const QString control = QLatin1String(where) + QLatin1Char('/') + what;
        if (!logged.contains(control)) {
            logged.insert(control);
            qWarning().noquote() << QStringLiteral("%1 // %2 %3 outside %4..%5 reported, held at %6")
                                        .arg(QLatin1String(where), what)
                                        .arg(value)
                                        .arg(minimum)
                                        .arg(maximum)
                                        .arg(held);
        }
    }
    return held;
}
