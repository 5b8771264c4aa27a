#pragma once

#include <QList>

class QWidget;
class VolumeMeterPair;
class VolumeMeterS1M10;

// The two meters of a one-fader strip, left and right of its fader, named
// "widgetLinkedMeterLeft" and "widgetLinkedMeterRight": the -90 dB pair
// (VolumeMeterS1M4 and S1M5) or the tall strips' -60 dB peak pair
// (VolumeMeterS1M9 and S1M10), each with the proportions the strips give it
// and its scale ticks hidden.
struct StripMeters
{
    enum class Kind
    {
        Level,
        Peak
    };

    VolumeMeterPair* left;
    VolumeMeterPair* right;
    // The peak pair, whose bars can be filled in one colour; empty for the level pair.
    QList<VolumeMeterS1M10*> peak;

    static StripMeters make(QWidget* parent, Kind kind);
};
