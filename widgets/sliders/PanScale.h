#pragma once

#include <QRectF>
#include <QString>

#include <optional>

// The pan slider's value rules, free of any window: 0 is full left, 200 full
// right and 100 the centre; the texts are "C", "L<n>", "R<n>", "L" and "R".
namespace PanScale {

constexpr float kMinimum = 0;
constexpr float kMaximum = 200;
constexpr float kCentre = (kMinimum + kMaximum) / 2;

// The value kept within minimum..maximum.
float clamped(float value);

// "C" at the centre, "L" / "R" at the ends, else "L<n>" / "R<n>" with the
// distance from the centre (up to six significant digits): 99 is "L1".
QString text(float value);

// The value a committed entry text asks for: "R<n>" the centre plus n, "R"
// the maximum, "L<n>" the centre minus n, "L" the minimum, "C" the centre;
// clamped. No value for any other text.
std::optional<float> committed(const QString& text);

struct Layout
{
    QRectF track;
    QRectF textBand;
    double handleWidth = 0;
};

// The track across the top with a tenth of the height around it, the text
// band below it; the handle 8 % of the track wide.
Layout layout(const QSizeF& size);

// Where the handle stands for a value.
QRectF handle(const Layout& layout, float value);

// The value at a horizontal position on the track (kept on the track),
// rounded to whole units; with snapEnds, the outer 5 % of either end go to
// that end.
float valueAt(const QRectF& track, double x, bool snapEnds);

} // namespace PanScale
