#pragma once

#include <QColor>
#include <QPointF>
#include <QRect>

class QPainter;
class QPixmap;
class SectorCutter;

// The look of the image dials: a face picture, the sector of a coloured ring
// picture from the minimum (or from 12 o'clock) to the value, and a rounded
// pointer bar on a 270-degree sweep. The pictures are scaled once per pixel
// size and kept in the pixmap cache, and each dial keeps its ring's cut, so a
// paint blits the face and the ring and recuts only the ring pixels that the
// value's move passed.
namespace ImageDialLook {

enum class Ring
{
    None,
    Enabled,
    Disabled
};

struct Face
{
    QRect square;
    // Degrees from the minimum end (7:30) clockwise, 0..270.
    double angle = 0;
    bool bipolar = false;
    Ring ring = Ring::Enabled;
    bool pointerVisible = true;
    QColor pointerColor;
};

// The largest square centred in a widget of the given size.
QRect square(int width, int height);

// A text box centred horizontally in the square, widthShare of its side wide
// and 0.3 of it high, a little above the middle.
QRect textBox(const QRect& square, double widthShare);

// `ring` is the dial's own cut of its ring picture; it is refilled when the
// picture (size, ratio, enabled or disabled) changes.
void paint(QPainter& painter, const Face& face, qreal ratio, SectorCutter& ring);

// Makes the pictures that paint() draws the face with, ahead of its paint:
// each picture is decoded once for all the dials that one pass of the event
// loop prepares, so a window that lays out dials of several sizes decodes
// each picture once, and none is held while its first frame is painted.
void prepare(const Face& face, qreal ratio);

// The picture at a resource path scaled to a square of the given device
// pixels, smoothly, with the ratio set; cached per path, size and ratio.
QPixmap scaled(const char* path, int pixels, qreal ratio);

} // namespace ImageDialLook
