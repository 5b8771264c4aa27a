#pragma once

// The pictures of the settings pages, in one place for the artwork program
// that draws them and the tests that find them. Paths are resource paths; the
// artwork program writes each under its path without the leading ":/".
namespace SettingsArtTable {

// Row icons: light line drawings on transparent ground, square.
inline constexpr int kIconSide = 64;
inline constexpr char kDisplay[] = ":/Icon/show.png";
inline constexpr char kInput[] = ":/Icon/inSetting.png";
inline constexpr char kOutput[] = ":/Icon/outSetting.png";
inline constexpr char kAdvanced[] = ":/Icon/advance.png";
inline constexpr char kModeSelect[] = ":/Icon/ModeSelect.png";
inline constexpr char kDeviceLanguage[] = ":/Icon/deviceLang.png";
inline constexpr char kFactoryReset[] = ":/Icon/factoryReset.png";
inline constexpr char kTheme[] = ":/Icon/Theme.png";
// The factory-reset row names its icon without a suffix.
inline constexpr char kFactoryResetAlias[] = ":/Icon/factoryReset";

inline constexpr const char* kIcons[] = {kDisplay,    kInput,          kOutput,       kAdvanced,
                                         kModeSelect, kDeviceLanguage, kFactoryReset, kTheme};

// The switch of the themed pages: one colour with alpha, tinted by the page.
inline constexpr int kSwitchWidth = 144;
inline constexpr int kSwitchHeight = 72;
inline constexpr char kSwitchOff[] = ":/Icon/GameSwitchOff.png";
inline constexpr char kSwitchOn[] = ":/Icon/GameSwitchOn.png";

// The check boxes of the check-box menus (output range and selector).
inline constexpr int kCheckSide = 64;
inline constexpr char kCheckOff[] = ":/Icon/BtnCheckOff.png";
inline constexpr char kCheckOn[] = ":/Icon/BtnCheckOn.png";

} // namespace SettingsArtTable
