#pragma once

#include <QRgb>
#include <QSize>

#include <array>

// The pictures of the effects unit's buttons: the word on a rounded face,
// dark while off and lit while on (ping-pong, bypass, the reverb types, the
// FX mute), the delay channel's LEFT and RIGHT in their working and disabled
// looks, the process-mode arrow and bars, and the unit switch's toggle mark.
namespace EffectUnitArtTable {

enum class Look
{
    Off,
    Lit,
    Disabled
};

struct Word
{
    const char* name;
    const char* word;
    Look look;
    QRgb lit;
};

// The buttons stand 38 x 14 on the panel's grid: drawn at four times that.
constexpr QSize kWordSize{152, 56};
constexpr QSize kModeSize{48, 48};
constexpr QSize kToggleSize{32, 32};

inline constexpr QRgb kGreen = qRgb(67, 207, 124);
inline constexpr QRgb kOrange = qRgb(240, 146, 40);
inline constexpr QRgb kRed = qRgb(222, 55, 55);

inline const std::array<Word, 16>& words()
{
    static const std::array<Word, 16> table{{
        {"Icon/PINGPONG_normal.png", "PINGPONG", Look::Off, kGreen},
        {"Icon/PINGPONG_checked.png", "PINGPONG", Look::Lit, kGreen},
        {"Icon/BYPASS_normal.png", "BYPASS", Look::Off, kOrange},
        {"Icon/BYPASS_checked.png", "BYPASS", Look::Lit, kOrange},
        {"Icon/STUDIO_normal.png", "STUDIO", Look::Off, kGreen},
        {"Icon/STUDIO_checked.png", "STUDIO", Look::Lit, kGreen},
        {"Icon/Live_normal.png", "LIVE", Look::Off, kGreen},
        {"Icon/LIVE_checked.png", "LIVE", Look::Lit, kGreen},
        {"Icon/HALL_normal.png", "HALL", Look::Off, kGreen},
        {"Icon/HALL_checked.png", "HALL", Look::Lit, kGreen},
        {"Icon/MUTEFX_normal.png", "MUTE FX", Look::Off, kRed},
        {"Icon/MUTEFX_checked.png", "MUTE FX", Look::Lit, kRed},
        {"Icon/LEFT_checked.png", "LEFT", Look::Lit, kGreen},
        {"Icon/LEFT_disabled.png", "LEFT", Look::Disabled, kGreen},
        {"Icon/RIGHT_checked.png", "RIGHT", Look::Lit, kGreen},
        {"Icon/RIGHT_disabled.png", "RIGHT", Look::Disabled, kGreen},
    }};
    return table;
}

inline constexpr const char* kExpanded = "Icon/expanded.png";   // a right arrow
inline constexpr const char* kCollapsed = "Icon/collapsed.png"; // two vertical bars
inline constexpr const char* kToggle = "Icon/toggle.png";       // two arrows, one each way

struct Picture
{
    const char* name;
    QSize size;
};

// Every picture of the family with its size.
inline std::array<Picture, 19> pictures()
{
    std::array<Picture, 19> list{};
    for (int i = 0; i < 16; ++i) {
        list[i] = {words()[i].name, kWordSize};
    }
    list[16] = {kExpanded, kModeSize};
    list[17] = {kCollapsed, kModeSize};
    list[18] = {kToggle, kToggleSize};
    return list;
}

} // namespace EffectUnitArtTable
