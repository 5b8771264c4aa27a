#pragma once

#include <QLatin1String>
#include <QString>

// The keys a mixer strip keeps per mix in its workspace group (mix name +
// suffix, "MixA_GAIN") and the suffixes of the four gain-matrix attributes it
// sends per mix ("MixA_GainMLCL": to the mix's left output from the strip's
// left input channel). Defaults sit beside the keys that have them.
namespace MixKeys {

inline const QLatin1String kLink("_Link");
inline const QLatin1String kBalanceLinkedLeft("_BalanceLinkedLeft");
inline const QLatin1String kBalanceLinkedRight("_BalanceLinkedRight");
inline const QLatin1String kBalanceUnlinkLeft("_BalanceUnlinkLeft");
inline const QLatin1String kBalanceUnlinkRight("_BalanceUnlinkRight");
inline const QLatin1String kAnti("_ANTI");
inline const QLatin1String kAntiLeft("_ANTILeft");
inline const QLatin1String kAntiRight("_ANTIRight");
inline const QLatin1String kGain("_GAIN");
inline const QLatin1String kGainLeft("_GAINLeft");
inline const QLatin1String kGainRight("_GAINRight");
inline const QLatin1String kSolo("_SOLO");
inline const QLatin1String kSoloLeft("_SOLOLeft");
inline const QLatin1String kSoloRight("_SOLORight");
inline const QLatin1String kMute("_MUTE");
inline const QLatin1String kMuteLeft("_MUTELeft");
inline const QLatin1String kMuteRight("_MUTERight");
// Echoed only ("Save_" + mix + "_Enable"): whether the strip shows in the mix.
inline const QLatin1String kEnable("_Enable");

// The balances a new group starts with: a linked pair goes hard left and
// hard right, an unlinked pair sits in the middle.
constexpr int kDefaultBalanceLinkedLeft = 0;
constexpr int kDefaultBalanceLinkedRight = 100;
constexpr int kDefaultBalanceUnlinked = 50;

// The matrix cells, in the order a strip sends them.
inline const QLatin1String kCells[4] = {QLatin1String("_GainMLCL"), QLatin1String("_GainMLCR"),
                                        QLatin1String("_GainMRCL"), QLatin1String("_GainMRCR")};

// Keys that are not per mix.
inline const QLatin1String kChannelName("ChannelName");
inline const QLatin1String kSavePrefix("Save_");

inline QString key(const QString& mix, QLatin1String suffix)
{
    return mix + suffix;
}

} // namespace MixKeys
