#pragma once

#include "peq/engine/EQCurveCalculator.h"

#include <QStringView>

class QString;

// Reads a PEQ parameter file (.txt or .csv, up to 2 MiB) of one of three kinds:
// - line text: "Preamp: -3 dB" and "Filter 1: ON PK Fc 1000 Hz Gain 3 dB Q 1.41"
//   lines (the program's own format, and that of common measurement tools);
// - a comma or tab table whose header names an "id" or "index" column;
// - a "Generic" table of cells split by tabs or runs of blanks.
// Strict about what it does not understand (an unknown line, type code or
// bad value fails the whole file), lenient about ranges: frequencies are kept
// to 20..20000 Hz and whole hertz, Q to 0.1..15 and four decimals, gains and
// the preamp to -12..+12 dB (0 for cuts); bands past the tenth (by band
// number) are dropped. out receives the same bands and preamp in both
// channels, and is written only on success. JSON is refused.
bool importEqFile(const QString& path, EQCurveCalculator::EqSet& out);

// "PK", "LS"/"LSC", "HS"/"HSC", "LP" (high cut) and "HP" (low cut), in any
// case and with blanks around.
bool parseBandTypeCode(QStringView code, EQCurveCalculator::BandType& out);

// Copies the channels of the mode: Left the left bands and preamp, Right the
// right ones, Linked both.
void copyChannelsByMode(EQCurveCalculator::EqSet& to, const EQCurveCalculator::EqSet& from,
                        EQCurveCalculator::ChannelMode mode);
