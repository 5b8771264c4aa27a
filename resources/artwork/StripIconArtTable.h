#pragma once

#include <QSize>

#include <array>

// Small pictures that the channel strips and panels share: the close control
// shown on a strip's name band while the pointer rests on it.
namespace StripIconArtTable {

struct Picture
{
    const char* name;
    QSize size;
};

constexpr QSize kCloseSize{40, 40};

inline const std::array<Picture, 1>& pictures()
{
    static const std::array<Picture, 1> table{{
        {"Icon/WidgetCloseBlack.png", kCloseSize},
    }};
    return table;
}

} // namespace StripIconArtTable
