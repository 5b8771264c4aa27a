#pragma once

// The pictures of the HiFi page, in one place for the artwork program that
// draws them, the page that shows them and the tests that find them.
namespace HiFiArtTable {

// The sidebar's wordmark of the program.
inline constexpr char kLogo[] = ":/Icon/HiFiLogo.png";
inline constexpr int kLogoWidth = 212;
inline constexpr int kLogoHeight = 60;

} // namespace HiFiArtTable
