/*
 * Holds each output configuration's settings in memory and converts EQ bands to and from text.
 * Every slot starts with the same default bands, and setBandCount resets them all. fieldNames
 * fixes the field order shared by the per-field messages and the pipe-joined workspace text.
 * setField and readBandText parse those texts back and reject non-finite numbers before they touch
 * a band.
 */
#include "OutputConfigStore.h"

#include <cmath>
#include <optional>

namespace {

const QString kType = QStringLiteral("Type");
const QString kGain = QStringLiteral("Gain");
const QString kFreq = QStringLiteral("Freq");
const QString kQ = QStringLiteral("Q");
const QString kSwitch = QStringLiteral("Switch");

// Accepts only text that parses as a float and is neither infinite nor NaN, so "nan", "inf" and
// "abc" all give nullopt.
std::optional<float> finiteNumber(const QString& text)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Base-10 integer parse. Text that is not an integer reads as 0, so "1.5" or "on" count as off and
// "-1" counts as on.
bool switchOn(const QString& text)
{
    return text.toInt(nullptr, 10) != 0;
}

} // namespace

OutputConfigStore::OutputConfigStore()
{
    // mBandCount already holds kDefaultBandCount here, so each slot starts with 10 bands.
    for (Slot& slot : mSlots) {
        slot.bands = defaultBands(mBandCount);
    }
}

bool OutputConfigStore::setBandCount(int count)
{
    if (count <= 0) {
        return false;
    }
    // Every slot's bands are replaced with defaults, which discards any band already edited.
    mBandCount = count;
    for (Slot& slot : mSlots) {
        slot.bands = defaultBands(count);
    }
    return true;
}

QList<EqWidgetItemData> OutputConfigStore::defaultBands(int count)
{
    QList<EqWidgetItemData> bands;
    bands.reserve(count);
    // Band numbers start at 1, so a count of 3 yields bands 1, 2 and 3.
    for (int band = 1; band <= count; ++band) {
        bands.append(EqWidgetItemData(band, QStringLiteral("0"), 0.0f, 1000.0f, 0.7f, true));
    }
    return bands;
}

const QStringList& OutputConfigStore::fieldNames()
{
    static const QStringList names{kType, kGain, kFreq, kQ, kSwitch};
    return names;
}

QString OutputConfigStore::fieldText(const EqWidgetItemData& band, const QString& field)
{
    if (field == kType) {
        return band.type;
    }
    if (field == kGain) {
        return EqWidgetItemData::numberText(band.gain);
    }
    if (field == kFreq) {
        return EqWidgetItemData::numberText(band.freq);
    }
    if (field == kQ) {
        return EqWidgetItemData::numberText(band.q);
    }
    if (field == kSwitch) {
        return EqWidgetItemData::switchText(band.switchOn);
    }
    return QString();
}

bool OutputConfigStore::setField(EqWidgetItemData& band, const QString& field, const QString& text)
{
    if (field == kType) {
        band.type = text;
        return true;
    }
    if (field == kSwitch) {
        band.switchOn = switchOn(text);
        return true;
    }
    // Gain, Freq and Q share one parse path through a pointer to the matching member. Any other
    // name leaves the pointer null.
    float* number = field == kGain ? &band.gain : field == kFreq ? &band.freq : field == kQ ? &band.q : nullptr;
    if (!number) {
        return false;
    }
    const std::optional<float> value = finiteNumber(text);
    if (!value) {
        return false;
    }
    *number = *value;
    return true;
}

QString OutputConfigStore::bandText(const EqWidgetItemData& band)
{
    QStringList fields;
    for (const QString& field : fieldNames()) {
        fields << fieldText(band, field);
    }
    return fields.join(QLatin1Char('|'));
}

bool OutputConfigStore::readBandText(const QString& text, EqWidgetItemData& band)
{
    const QStringList fields = text.split(QLatin1Char('|'));
    if (fields.size() != 5) {
        return false;
    }
    const std::optional<float> gain = finiteNumber(fields[1]);
    const std::optional<float> freq = finiteNumber(fields[2]);
    const std::optional<float> q = finiteNumber(fields[3]);
    // All three numbers are parsed before anything is assigned, so a bad field leaves band
    // untouched. The type is taken as written and the switch is parsed leniently. Example:
    // "0|3|1000|0.7|1" gives type "0", 3 dB, 1000 Hz, Q 0.7, on.
    if (!gain || !freq || !q) {
        return false;
    }
    band.type = fields[0];
    band.gain = *gain;
    band.freq = *freq;
    band.q = *q;
    band.switchOn = switchOn(fields[4]);
    return true;
}

QString OutputConfigStore::prefix(int config)
{
    return OutputConfigs::prefixes().value(config);
}
