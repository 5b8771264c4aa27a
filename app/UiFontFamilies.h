#pragma once

#include <QStringList>

// The font families of the HiFi side of the program (its page, its tour and
// the EQ graph): one process-wide list with the single entry "Noto Sans SC",
// made on first use. Callers give it to QFont::setFamilies and set their own
// size and weight.
const QStringList& uiFontFamilies();
