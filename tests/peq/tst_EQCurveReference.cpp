// The band responses against the textbook: every type over a table of
// corners, gains and Q at the graph's 2048 frequencies, computed here again
// in long double (the octave Gaussian of the peak; the Audio EQ Cookbook's
// shelves in their Q form, low-pass and high-pass at 48 kHz as complex
// transfer functions). When Debian's python3-scipy was found at configure
// time, a second check hands the same bands to scipy.signal.freqz.
#include "TestPaths.h"
#include "peq/engine/EQCurveCalculator.h"

#include "PeqTestSupport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cmath>
#include <complex>

using Calc = EQCurveCalculator;
using Band = EQCurveCalculator::Band;
using Real = long double;

namespace {

constexpr Real kPi = 3.141592653589793238462643383279502884L;
// Sample rate the reference shelves and cuts are designed at; the program's responses must come
// from the same rate for the 1e-6 dB bound to hold.
constexpr Real kRate = 48000.0L;
// Largest allowed difference in dB at any grid point; matchesScipy passes the same value to the
// script as text.
constexpr double kBoundDb = 1e-6;

// Gaussian over octaves from the centre, with sigma = 0.42 / sqrt(Q) floored at 0.05 octave. For Q
// 1 and +12 dB, one octave away gives 12 · exp(−1 / (2 · 0.1764)) ≈ 0.71 dB. Q 15 gives sigma ≈
// 0.108 and Q 0.1 gives ≈ 1.33, so the table never reaches the floor.
Real peakDb(const Band& band, Real f)
{
    const Real octaves = std::log2(f / Real(band.freq));
    const Real sigma = std::max(0.42L / std::sqrt(Real(band.q)), 0.05L);
    return Real(band.gain) * std::exp(-octaves * octaves / (2 * sigma * sigma));
}

// Cookbook biquads with A = 10^(gain/40) and alpha = sin(w0) / (2Q), evaluated as B(z⁻¹) / A(z⁻¹)
// on the unit circle. At DC a low shelf reduces to A² = 10^(gain/20), its full gain. The two cuts
// never read A, so their gain is ignored.
Real biquadDb(const Band& band, Real f)
{
    const Real w0 = 2 * kPi * Real(band.freq) / kRate;
    const Real cosW0 = std::cos(w0);
    const Real alpha = std::sin(w0) / (2 * Real(band.q));
    const Real a = std::pow(10.0L, Real(band.gain) / 40);
    const Real root = 2 * std::sqrt(a) * alpha;
    Real b[3];
    Real den[3];
    switch (band.type) {
    case Calc::LowShelf:
        b[0] = a * ((a + 1) - (a - 1) * cosW0 + root);
        b[1] = 2 * a * ((a - 1) - (a + 1) * cosW0);
        b[2] = a * ((a + 1) - (a - 1) * cosW0 - root);
        den[0] = (a + 1) + (a - 1) * cosW0 + root;
        den[1] = -2 * ((a - 1) + (a + 1) * cosW0);
        den[2] = (a + 1) + (a - 1) * cosW0 - root;
        break;
    case Calc::HighShelf:
        b[0] = a * ((a + 1) + (a - 1) * cosW0 + root);
        b[1] = -2 * a * ((a - 1) + (a + 1) * cosW0);
        b[2] = a * ((a + 1) + (a - 1) * cosW0 - root);
        den[0] = (a + 1) - (a - 1) * cosW0 + root;
        den[1] = 2 * ((a - 1) - (a + 1) * cosW0);
        den[2] = (a + 1) - (a - 1) * cosW0 - root;
        break;
    // HighCut is the cookbook low-pass. At f = 0 both polynomials sum to 2(1 − cos w0), so h = 1
    // and the level is 0 dB.
    case Calc::HighCut:
        b[0] = (1 - cosW0) / 2;
        b[1] = 1 - cosW0;
        b[2] = (1 - cosW0) / 2;
        den[0] = 1 + alpha;
        den[1] = -2 * cosW0;
        den[2] = 1 - alpha;
        break;
    // Every type not matched above lands here, but referenceDb only sends LowCut, the cookbook
    // high-pass.
    default: // LowCut
        b[0] = (1 + cosW0) / 2;
        b[1] = -(1 + cosW0);
        b[2] = (1 + cosW0) / 2;
        den[0] = 1 + alpha;
        den[1] = -2 * cosW0;
        den[2] = 1 - alpha;
        break;
    }
    // z1 is e^(−j2πf/kRate) and z2 its square: the one- and two-sample delays of the transfer
    // function.
    const std::complex<Real> z1 = std::polar(1.0L, -2 * kPi * f / kRate);
    const std::complex<Real> z2 = z1 * z1;
    const std::complex<Real> h = (b[0] + b[1] * z1 + b[2] * z2) / (den[0] + den[1] * z1 + den[2] * z2);
    return 20 * std::log10(std::abs(h));
}

Real referenceDb(const Band& band, Real f)
{
    // Peak uses the Gaussian. Types lying between LowShelf and LowCut in the enum use the biquad,
    // and any other type is expected to read 0 dB.
    if (band.type == Calc::Peak) {
        return peakDb(band, f);
    }
    return band.type >= Calc::LowShelf && band.type <= Calc::LowCut ? biquadDb(band, f) : 0.0L;
}

// Every type; Q 0.1, 0.7071, 1 and 15; gains -12, 0 and +12; corners 20 Hz, 1 kHz and 22 kHz.
QVector<Band> bandTable()
{
    // 5 types × 4 Q × 3 gains × 3 corners = 180 bands, including gain 0 and corners near both ends
    // of the range.
    QVector<Band> bands;
    for (const Calc::BandType type : {Calc::Peak, Calc::LowShelf, Calc::HighShelf, Calc::HighCut, Calc::LowCut}) {
        for (const double q : {0.1, 0.7071, 1.0, 15.0}) {
            for (const double gain : {-12.0, 0.0, 12.0}) {
                for (const double freq : {20.0, 1000.0, 22000.0}) {
                    bands << makeBand(type, freq, gain, q);
                }
            }
        }
    }
    return bands;
}

QVector<double> gridFrequencies()
{
    QVector<double> positions;
    QVector<double> frequencies;
    // The positions filled alongside are not needed, so only the frequencies are returned.
    Calc::buildFrequencyGrid(2048, positions, frequencies);
    return frequencies;
}

} // namespace

class tst_EQCurveReference : public QObject
{
    Q_OBJECT

private slots:
    void matchesTheTextbook()
    {
        // Each of the 180 bands is checked at all 2048 points, 368,640 comparisons, stopping at
        // the first failure.
        const QVector<double> grid = gridFrequencies();
        double worst = 0;
        for (const Band& band : bandTable()) {
            for (const double f : grid) {
                const double db = Calc::bandResponseDb(band, f);
                // The difference is taken in long double and only then narrowed to double for the
                // bound.
                const double error = std::abs(double(Real(db) - referenceDb(band, f)));
                worst = std::max(worst, error);
                // Written as !(error < bound) so that a NaN error fails too.
                if (!(error < kBoundDb)) {
                    QFAIL(qPrintable(QStringLiteral("%1 at %2 Hz: %3 dB, off by %4")
                                         .arg(QString::fromUtf8(QTest::toString(band)))
                                         .arg(f)
                                         .arg(db, 0, 'g', 17)
                                         .arg(error)));
                }
            }
        }
        // Reported on success so the margin under the bound shows in the log.
        qInfo("largest error %.3g dB", worst);
    }

    // The shelves and cuts through scipy.signal.freqz. The program writes the
    // table and its own levels; the script designs the same filters, takes
    // freqz at the grid and reports the largest difference.
    void matchesScipy()
    {
        // The interpreter path comes from the environment. Without it the test is skipped rather
        // than failed.
        const QByteArray python = qgetenv("ZQ_SCIPY_PYTHON");
        if (python.isEmpty()) {
            QSKIP("run as tst_EQCurveReference_scipy when python3-scipy is found at configure time");
        }
        // The temporary directory and the table inside it are removed when dir goes out of scope.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString table = dir.filePath(QStringLiteral("responses.txt"));
        QFile file(table);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&file);
        const QVector<double> grid = gridFrequencies();
        // 17 significant digits let the script read each double back exactly. The precision is set
        // before anything is written.
        out.setRealNumberPrecision(17);
        // First line: the grid frequencies, separated by spaces.
        for (const double f : grid) {
            out << f << ' ';
        }
        out << '\n';
        for (const Band& band : bandTable()) {
            // Peaks are left out, so 144 of the 180 bands are written.
            if (band.type == Calc::Peak) {
                continue;
            }
            // Each row holds the type as an integer, then corner, gain and Q, then the program's
            // level at every grid frequency.
            out << int(band.type) << ' ' << band.freq << ' ' << band.gain << ' ' << band.q;
            for (const double f : grid) {
                out << ' ' << Calc::bandResponseDb(band, f);
            }
            out << '\n';
        }
        // Closed so everything is flushed before the script opens the file.
        file.close();

        QProcess process;
        // Arguments: the script from the source tree, the table path and the bound.
        process.start(QString::fromLocal8Bit(python), {QStringLiteral(ZQ_SOURCE_DIR "/tests/peq/scipy_reference.py"),
                                                       table, QString::number(kBoundDb)});
        // Two minutes at most; a timeout fails the test.
        QVERIFY(process.waitForFinished(120000));
        // Both streams are kept, so the script's report and any traceback reach the log and the
        // failure message.
        const QByteArray report = process.readAllStandardOutput() + process.readAllStandardError();
        qInfo("%s", report.trimmed().constData());
        // Passes only on a normal exit with code 0. A crash or a nonzero code fails with the
        // report as the message.
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, report.constData());
    }
};

// No QApplication is created, since the test only computes.
QTEST_APPLESS_MAIN(tst_EQCurveReference)
#include "tst_EQCurveReference.moc"
