#pragma once

#include "peq/engine/EQCurveCalculator.h"

class QString;

// Reads a measured or wanted frequency response: a .txt or .csv file of
// frequency/level pairs, one per line, separated by ";" or tabs (decimal
// commas allowed), by commas, or by blanks. Lines without two numbers
// (titles, column names, any text) and comments are passed over. Pairs
// outside 20..20000 Hz are dropped, and so are levels beyond a million dB,
// which no measurement holds; a repeated frequency keeps its later level.
// At least 8 pairs spanning an octave are needed. The curve is shifted to
// 0 dB at 1 kHz, thinned evenly to 2399 points when longer, and holds the
// point (1000, 0). out is written only on success.
bool readFrequencyResponseFile(const QString& path, EQCurveCalculator::CurvePoints& out);
