/*
 * Implements the mixer strips' gain arithmetic. Decibels become fixed-point gains through
 * USBAudioAPI, balances split those gains into the four matrix cells, and the meter functions run
 * the same split back to decibels measured against each input level. Meter gains come from a table
 * built on first use.
 */
#include "MixMatrix.h"

#include "connect/USBAudioAPI.h"

#include <QVariant>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace MixMatrix {

namespace {

// The float factor of the balance law, the product and the quotient in
// single precision: `f * k / 100.0` would be double and give other numbers.
int scaled(qint64 fixed, float factor)
{
    const float product = float(fixed) * factor;
    const float quotient = product / 100.0f;
    return truncated(double(quotient));
}

double finiteOrZero(const QVariant& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0.0;
}

// Multiplies in 64 bits before dividing, truncating toward zero: unity 33554432 with part 150 of
// scale 200 gives 25165824.
int panned(qint64 fixed, int part, int scale)
{
    return int(fixed * part / scale);
}

double levelDecibel(int level)
{
    return level / 10.0;
}

// fixedGain(tenths / 10.0) of every sum of a level and a gain in tenths of a
// dB that lies above the floor, from just above -90 dB to +12.1 dB.
constexpr int kFirstTableTenths = 10 * kMinimumGain + 1;
// The table covers tenths -899 through 121, 1021 entries in all. The top level plus the top gain,
// 1 + 120, is the last entry; meterFixedGain returns 0 for sums below the first.
constexpr int kLastTableTenths = 10 * kMaximumGain + 1;
using FixedGainTable = std::array<qint64, kLastTableTenths - kFirstTableTenths + 1>;

const FixedGainTable& fixedGainTable()
{
    static const FixedGainTable table = [] {
        FixedGainTable fixed{};
        for (int tenths = kFirstTableTenths; tenths <= kLastTableTenths; ++tenths) {
            fixed[std::size_t(tenths - kFirstTableTenths)] = fixedGain(tenths / 10.0);
        }
        return fixed;
    }();
    return table;
}

} // namespace

int truncated(double value)
{
    // NaN maps to 0, and values beyond the int range saturate at INT_MAX or INT_MIN rather than
    // overflowing the conversion.
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= double(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= double(INT_MIN)) {
        return INT_MIN;
    }
    return int(value);
}

qint64 fixedGain(double dB)
{
    return USBAudioAPI::decibelToFixed(dB, kMinimumGain);
}

int toLeft(qint64 fixed, float balance)
{
    return scaled(fixed, 100.0f - balance);
}

int toRight(qint64 fixed, float balance)
{
    return scaled(fixed, balance);
}

Cells stereoCells(const Channel& left, const Channel& right)
{
    Cells cells{0, 0, 0, 0};
    // A channel that is off leaves both of its cells at 0, so a muted left channel still lets the
    // right channel through.
    if (left.on) {
        const qint64 fixed = fixedGain(left.gain);
        const int sign = left.anti ? -1 : 1;
        cells[MLCL] = sign * toLeft(fixed, left.balance);
        cells[MRCL] = sign * toRight(fixed, left.balance);
    }
    if (right.on) {
        const qint64 fixed = fixedGain(right.gain);
        const int sign = right.anti ? -1 : 1;
        cells[MLCR] = sign * toLeft(fixed, right.balance);
        cells[MRCR] = sign * toRight(fixed, right.balance);
    }
    return cells;
}

Cells straightCells(qint64 fixed)
{
    const int gain = int(std::min<qint64>(fixed, INT_MAX));
    return {gain, 0, 0, gain};
}

Cells pannedCells(qint64 fixed, int balanceLeft, int balanceRight, int scale)
{
    const int left = pannedBalance(balanceLeft, scale);
    const int right = pannedBalance(balanceRight, scale);
    // The order is MLCL, MLCR, MRCL, MRCR: the left and right channels' shares of the left output,
    // then their shares of the right output.
    return {panned(fixed, scale - left, scale), panned(fixed, scale - right, scale), panned(fixed, left, scale),
            panned(fixed, right, scale)};
}

Cells negated(Cells cells)
{
    for (int& cell : cells) {
        cell = -cell;
    }
    return cells;
}

bool channelOn(int soloCount, bool solo, bool mute)
{
    // While any channel is soloed, solo alone decides: an unmuted channel that is not soloed is
    // off, and a muted soloed channel is on.
    return soloCount != 0 ? solo : !mute;
}

bool shownIn(const QString& visibleList, const QString& channel)
{
    // Wrapping the name in bars means "IN" matches "|IN|OTG IN|" but "OTG" does not.
    return visibleList.contains(QLatin1Char('|') + channel + QLatin1Char('|'));
}

int storedGain(const QVariant& value)
{
    return int(std::clamp(finiteOrZero(value), double(kMinimumGain), double(kMaximumGain)));
}

float storedBalance(const QVariant& value)
{
    return std::clamp(float(finiteOrZero(value)), kMinimumBalance, kMaximumBalance);
}

int pannedBalance(int balance, int scale)
{
    return std::clamp(balance, 0, scale);
}

qint64 meterFixedGain(int level, int gain)
{
    // Inputs outside the table fall back to the full computation. Otherwise, level -123 with gain
    // 6 gives tenths -63, read at index 836 as fixedGain(-6.3); a sum below -899 gives 0.
    if (level < kLevelFloor || level > 1 || gain < kMinimumGain || gain > kMaximumGain) {
        return fixedGain(levelDecibel(level) + gain);
    }
    const int tenths = level + 10 * gain;
    return tenths < kFirstTableTenths ? 0 : fixedGainTable()[std::size_t(tenths - kFirstTableTenths)];
}

bool takeLevel(int level, int& stored)
{
    // Level 1 is kept as the clip code, and -950 is stored as -900.
    if (level >= 2) {
        return false;
    }
    stored = std::max(level, kLevelFloor);
    return true;
}

MeterGains stereoMeterGains(int levelLeft, int levelRight, const Channel& left, const Channel& right)
{
    const double inLeft = levelDecibel(levelLeft);
    const double inRight = levelDecibel(levelRight);
    // A channel that is off is metered at kMinimumGain. ANTI plays no part here, since only the
    // unsigned shares are summed.
    const float fixedLeft = float(meterFixedGain(levelLeft, left.on ? left.gain : kMinimumGain));
    const float fixedRight = float(meterFixedGain(levelRight, right.on ? right.gain : kMinimumGain));
    const float sumLeft = fixedLeft * (100.0f - left.balance) / 100.0f + fixedRight * (100.0f - right.balance) / 100.0f;
    const float sumRight = left.balance * fixedLeft / 100.0f + right.balance * fixedRight / 100.0f;
    // The float sums are capped at 9e18 before they become qint64, a conversion that could
    // otherwise overflow.
    const double mixLeft = USBAudioAPI::fixedToDecibel(qint64(std::min(double(sumLeft), 9.0e18)));
    const double mixRight = USBAudioAPI::fixedToDecibel(qint64(std::min(double(sumRight), 9.0e18)));
    return {truncated(mixLeft - inLeft), truncated(mixRight - inRight)};
}

MeterGains pannedMeterGains(int levelLeft, int levelRight, int gain, int balanceLeft, int balanceRight, int scale)
{
    const double inLeft = levelDecibel(levelLeft);
    const double inRight = levelDecibel(levelRight);
    const qint64 fixedLeft = meterFixedGain(levelLeft, gain);
    const qint64 fixedRight = meterFixedGain(levelRight, gain);
    const int left = pannedBalance(balanceLeft, scale);
    const int right = pannedBalance(balanceRight, scale);
    // This is the same integer split pannedCells uses, so a panned strip's meter follows what it
    // sends.
    const qint64 busLeft = fixedLeft * (scale - left) / scale + fixedRight * (scale - right) / scale;
    const qint64 busRight = fixedLeft * left / scale + fixedRight * right / scale;
    return {truncated(USBAudioAPI::fixedToDecibel(busLeft) - inLeft),
            truncated(USBAudioAPI::fixedToDecibel(busRight) - inRight)};
}

} // namespace MixMatrix
