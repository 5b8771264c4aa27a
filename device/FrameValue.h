#pragma once

#include <QString>
#include <QtGlobal>

// Conversions of the text value of an attribute triple into the 32-bit value of
// a frame. Text that is not a number converts as 0 before any offset or
// factor; scaled numbers are truncated toward zero and saturate at the 32-bit
// range; integer offsets wrap like the frame's two's complement value.
namespace FrameValue {

// A conversion of the text value into the frame's value.
using Convert = qint32 (*)(const QString& text);

// The text read in single precision; 0 when not a finite number.
float toSingle(const QString& text);

qint32 toInt(const QString& text);
qint32 toIntMinus1(const QString& text);
qint32 toIntPlus1(const QString& text);
// 1 when the integer is not 0, else 2.
qint32 toNot0(const QString& text);
// Unsigned base 10; anything else, or more than 32 bits, gives 0.
qint32 toUInt(const QString& text);
// Decibels as linear fixed point with 25 fraction bits (0 at -90 dB or below), low 32 bits.
qint32 toFixedGain(const QString& text);
// Double precision products.
qint32 timesMinus2(const QString& text);
qint32 times100(const QString& text);
// Single precision number and products.
qint32 toFloat(const QString& text);
qint32 times10(const QString& text);
qint32 times10000(const QString& text);
// Audio source name of loopbacks and outputs as its device index (AudioSources); -1 when unknown.
qint32 toSource(const QString& text);

// Equalizer band "1" to "10" as its number, the group of its frames; 0 for any other text.
int toBand(const QString& text);
// The conversion of an equalizer band attribute: "Type" int+1, "Gain" x10,
// "Freq" number, "Q" x10000, anything else int.
Convert bandConversion(const QString& attribute);

} // namespace FrameValue
