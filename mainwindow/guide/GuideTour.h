#pragma once

#include "GuideStepInfo.h"
#include "ZQ40_PrivateWidget9.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

// One text of a tour in both languages.
struct GuideText
{
    const char* chinese;
    const char* english;
};

// A control a tour step highlights: where it is on screen and how its hole looks.
struct GuideTarget
{
    enum class Grow
    {
        None,
        // One pixel on every side.
        All,
        // One pixel left and right.
        Sideways,
    };
    // Top-left and inclusive bottom-right on screen, read when the step is built.
    std::function<QRect()> globalRect;
    Grow grow = Grow::None;
    // 1: ellipse; any other value: rounded rectangle.
    int shape = 0;
    bool outlined = true;
    bool dashed = true;
    int radius = 4;
    QString imagePath;
    // Where the picture goes, from the highlight's rectangle in the host.
    std::function<QRect(const QRect&)> imageRect;
    // See GuideHighlight::drawPicture.
    std::function<QPixmap()> drawPicture;
};

// One step of a tour as data. The bubble stands by a reference rectangle R
// (the first highlight, or the union of all): x is R's right (or left) edge
// plus dx, y is R's top plus dy minus heightHalves halves of R's height, both
// plus offset; the arrow tip is h(R) x arrowNum / arrowDen + arrowAdd below
// the bubble's top. For arrow side 2 the x is the bubble's right edge.
struct GuideTourStep
{
    GuideText title;
    QList<GuideText> texts;
    QList<GuideTarget> targets;
    // Runs just before the targets are read (shows a strip, saves a picture).
    std::function<void()> prepare{};
    bool byUnion = false;
    bool rightEdge = true;
    int dx = 10;
    int dy = 0;
    int heightHalves = 0;
    QPoint offset{};
    int arrowSide = 1;
    int arrowNum = 1;
    int arrowDen = 2;
    int arrowAdd = 0;

    // The bubble stands left of R, 10 px away, dy from R's top, its arrow on its right edge.
    void standLeft(int dyFromTop)
    {
        rightEdge = false;
        dx = -10;
        dy = dyFromTop;
        arrowSide = 2;
    }
};

// Turns a tour's step table into the host's steps, reading the targets'
// places on screen once, in step order.
class GuideTour
{
public:
    // A global rectangle in the host: its top-left mapped, its size kept.
    static QRect map(const QWidget& host, const QRect& global);
    static QRect grown(const QRect& rect, GuideTarget::Grow grow);
    static ZQ40_PrivateWidget9::Texts texts(const GuideText& text);
    // Adds the steps, each with the seven colours of scheme.
    static void addSteps(ZQ40_PrivateWidget9& host, const QList<GuideTourStep>& steps, const GuideStepInfo& scheme);
    // Whether a tour is still to be shown: its key absent or true.
    static bool pending(const char* key);
};
