#pragma once

// The pictures of the image dials, in one place for the artwork program that
// draws them and the dials that show them. Paths are resource paths; the
// artwork program writes each under its path without the leading ":/".
namespace DialArtTable {

// The face and the ring of the image dials, square pictures of this side. The
// ring is a full circle; the dial shows the sector up to its value.
inline constexpr int kImageSide = 384;
inline constexpr char kFace[] = ":/Icon/EllipseBackground.png";
inline constexpr char kRing[] = ":/Icon/Ellipse.png";
inline constexpr char kRingDisabled[] = ":/Icon/EllipseBackgroundDisabled.png";

// The glow ring of the Game page's volume knob: white with alpha, tinted by
// the knob and cut at its value.
inline constexpr int kGameRingSide = 276;
inline constexpr char kGameRing[] = ":/Image/Dial/GameValueGain.png";

// Radii as fractions of the picture's side.
inline constexpr double kFaceRadius = 0.375;
inline constexpr double kRingInner = 0.405;
inline constexpr double kRingOuter = 0.48;

} // namespace DialArtTable
