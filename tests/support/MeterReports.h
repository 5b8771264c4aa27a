#pragma once

#include <QtGlobal>

#include <iterator>

// Every level the ZQ40 reports: inputs, outputs, mix buses, playbacks, the
// EQ, noise-reduction and dynamics meters, the effects unit and the HiFi
// meters. The simulated unit sends them as rounds; the benchmarks feed the
// same rounds to the console.
namespace MeterReports {

// The unit's modes, as its authentication answer names them; a unit sends
// the reports of the mode whose page the console shows, those of none (0)
// before the console asked for its state.
inline constexpr int kProfMode = 1;
inline constexpr int kGameMode = 2;
inline constexpr int kHiFiMode = 3;

inline constexpr quint16 kCommands[] = {0x2104, 0x2204, 0x2304, 0x2404, 0x3101, 0x3201, 0x3301, 0x3401, 0x4111, 0x4211,
                                        0x4311, 0x4411, 0x4511, 0x4611, 0x4711, 0x4811, 0x4901, 0x4902, 0x4903, 0x4904,
                                        0x4905, 0x4906, 0x4907, 0x4908, 0xA101, 0xA201, 0xA301, 0xA401, 0xA501, 0xA601,
                                        0x5B08, 0x5B10, 0x6B08, 0x6B10, 0x7101, 0x7201, 0x7309, 0x730A, 0x730B, 0x730C,
                                        0x7409, 0x740A, 0x740B, 0x740C, 0x7509, 0x750A, 0x750B, 0x750C, 0x7609, 0x760A,
                                        0x760B, 0x760C, 0x8102, 0x8202, 0x8302, 0x8402, 0x1382, 0x1383};

inline constexpr int kCount = int(std::size(kCommands));

// IN 1's compressor input level, which only the Prof page shows. In Game
// mode the register holds the CUSTOM tone's Gain, which the console sends
// there, and no level.
inline constexpr quint16 kCompressorInputIn1 = 0x730C;

// Whether a unit reports the level of the command while the console shows
// the page of the mode.
constexpr bool streams(int mode, quint16 command)
{
    return command != kCompressorInputIn1 || mode == kProfMode;
}

// The reports of a round for the page of the mode.
constexpr int count(int mode)
{
    int reports = 0;
    for (quint16 command : kCommands) {
        reports += streams(mode, command) ? 1 : 0;
    }
    return reports;
}

// The level of a report in a round, in tenths of a dB: -20 to -50 dB,
// moving from round to round.
inline qint32 level(int round, int index)
{
    return -200 - (round * 37 + index * 13) % 300;
}

// Calls send(command, value) for each report of the round that a unit sends
// while the console shows the page of the mode.
template <typename Send> void sendRound(int mode, int round, Send&& send)
{
    for (int index = 0; index < kCount; ++index) {
        if (streams(mode, kCommands[index])) {
            send(kCommands[index], level(round, index));
        }
    }
}

} // namespace MeterReports
