#pragma once

// The program's icon as the window system takes it: one icon file holding
// the project's SVG icon drawn at each size a title bar, a task list or a
// tray asks for.
namespace AppIconArtTable {

constexpr const char* kSource = "Icon/AppIcon.svg";
constexpr const char* kIcon = "Icon/SeriesZQ.ico";
constexpr int kSides[] = {16, 24, 32, 48, 64, 128, 256};

} // namespace AppIconArtTable
