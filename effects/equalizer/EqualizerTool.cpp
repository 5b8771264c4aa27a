/*
 * Models what a list of analog second-order bands does to a response on a logarithmic grid of
 * whole frequencies, and moves response and filter-parameter files in and out through file
 * dialogs. Storing a band turns its type, frequency, gain and Q into s-domain coefficients,
 * evaluates them at every grid frequency as complex values and keeps a dB curve. The product of
 * all band responses plus the pre-gain gives Combined, and Combined added to Source gives the four
 * Filtered curves. Filtered reads Combined, Source and Target, so every change recomputes Combined
 * before Filtered. Imported files are parsed by EqualizerFiles and resampled onto the grid with a
 * natural cubic spline.
 */
#include "effects/equalizer/EqualizerTool.h"

#include "effects/equalizer/EqualizerFiles.h"
#include "effects/equalizer/NaturalCubicSpline.h"
#include "platform/files/FileLog.h"
#include "platform/files/SafeFile.h"
#include "widgets/FileDialogs.h"

#include <QDebug>

#include <cmath>
#include <optional>
#include <utility>

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr qint64 kMaxFileSize = EqualizerTool::kMaxFileSize;

// Listed in the order of CurveIndex, because curve() maps a name to a curve by its position here;
// the static_assert there checks only the count, not the order.
const std::array<const char*, 11> kCurveNames{"Target",
                                              "TargetRaw",
                                              "TargetCompensated",
                                              "Source",
                                              "SourceRaw",
                                              "SourceCompensated",
                                              "Combined",
                                              "FilteredRaw",
                                              "FilteredRawAlignment",
                                              "FilteredCompensated",
                                              "FilteredCompensatedAlignment"};

// Converts a linear magnitude to dB: 2 gives about 6.02 dB, 1 gives 0 dB, and 0 gives minus
// infinity.
double decibels(double magnitude)
{
    return 20 * std::log10(magnitude);
}

// The file dialog of each file operation.
struct FileDialogText
{
    FileDialogs::Kind kind;
    const char* english;
    const char* chinese;
    const char* filter;
};
const FileDialogText kCurveImport{FileDialogs::Kind::OpenFile, "Select FR File", "选择频响文件",
                                  "FR Files (*.csv *.txt *.mic)"};
const FileDialogText kCurveExport{FileDialogs::Kind::SaveFile, "Save FR File", "保存频响文件", "FR Files (*.csv)"};
const FileDialogText kBandImport{FileDialogs::Kind::OpenFile, "Import Filter Parameters", "导入滤波参数",
                                 "txt Files (*.txt)"};
const FileDialogText kBandExport{FileDialogs::Kind::SaveFile, "Export Filter Parameters", "导出滤波参数",
                                 "txt Files (*.txt)"};

// The path given, or else the one the user chooses (empty when cancelled),
// asked for without a parent or start folder, titled in the language.
QString pathOrAsk(const QString& path, const FileDialogText& dialog, const QString& language)
{
    if (!path.isEmpty())
        return path;
    // The Chinese title is used only for the exact language "Chinese"; any other value gets the
    // English one.
    const QString title = QString::fromUtf8(language == QLatin1String("Chinese") ? dialog.chinese : dialog.english);
    const QString filter = QString::fromLatin1(dialog.filter);
    return dialog.kind == FileDialogs::Kind::SaveFile ? FileDialogs::saveFile(title, QString(), filter)
                                                      : FileDialogs::openFile(title, QString(), filter);
}

// The whole file, or nothing when it is no regular file, cannot be read or
// is too large.
std::optional<QByteArray> readBytes(const QString& path)
{
    QByteArray bytes;
    SafeFile::Error error;
    if (!SafeFile::read(path, kMaxFileSize, &bytes, &error)) {
        FileLog::failed("EqualizerTool::readBytes", QStringLiteral("not read"), path, error);
        return std::nullopt;
    }
    return bytes;
}

// What an import read; no path when the dialog was cancelled or the file unreadable.
struct FileRead
{
    QString path;
    QByteArray bytes;
};

// The failure text is printed only when the chosen file cannot be read, not when the dialog is
// cancelled.
FileRead readFile(const QString& path, const FileDialogText& dialog, const QString& language, const char* failure)
{
    const QString used = pathOrAsk(path, dialog, language);
    if (used.isEmpty())
        return {};
    std::optional<QByteArray> bytes = readBytes(used);
    if (!bytes) {
        qWarning().noquote() << failure;
        return {};
    }
    return {used, std::move(*bytes)};
}

// Writes the file whole or not at all; an earlier file stays when writing
// fails, and nothing but a regular file (also at the end of a link) is
// written. Returns the
// path written, empty when cancelled or failed.
QString writeFile(const QString& path, const FileDialogText& dialog, const QString& language, const QByteArray& bytes,
                  const char* failure)
{
    const QString used = pathOrAsk(path, dialog, language);
    if (used.isEmpty())
        return {};
    SafeFile::Error error;
    if (!SafeFile::write(used, bytes, &error)) {
        FileLog::failed("EqualizerTool::writeFile", QStringLiteral("not written"), used, error);
        qWarning().noquote() << failure;
        return {};
    }
    return used;
}

} // namespace

EqualizerTool::EqualizerTool(int minFreq, int maxFreq, int sampleCount, bool warn)
    : mMinFreq(minFreq), mMaxFreq(maxFreq)
{
    // Whole frequencies on a logarithmic scale; the low end repeats whole
    // numbers, which are kept once. Without 0 < minFreq <= maxFreq the grid
    // stays empty.
    if (minFreq > 0 && minFreq <= maxFreq && sampleCount > 0) {
        // With the defaults (20, 22000, 676) the ratio is 1100 and the step about 0.01036. Index 0
        // gives 20 and index 1 gives 20.2, truncated to 20 again and dropped. The last index gives
        // about 21773.
        const double step = std::log(double(maxFreq / minFreq)) / sampleCount;
        for (int i = 0; i < sampleCount; ++i) {
            const int frequency = int(minFreq * std::exp(i * step));
            if (mFrequencies.isEmpty() || mFrequencies.last() != frequency)
                mFrequencies.append(frequency);
        }
    }
    if (warn)
        qWarning() << "EqualizerTool::EqualizerTool //SampleCount Request[" << sampleCount << "] Actual["
                   << mFrequencies.size() << "]";
    // Every curve starts as 0 dB on the grid, so the Filtered curves are defined before any file
    // or band is given.
    for (QList<QPointF>& curve : mCurves)
        fill(curve, [](int) { return 0.0; });
}

EqualizerTool::~EqualizerTool() = default;

template <typename Level> void EqualizerTool::fill(QList<QPointF>& curve, Level level) const
{
    // Sizing to the grid first lets each index be written in place. The list object itself keeps
    // its address, which is what callers of curve() hold.
    curve.resize(mFrequencies.size());
    QPointF* points = curve.data();
    for (qsizetype i = 0; i < mFrequencies.size(); ++i)
        points[i] = QPointF(mFrequencies[i], level(i));
}

EqualizerTool::TransferFunction EqualizerTool::bandTransferFunction(int type, double freq, double gain, double q) const
{
    const double w = kTwoPi * freq;
    const double w2 = w * w;
    // k is the square root of the linear gain. For +6 dB, k is about 1.413 and rootK about 1.189.
    // A peaking section at s = jw0 has the ratio (k/q)/(1/(kq)) = k², so the response is
    // 10^(6/20), that is +6 dB at the centre.
    const double k = std::pow(10.0, gain / 40);
    const double rootK = std::pow(10.0, gain / 80);
    switch (type) {
    case EqualizerBand::Peaking:
        return {{1, k * w / q, w2}, {1, w / (k * q), w2}};
    case EqualizerBand::LowPass:
        // At DC the ratio is w0²/w0² = 1. At w0 it is w0²/(j w0²/q), of magnitude q, so a Q of
        // 0.707 gives about -3 dB there.
        return {{0, 0, w2}, {1, w / q, w2}};
    case EqualizerBand::HighPass:
        return {{1, 0, 0}, {1, w / q, w2}};
    case EqualizerBand::LowShelf:
        // At DC the ratio is k·w0²/(w0²/k) = k², the full gain, and at high frequencies it tends
        // to 1. The high shelf below is the mirror image: k/(1/k) at high frequencies and 1 at DC.
        return {{1, rootK * w / q, k * w2}, {1, w / (rootK * q), w2 / k}};
    case EqualizerBand::HighShelf:
        return {{k, rootK * w / q, w2}, {1 / k, w / (rootK * q), w2}};
    default:
        // An unknown type has a zero numerator, so its response is 0 at every frequency and it
        // zeroes every value of the Combined product.
        return {{0, 0, 0}, {1, 1, 1}};
    }
}

void EqualizerTool::updateBandResponse(BandResponse& band) const
{
    // b is the numerator and a the denominator, each stored with the s² coefficient first.
    const auto& [b, a] = band.coefficients;
    band.response.resize(mFrequencies.size());
    for (qsizetype i = 0; i < mFrequencies.size(); ++i) {
        // s = jw, so s² = -w²: both polynomials are (x0 - x2 w²) + j x1 w.
        const double w = kTwoPi * mFrequencies[i];
        const double w2 = w * w;
        const std::complex<double> numerator(b[2] - b[0] * w2, b[1] * w);
        const std::complex<double> denominator(a[2] - a[0] * w2, a[1] * w);
        band.response[i] = numerator / denominator;
    }
    fill(band.curve, [&band](qsizetype i) { return decibels(std::abs(band.response[i])); });
}

void EqualizerTool::storeBand(const EqualizerBand& band)
{
    mBands.insert(band.name, band);
    // The BandResponse is held on the heap, so its curve keeps its address while the map rehashes.
    // It is created only for a new name, so mBandNames holds each name once, in the order first
    // set.
    std::unique_ptr<BandResponse>& response = mBandResponses[band.name];
    if (!response) {
        mBandNames.append(band.name);
        response = std::make_unique<BandResponse>();
    }
    // A band that is off is a peaking section of 0 dB: numerator and
    // denominator are equal, so its response is exactly 1.
    response->coefficients = band.enabled ? bandTransferFunction(band.type, band.freq, band.gain, band.q)
                                          : bandTransferFunction(EqualizerBand::Peaking, mMinFreq, 0, 0.707);
    updateBandResponse(*response);
}

void EqualizerTool::setBands(const QList<EqualizerBand>& bands, double sampleRate)
{
    Q_UNUSED(sampleRate)
    if (bands.size() >= 2) {
        mBands.clear();
        mBandNames.clear();
        mBandResponses.clear();
    }
    for (const EqualizerBand& band : bands)
        storeBand(band);
    updateCombined();
    updateFiltered();
}

void EqualizerTool::setBand(const EqualizerBand& band)
{
    storeBand(band);
    updateCombined();
    updateFiltered();
}

void EqualizerTool::setPreGain(double dB)
{
    mPreGain = dB;
    updateCombined();
    updateFiltered();
}

void EqualizerTool::updateCombined()
{
    // The product starts at 1, so with no bands Combined is 0 dB plus the pre-gain. Multiplying
    // complex responses before taking the magnitude is the same as adding the bands' dB: two +6 dB
    // peaks at one frequency give +12 dB there.
    std::vector<std::complex<double>> product(mFrequencies.size(), 1.0);
    for (const QString& name : std::as_const(mBandNames)) {
        const std::vector<std::complex<double>>& response = mBandResponses.at(name)->response;
        for (size_t i = 0; i < product.size(); ++i)
            product[i] *= response[i];
    }
    fill(mCurves[Combined], [&](qsizetype i) { return decibels(std::abs(product[i])) + mPreGain; });
}

void EqualizerTool::updateTargetCurves()
{
    // TargetRaw copies Target. TargetCompensated is the target minus itself, hence 0 dB.
    fill(mCurves[TargetRaw], [this](qsizetype i) { return mCurves[Target][i].y(); });
    fill(mCurves[TargetCompensated], [](qsizetype) { return 0.0; });
}

void EqualizerTool::updateSourceCurves()
{
    fill(mCurves[SourceRaw], [this](qsizetype i) { return mCurves[Source][i].y(); });
    // SourceCompensated depends on Target, so importing either curve must recompute both derived
    // groups.
    fill(mCurves[SourceCompensated], [this](qsizetype i) { return mCurves[Source][i].y() - mCurves[Target][i].y(); });
}

void EqualizerTool::updateFiltered()
{
    const QList<QPointF>& source = mCurves[Source];
    const QList<QPointF>& combined = mCurves[Combined];
    const QList<QPointF>& target = mCurves[Target];
    auto filtered = [&](qsizetype i) { return source[i].y() + combined[i].y(); };
    // The reference is the grid's middle index, not a fixed frequency. Both Alignment curves
    // subtract the value there, so they pass through 0 dB at that index.
    const double middle = mFrequencies.isEmpty() ? 0 : filtered(mFrequencies.size() / 2);
    fill(mCurves[FilteredRaw], filtered);
    fill(mCurves[FilteredRawAlignment], [&](qsizetype i) { return filtered(i) - middle; });
    fill(mCurves[FilteredCompensated], [&](qsizetype i) { return filtered(i) - target[i].y(); });
    fill(mCurves[FilteredCompensatedAlignment], [&](qsizetype i) { return filtered(i) - middle - target[i].y(); });
}

const QList<QPointF>* EqualizerTool::curve(const QString& name) const
{
    // The eleven names are checked before the bands, so a band named like one of them is never
    // returned here.
    static_assert(kCurveNames.size() == CurveCount, "a name for every curve");
    for (int index = 0; index < CurveCount; ++index) {
        if (name == QLatin1String(kCurveNames[index]))
            return &mCurves[index];
    }
    const auto band = mBandResponses.find(name);
    return band == mBandResponses.end() ? nullptr : &band->second->curve;
}

QString EqualizerTool::importCurve(const QString& name, const QString& path)
{
    if (name != QLatin1String("Source") && name != QLatin1String("Target")) {
        qWarning().noquote() << "EqualizerTool::importCurve //The current curve does not support import";
        return {};
    }
    const FileRead file =
        readFile(path, kCurveImport, mLanguage, "EqualizerTool::importCurve //failed to open curve file");
    if (file.path.isEmpty())
        return {};
    const EqualizerFiles::ResponseRows rows = EqualizerFiles::readResponse(file.bytes);
    // The spline needs two rows or more in strictly increasing frequency.
    const NaturalCubicSpline spline(rows.rows);
    if (!rows.headerFound || !spline.isValid()) {
        qWarning().noquote() << "EqualizerTool::importCurve //The current curve is invalid";
        return {};
    }
    // The spline is evaluated at every grid frequency, so a file of any spacing becomes a curve on
    // the model's own grid.
    fill(mCurves[name == QLatin1String("Source") ? Source : Target],
         [&](qsizetype i) { return spline(mFrequencies[i]); });
    // Combined does not depend on the imported curves, so only the derived curves and Filtered are
    // recomputed.
    updateTargetCurves();
    updateSourceCurves();
    updateFiltered();
    return file.path;
}

QString EqualizerTool::exportCurve(const QString& name, const QString& path)
{
    // Only Combined can be written. Its points go out as the model's grid frequencies with their
    // dB levels.
    if (name != QLatin1String("Combined")) {
        qWarning().noquote() << "EqualizerTool::exportCurve //The current curve does not support export";
        return {};
    }
    return writeFile(path, kCurveExport, mLanguage, EqualizerFiles::responseText(mCurves[Combined]),
                     "EqualizerTool::exportCurve //failed to open curve file");
}

QString EqualizerTool::importBandData(const QString& path)
{
    const FileRead file =
        readFile(path, kBandImport, mLanguage, "EqualizerTool::importBandData //failed to open filter parameters file");
    if (file.path.isEmpty())
        return {};
    const EqualizerFiles::FilterParameters parameters = EqualizerFiles::readFilterParameters(file.bytes);
    if (!parameters.formFound) {
        qWarning().noquote() << "EqualizerTool::importBandData //The current filter parameters file is invalid";
        return {};
    }
    if (parameters.limitedLines > 0 || parameters.skippedLines > 0)
        qWarning().noquote() << "EqualizerTool::importBandData //" << parameters.limitedLines
                             << "band line(s) limited to the band range and" << parameters.skippedLines
                             << "skipped for a bad type or value in" << file.path;
    // Assigned directly without a recompute, because setBands below recomputes Combined with the
    // new pre-gain.
    if (parameters.preGain)
        mPreGain = *parameters.preGain;
    QList<EqualizerBand> bands;
    // Only bands already held are set, in their first-set order. File bands with other names are
    // ignored, and held names the file lacks get the default band.
    for (const QString& name : std::as_const(mBandNames)) {
        EqualizerBand band = parameters.bands.value(name, mDefaultBand);
        band.name = name;
        bands.append(band);
    }
    // With fewer than two held bands, setBands merges instead of replacing. The sample rate passed
    // here is not used.
    setBands(bands, 48000);
    return file.path;
}

QString EqualizerTool::exportBandData(const QString& path)
{
    QList<EqualizerBand> bands;
    // Written in the order the bands were first set, not in the hash's order.
    for (const QString& name : std::as_const(mBandNames))
        bands.append(mBands.value(name));
    return writeFile(path, kBandExport, mLanguage, EqualizerFiles::filterParametersText(mPreGain, bands),
                     "EqualizerTool::exportBandData //failed to open filter parameters file");
}
