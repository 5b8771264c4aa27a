/*
 * Keeps each band's response per grid step. sync matches entries to bands by index and resets an
 * entry's row to NaN when its band changed. sumAt adds the kept responses of active bands, and
 * responseAt computes a missing one on demand.
 */
#include "peq/graph/BandResponseCache.h"

#include "peq/graph/CurveSampling.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

} // namespace

void BandResponseCache::sync(const EQCurveCalculator::BandList& bands)
{
    mEntries.resize(std::size_t(bands.size()));
    for (int i = 0; i < bands.size(); ++i) {
        Entry& entry = mEntries[std::size_t(i)];
        // An entry fresh from resize has an empty row, so it is filled even when its default
        // values equal the band's.
        if (entry.db.empty() || entry.values != bands[i]) {
            entry.values = bands[i];
            entry.db.assign(std::size_t(kCurveGridSteps + 1), kUnknown);
        }
    }
}

double BandResponseCache::sumAt(int step, double baseDb)
{
    double sum = baseDb;
    for (Entry& entry : mEntries) {
        if (!entry.values.bypass) {
            sum += responseAt(entry, step);
        }
    }
    return sum;
}

double BandResponseCache::responseAt(Entry& entry, int step)
{
    double& db = entry.db[std::size_t(step)];
    if (std::isnan(db)) {
        db = EQCurveCalculator::bandResponseDb(entry.values, curveGridFrequency(step));
        ++mEvaluations; // a NaN response is computed again when asked for again
    }
    return db;
}
