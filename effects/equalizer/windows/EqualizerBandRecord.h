#pragma once

#include <QString>

#include <array>
#include <optional>

struct EqWidgetItemData;

// The workspace form of one band of a list equalizer, stored under "Eq@" and
// the band number: type, gain, frequency, Q and switch joined by "|"
// ("3|-3.5|1000|0.7|1"). A band reset to the band list's default has an
// empty type ("|0|632|0.7|0").
namespace EqualizerBandRecord {

// The band row attributes of the five fields, in record order.
const std::array<QString, 5>& attributes();

QString key(int band);
QString text(const EqWidgetItemData& data);

// The five field texts of a stored record, for the band row's attributes in
// order. A record of another number of fields, a type other than empty or 0
// to 4, or a gain, frequency or Q that is no finite number gives none;
// numbers outside what a band row can set are pulled into its limits
// (frequency 20 to 22000 Hz, gain -12 to 12 dB, Q 0.1 to 15), as filter
// files are.
std::optional<std::array<QString, 5>> read(const QString& record);

} // namespace EqualizerBandRecord
