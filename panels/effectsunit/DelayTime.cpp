/*
 * Converts delay times between milliseconds and note values. kNotes gives each index its knob text
 * and its length in beats. A map sorted by beats, built on first use, turns a length back into an
 * index. Conversions count 60000 ms per minute, and limitedTempo clamps a tempo or a tempo text to
 * 120..2500.
 */
#include "DelayTime.h"

#include <QMap>

#include <array>
#include <cmath>

namespace DelayTime {

namespace {

struct Note
{
    const char* text;
    double beats;
};

// The stored lengths (the triplets are not exact thirds).
constexpr std::array<Note, kNoteCount> kNotes{{{"1/64T", 0.0417},
                                               {"1/64", 0.0625},
                                               {"1/64D", 0.0938},
                                               {"1/32T", 0.0834},
                                               {"1/32", 0.125},
                                               {"1/32D", 0.1875},
                                               {"1/16T", 0.1668},
                                               {"1/16", 0.25},
                                               {"1/16D", 0.375},
                                               {"1/8T", 0.3335},
                                               {"1/8", 0.5},
                                               {"1/8D", 0.75},
                                               {"1/4T", 0.667},
                                               {"1/4", 1.0},
                                               {"1/4D", 1.5},
                                               {"1/2T", 1.334},
                                               {"1/2", 2.0},
                                               {"1/2D", 3.0},
                                               {"1", 4.0}}};

// Beats, ascending, to their index; built once.
const QMap<double, int>& indexByBeats()
{
    // Beat order differs from index order (1/32T at 0.0834 sorts before 1/64D at 0.0938), so
    // length lookups go through this sorted map, filled by the lambda on the first call only.
    static const QMap<double, int> table = [] {
        QMap<double, int> map;
        for (int i = 0; i < kNoteCount; ++i) {
            map.insert(kNotes[i].beats, i);
        }
        return map;
    }();
    return table;
}

bool inTable(int index)
{
    return index >= 0 && index < kNoteCount;
}

} // namespace

QString noteText(double index)
{
    // Rejects NaN, infinities and fractions such as 2.5 before the cast, so only whole indices
    // 0..18 give a text.
    if (!std::isfinite(index) || index != std::floor(index) || !inTable(int(index))) {
        return QString();
    }
    return QString::fromLatin1(kNotes[int(index)].text);
}

double beats(int index)
{
    return inTable(index) ? kNotes[index].beats : 0.0;
}

int noteLongerThan(double beats)
{
    const auto& table = indexByBeats();
    // upperBound finds the first length strictly greater than the input. For example, 0.5 beats
    // gives 0.667 (index 12, 1/4T) rather than 1/8 itself. At 4 beats or more it finds none, which
    // gives 18.
    const auto after = table.upperBound(beats);
    return after == table.cend() ? kNoteCount - 1 : after.value();
}

int noteOfTime(int milliseconds)
{
    // At tempo 120 a beat lasts 500 ms, so 250 ms is 0.5 beats, which maps to index 12.
    return noteLongerThan(double(kTimeTempo) * milliseconds / 60000.0);
}

int timeOfNote(int index, int tempo)
{
    // Truncates: index 13 (one beat) gives 500 ms at tempo 120, and 60000/7 truncated to 8571 at
    // tempo 7.
    return tempo > 0 ? int(beats(index) * 60000.0 / tempo) : 0;
}

int tempoOfInterval(int index, int milliseconds)
{
    return milliseconds > 0 ? int(beats(index) * 60000.0 / milliseconds) : 0;
}

int limitedTempo(int tempo)
{
    return qBound(kMinTempo, tempo, kMaxTempo);
}

int limitedTempo(const QString& text)
{
    bool ok = false;
    // Trims first, so " 200 " gives 200; "3000" gives 2500 and "abc" gives 120.
    const int tempo = text.trimmed().toInt(&ok, 10);
    return ok ? limitedTempo(tempo) : kMinTempo;
}

} // namespace DelayTime
