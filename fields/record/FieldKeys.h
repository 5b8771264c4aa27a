#pragma once

#include <QLatin1String>

// The attributes the columns exchange with their strips and their owner, and
// the keys of the columns' workspace groups.
namespace FieldKeys {

// Strip to column.
inline const QLatin1String kHide("Hide");
inline const QLatin1String kResize("Resize");
inline const QLatin1String kSolo("Solo");
// Column to its persistence layer, and the key of the visible list.
inline const QLatin1String kVisible("Visible");
// Workspace keys.
inline const QLatin1String kSoloState("SoloState");
inline const QLatin1String kMixer("Mixer");
inline const QLatin1String kMixSoloState("_SoloState");
inline const QLatin1String kMixVisible("_Visible");
// Bookkeeping messages to the owner.
inline const QLatin1String kInputAll("Input_All");
inline const QLatin1String kMixerAll("Mixer_All");
inline const QLatin1String kSavePrefix("Save_");
// Settings notifications and the Game columns' title table.
inline const QLatin1String kLanguage("Language");
inline const QLatin1String kTheme("Theme");
inline const QLatin1String kEnglish("English");
inline const QLatin1String kChinese("Chinese");
inline const QLatin1String kFieldTitle("FieldTitle");

} // namespace FieldKeys
