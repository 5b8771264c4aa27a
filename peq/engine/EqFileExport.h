#pragma once

#include "peq/engine/EQCurveCalculator.h"

class QString;

// The two files written from the EQ on the graph, each built whole as text
// from a set and the channel mode (mode Right writes the right channel, every
// other mode the left one), then written in one step.

// The EQ text file: "Preamp: <dB> dB", then one "Filter n: ..." line per band
// (the line-text format the importer reads), each line ended by "\n".
QString eqFileText(const EQCurveCalculator::EqSet& set, EQCurveCalculator::ChannelMode mode);

// The response CSV: "Quorlan_csv_file", "fre(Hz),raw(dB)", then one row per
// whole hertz from 20 to 20000: the channel's response with its preamp and
// every active band, unclamped, to four decimals without trailing zeros.
QString responseCsvText(const EQCurveCalculator::EqSet& set, EQCurveCalculator::ChannelMode mode);

// One decimal, a trailing ".0" dropped: 3.0 gives "3", -0.04 gives "-0".
QString formatDbValue(double value);

// "Filter <number>: ON|OFF <type> Fc <Hz> Hz Gain <dB> dB Q <q>", without a
// line end: shelves are "LSC"/"HSC", cuts "LP"/"HP" with gain 0, every other
// type "PK"; the frequency is kept to 20..20000 Hz and rounded to whole hertz.
QString formatFilterLine(int number, const EQCurveCalculator::Band& band);

// Writes the text as UTF-8, replacing the file only once the new one is
// complete (SafeFile::write: never through a link or onto a special file); a
// failed write leaves the old file as it was.
bool writeTextFile(const QString& path, const QString& text);
