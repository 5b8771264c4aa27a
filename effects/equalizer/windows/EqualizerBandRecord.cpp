/*
 * Turns one list-equalizer band into its stored "|"-separated text and back. The key and text
 * functions write a record. read splits a record, checks its field count and band type, and holds
 * each number to the band limits. The result lines up with attributes() in order.
 */
#include "effects/equalizer/windows/EqualizerBandRecord.h"

#include "effects/equalizer/EqWidgetItemData.h"
#include "effects/equalizer/EqualizerBand.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace EqualizerBandRecord {

namespace {

const QChar kSeparator = QLatin1Char('|');

// The field held to [minimum, maximum]; the text itself when it lies inside.
std::optional<QString> limited(const QString& field, double minimum, double maximum)
{
    // Text that does not parse, or parses to infinity or NaN, rejects the whole record.
    bool ok = false;
    const double value = field.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double held = std::clamp(value, minimum, maximum);
    // An in-range number keeps its stored text exactly. A clamped one is rewritten with six
    // significant digits; for example, a gain of "30" becomes "12".
    return held == value ? field : QString::number(held, 'g', 6);
}

} // namespace

const std::array<QString, 5>& attributes()
{
    static const std::array<QString, 5> names{QStringLiteral("Type"), QStringLiteral("Gain"), QStringLiteral("Freq"),
                                              QStringLiteral("Q"), QStringLiteral("Switch")};
    return names;
}

QString key(int band)
{
    return QStringLiteral("Eq@") + QString::number(band);
}

QString text(const EqWidgetItemData& data)
{
    return QStringList{data.type, EqWidgetItemData::numberText(data.gain), EqWidgetItemData::numberText(data.freq),
                       EqWidgetItemData::numberText(data.q), EqWidgetItemData::switchText(data.switchOn)}
        .join(kSeparator);
}

std::optional<std::array<QString, 5>> read(const QString& record)
{
    // KeepEmptyParts keeps an empty type as a field, so "|0|632|0.7|0" still splits into five
    // fields.
    const QStringList fields = record.split(kSeparator, Qt::KeepEmptyParts);
    if (fields.size() != 5)
        return std::nullopt;
    const QString& type = fields[0];
    // An empty type is accepted outright, and the loop then stops at once.
    bool known = type.isEmpty();
    // Any other type must be the decimal text of a band code from Peaking to HighShelf.
    for (int code = EqualizerBand::Peaking; code <= EqualizerBand::HighShelf && !known; ++code)
        known = type == QString::number(code);
    if (!known)
        return std::nullopt;
    const std::optional<QString> gain = limited(fields[1], EqualizerBand::kMinGain, EqualizerBand::kMaxGain);
    const std::optional<QString> freq = limited(fields[2], EqualizerBand::kMinFreq, EqualizerBand::kMaxFreq);
    const std::optional<QString> q = limited(fields[3], EqualizerBand::kMinQ, EqualizerBand::kMaxQ);
    // One bad number rejects the record rather than giving a partial result.
    if (!gain || !freq || !q)
        return std::nullopt;
    return std::array<QString, 5>{type, *gain, *freq, *q, fields[4]};
}

} // namespace EqualizerBandRecord
