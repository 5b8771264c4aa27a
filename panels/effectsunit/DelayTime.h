#pragma once

#include <QString>

// The delay time of the effects unit in its two units: milliseconds, or a
// note value against a tempo. The note values are a fixed table of 19
// entries (index, knob text, length in beats of a quarter note); the tempo
// is a whole number of beats per minute, always taken within its limits
// before a time is computed from it.
namespace DelayTime {

inline constexpr int kNoteCount = 19;
// The knob in tempo mode offers the indices 0 to 17: the whole note (18) is
// reached only from a time.
inline constexpr int kLastOfferedNote = 17;
inline constexpr int kMinTempo = 120;
inline constexpr int kMaxTempo = 2500;
// The tempo a time change resets to, and the one that turns a time into a note.
inline constexpr int kTimeTempo = 120;

// The knob text of a note index; empty for an index not in the table
// (a fraction included).
QString noteText(double index);
// Beats of a note index; 0 for an index not in the table.
double beats(int index);
// The first note, in the order of the beats, longer than the given beats;
// 18 (the whole note) when none is.
int noteLongerThan(double beats);

// The note of a time at tempo 120.
int noteOfTime(int milliseconds);
// Milliseconds of a note at a tempo: trunc(beats x 60000 / tempo); 0 for a tempo of 0 or less.
int timeOfNote(int index, int tempo);
// The tempo at which a note lasts the interval: trunc(beats x 60000 / interval), before the
// limits; 0 for an interval of 0 or less.
int tempoOfInterval(int index, int milliseconds);

// A tempo text as the tempo used: a decimal integer within 120..2500; any other text 120.
int limitedTempo(const QString& text);
int limitedTempo(int tempo);

} // namespace DelayTime
