#pragma once

#include "effects/equalizer/EqualizerBand.h"

#include <QStringList>

// Shared by the equalizer model's tests.

inline EqualizerBand band(const QString& name, int type, double freq, double gain, double q, bool enabled = true)
{
    return EqualizerBand{name, enabled, type, freq, gain, q};
}

// The eleven curves the tool keeps, by the names the panel asks for.
inline const QStringList kCurveNames{"Target",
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
