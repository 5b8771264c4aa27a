/*
 * Converts between UTF-8 byte texts and equalizer data for frequency-response files and
 * filter-parameter files, without opening any file. Reading cuts the text into lines with any
 * trailing carriage return dropped, then splits each line into fields on commas or single blanks.
 * Response rows follow the first header line. Filter parameters come from whichever form appears
 * first: a line that is exactly the marker, or a three-part line containing "Preamp". Each band
 * line passes through checkedBand and takeBand, which count skipped and limited lines and key the
 * bands by name.
 */
#include "effects/equalizer/EqualizerFiles.h"

#include <QByteArrayView>
#include <QVarLengthArray>

#include <array>
#include <cmath>

namespace EqualizerFiles {
namespace {

// The type words of the Preamp form, indexed by type.
constexpr std::array<const char*, 5> kTypeWords{"PK", "LP", "HP", "LSC", "HSC"};

using Fields = QVarLengthArray<QByteArrayView, 12>;

// An unknown type gives an empty word, and filterParametersText then leaves the type out of the
// filter line.
QByteArray typeWord(int type)
{
    return EqualizerBand::isKnownType(type) ? QByteArray(kTypeWords[type]) : QByteArray();
}

// Matches whole words case-sensitively; any other word gives -1, which checkedBand then rejects.
int typeOfWord(QByteArrayView word)
{
    for (int type = 0; type < int(kTypeWords.size()); ++type) {
        if (word == kTypeWords[type])
            return type;
    }
    return -1;
}

// Qt's number parsing takes "nan" and "inf"; neither counts as a number here.
std::optional<double> finiteNumber(QByteArrayView text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Six significant digits in the shortest form: 632 gives "632", 0.7 gives "0.7" and 1234567 gives
// "1.23457e+06".
QByteArray number(double value)
{
    return QByteArray::number(value, 'g', 6);
}

// The lines without their line ends (line feed, or carriage return and line feed).
QList<QByteArrayView> lines(const QByteArray& text)
{
    // "a\r\nb\n" gives "a" and "b": a final line feed adds no empty line, blank lines between
    // others are kept as empty views, and an empty text gives no lines.
    QList<QByteArrayView> list;
    QByteArrayView rest(text);
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        QByteArrayView line = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        list.append(line);
    }
    return list;
}

// Every part between separators, empty parts kept.
Fields split(QByteArrayView line, char separator)
{
    // "a,,b" split on commas gives "a", "" and "b", and an empty line gives one empty field; two
    // blanks in a row likewise yield an empty part, which changes the part counts the Preamp
    // checks rely on.
    Fields fields;
    for (;;) {
        const qsizetype end = line.indexOf(separator);
        if (end < 0)
            break;
        fields.append(line.first(end));
        line = line.sliced(end + 1);
    }
    fields.append(line);
    return fields;
}

bool isResponseHeader(const Fields& fields)
{
    // Case-insensitive substrings of the first two fields, so "Fre(Hz)" and "RAW(dB) " also match.
    return fields.size() >= 2 && fields[0].toByteArray().toLower().contains("fre(hz)") &&
           fields[1].toByteArray().toLower().contains("raw(db)");
}

bool isPreampLine(QByteArrayView line, const Fields& parts)
{
    // Exactly three blank-separated parts, as in "Preamp: -6 dB"; "Preamp" is matched
    // case-sensitively anywhere in the line, and only the second part is later read as the gain.
    return parts.size() == 3 && line.contains("Preamp");
}

// A band of a known type whose frequency, gain and Q are finite numbers.
std::optional<EqualizerBand> checkedBand(QByteArrayView name, bool enabled, int type, QByteArrayView freq,
                                         QByteArrayView gain, QByteArrayView q)
{
    const auto freqValue = finiteNumber(freq);
    const auto gainValue = finiteNumber(gain);
    const auto qValue = finiteNumber(q);
    if (!EqualizerBand::isKnownType(type) || !freqValue || !gainValue || !qValue)
        return std::nullopt;
    return EqualizerBand{QString::fromUtf8(name), enabled, type, *freqValue, *gainValue, *qValue};
}

// Counts the band line in the result: skipped without a band, limited when a value had to move.
void takeBand(FilterParameters& result, const std::optional<EqualizerBand>& band)
{
    if (!band) {
        ++result.skippedLines;
        return;
    }
    const EqualizerBand limited = band->limited();
    if (limited != *band)
        ++result.limitedLines;
    // insert replaces an earlier band of the same name, yet both lines stay counted as taken or
    // limited.
    result.bands.insert(limited.name, limited);
}

// After the marker: "PreGain,<dB>" and "name,enabled,type,freq,gain,q" with integers for enabled and type.
void readParameterForm(const QList<QByteArrayView>& lines, qsizetype from, FilterParameters& result)
{
    for (qsizetype i = from; i < lines.size(); ++i) {
        const Fields fields = split(lines[i], ',');
        // A later PreGain line overrides an earlier one; a value that is no finite number leaves
        // the earlier one in place.
        if (fields.size() == 2 && fields[0].trimmed() == "PreGain") {
            if (const auto preGain = finiteNumber(fields[1]))
                result.preGain = preGain;
        } else if (fields.size() == 6) {
            bool typeOk = false;
            // A type that is no integer becomes -1, so the line is skipped; enabled is any
            // non-zero integer, and text that is no integer reads as 0, which means disabled.
            const int type = fields[2].trimmed().toInt(&typeOk);
            takeBand(result, checkedBand(fields[0].trimmed(), fields[1].trimmed().toInt() != 0, typeOk ? type : -1,
                                         fields[3], fields[4], fields[5]));
        }
    }
}

// From the pre-amp line: "Preamp: <dB> dB" and
// "Filter <name>: ON|OFF <type word> Fc <freq> Hz Gain <gain> dB Q <q>", split on single blanks.
void readPreampForm(const QList<QByteArrayView>& lines, qsizetype from, FilterParameters& result)
{
    for (qsizetype i = from; i < lines.size(); ++i) {
        const Fields parts = split(lines[i], ' ');
        if (isPreampLine(lines[i], parts)) {
            if (const auto preGain = finiteNumber(parts[1]))
                result.preGain = preGain;
        } else if (parts.size() == 12) {
            // "Filter 3: ON PK Fc 100 Hz Gain -3 dB Q 1.41" gives the name "3", enabled, type 0,
            // frequency 100, gain -3 and Q 1.41; the label and unit parts are not checked, and any
            // state other than exactly "ON" means disabled.
            takeBand(result, checkedBand(parts[1].toByteArray().replace(":", ""), parts[2] == "ON",
                                         typeOfWord(parts[3]), parts[5], parts[8], parts[11]));
        }
    }
}

} // namespace

ResponseRows readResponse(const QByteArray& text)
{
    ResponseRows result;
    for (QByteArrayView line : lines(text)) {
        const Fields fields = split(line, ',');
        // The header line itself is consumed; nothing before it is read as a row.
        if (!result.headerFound) {
            result.headerFound = isResponseHeader(fields);
            continue;
        }
        // Blank lines and lines with a single field are passed over; fields after the second are
        // ignored.
        if (fields.size() < 2)
            continue;
        result.rows.append(QPointF(finiteNumber(fields[0]).value_or(0), finiteNumber(fields[1]).value_or(0)));
    }
    return result;
}

QByteArray responseText(const QList<QPointF>& curve)
{
    QByteArray text("fre(Hz),raw(dB)\n");
    for (const QPointF& point : curve)
        text += number(point.x()) + ',' + number(point.y()) + '\n';
    return text;
}

FilterParameters readFilterParameters(const QByteArray& text)
{
    FilterParameters result;
    const QList<QByteArrayView> all = lines(text);
    for (qsizetype i = 0; i < all.size(); ++i) {
        // Only the first form found is read. The marker must be a whole line and its form starts
        // after it, while the Preamp form starts at the pre-amp line so that its gain is taken.
        if (all[i] == "EQFilterParameters") {
            result.formFound = true;
            readParameterForm(all, i + 1, result);
            break;
        }
        if (isPreampLine(all[i], split(all[i], ' '))) {
            result.formFound = true;
            readPreampForm(all, i, result);
            break;
        }
    }
    return result;
}

QByteArray filterParametersText(double preGain, const QList<EqualizerBand>& bands)
{
    QByteArray text = "Preamp: " + number(preGain) + " dB\n";
    for (const EqualizerBand& band : bands) {
        const QByteArray word = typeWord(band.type);
        // A band named "2", on, of type 1, at 1000 Hz, 0 dB and Q 0.7 gives "Filter 2: ON LP Fc
        // 1000 Hz Gain 0 dB Q 0.7".
        text += "Filter " + band.name.toUtf8() + ": " + (band.enabled ? "ON " : "OFF ") +
                (word.isEmpty() ? QByteArray() : word + ' ') + "Fc " + number(band.freq) + " Hz Gain " +
                number(band.gain) + " dB Q " + number(band.q) + '\n';
    }
    return text;
}

} // namespace EqualizerFiles
