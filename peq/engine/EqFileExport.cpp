/*
 * Turns an EQ set into the two export texts and writes them to disk. eqFileText and
 * responseCsvText take the channel and preamp the mode selects from EQCurveCalculator and build
 * the whole text in memory. writeTextFile then hands that text to SafeFile in one call.
 * formatFilterLine and the two number formatters are the shared pieces, and the band line is
 * reused once per band.
 */
#include "peq/engine/EqFileExport.h"

#include "peq/engine/EqLimits.h"
#include "platform/files/FileLog.h"
#include "platform/files/SafeFile.h"

#include <QDebug>
#include <QString>

#include <cmath>

namespace {

constexpr int kFirstCsvHz = 20;
constexpr int kLastCsvHz = 20000;

// Fixed point with four decimals, then trailing zeros and a trailing point dropped.
QString formatFourDecimals(double value)
{
    // Zeros are dropped only from a text that has a point, and stripping stops at the point, so
    // 1.2500 gives "1.25" and 100.0000 gives "100".
    QString text = QString::number(value, 'f', 4);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) {
            text.chop(1);
        }
        if (text.endsWith(QLatin1Char('.'))) {
            text.chop(1);
        }
    }
    return text;
}

QString typeCode(EQCurveCalculator::BandType type)
{
    // Each code written here is one that parseBandTypeCode reads back to the same type.
    switch (type) {
    case EQCurveCalculator::LowShelf:
        return QStringLiteral("LSC");
    case EQCurveCalculator::HighShelf:
        return QStringLiteral("HSC");
    case EQCurveCalculator::HighCut:
        return QStringLiteral("LP");
    case EQCurveCalculator::LowCut:
        return QStringLiteral("HP");
    default:
        return QStringLiteral("PK");
    }
}

} // namespace

QString formatDbValue(double value)
{
    // Only an exact ".0" ending is dropped, so 12.5 stays "12.5" and 2.96 rounds to "3.0", then
    // "3".
    QString text = QString::number(value, 'f', 1);
    if (text.endsWith(QLatin1String(".0"))) {
        text.chop(2);
    }
    return text;
}

QString formatFilterLine(int number, const EQCurveCalculator::Band& band)
{
    // The cut types ignore their stored gain, so their line always writes gain 0.
    const bool cut = band.type == EQCurveCalculator::HighCut || band.type == EQCurveCalculator::LowCut;
    // Rounded as a double: no integer conversion for a value out of range.
    const double hz = std::round(EqLimits::clamp(band.freq, EqLimits::kMinFreqHz, EqLimits::kMaxFileFreqHz));
    // The multi-argument arg fills all six placeholders in one pass, so a "%n" inside a value is
    // not replaced again.
    return QStringLiteral("Filter %1: %2 %3 Fc %4 Hz Gain %5 dB Q %6")
        .arg(QString::number(number), band.bypass ? QStringLiteral("OFF") : QStringLiteral("ON"), typeCode(band.type),
             QString::number(hz, 'f', 0), formatDbValue(cut ? 0.0 : band.gain), formatFourDecimals(band.q));
}

QString eqFileText(const EQCurveCalculator::EqSet& set, EQCurveCalculator::ChannelMode mode)
{
    const EQCurveCalculator::BandList& bands = EQCurveCalculator::channelBands(set, mode);
    QString text = QStringLiteral("Preamp: ") + formatDbValue(EQCurveCalculator::channelPreamp(set, mode)) +
                   QStringLiteral(" dB\n");
    // Bands are numbered from 1 in list order, and bypassed ones are written as OFF instead of
    // being left out.
    for (int i = 0; i < bands.size(); ++i) {
        text += formatFilterLine(i + 1, bands[i]) + QLatin1Char('\n');
    }
    return text;
}

QString responseCsvText(const EQCurveCalculator::EqSet& set, EQCurveCalculator::ChannelMode mode)
{
    const double preamp = EQCurveCalculator::channelPreamp(set, mode);
    QString text = QStringLiteral("Quorlan_csv_file\nfre(Hz),raw(dB)\n");
    // The text is reserved at about 16 characters for each of the 19981 rows.
    text.reserve(text.size() + (kLastCsvHz - kFirstCsvHz + 1) * 16);
    for (int f = kFirstCsvHz; f <= kLastCsvHz; ++f) {
        // Each row uses bandIndex -1, so it holds the preamp plus the active bands, without the
        // -12..+12 limit the graph applies.
        const double db = EQCurveCalculator::channelResponseDb(set.left, set.right, mode, -1, preamp, f);
        text += QString::number(f) + QLatin1Char(',') + formatFourDecimals(db) + QLatin1Char('\n');
    }
    return text;
}

bool writeTextFile(const QString& path, const QString& text)
{
    SafeFile::Error error;
    // On failure, error is filled in and logged with the path; the caller only sees false.
    if (!SafeFile::write(path, text.toUtf8(), &error)) {
        FileLog::failed("writeTextFile", QStringLiteral("not written"), path, error);
        return false;
    }
    return true;
}
