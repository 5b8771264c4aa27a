#pragma once

#include <QSize>

#include <array>

// The pictures of the ZQ40's Game-page dialogs and of the first-start mode
// chooser: the tinted close cross, the ducking switches and map cells
// (monochrome, recoloured by their buttons), and the chooser's check marks and
// mode pictures in the cards' colours.
namespace ZQ40DialogArtTable {

struct Picture
{
    const char* name;
    QSize size;
};

constexpr QSize kCloseSize{48, 48};
constexpr QSize kToggleSize{64, 64};
constexpr QSize kCheckMarkSize{42, 42};
constexpr QSize kModePictureSize{256, 160};

inline const std::array<Picture, 14>& pictures()
{
    static const std::array<Picture, 14> table{{
        {"Icon/GameBtnClose.png", kCloseSize},
        {"Icon/DuckingSwitchOff.png", kToggleSize},
        {"Icon/DuckingSwitchOn.png", kToggleSize},
        {"Icon/DuckingMapOff.png", kToggleSize},
        {"Icon/DuckingMapOn.png", kToggleSize},
        {"Icon/HifiCheckStatus.png", kCheckMarkSize},
        {"Icon/GameCheckStatus.png", kCheckMarkSize},
        {"Icon/ProfCheckStatus.png", kCheckMarkSize},
        {"Icon/HifiCheck.png", kModePictureSize},
        {"Icon/HifiNormal.png", kModePictureSize},
        {"Icon/GameCheck.png", kModePictureSize},
        {"Icon/GameNormal.png", kModePictureSize},
        {"Icon/ProfCheck.png", kModePictureSize},
        {"Icon/ProfNormal.png", kModePictureSize},
    }};
    return table;
}

} // namespace ZQ40DialogArtTable
