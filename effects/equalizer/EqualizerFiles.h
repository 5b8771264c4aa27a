#pragma once

#include "effects/equalizer/EqualizerBand.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

// The text formats of the console equalizer's files, without any file or
// dialog: frequency-response files ("fre(Hz),raw(dB)" and one comma-separated
// row per frequency) and filter-parameter files (the Preamp form, read and
// written, and the EQFilterParameters form, read only). Texts are UTF-8 with
// line feeds; a carriage return before a line feed is dropped.
namespace EqualizerFiles {

struct ResponseRows
{
    bool headerFound = false;
    QList<QPointF> rows; // (frequency in Hz, level in dB) in file order
};

// Skips every line up to the header, then takes field 1 and 2 of every line
// that has them; a field that is no finite number reads as 0.
ResponseRows readResponse(const QByteArray& text);
// The header and one "frequency,level" line per point, numbers to 6 significant digits.
QByteArray responseText(const QList<QPointF>& curve);

struct FilterParameters
{
    bool formFound = false; // a marker or a pre-amp line was found
    std::optional<double> preGain;
    QHash<QString, EqualizerBand> bands; // by name; a later line of a name wins
    int limitedLines = 0;                // band lines taken with values pulled into the band limits
    int skippedLines = 0;                // band lines left out for a bad type or a value that is no finite number
};

// Band lines are taken only with a known type and finite numbers, and their
// frequency, gain and Q are limited to what a band row can set.
FilterParameters readFilterParameters(const QByteArray& text);
// The Preamp form: the pre-amp line and one filter line per band, in list order.
QByteArray filterParametersText(double preGain, const QList<EqualizerBand>& bands);

} // namespace EqualizerFiles
