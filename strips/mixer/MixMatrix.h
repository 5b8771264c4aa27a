#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

class QVariant;

// The arithmetic of the mixer strips, in one place so that the commit of the
// current mix, the cells of the other mixes at a workspace load and the
// meters cannot drift apart. A strip sends each mix a 2 x 2 matrix of linear
// gains in fixed point (unity 2^25) from its left and right input channel to
// the mix's left and right output.
//
// The stereo balance law is taken in single precision, as the device
// software has always computed it: the fixed-point gain becomes a float,
// is multiplied by the float factor and divided by 100.0f, then truncated.
// So +6 dB hard left gives one less than the exact gain and +12 dB one more.
namespace MixMatrix {

constexpr int kUnity = 33554432;
constexpr int kMinimumGain = -90;
constexpr int kMaximumGain = 12;
constexpr float kMinimumBalance = 0;
constexpr float kMaximumBalance = 100;
// The scales of the balances an owner sets on a single-fader strip: 0..200
// on the spread strip, 0..100 on the percent strip.
constexpr int kSpreadScale = 200;
constexpr int kPercentScale = 100;
// Levels arrive in tenths of a dB; 1 is the clip code and 2 or more is not a level.
constexpr int kLevelFloor = -900;

// The cells in the order a strip sends them.
enum Cell
{
    MLCL,
    MLCR,
    MRCL,
    MRCR
};
using Cells = std::array<int, 4>;

// One input channel of a stereo strip as the matrix sees it.
struct Channel
{
    int gain;      // dB, -90 (silence) .. +12
    float balance; // 0 hard left .. 100 hard right
    bool on;       // false: muted (or not soloed in a soloed mix)
    bool anti;     // phase inverted: the cells are negated
};

// 0 at -90 dB and below, else trunc(10^(dB / 20) x 2^25).
qint64 fixedGain(double dB);
// The channel's share of the mix's left and right output.
int toLeft(qint64 fixed, float balance);
int toRight(qint64 fixed, float balance);
// Left channel into MLCL and MRCL, right channel into MLCR and MRCR.
Cells stereoCells(const Channel& left, const Channel& right);
// One fader for both channels, left to left and right to right.
Cells straightCells(qint64 fixed);
// The balances (0..scale) of a single-fader strip whose owner pans each
// channel: each product in 64 bits, divided by the scale and truncated.
Cells pannedCells(qint64 fixed, int balanceLeft, int balanceRight, int scale);
Cells negated(Cells cells);

// Whether a channel is heard in a mix: while the mix has soloed channels
// only those, otherwise every channel that is not muted.
bool channelOn(int soloCount, bool solo, bool mute);
// Whether the strip of that default channel name shows in a mix whose
// visible list is "|IN|OTG IN|": the whole name must be one entry.
bool shownIn(const QString& visibleList, const QString& channel);

// Stored values as the strips use them: gains into -90..12 dB, balances
// into 0..100; what is not a finite number reads as 0.
int storedGain(const QVariant& value);
float storedBalance(const QVariant& value);
// An owner's balance into 0..scale.
int pannedBalance(int balance, int scale);

// fixedGain(level / 10.0 + gain dB) of a level in tenths of a dB, taken from
// a table built once for the levels a strip stores (-900 to 1) and whole-dB
// gains of the faders (-90 to +12): the meters' gains cost no power of ten.
qint64 meterFixedGain(int level, int gain);

// A meter report into the strip's stored level: false (the level kept) for
// 2 or more, which is no level; below -899 is the floor -900.
bool takeLevel(int level, int& stored);

// What the gained bars of a strip's two meters show: the level the strip
// puts on the mix's left and right output, less the channel's own input
// level, in whole dB. Gains are -90 for a muted channel; ANTI is not heard
// on a meter.
struct MeterGains
{
    int left;
    int right;
};
MeterGains stereoMeterGains(int levelLeft, int levelRight, const Channel& left, const Channel& right);
MeterGains pannedMeterGains(int levelLeft, int levelRight, int gain, int balanceLeft, int balanceRight, int scale);

// Toward zero into the int range; what is not a number gives 0.
int truncated(double value);

} // namespace MixMatrix
