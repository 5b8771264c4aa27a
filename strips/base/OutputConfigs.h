#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The ZQ40's output configurations: which of the three main outputs (Line,
// the 6.35 mm and the 3.5 mm headphone jack) play. The index is the
// configuration number of every attribute, workspace key and device report
// (the device counts from 0 where the console counts from 1). Configuration
// 0 leaves the outputs as they are; it is never derived from an output set.
namespace OutputConfigs {

// Bits of an output set.
inline constexpr int kLine = 1;
inline constexpr int kHp635 = 2;
inline constexpr int kHp35 = 4;
inline constexpr int kAllOutputs = kLine | kHp635 | kHp35;

struct Config
{
    const char* name;
    const char* prefix; // of the configuration's workspace keys
    int outputs;        // the linked outputs; 0: unchanged
};

inline constexpr int kNoSync = 0;
inline constexpr int kAll = 1;
inline constexpr int kCount = 8;

inline constexpr std::array<Config, kCount> kConfigs{{
    {"NoSync", "NoSync_", 0},
    {"All", "All_", kLine | kHp635 | kHp35},
    {"Line", "Line_", kLine},
    {"Headphone635", "Headphone635_", kHp635},
    {"Headphone35", "Headphone35_", kHp35},
    {"AllHeadphone", "AllHeadphone_", kHp635 | kHp35},
    {"LineHeadphone35", "LineHeadphone35_", kLine | kHp35},
    {"LineHeadphone635", "LineHeadphone635_", kLine | kHp635},
}};

// The workspace key prefixes, in configuration order.
const QStringList& prefixes();
// The configuration of a prefix, or -1.
int indexOfPrefix(const QString& prefix);

// The index when it is a configuration, else -1.
constexpr int validIndex(int index)
{
    return index >= 0 && index < kCount ? index : -1;
}

// The outputs a configuration plays (0 for configuration 0 and for a number
// that is no configuration).
constexpr int outputsOf(int config)
{
    return validIndex(config) >= 0 ? kConfigs[size_t(config)].outputs : 0;
}

// The configuration an output set derives (1..7); for an empty or invalid
// set, current.
constexpr int configForOutputs(int outputs, int current)
{
    for (int config = 1; config < kCount; ++config) {
        if (kConfigs[size_t(config)].outputs == outputs) {
            return config;
        }
    }
    return current;
}

// The slot whose values a memory governs: the current configuration while
// the memory is on, else the shared slot 0.
constexpr int slotOf(int current, bool memoryOn)
{
    return memoryOn ? current : 0;
}

// A configuration number given as text by a device report or an editor: an
// empty text names none; under the memory that governs the value, a decimal
// number (any other text reads as 0) that must be a configuration; with that
// memory off, always slot 0.
std::optional<int> configOfText(const QString& text, bool memoryOn);

// The rows of the output-type selector: configurations 1..7, row i being
// configuration i + 1 and bit i of the selectable mask.
struct SelectorRow
{
    const char* name;
    int config;
    const char* english;
    const char* chinese;
};

inline constexpr int kRowCount = kCount - 1;
inline constexpr int kAllRows = (1 << kRowCount) - 1;

// The Chinese texts are UTF-8.
inline constexpr std::array<SelectorRow, kRowCount> kSelectorRows{{
    {"ActionAll", 1, "ALL", "全部"},
    {"ActionLine", 2, "Line Out", "线路"},
    {"ActionHeadphone635", 3, "HPA 6.35", "耳放6.35"},
    {"ActionHeadphone35", 4, "HPA 3.5", "耳放3.5"},
    {"ActionHeadphoneAll", 5, "HPA ALL", "耳放全部"},
    {"ActionLineHeadphone35", 6, "Line+HP3.5", "线路+耳放3.5"},
    {"ActionLineHeadphone635", 7, "Line+HP6.35", "线路+耳放6.35"},
}};

} // namespace OutputConfigs
