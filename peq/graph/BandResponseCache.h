#pragma once

#include "peq/engine/EQCurveCalculator.h"

#include <vector>

// Each band's response at the steps of the curve sampling grid, computed
// when first asked for and kept while the band keeps its values. A node drag
// changes one band: the summed curves sampled at every move compute that
// band's responses again and read the others'.
class BandResponseCache
{
public:
    // Takes the bands the sums are made of: a band whose values differ from
    // those its responses were kept for starts over.
    void sync(const EQCurveCalculator::BandList& bands);
    // baseDb plus the responses of the active bands at the grid step, added
    // in the order EQCurveCalculator::channelResponseDb adds them.
    double sumAt(int step, double baseDb);
    // Responses computed so far.
    quint64 evaluations() const { return mEvaluations; }

private:
    struct Entry
    {
        EQCurveCalculator::Band values;
        std::vector<double> db; // NaN where not computed yet
    };

    double responseAt(Entry& entry, int step);

    std::vector<Entry> mEntries;
    quint64 mEvaluations = 0;
};
