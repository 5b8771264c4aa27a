/*
 * Reads an EQ file written in one of three text families and turns it into a two-channel set.
 * importEqFile loads the lines through readPeqText, skips leading blank and comment lines, and
 * picks the family from the first content line. That line can be the word Generic, a delimited
 * header with an id or index cell, or else it is Preamp/Filter line text. Each reader fills an
 * Import keyed by band number, so bands come out ordered by number. importEqFile keeps at most
 * kMaxBands of them and copies the same list and preamp into both channels.
 */
#include "peq/engine/EqFileImport.h"

#include "peq/engine/EqLimits.h"
#include "peq/engine/PeqTextFile.h"

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>

namespace {

using Band = EQCurveCalculator::Band;
using BandType = EQCurveCalculator::BandType;

// What a family reads: bands by band number (a repeated number replaces the
// earlier band) and the preamp.
struct Import
{
    // The map keeps bands sorted by number, and that order becomes the order of the final list;
    // numbers need not be contiguous.
    std::map<int, Band> bands;
    // Only the line-text reader sets this, so table and Generic files import with a 0 dB preamp.
    double preamp = 0.0;
    QString failure; // why the file is refused, for the log
};

// Always returns false, so a reader can return fail(...) in one statement; the line is reported
// counting from 1.
bool fail(Import& import, int lineIndex, const QString& why)
{
    import.failure = QStringLiteral("line %1: %2").arg(lineIndex + 1).arg(why);
    return false;
}

bool isCut(BandType type)
{
    return type == EQCurveCalculator::HighCut || type == EQCurveCalculator::LowCut;
}

// The value rules of an imported band.
Band importedBand(BandType type, double freq, double gain, double q, bool bypass)
{
    Band band;
    band.type = type;
    // The frequency is rounded to whole hertz, as formatFilterLine writes it, so an exported
    // frequency reads back the same.
    band.freq = std::round(EqLimits::clamp(freq, EqLimits::kMinFreqHz, EqLimits::kMaxFileFreqHz));
    band.gain = isCut(type) ? 0.0 : EqLimits::clampDb(gain);
    // Q is rounded to the four decimals the exporter writes, so 0.70714 gives 0.7071.
    band.q = std::round(EqLimits::clamp(q, EqLimits::kMinQ, EqLimits::kMaxQ) * 10000.0) / 10000.0;
    band.bypass = bypass;
    return band;
}

enum class Switch
{
    On,
    Off,
    Neither
};

Switch switchWord(QStringView cell)
{
    // The match is made after trimming and ignores case, so " Yes " gives On, while an empty cell
    // or "2" gives Neither.
    const QStringView word = cell.trimmed();
    auto isOneOf = [word](std::initializer_list<const char*> words) {
        return std::any_of(words.begin(), words.end(), [word](const char* candidate) {
            return word.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0;
        });
    };
    if (isOneOf({"1", "true", "on", "yes", "y"})) {
        return Switch::On;
    }
    return isOneOf({"0", "false", "off", "no", "n"}) ? Switch::Off : Switch::Neither;
}

bool isContent(QStringView trimmed)
{
    // Every reader skips blank lines and the lines isCommentLine flags, and so does the family
    // test in importEqFile.
    return !trimmed.isEmpty() && !isCommentLine(trimmed);
}

QString headerName(QStringView cell)
{
    // Lower-cased with every space removed, so "Filter Type" matches "filtertype" and "Frequency
    // (Hz)" matches "frequency(hz)".
    return cell.trimmed().toString().toLower().remove(QLatin1Char(' '));
}

// Index of the first header cell that is one of the names, or -1.
int columnOf(const QStringList& header, std::initializer_list<const char*> names)
{
    // Header cells are scanned in the outer loop, so the leftmost matching cell wins: names {"id",
    // "index"} on the header index,id give 0.
    for (int i = 0; i < header.size(); ++i) {
        for (const char* name : names) {
            if (header[i] == QLatin1String(name)) {
                return i;
            }
        }
    }
    return -1;
}

bool parsePositiveInt(QStringView text, int& out)
{
    bool ok = false;
    // toInt fails on empty text, non-numeric text and overflow, and 0 or a negative number is
    // refused as a band number.
    out = text.trimmed().toInt(&ok);
    return ok && out > 0;
}

// The first free band number at or above the counter, which moves past it.
int nextFreeNumber(const std::map<int, Band>& bands, qint64& counter)
{
    // For example, with numbers 1 and 2 taken and counter 1, this returns 3 and leaves counter at
    // 4.
    while (bands.count(int(counter)) != 0) {
        ++counter;
    }
    return int(counter++);
}

// "Preamp: <n> dB" and "Filter [n]: ON|OFF [type] Fc <n> Hz [Gain <n> dB] [Q <n>]" lines.
bool readLineText(const QList<QStringView>& lines, Import& import)
{
    auto pattern = [](const char* text) {
        // Each %1 in the pattern text is replaced by kLineNumberPattern before compiling, and
        // matching ignores case.
        return QRegularExpression(QString::fromLatin1(text).replace(QLatin1String("%1"), kLineNumberPattern),
                                  QRegularExpression::CaseInsensitiveOption);
    };
    // The expressions are static, so each is compiled once and reused on every call.
    static const QRegularExpression preampLine = pattern(R"(^\s*Preamp\s*:\s*(%1)\s*dB\s*$)");
    static const QRegularExpression filterLine =
        pattern(R"(^\s*Filter(?:\s+(\d+))?\s*:\s*(ON|OFF)(?:\s+([A-Za-z]+))?\s+Fc\s+(%1)\s*Hz)"
                R"((?:\s+Gain\s+(%1)\s*dB)?(?:\s+Q\s+(%1))?\s*$)");
    // The capture group numbers of filterLine, in the order its groups open.
    enum Group
    {
        Number = 1,
        OnOff,
        Type,
        Freq,
        Gain,
        Q
    };

    // Filters written without a number take the lowest free numbers from 1 upward, skipping
    // numbers already read. A later line that names such a number still replaces that band.
    qint64 counter = 1;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringView line = lines[i].trimmed();
        // Include and GraphicEQ lines are passed over without failing the file; every other
        // content line must be a preamp line or a filter line.
        if (!isContent(line) || line.startsWith(QLatin1String("Include:"), Qt::CaseInsensitive) ||
            line.startsWith(QLatin1String("GraphicEQ:"), Qt::CaseInsensitive)) {
            continue;
        }
        // Both patterns start the (trimmed) line with their word: a cheap test
        // spares most lines one of the two matches.
        if (line.startsWith(QLatin1String("Preamp"), Qt::CaseInsensitive)) {
            const QRegularExpressionMatch preamp = preampLine.match(line);
            if (preamp.hasMatch()) {
                // A later Preamp line overwrites an earlier one. A line that starts with Preamp
                // but does not match the pattern falls through and fails as neither kind.
                if (!parseNumber(preamp.capturedView(1), import.preamp, false)) {
                    return fail(import, i, QStringLiteral("the preamp is not a number"));
                }
                continue;
            }
        }
        // A line that does not start with Filter gets an empty match, so it fails just below.
        const QRegularExpressionMatch filter = line.startsWith(QLatin1String("Filter"), Qt::CaseInsensitive)
                                                   ? filterLine.match(line)
                                                   : QRegularExpressionMatch();
        if (!filter.hasMatch()) {
            return fail(import, i, QStringLiteral("neither a preamp nor a filter line"));
        }
        int number = 0;
        if (filter.hasCaptured(Number)) {
            if (!parsePositiveInt(filter.capturedView(Number), number)) {
                return fail(import, i, QStringLiteral("the band number is not a number above 0"));
            }
        } else {
            number = nextFreeNumber(import.bands, counter);
        }
        BandType type = EQCurveCalculator::Peak;
        // A missing type word means a peak; a type word that is present but unknown fails the
        // whole file.
        if (filter.hasCaptured(Type) && !parseBandTypeCode(filter.capturedView(Type), type)) {
            return fail(import, i, QStringLiteral("unknown filter type"));
        }
        // These are the values used when an optional group is absent: gain 0 for a cut, Q 1 for a
        // shelf or cut.
        double freq = 0, gain = 0, q = 1.0;
        if (!parseNumber(filter.capturedView(Freq), freq, false) ||
            (filter.hasCaptured(Gain) && !parseNumber(filter.capturedView(Gain), gain, false)) ||
            (filter.hasCaptured(Q) && !parseNumber(filter.capturedView(Q), q, false))) {
            return fail(import, i, QStringLiteral("a value is not a number"));
        }
        // Only cuts may leave out the gain, and only peaks must give a Q, so "Filter 2: ON LSC Fc
        // 100 Hz Gain 3 dB" is read with Q 1.
        if (!isCut(type) && !filter.hasCaptured(Gain)) {
            return fail(import, i, QStringLiteral("the filter has no gain"));
        }
        if (type == EQCurveCalculator::Peak && !filter.hasCaptured(Q)) {
            return fail(import, i, QStringLiteral("the peak has no Q"));
        }
        // OFF does not drop the band; it keeps the band as bypassed.
        const bool off = filter.capturedView(OnOff).compare(QLatin1String("OFF"), Qt::CaseInsensitive) == 0;
        import.bands[number] = importedBand(type, freq, gain, q, off);
    }
    return true;
}

// A header line with "id" or "index" and the columns enabled, type, frequency,
// gain and Q, then one band per row.
bool readTable(const QList<QStringView>& lines, int headerIndex, QChar delimiter, Import& import)
{
    QStringList header;
    for (const QStringView cell : lines[headerIndex].trimmed().split(delimiter)) {
        header << headerName(cell);
    }
    const int columns[] = {columnOf(header, {"id", "index"}),
                           columnOf(header, {"enabled", "enable", "on"}),
                           columnOf(header, {"type", "filtertype", "filter_type"}),
                           columnOf(header, {"freq", "frequency", "f", "hz"}),
                           columnOf(header, {"gain", "gaindb", "db"}),
                           columnOf(header, {"q", "qvalue"})};
    // These are the column indexes of the six fields, in the order of the array above.
    const auto [number, enabled, type, freq, gain, q] = columns;
    // All six columns are required here, while readGeneric needs only four.
    if (std::find(std::begin(columns), std::end(columns), -1) != std::end(columns)) {
        return fail(import, headerIndex, QStringLiteral("the table lacks one of its six columns"));
    }
    // Rows with no cell at the highest needed index are skipped below, which keeps every cells[]
    // index in range.
    const int lastColumn = *std::max_element(std::begin(columns), std::end(columns));

    for (int i = headerIndex + 1; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        if (!isContent(line.trimmed())) {
            continue;
        }
        // Cells are not trimmed here; switchWord, parsePositiveInt and parseBandTypeCode each trim
        // their own cell.
        const QList<QStringView> cells = line.split(delimiter);
        int id = 0;
        // A row without a positive id is passed over, but any later fault in a row that has an id
        // fails the whole file.
        if (cells.size() <= lastColumn || !parsePositiveInt(cells[number], id)) {
            continue;
        }
        const Switch state = switchWord(cells[enabled]);
        BandType bandType = EQCurveCalculator::Peak;
        double hz = 0, db = 0, width = 0;
        if (state == Switch::Neither) {
            return fail(import, i, QStringLiteral("the enabled cell is neither on nor off"));
        }
        if (!parseBandTypeCode(cells[type], bandType)) {
            return fail(import, i, QStringLiteral("unknown filter type"));
        }
        if (!parseNumber(cells[freq], hz, false) || !parseNumber(cells[gain], db, false) ||
            !parseNumber(cells[q], width, false)) {
            return fail(import, i, QStringLiteral("a value is not a number"));
        }
        import.bands[id] = importedBand(bandType, hz, db, width, state == Switch::Off);
    }
    return true;
}

// "Generic", then a header and rows split by tabs or runs of blanks, until
// "Compound_filters". Rows it cannot use are passed over; an unknown type
// code fails the file.
bool readGeneric(const QList<QStringView>& lines, Import& import)
{
    // Cells break at tabs or at two or more whitespace characters, so one space stays inside a
    // cell and "Frequency (Hz)" is a single header cell.
    static const QRegularExpression cellBreak(QStringLiteral(R"([\t]+|\s{2,})"));
    int number = -1, enabled = -1, type = -1, freq = -1, gain = -1, q = -1;
    int lastColumn = -1;
    // The first content line other than Generic is taken as the header, and every later one is a
    // row.
    bool haveHeader = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringView line = lines[i].trimmed();
        if (!isContent(line) || line.compare(QLatin1String("Generic"), Qt::CaseInsensitive) == 0) {
            continue;
        }
        if (line.compare(QLatin1String("Compound_filters"), Qt::CaseInsensitive) == 0) {
            // Lines from Compound_filters onward are never read.
            break;
        }
        const QList<QStringView> cells = line.split(cellBreak, Qt::SkipEmptyParts);
        if (!haveHeader) {
            QStringList header;
            for (const QStringView cell : cells) {
                header << headerName(cell);
            }
            number = columnOf(header, {"number", "id", "index"});
            enabled = columnOf(header, {"enabled", "enable", "on"});
            type = columnOf(header, {"type", "filtertype", "filter_type"});
            freq = columnOf(header, {"frequency(hz)", "frequency", "freq", "hz"});
            gain = columnOf(header, {"gain(db)", "gain", "gaindb", "db"});
            q = columnOf(header, {"q", "qvalue"});
            // The gain and Q columns may be absent; rows then count as having no gain or Q, and
            // are kept only for types that can do without them.
            if (number < 0 || enabled < 0 || type < 0 || freq < 0) {
                return fail(import, i, QStringLiteral("the table lacks the number, enabled, type or frequency column"));
            }
            // Gain and Q are left out of lastColumn because each row checks their index where it
            // uses them.
            lastColumn = std::max({number, enabled, type, freq});
            haveHeader = true;
            continue;
        }

        int id = 0;
        double hz = 0;
        // Rows that are too short, have no positive number or have type None are skipped.
        if (cells.size() <= lastColumn || !parsePositiveInt(cells[number], id) ||
            cells[type].trimmed().compare(QLatin1String("None"), Qt::CaseInsensitive) == 0) {
            continue;
        }
        const Switch state = switchWord(cells[enabled]);
        // Unlike readTable, an unclear enabled cell or a bad frequency skips the row instead of
        // failing the file.
        if (state == Switch::Neither || !parseNumber(cells[freq], hz, false)) {
            continue;
        }
        BandType bandType = EQCurveCalculator::Peak;
        if (!parseBandTypeCode(cells[type], bandType)) {
            return fail(import, i, QStringLiteral("unknown filter type"));
        }
        double db = 0, width = 1.0;
        // A gain or Q cell that is past the row's end or is not a number counts as absent.
        const bool hasGain = gain >= 0 && gain < cells.size() && parseNumber(cells[gain], db, false);
        const bool hasQ = q >= 0 && q < cells.size() && parseNumber(cells[q], width, false);
        // A row is kept only when it has a gain or is a cut, and has a Q or is not a peak.
        if ((!hasGain && !isCut(bandType)) || (!hasQ && bandType == EQCurveCalculator::Peak)) {
            continue;
        }
        import.bands[id] = importedBand(bandType, hz, hasGain ? db : 0.0, hasQ ? width : 1.0, state == Switch::Off);
    }
    return true;
}

} // namespace

bool importEqFile(const QString& path, EQCurveCalculator::EqSet& out)
{
    PeqText file;
    // readPeqText logs its own failure; lines refers into file, which lives until the function
    // returns.
    if (!readPeqText(path, "importEqFile", file)) {
        return false;
    }
    const QList<QStringView>& lines = file.lines;
    const QString name = QFileInfo(path).fileName();
    int first = 0;
    while (first < lines.size() && !isContent(lines[first].trimmed())) {
        ++first;
    }
    if (first == lines.size()) {
        qWarning().nospace().noquote() << "importEqFile // " << name << ": nothing but comments";
        return false;
    }
    const QStringView firstLine = lines[first].trimmed();
    // A first line starting with { or [ is refused as JSON before any reader runs.
    if (firstLine.startsWith(QLatin1Char('{')) || firstLine.startsWith(QLatin1Char('['))) {
        qWarning().nospace().noquote() << "importEqFile // " << name << ": JSON is not read";
        return false;
    }

    // The delimiter is a tab when the first line has one, else a comma; it is used both for the id
    // test and for the table reader.
    const QChar delimiter = firstLine.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(',');
    bool hasIdColumn = false;
    for (const QStringView cell : firstLine.split(delimiter)) {
        const QString header = headerName(cell);
        hasIdColumn = hasIdColumn || header == QLatin1String("id") || header == QLatin1String("index");
    }
    Import import;
    bool read = false;
    // Generic is tested first, then the table form. A first line counts as a table header only
    // with an id or index cell plus a comma or tab. Everything else goes to the line-text reader,
    // which, like readGeneric, scans from the top of the file.
    if (firstLine.compare(QLatin1String("Generic"), Qt::CaseInsensitive) == 0) {
        read = readGeneric(lines, import);
    } else if (hasIdColumn && (firstLine.contains(QLatin1Char(',')) || firstLine.contains(QLatin1Char('\t')))) {
        read = readTable(lines, first, delimiter, import);
    } else {
        read = readLineText(lines, import);
    }
    if (!read) {
        qWarning().nospace().noquote() << "importEqFile // " << name << ": " << import.failure;
        return false;
    }

    EQCurveCalculator::BandList bands;
    for (const auto& entry : import.bands) {
        // Bands past kMaxBands, taken in ascending band number, are dropped without a warning.
        if (bands.size() == EqLimits::kMaxBands) {
            break;
        }
        Band band = entry.second;
        band.gain = EqLimits::clampDb(band.gain);
        bands << band;
    }
    // An empty band list is accepted only when the file opens with a Preamp line, so a file
    // holding just "Preamp: -3 dB" gives two empty channels with that preamp.
    if (bands.isEmpty() && !firstLine.startsWith(QLatin1String("Preamp"), Qt::CaseInsensitive)) {
        qWarning().nospace().noquote() << "importEqFile // " << name << ": no filters";
        return false;
    }
    // out is written only on success, so a refused file leaves it as it was; both channels get the
    // same bands and preamp.
    out.left = bands;
    out.right = bands;
    out.preampLeft = out.preampRight = EqLimits::clampDb(import.preamp);
    return true;
}

bool parseBandTypeCode(QStringView code, EQCurveCalculator::BandType& out)
{
    struct Code
    {
        const char* text;
        BandType type;
    };
    // Both the short and the C-suffixed shelf codes are accepted, LP maps to HighCut and HP to
    // LowCut. The match ignores case after trimming, and out is left untouched when no code
    // matches.
    static const Code codes[] = {{"PK", EQCurveCalculator::Peak},       {"LS", EQCurveCalculator::LowShelf},
                                 {"LSC", EQCurveCalculator::LowShelf},  {"HS", EQCurveCalculator::HighShelf},
                                 {"HSC", EQCurveCalculator::HighShelf}, {"LP", EQCurveCalculator::HighCut},
                                 {"HP", EQCurveCalculator::LowCut}};
    const QStringView wanted = code.trimmed();
    for (const Code& entry : codes) {
        if (wanted.compare(QLatin1String(entry.text), Qt::CaseInsensitive) == 0) {
            out = entry.type;
            return true;
        }
    }
    return false;
}

void copyChannelsByMode(EQCurveCalculator::EqSet& to, const EQCurveCalculator::EqSet& from,
                        EQCurveCalculator::ChannelMode mode)
{
    // Linked and any other mode code copy both channels and both preamps, Left copies only the
    // left pair, and Right copies only the right pair; everything else in to stays as it was.
    if (mode != EQCurveCalculator::Right) {
        to.left = from.left;
        to.preampLeft = from.preampLeft;
    }
    if (mode != EQCurveCalculator::Left) {
        to.right = from.right;
        to.preampRight = from.preampRight;
    }
}
