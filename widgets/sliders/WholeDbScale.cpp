/*
 * Builds the validator pattern, the value text and the commit rule for whole-dB entries. Both
 * text() and committed() use the same two infinity strings, so what is shown can also be
 * committed.
 */
#include "widgets/sliders/WholeDbScale.h"

#include <QStringList>

#include <algorithm>

namespace WholeDbScale {

namespace {

const QString kMinusInfinity = QStringLiteral("-∞");
const QString kPlusInfinity = QStringLiteral("+∞");

} // namespace

QString pattern(int minimum, int maximum)
{
    QStringList numbers;
    // The counter is qint64 so the loop ends when maximum is the largest int. An int counter would
    // overflow past it.
    for (qint64 i = minimum; i <= maximum; ++i) {
        if (i < 0) {
            // The argument carries its own minus sign, so -3 becomes "\-3".
            numbers << QStringLiteral("\\%1").arg(i);
        } else if (i == 0) {
            numbers << QStringLiteral("\\-0") << QStringLiteral("0") << QStringLiteral("\\+0");
        } else {
            numbers << QString::number(i) << QStringLiteral("\\+%1").arg(i);
        }
    }
    // The range -1..1 gives the number list "\-1|\-0|0|\+0|1|\+1".
    return QStringLiteral("^(^$)|(\\-∞)|(\\+∞)|(\\-)|(\\+)|(") + numbers.join(QLatin1Char('|')) + QStringLiteral(")$");
}

QString text(int value, const TextRule& rule)
{
    // The minimum is checked first, so a one-value range with both infinities on shows "-∞".
    if (value == rule.minimum && rule.infinityAtMinimum) {
        return kMinusInfinity;
    }
    if (value == rule.maximum && rule.infinityAtMaximum) {
        return kPlusInfinity;
    }
    if (value > 0) {
        return QLatin1Char('+') + QString::number(value);
    }
    // Zero uses the fader's own zero text, for example "-0" on the horizontal fader.
    return value == 0 ? rule.zero : QString::number(value);
}

int committed(const QString& text, int current, int minimum, int maximum)
{
    QString digits = text;
    // After the signs and "∞" are removed, an empty string means the text held no number.
    digits.remove(QLatin1Char('+')).remove(QLatin1Char('-')).remove(QStringLiteral("∞"));
    if (!digits.isEmpty()) {
        // toInt reads the sign, and an unreadable text gives 0 before clamping. "+60" on -50..50
        // commits 50.
        return std::clamp(text.toInt(), minimum, maximum);
    }
    if (text == kMinusInfinity) {
        return minimum;
    }
    if (text == kPlusInfinity) {
        return maximum;
    }
    return current;
}

} // namespace WholeDbScale
