/*
 * Evaluates EQ magnitude responses in dB for drawing curves. Peak bands are Gaussian bells over
 * octaves, and shelves and cuts are biquads evaluated on the unit circle; a channel's response
 * sums its non-bypassed bands. It also supplies source and target curves, taken from points when
 * there are any and from fixed preset formulas otherwise. Finally it interpolates and smooths
 * point curves on a log-frequency axis and lays out a logarithmic frequency grid.
 */
#include "peq/engine/EQCurveCalculator.h"

#include "peq/engine/EqLimits.h"

#include <algorithm>
#include <cmath>

namespace {

using Band = EQCurveCalculator::Band;
using CurvePoints = EQCurveCalculator::CurvePoints;

constexpr double kFloor = 1e-24; // |D|^2 and |H|^2 floor: -240 dB

// e^(-jw) and e^(-2jw) of one frequency, shared by every biquad evaluated there.
struct UnitDelay
{
    double cos1;
    double sin1;
    double cos2;
    double sin2;

    explicit UnitDelay(double f)
    {
        const double w = EQCurveCalculator::kTwoPi * f / EQCurveCalculator::kSampleRate;
        cos1 = std::cos(w);
        sin1 = std::sin(w);
        cos2 = std::cos(2.0 * w);
        sin2 = std::sin(2.0 * w);
    }
};

// The bell of a peak is Gaussian over octaves; it reaches the gain exactly at
// the centre.
double peakDb(const Band& band, double f)
{
    const double d = std::log2(f / band.freq);
    // Sigma is the bell's width in octaves: 0.42/sqrt(q), with a floor of 0.05 that applies from q
    // of about 70.6 upward. At q 1 and 6 dB, one octave away gives 6 * exp(-1 / 0.3528), about
    // 0.35 dB.
    const double sigma = std::max(0.42 / std::sqrt(band.q), 0.05);
    return band.gain * std::exp(-d * d / (2.0 * sigma * sigma));
}

// Second-order sections of the Audio EQ Cookbook (shelves in their Q form),
// designed at 48 kHz and evaluated without normalising by a0.
double biquadDb(const Band& band, const UnitDelay& z)
{
    const double w0 = EQCurveCalculator::kTwoPi * band.freq / EQCurveCalculator::kSampleRate;
    const double cos0 = std::cos(w0);
    const double sin0 = std::sin(w0);
    // A Q below 0.001 is treated as 0.001, which keeps alpha finite for a Q of zero.
    const double twoQ = band.q < 0.001 ? 0.002 : 2.0 * band.q;
    const double alpha = sin0 / twoQ;

    double b0 = 0, b1 = 0, b2 = 0, a0 = 0, a1 = 0, a2 = 0;
    switch (band.type) {
    case EQCurveCalculator::LowShelf:
    case EQCurveCalculator::HighShelf: {
        const double a = std::pow(10.0, band.gain / 40.0);
        const double r = 2.0 * std::sqrt(a) * alpha;
        // The high shelf is the low shelf with the sign of cos0 turned over.
        const double c = band.type == EQCurveCalculator::LowShelf ? cos0 : -cos0;
        const double sign = band.type == EQCurveCalculator::LowShelf ? 1.0 : -1.0;
        b0 = a * ((a + 1) - (a - 1) * c + r);
        b1 = sign * 2.0 * a * ((a - 1) - (a + 1) * c);
        b2 = a * ((a + 1) - (a - 1) * c - r);
        a0 = (a + 1) + (a - 1) * c + r;
        a1 = -sign * 2.0 * ((a - 1) + (a + 1) * c);
        a2 = (a + 1) + (a - 1) * c - r;
        break;
    }
    // HighCut takes the low-pass coefficients and LowCut the high-pass ones. At DC (w = 0) the
    // HighCut numerator and denominator both equal 2 - 2*cos0, giving 0 dB, while the LowCut
    // numerator is 0 and the floor gives -240 dB.
    case EQCurveCalculator::HighCut:
        b0 = b2 = (1.0 - cos0) / 2.0;
        b1 = 1.0 - cos0;
        a0 = 1.0 + alpha;
        a1 = -2.0 * cos0;
        a2 = 1.0 - alpha;
        break;
    case EQCurveCalculator::LowCut:
        b0 = b2 = (1.0 + cos0) / 2.0;
        b1 = -(1.0 + cos0);
        a0 = 1.0 + alpha;
        a1 = -2.0 * cos0;
        a2 = 1.0 - alpha;
        break;
    default:
        return 0.0;
    }

    // These are the real and imaginary parts of the numerator and denominator of H at e^jw. a0
    // need not be divided out, because dividing all coefficients by it scales the numerator and
    // the denominator alike.
    const double reN = b0 + b1 * z.cos1 + b2 * z.cos2;
    const double imN = -b1 * z.sin1 - b2 * z.sin2;
    const double reD = a0 + a1 * z.cos1 + a2 * z.cos2;
    const double imD = -a1 * z.sin1 - a2 * z.sin2;
    // The denominator floor avoids a division by zero, and the outer floor turns a zero numerator
    // into -240 dB rather than minus infinity.
    const double h2 = (reN * reN + imN * imN) / std::max(reD * reD + imD * imD, kFloor);
    return 10.0 * std::log10(std::max(h2, kFloor));
}

bool isBiquad(EQCurveCalculator::BandType type)
{
    return type >= EQCurveCalculator::LowShelf && type <= EQCurveCalculator::LowCut;
}

// One band at f, with the unit delay of f computed by the caller when needed.
double responseAt(const Band& band, double f, const UnitDelay* z)
{
    if (band.type == EQCurveCalculator::Peak) {
        return peakDb(band, f);
    }
    if (!isBiquad(band.type)) {
        return 0.0;
    }
    return z ? biquadDb(band, *z) : biquadDb(band, UnitDelay(f));
}

// G(f; c, s): a Gaussian over octaves around c, s octaves wide.
double octaveBell(double f, double centre, double width)
{
    const double d = std::log2(f / centre);
    // The bell is 1 at the centre and exp(-0.5), about 0.61, one width away.
    return std::exp(-(d * d) / (2.0 * width * width));
}

// R(f; c, p): a soft step down past c.
double rollOff(double f, double corner, double power)
{
    // The step is 1/2 at the corner and tends to 1 far below and to 0 far above; power sets how
    // steep it is.
    return 1.0 / (1.0 + std::pow(f / corner, power));
}

double presetSourceDb(int kind, double f)
{
    double level = 0;
    switch (kind) {
    case 1:
        level = 1.9 * octaveBell(f, 92, 0.82) - 1.8 * octaveBell(f, 540, 0.56) + 2.4 * octaveBell(f, 1850, 0.68) -
                3.2 * octaveBell(f, 9800, 0.58);
        break;
    case 2:
        level = -1.1 * octaveBell(f, 78, 0.70) + 1.6 * octaveBell(f, 260, 0.52) + 1.4 * octaveBell(f, 5200, 0.62) -
                2.8 * octaveBell(f, 15200, 0.42);
        break;
    default:
        level = 2.7 * octaveBell(f, 70, 0.95) - 2.4 * octaveBell(f, 320, 0.62) + 3.1 * octaveBell(f, 2600, 0.78) -
                4.2 * octaveBell(f, 14500, 0.48);
        break;
    }
    const double ln = std::log(f);
    return level + 0.55 * std::sin(4.1 * ln) + 0.28 * std::sin(9.2 * ln);
}

double presetTargetDb(int kind, double f)
{
    switch (kind) {
    case 1:
        return 1.4 * rollOff(f, 130, 1.7) - 0.7 * octaveBell(f, 600, 0.64) + 2.1 * octaveBell(f, 2600, 0.72) -
               0.8 * octaveBell(f, 12000, 0.50);
    case 2:
        return 1.7 * rollOff(f, 95, 1.5) - 0.4 * octaveBell(f, 360, 0.74) + 1.2 * octaveBell(f, 1800, 0.86) -
               1.1 * octaveBell(f, 15500, 0.58);
    default:
        return 2.2 * rollOff(f, 105, 1.6) - 0.9 * octaveBell(f, 420, 0.78) + 2.8 * octaveBell(f, 3100, 0.82) -
               1.4 * octaveBell(f, 15000, 0.55);
    }
}

} // namespace

bool EQCurveCalculator::Band::operator==(const Band& other) const
{
    return type == other.type && freq == other.freq && gain == other.gain && q == other.q && bypass == other.bypass;
}

bool EQCurveCalculator::EqSet::operator==(const EqSet& other) const
{
    return left == other.left && right == other.right && preampLeft == other.preampLeft &&
           preampRight == other.preampRight;
}

const EQCurveCalculator::BandList& EQCurveCalculator::channelBands(const EqSet& set, ChannelMode mode)
{
    return mode == Right ? set.right : set.left;
}

double EQCurveCalculator::channelPreamp(const EqSet& set, ChannelMode mode)
{
    return mode == Right ? set.preampRight : set.preampLeft;
}

double EQCurveCalculator::bandResponseDb(const Band& band, double f)
{
    return responseAt(band, f, nullptr);
}

double EQCurveCalculator::effectiveBandResponseDb(const Band& band, double f)
{
    return band.bypass ? 0.0 : bandResponseDb(band, f);
}

double EQCurveCalculator::channelResponseDb(const BandList& left, const BandList& right, ChannelMode mode,
                                            int bandIndex, double baseDb, double f)
{
    const BandList& bands = mode == Right ? right : left;
    // A non-negative bandIndex returns that one band alone, without baseDb and regardless of its
    // bypass flag. An index past the end gives 0 dB.
    if (bandIndex >= 0) {
        return bandIndex < bands.size() ? bandResponseDb(bands[bandIndex], f) : 0.0;
    }
    const UnitDelay z(f);
    // Summing dB multiplies the linear gains of the cascaded bands. A base of -3 dB with bands of
    // +6 and +2 dB at f gives 5 dB, unclamped here.
    double sum = baseDb;
    for (const Band& band : bands) {
        if (!band.bypass) {
            sum += responseAt(band, f, &z);
        }
    }
    return sum;
}

double EQCurveCalculator::clampedChannelResponseDb(const BandList& left, const BandList& right, ChannelMode mode,
                                                   int bandIndex, double baseDb, double f)
{
    return EqLimits::clampDb(channelResponseDb(left, right, mode, bandIndex, baseDb, f));
}

double EQCurveCalculator::sourceCurveDb(const CurvePoints& points, int presetKind, double f)
{
    // Points take precedence over the preset. With no points, a negative presetKind means a flat 0
    // dB curve.
    if (!points.isEmpty()) {
        return interpolateCurveDb(points, f);
    }
    return presetKind < 0 ? 0.0 : EqLimits::clampDb(presetSourceDb(presetKind, f));
}

double EQCurveCalculator::targetCurveDb(const CurvePoints& points, int presetKind, double f)
{
    if (!points.isEmpty()) {
        return interpolateCurveDb(points, f);
    }
    return presetKind < 0 ? 0.0 : EqLimits::clampDb(presetTargetDb(presetKind, f));
}

double EQCurveCalculator::interpolateCurveDb(const CurvePoints& points, double f)
{
    if (points.isEmpty()) {
        return 0.0;
    }
    // Written so that a NaN frequency takes the first level instead of
    // reaching the search below.
    if (!(f > points.first().x())) {
        // Frequencies at or below the first point take its level and those at or above the last
        // take the last level, so the curve is flat past both ends.
        return points.first().y();
    }
    if (f >= points.last().x()) {
        return points.last().y();
    }
    // Points must be sorted by ascending frequency. Starting at the second point, lower_bound
    // finds the first point at or above f; if that point equals f, t becomes 1 and its level is
    // used.
    const auto next = std::lower_bound(points.cbegin() + 1, points.cend(), f,
                                       [](const QPointF& point, double frequency) { return point.x() < frequency; });
    const QPointF& p0 = *(next - 1);
    const QPointF& p1 = *next;
    const double span = std::log(p1.x() / p0.x());
    // Interpolation is linear in log frequency. Between (100 Hz, 0 dB) and (1000 Hz, 6 dB), f =
    // 316 Hz gives t of about 0.5 and 3 dB. Coincident frequencies give span 0 and take p0's
    // level.
    const double t = span > 0 ? std::log(f / p0.x()) / span : 0.0;
    return EqLimits::clampDb(p0.y() + (p1.y() - p0.y()) * t);
}

void EQCurveCalculator::smoothCurve(CurvePoints& points)
{
    const int n = points.size();
    if (n < 5) {
        return;
    }
    // Each inner point becomes 72% of itself plus 28% of a Gaussian-weighted mean over the
    // neighbours within 1/6 octave, with a Gaussian width of 1/18 octave. The first and last
    // points stay as they are.
    constexpr double kReach = 1.0 / 6.0; // octaves on each side
    constexpr double kWidth = 1.0 / 18.0;
    auto weight = [](double distance) { return std::exp(-0.5 * (distance / kWidth) * (distance / kWidth)); };

    QVector<double> levels(n);
    levels[0] = points[0].y();
    levels[n - 1] = points[n - 1].y();
    for (int i = 1; i < n - 1; ++i) {
        const double centre = std::log2(points[i].x());
        double sum = 0;
        double weights = 0;
        // Both scans stop at the first point beyond reach, which relies on ascending frequencies.
        // The right scan starts at i itself, whose weight is 1.
        for (int j = i - 1; j >= 0; --j) {
            const double distance = centre - std::log2(points[j].x());
            if (distance > kReach) {
                break;
            }
            sum += weight(distance) * points[j].y();
            weights += weight(distance);
        }
        for (int k = i; k < n; ++k) {
            const double distance = std::abs(std::log2(points[k].x()) - centre);
            if (distance > kReach) {
                break;
            }
            sum += weight(distance) * points[k].y();
            weights += weight(distance);
        }
        const double old = points[i].y();
        const double mean = weights != 0 ? sum / weights : old;
        levels[i] = EqLimits::clampDb(0.72 * old + 0.28 * mean);
    }
    // Results are collected in levels first, so each point is smoothed from its unsmoothed
    // neighbours.
    for (int i = 1; i < n - 1; ++i) {
        points[i].setY(levels[i]);
    }
}

EQCurveCalculator::BandType EQCurveCalculator::defaultTypeForFrequency(double f)
{
    // 200 Hz and 10000 Hz themselves get Peak.
    if (f < 200.0) {
        return LowShelf;
    }
    return f > 10000.0 ? HighShelf : Peak;
}

void EQCurveCalculator::buildFrequencyGrid(int n, QVector<double>& positions, QVector<double>& frequencies)
{
    n = std::max(n, 1);
    // The divisor differs from n - 1 only for n = 1, where it avoids dividing by zero and gives
    // the single frequency 20 Hz.
    const double divisor = n < 3 ? 1.0 : double(n - 1);
    positions.resize(n);
    frequencies.resize(n);
    for (int i = 0; i < n; ++i) {
        positions[i] = i / divisor;
        // Positions run evenly from 0 to 1 and map logarithmically onto 20 Hz to 22 kHz. For n = 3
        // the frequencies are 20, about 663 and 22000 Hz.
        frequencies[i] = 20.0 * std::pow(1100.0, positions[i]);
    }
}
