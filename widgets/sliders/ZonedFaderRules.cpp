/*
 * Maps a fader's zones to slider steps: step 0 is the maximum and each step down is half a dB, so
 * 0..-30 is steps -60..0. It checks entry text against the zones as it is typed, turns a committed
 * text into a step, and gives wheel and arrow-key targets from the zones' step sizes.
 */
#include "widgets/sliders/ZonedFaderRules.h"

#include <QRegularExpression>
#include <QtCore/qnamespace.h>

#include <algorithm>
#include <cmath>

ZonedFaderRules::ZonedFaderRules(int maximum, int threshold1, int threshold2, int minimum)
    : mZones{double(maximum), double(threshold1), double(threshold2), double(minimum)}
{
}

int ZonedFaderRules::lowestStep() const
{
    // Maximum 0 and minimum -30 give 2 * (-30 - 0) = -60.
    return int(2 * (mZones.minimum - mZones.maximum));
}

float ZonedFaderRules::valueAt(int step) const
{
    return float(mZones.maximum) + 0.5f * float(step);
}

int ZonedFaderRules::stepAt(double value) const
{
    // Truncation rounds toward the maximum: -10.3 gives -20.6, which becomes step -20, that is
    // -10.
    return int(std::trunc(2 * (value - mZones.maximum)));
}

int ZonedFaderRules::snapped(int step) const
{
    const double value = valueAt(step);
    const double target = mZones.snap(value);
    // The snapped value is rounded back to a step. A value that does not move keeps its own step.
    return target == value ? step : int(std::round(2 * (target - mZones.maximum)));
}

QString ZonedFaderRules::text(float value) const
{
    if (value == 0) {
        return QStringLiteral("0");
    }
    // Above threshold1 there is always one decimal ("-2.0", "+1.5"). Lower values use up to six
    // significant digits ("-12").
    const QString number = value > mZones.threshold1 ? QString::number(value, 'f', 1) : QString::number(value, 'g', 6);
    return value > 0 ? QLatin1Char('+') + number : number;
}

QString ZonedFaderRules::entryText(double value)
{
    const QString general = QString::number(value, 'g', 6);
    if (!general.contains(QLatin1Char('e'))) {
        return general;
    }
    // Very small or large magnitudes: no exponent, which the entry cannot read.
    QString plain = QString::number(value, 'f', 6);
    // 1e-7 becomes "0.000000", which trims to "0"; -1e-7 trims to "-0", which returns as "0".
    while (plain.endsWith(QLatin1Char('0'))) {
        plain.chop(1);
    }
    if (plain.endsWith(QLatin1Char('.'))) {
        plain.chop(1);
    }
    return plain == QLatin1String("-0") ? QStringLiteral("0") : plain;
}

std::optional<double> ZonedFaderRules::read(const QString& text)
{
    static const QRegularExpression kNumber(QStringLiteral("^[-+]?[0-9]+(\\.[0-9]*)?$"));
    if (!kNumber.match(text).hasMatch()) {
        return std::nullopt;
    }
    QString number = text;
    if (number.endsWith(QLatin1Char('.'))) {
        number.chop(1);
    }
    return number.toDouble();
}

QString ZonedFaderRules::checked(const QString& text) const
{
    QString result = text;
    // Each pass cuts the text until it fits the zones or is no longer a number. With zones
    // 0/-10/-20/-30, "-35" becomes "-3", and "-3.2" becomes "-3.".
    for (;;) {
        const std::optional<double> number = read(result);
        if (!number) {
            return result;
        }
        const double x = *number;
        const double fraction = std::abs(x - std::trunc(x));
        QString next = result;
        if (x < mZones.minimum || x > mZones.maximum) {
            next.chop(1);
        } else if (x > mZones.threshold1) {
            if (fraction != 0 && fraction != 0.5) {
                next.chop(1);
            }
        } else {
            if (fraction != 0) {
                next.chop(1);
            }
            // Below threshold1 the decimal point is removed too, so no fraction can be typed
            // there: "-12.5" becomes "-12".
            next.remove(QLatin1Char('.'));
        }
        if (next == result) {
            return result;
        }
        result = next;
    }
}

int ZonedFaderRules::committedStep(const QString& text, int currentStep) const
{
    QString digits = text;
    digits.remove(QLatin1Char('+')).remove(QLatin1Char('-')).remove(QStringLiteral("∞"));
    if (digits.isEmpty()) {
        if (text == QStringLiteral("-∞")) {
            return lowestStep();
        }
        // "+∞" asks for step 0, the maximum. "", "+" and "-" keep the current step.
        return text == QStringLiteral("+∞") ? 0 : currentStep;
    }
    // The text is checked first, so a committed text is cut exactly as the entry would cut it
    // while typing.
    const std::optional<double> number = read(checked(text));
    if (!number) {
        return currentStep;
    }
    double x = std::clamp(*number, mZones.minimum, mZones.maximum);
    // Below threshold2 an odd whole number moves down to the even grid unless that passes the
    // minimum. With minimum -30, -25 becomes -26; with minimum -29, -29 stays.
    if (x < mZones.threshold2 && std::fmod(std::trunc(x), 2.0) != 0 && x - 1 >= mZones.minimum) {
        x -= 1;
    }
    return stepAt(x);
}

float ZonedFaderRules::settled(double value) const
{
    const double held = std::clamp(value, mZones.minimum, mZones.maximum);
    // Follows the path a set value takes on the fader (clamp, entry text, check, commit from step
    // 0, snap) to give the dB it would settle on.
    return valueAt(snapped(committedStep(checked(entryText(held)), 0)));
}

double ZonedFaderRules::wheelTarget(double value, int angleDelta) const
{
    // One notch is 120 units. A smaller delta in either direction gives zero notches and leaves
    // the value where it is.
    const int notches = angleDelta / 120;
    if (angleDelta >= 120) {
        return std::min(value + mZones.stepUp(value) * notches, mZones.maximum);
    }
    // Downward deltas give negative notches: -240 is -2, so the value falls by two step-down sizes
    // taken at the starting value and stops at the minimum.
    return std::max(value + mZones.stepDown(value) * notches, mZones.minimum);
}

std::optional<double> ZonedFaderRules::keyTarget(double value, int key) const
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        // Each key moves one step of the zone the value is in, and the result stays within the
        // range.
        return std::min(value + mZones.stepUp(value), mZones.maximum);
    case Qt::Key_Down:
    case Qt::Key_Left:
        return std::max(value - mZones.stepDown(value), mZones.minimum);
    default:
        return std::nullopt;
    }
}
