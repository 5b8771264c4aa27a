#pragma once

#include <QSize>

#include <array>

// The output-type selector's button at the right end of the output panel's
// name field (a pill twice as wide as high, as the panel places it), normal
// and pressed.
namespace OutputPanelArtTable {

inline constexpr QSize kTypeButtonSize{88, 44};
inline constexpr char kTypeButton[] = ":/Icon/BtnAnaloType.png";
inline constexpr char kTypeButtonPressed[] = ":/Icon/BtnAnaloTypePress.png";
inline constexpr std::array<const char*, 2> kPictures{kTypeButton, kTypeButtonPressed};

} // namespace OutputPanelArtTable
