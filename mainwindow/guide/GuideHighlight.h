#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>

#include <functional>

// One area of a guided-tour step, in the tour host's coordinates: the host
// cuts it out of its dim layer and, when outlined, strokes its outline and
// draws its picture (an "svg" or "png" file, or one it draws) into imageRect.
struct GuideHighlight
{
    QRect rect;
    // 1: the ellipse inscribed in rect; any other value: a rounded rectangle.
    int shape = 0;
    bool outlined = false;
    bool dashed = false;
    // Corner radius of the rounded rectangle, in pixels.
    int radius = 0;
    QString imagePath;
    QRect imageRect;
    // A picture that costs memory while it is kept: drawn when the step is
    // first painted and let go when the tour ends. imagePath then only names it.
    std::function<QPixmap()> drawPicture{};
};
