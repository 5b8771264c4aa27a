/*
 * Maps pan values to and from text and geometry. clamped keeps values in range, and text and
 * committed convert to and from the entry form. layout splits the widget into track and text band,
 * while handle and valueAt map between values and track positions.
 */
#include "widgets/sliders/PanScale.h"

#include <algorithm>
#include <cmath>

namespace PanScale {

float clamped(float value)
{
    return std::clamp(value, kMinimum, kMaximum);
}

QString text(float value)
{
    if (value == kCentre) {
        return QStringLiteral("C");
    }
    if (value < kCentre) {
        // The ends read as bare L and R: 80 gives "L20" and 0 gives "L".
        return value == kMinimum ? QStringLiteral("L") : QLatin1Char('L') + QString::number(kCentre - value, 'g', 6);
    }
    return value == kMaximum ? QStringLiteral("R") : QLatin1Char('R') + QString::number(value - kCentre, 'g', 6);
}

std::optional<float> committed(const QString& text)
{
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const QChar side = text.front();
    const QString number = text.mid(1);
    bool readable = false;
    const float distance = number.toFloat(&readable);
    if (side == QLatin1Char('R')) {
        // A readable distance is clamped around the centre: "R20" gives 120 and "R" the maximum,
        // while an unreadable one gives no value.
        return number.isEmpty() ? kMaximum : readable ? clamped(kCentre + distance) : std::optional<float>();
    }
    if (side == QLatin1Char('L')) {
        return number.isEmpty() ? kMinimum : readable ? clamped(kCentre - distance) : std::optional<float>();
    }
    if (text == QLatin1String("C")) {
        return kCentre;
    }
    return std::nullopt;
}

Layout layout(const QSizeF& size)
{
    // After a margin of a tenth of the height, the track is 30 % of the height tall. The text band
    // is the 40 % starting halfway down, and the handle is 8 % of the track width.
    const double margin = 0.1 * size.height();
    Layout result;
    result.track = QRectF(margin, margin, size.width() - 2 * margin, 0.3 * size.height());
    result.textBand = QRectF(0, 0.5 * size.height(), size.width(), 0.4 * size.height());
    result.handleWidth = 0.08 * result.track.width();
    return result;
}

QRectF handle(const Layout& layout, float value)
{
    const QRectF& track = layout.track;
    const double share = (value - kMinimum) / (kMaximum - kMinimum);
    // The handle travels over the track width minus its own, so it never leaves the track.
    return QRectF(track.x() + (track.width() - layout.handleWidth) * share, track.y(), layout.handleWidth,
                  track.height());
}

float valueAt(const QRectF& track, double x, bool snapEnds)
{
    const double onTrack = std::clamp(x, track.left(), track.left() + track.width());
    const float span = kMaximum - kMinimum;
    // A zero-width track maps every x to the minimum.
    const double share = track.width() > 0 ? (onTrack - track.left()) / track.width() : 0;
    const float value = kMinimum + float(std::round(share * span));
    if (snapEnds) {
        // The snap compares the value, not the share, with 5 % and 95 % of the span.
        if (value < 0.05f * span) {
            return kMinimum;
        }
        if (value > 0.95f * span) {
            return kMaximum;
        }
    }
    return value;
}

} // namespace PanScale
