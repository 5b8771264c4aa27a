#pragma once

#include <QRect>
#include <QString>

// One area of a guided-tour step, in the tour host's coordinates: the host
// cuts it out of its dim layer and, when outlined, strokes its outline and
// draws its picture (an "svg" or "png" file) into imageRect.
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
};
