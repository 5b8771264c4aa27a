/*
 * Replaces QSlider's mouse handling and painting with a track that jumps to the pointer. valueAt
 * maps an x on the usable track to a value. Each press, move and release passes that value to
 * setValue, while setSliderDown brackets the drag as for QSlider's own handle. sliderChange
 * repaints after range and value changes, which also covers wheel and keyboard input left to
 * QSlider.
 */
#include "hifi/topbar/PreFaderSlider.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

PreFaderSlider::PreFaderSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setMouseTracking(true);
}

int PreFaderSlider::valueAt(double x) const
{
    // The track leaves 5 px at each end, so the cap, 4 px on each side of its centre, stays inside
    // the widget at both extremes.
    const double track = width() - 10.0;
    // A widget 10 px wide or narrower has no track, and every position then gives the minimum.
    if (track <= 0.0) {
        return minimum();
    }
    const double t = std::clamp((x - 5.0) / track, 0.0, 1.0);
    const double offset = (maximum() - minimum()) * t;
    // Example: with range 0..100 on a 210 px widget and x = 106, t = 101 / 200 = 0.505, and the
    // offset of 50.5 rounds to 51.
    return minimum() + int(offset < 0.0 ? -std::floor(-offset + 0.5) : std::floor(offset + 0.5));
}

void PreFaderSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // mDragging marks a press that began here, so moves and releases without one are ignored.
    mDragging = true;
    setSliderDown(true);
    setValue(valueAt(event->position().x()));
    event->accept();
}

void PreFaderSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!mDragging) {
        event->ignore();
        return;
    }
    setValue(valueAt(event->position().x()));
    event->accept();
}

void PreFaderSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mDragging) {
        event->ignore();
        return;
    }
    // The release position is applied once more in case it differs from the last move.
    setValue(valueAt(event->position().x()));
    mDragging = false;
    setSliderDown(false);
    event->accept();
}

void PreFaderSlider::sliderChange(SliderChange change)
{
    QSlider::sliderChange(change);
    // The base class runs first; the repaint is needed because painting is done here and not by
    // the style.
    if (change == SliderRangeChange || change == SliderValueChange) {
        update();
    }
}

void PreFaderSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    const double w = width();
    const double h = height();
    const QRectF groove(5.0, (h - 4.0) / 2.0, w - 10.0, 4.0);
    painter.setBrush(QColor(0x26, 0x32, 0x3d));
    painter.drawRoundedRect(groove, 2, 2);

    const double span = maximum() - minimum();
    // An empty range puts the cap at the left end.
    const double t = span > 0.0 ? (value() - minimum()) / span : 0.0;
    const double cx = 5.0 + (w - 10.0) * t;
    // The fill is clamped to the track, while the cap itself is drawn at the unclamped cx.
    const double fillEnd = std::clamp(cx, 5.0, w - 5.0);
    if (fillEnd - 5.0 > 0.0) {
        painter.setBrush(QColor(0x5c, 0x65, 0x6e));
        painter.drawRoundedRect(QRectF(5.0, groove.top(), fillEnd - 5.0, groove.height()), 2, 2);
    }

    // The shadow is the cap shifted 1 px down and right; the outline is inset half a pixel so its
    // 1 px pen lands on whole pixels.
    const QRectF handle(cx - 4.0, (h - 22.0) / 2.0 + 1.0, 8.0, 20.0);
    painter.setBrush(QColor(0, 0, 0, 52));
    painter.drawRoundedRect(handle.translated(1.0, 1.0), 2, 2);
    QLinearGradient gradient(handle.topLeft(), handle.bottomLeft());
    gradient.setColorAt(0.0, QColor(0x5d, 0x5d, 0x5d));
    gradient.setColorAt(0.35, QColor(0x71, 0x71, 0x71));
    gradient.setColorAt(1.0, QColor(0x9a, 0x9a, 0x9a));
    painter.setBrush(gradient);
    painter.drawRoundedRect(handle, 2, 2);
    painter.setPen(QPen(QColor(0x10, 0x12, 0x14), 1.0));
    painter.drawRoundedRect(QRectF(cx - 3.5, handle.top() + 0.5, 7.0, 19.0), 1.5, 1.5);
}
