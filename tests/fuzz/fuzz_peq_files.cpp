// libFuzzer target over the PEQ engine's doors to outside data: the EQ file
// importer and the frequency-response reader, which take files from anywhere,
// and the normalisation that every set passes before the graph keeps it. The
// first input byte chooses the path; the rest is the file (or the set).
//
// Import: a refused file leaves the set alone; an accepted one holds at most
// ten bands, the same in both channels, each value in range and on the
// importer's grid, and reads back from the program's own EQ text to the
// writer's rounding.
// Curve: a refused file leaves the curve alone; an accepted one holds 8 to
// 2400 finite points in 20..20000 Hz by ascending frequency with 0 dB at
// exactly 1 kHz, and every level drawn or smoothed from it is finite.
// Normalisation: any set, NaN and infinities included, comes out with equal
// channels of at most ten bands, every value in range, finite responses, and
// unchanged by a second pass.

#include "peq/engine/EQCurveCalculator.h"
#include "peq/engine/EqFileExport.h"
#include "peq/engine/EqFileImport.h"
#include "peq/engine/EqLimits.h"
#include "peq/engine/EqSetNormalization.h"
#include "peq/engine/FrequencyResponseFile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using Calc = EQCurveCalculator;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_peq_files: %s\n", what);
    std::abort();
}

void require(bool condition, const char* what)
{
    if (!condition) {
        fail(what);
    }
}

bool within(double value, double lower, double upper)
{
    return value >= lower && value <= upper; // false for NaN
}

QString scratchFile(const char* name, const QByteArray& bytes)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        fail("cannot write the scratch file");
    }
    return path;
}

void checkImportedBands(const Calc::EqSet& set)
{
    require(set.left.size() <= EqLimits::kMaxBands, "more than ten bands imported");
    require(set.left == set.right && set.preampLeft == set.preampRight, "the imported channels differ");
    require(within(set.preampLeft, -12, 12), "imported preamp out of range");
    for (const Calc::Band& band : set.left) {
        require(band.type >= Calc::Peak && band.type <= Calc::LowCut, "imported type is not a known type");
        require(within(band.freq, 20, 20000) && band.freq == std::round(band.freq), "imported frequency off its grid");
        require(within(band.q, 0.1, 15) && band.q == std::round(band.q * 10000) / 10000, "imported Q off its grid");
        require(within(band.gain, -12, 12), "imported gain out of range");
        require(band.gain == 0 || (band.type != Calc::HighCut && band.type != Calc::LowCut), "a cut kept its gain");
    }
}

void fuzzImport(const QByteArray& bytes)
{
    Calc::EqSet marker;
    marker.left = {Calc::Band{Calc::BandType(99), 1, 2, 3, true}};
    marker.preampRight = 42;
    Calc::EqSet set = marker;
    if (!importEqFile(scratchFile("input.txt", bytes), set)) {
        require(set == marker, "a refused file changed the set");
        return;
    }
    checkImportedBands(set);

    // Written plainly: the atomic writer syncs to disk, which would cost most of the run.
    const QString path = scratchFile("written.txt", eqFileText(set, Calc::Linked).toUtf8());
    Calc::EqSet again;
    require(importEqFile(path, again), "the program's own EQ text was refused");
    require(again.left.size() == set.left.size(), "the EQ text lost or gained bands");
    require(std::abs(again.preampLeft - set.preampLeft) <= 0.05 + 1e-9, "the preamp moved in the EQ text");
    for (int i = 0; i < set.left.size(); ++i) {
        const Calc::Band& a = set.left[i];
        const Calc::Band& b = again.left[i];
        require(a.type == b.type && a.bypass == b.bypass && a.freq == b.freq && a.q == b.q,
                "a band changed in the EQ text");
        require(std::abs(a.gain - b.gain) <= 0.05 + 1e-9, "a gain moved in the EQ text");
    }
}

void fuzzCurve(const QByteArray& bytes)
{
    const Calc::CurvePoints marker{{1, 1}};
    Calc::CurvePoints points = marker;
    if (!readFrequencyResponseFile(scratchFile("input.csv", bytes), points)) {
        require(points == marker, "a refused file changed the curve");
        return;
    }
    require(points.size() >= 8 && points.size() <= 2400, "curve size out of range");
    int references = 0;
    for (int i = 0; i < points.size(); ++i) {
        require(within(points[i].x(), 20, 20000) && std::isfinite(points[i].y()), "curve point out of range");
        require(i == 0 || points[i - 1].x() < points[i].x(), "curve not by ascending frequency");
        if (points[i].x() == 1000) {
            require(points[i].y() == 0, "the curve is not 0 dB at 1 kHz");
            ++references;
        }
    }
    require(references == 1, "the curve has no 1 kHz point");
    for (const double f : {0.0, 20.0, points[points.size() / 2].x() * 1.0001, 999.9999, 1000.0, 22000.0}) {
        require(std::isfinite(Calc::sourceCurveDb(points, 0, f)) && std::isfinite(Calc::targetCurveDb(points, 1, f)),
                "a curve level is not finite");
    }
    Calc::CurvePoints smoothed = points;
    Calc::smoothCurve(smoothed);
    require(smoothed.size() == points.size() && smoothed.first() == points.first() && smoothed.last() == points.last(),
            "smoothing moved the ends");
    for (const QPointF& point : smoothed) {
        require(std::isfinite(point.y()), "a smoothed level is not finite");
    }
}

// Reads a set from raw bytes: two preamps, then bands of type, frequency,
// gain, Q and bypass, the first half left and the rest right.
template <typename T> bool take(const char*& at, const char* end, T& value)
{
    if (end - at < qsizetype(sizeof(T))) {
        return false;
    }
    std::memcpy(&value, at, sizeof(T));
    at += sizeof(T);
    return true;
}

void fuzzNormalisation(const QByteArray& bytes)
{
    const char* at = bytes.constData();
    const char* end = at + bytes.size();
    Calc::EqSet set;
    unsigned char leftCount = 0;
    if (!take(at, end, set.preampLeft) || !take(at, end, set.preampRight) || !take(at, end, leftCount)) {
        return;
    }
    Calc::Band band;
    unsigned char bypass = 0;
    while (take(at, end, band.type) && take(at, end, band.freq) && take(at, end, band.gain) && take(at, end, band.q) &&
           take(at, end, bypass)) {
        band.bypass = bypass & 1;
        (set.left.size() < leftCount % 16 ? set.left : set.right) << band;
    }
    const Calc::EqSet out = normalizeEqSet(set);
    require(out.left.size() == out.right.size() && out.left.size() <= EqLimits::kMaxBands,
            "normalised channels differ in size");
    require(out.left.isEmpty() == (set.left.isEmpty() && set.right.isEmpty()), "normalisation lost every band");
    require(within(out.preampLeft, -12, 12) && within(out.preampRight, -12, 12), "normalised preamp out of range");
    for (const Calc::BandList* bands : {&out.left, &out.right}) {
        for (const Calc::Band& band : *bands) {
            require(within(band.freq, 20, 22000) && within(band.q, 0.1, 15) && within(band.gain, -12, 12),
                    "normalised band out of range");
        }
    }
    for (const Calc::ChannelMode mode : {Calc::Linked, Calc::Right}) {
        for (const double f : {20.0, 1000.0, 22000.0}) {
            const double db = Calc::channelResponseDb(out.left, out.right, mode, -1, Calc::channelPreamp(out, mode), f);
            require(std::isfinite(db), "a normalised set's response is not finite");
        }
    }
    require(normalizeEqSet(out) == out, "normalising twice changed the set");
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The readers log every refused file; a fuzzing run refuses nearly all.
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (size < 1) {
        return 0;
    }
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    switch (data[0] % 3) {
    case 0:
        fuzzImport(rest);
        break;
    case 1:
        fuzzCurve(rest);
        break;
    default:
        fuzzNormalisation(rest);
        break;
    }
    return 0;
}
