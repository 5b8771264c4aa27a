/*
 * Reads a frequency/level text file into a curve. readPeqText supplies the lines, and
 * numbersOfLine takes the first two numbers of each content line. A std::map keyed by frequency
 * sorts the pairs and keeps the later level of a repeated frequency. After the count and span
 * checks, every level is shifted so that referenceLevel's 1 kHz level becomes 0, and the curve is
 * thinned when too long. Finally pinReference ensures a point at exactly (1000, 0).
 */
#include "peq/engine/FrequencyResponseFile.h"

#include "peq/engine/EqLimits.h"
#include "peq/engine/PeqTextFile.h"

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using CurvePoints = EQCurveCalculator::CurvePoints;

constexpr int kFewestPoints = 8;
constexpr double kSmallestSpan = 2.0; // highest / lowest frequency
constexpr int kMostPoints = 2399;     // after thinning, before the 1 kHz point
constexpr double kReferenceHz = 1000.0;
// Levels are sums and differences of two of these at most, so all stay finite.
constexpr double kLargestLevelDb = 1e6;

// Up to two numbers of a content line, by the line's separators.
int numbersOfLine(QStringView line, double numbers[2])
{
    int count = 0;
    auto takeFields = [&](const QList<QStringView>& fields, bool decimalComma) {
        for (const QStringView field : fields) {
            if (count < 2 && parseNumberInField(field, numbers[count], decimalComma)) {
                ++count;
            }
        }
    };
    // Semicolons or tabs mark a table whose cells may use decimal commas, so a comma there is not
    // a separator. A line with commas only splits on them and reads decimal points.
    if (line.contains(QLatin1Char(';')) || line.contains(QLatin1Char('\t'))) {
        static const QRegularExpression separators(QStringLiteral("[;\t]"));
        takeFields(line.split(separators), true);
    } else if (line.contains(QLatin1Char(','))) {
        takeFields(line.split(QLatin1Char(',')), false);
    } else {
        // Without separators, numbers are taken wherever the pattern matches along the line,
        // skipping text between them: "1000 Hz 85.2" gives 1000 and 85.2.
        static const QRegularExpression lineNumber(kLineNumberPattern);
        QRegularExpressionMatchIterator it = lineNumber.globalMatch(line);
        while (count < 2 && it.hasNext()) {
            if (parseNumber(it.next().capturedView(), numbers[count], false)) {
                ++count;
            }
        }
    }
    return count;
}

// The level at 1 kHz, linear in frequency between the points around it; the
// nearest end's level outside the curve.
double referenceLevel(const CurvePoints& points)
{
    // The first point at or above 1 kHz. The points are sorted by frequency because they come from
    // the map.
    const auto k = std::lower_bound(points.cbegin(), points.cend(), kReferenceHz,
                                    [](const QPointF& point, double f) { return point.x() < f; });
    if (k == points.cbegin()) {
        return k->y();
    }
    if (k == points.cend()) {
        return points.last().y();
    }
    if (k->x() == kReferenceHz) {
        return k->y();
    }
    const QPointF& p0 = *(k - 1);
    // Example: (800, 2) and (1200, 6) give 2 + 4 * 200 / 400 = 4 dB.
    return p0.y() + (k->y() - p0.y()) * (kReferenceHz - p0.x()) / (k->x() - p0.x());
}

// Exactly kMostPoints, evenly picked; the first and the last survive.
CurvePoints thinned(const CurvePoints& points)
{
    const qint64 n = points.size();
    CurvePoints out;
    out.reserve(kMostPoints + 1);
    for (qint64 i = 0; i < kMostPoints; ++i) {
        // The index is i * (n - 1) / 2398. i = 0 gives 0 and i = 2398 gives n - 1, so both ends
        // are kept, and the integer division spreads the other picks evenly between them.
        out.append(points[i * (n - 1) / (kMostPoints - 1)]);
    }
    return out;
}

void pinReference(CurvePoints& points)
{
    const auto k = std::lower_bound(points.begin(), points.end(), kReferenceHz,
                                    [](const QPointF& point, double f) { return point.x() < f; });
    // Thinning may have dropped the 1 kHz point. An existing point is set to exactly 0, else a new
    // point is inserted at its sorted place.
    if (k != points.end() && k->x() == kReferenceHz) {
        k->setY(0.0);
    } else {
        points.insert(k, QPointF(kReferenceHz, 0.0));
    }
}

} // namespace

bool readFrequencyResponseFile(const QString& path, CurvePoints& out)
{
    PeqText file;
    if (!readPeqText(path, "readFrequencyResponseFile", file)) {
        return false;
    }
    std::map<double, double> levels;
    for (const QStringView raw : file.lines) {
        const QStringView line = raw.trimmed();
        if (line.isEmpty() || isCommentLine(line)) {
            continue;
        }
        double numbers[2];
        if (numbersOfLine(line, numbers) < 2) {
            continue;
        }
        const double f = numbers[0];
        // Frequencies outside 20..20000 Hz and levels past a million dB are dropped without a
        // message. Non-finite numbers never arrive, since parseNumber refuses them.
        if (f >= EqLimits::kMinFreqHz && f <= EqLimits::kMaxFileFreqHz && std::abs(numbers[1]) <= kLargestLevelDb) {
            levels[f] = numbers[1];
        }
    }
    const QString name = QFileInfo(path).fileName();
    if (levels.size() < kFewestPoints) {
        qWarning().nospace().noquote() << "readFrequencyResponseFile // " << name << ": " << levels.size()
                                       << " points in 20..20000 Hz, at least " << kFewestPoints << " needed";
        return false;
    }
    // The span is the ratio of the highest to the lowest frequency: points from 100 to 150 Hz give
    // 1.5, under the required 2.
    if (levels.rbegin()->first / levels.begin()->first < kSmallestSpan) {
        qWarning().nospace().noquote() << "readFrequencyResponseFile // " << name
                                       << ": the points span less than an octave";
        return false;
    }

    CurvePoints points;
    points.reserve(qsizetype(levels.size()) + 1);
    for (const auto& [f, level] : levels) {
        points.append(QPointF(f, level));
    }
    // The shift is taken before thinning, so the 1 kHz level comes from the full curve.
    const double reference = referenceLevel(points);
    for (QPointF& point : points) {
        point.setY(point.y() - reference);
    }
    if (points.size() > kMostPoints) {
        points = thinned(points);
    }
    pinReference(points);
    out = points;
    return true;
}
