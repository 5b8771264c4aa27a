/*
 * Paints the console look of a tour step. bubblePath builds a rounded outline with the arrow cut
 * into the left or right edge at arrowTipY's height. paintBubble fills and strokes that outline,
 * then draws the shared title, paragraphs and links, and a rounded Next button in the step's
 * button colours.
 */
#include "GuideStepWidget1.h"

#include <QPainter>

#include <algorithm>

GuideStepWidget1::GuideStepWidget1(QWidget* parent) : GuideStepBaseWidget(parent) {}

int GuideStepWidget1::arrowTipY() const
{
    const int r = layoutSize(kRadius);
    const int a = layoutSize(kArrowHalfHeight);
    const int middle = (height() - 1) / 2;
    // The tip keeps half the arrow, two more layout units and the corner radius clear on each
    // side, so the arrow's base meets a straight edge and not a curve. At the default factor, r =
    // L(10) = 13, a = L(11) = 14 and L(2) = 3, so minY = 1 + 14 + 3 + 13 = 31. A height of 200
    // gives maxY = 198 - 30 = 168 and a middle of 99.
    const int minY = kInset + a + layoutSize(2) + r;
    const int maxY = (height() - 1 - kInset) - (a + layoutSize(2) + r);
    // A bubble too short for both margins puts the tip in the middle, unclamped.
    if (minY > maxY) {
        return middle;
    }
    return std::min(std::max(minY, mStep.arrowY < 0 ? middle : mStep.arrowY), maxY);
}

QPainterPath GuideStepWidget1::bubblePath() const
{
    QPainterPath path;
    if (mStep.arrowSide != 1 && mStep.arrowSide != 2) {
        return path;
    }
    const qreal r = layoutSize(kRadius);
    const qreal a = layoutSize(kArrowHalfHeight);
    const qreal left = frameLeft();
    const qreal right = frameRight();
    const qreal top = frameTop();
    const qreal bottom = frameBottom();
    const qreal tipY = arrowTipY();

    // The outline runs clockwise from the top-left. Each corner is a quadratic curve whose control
    // point is the frame's corner, and the arrow is inserted on the way down the right edge or on
    // the way up the left.
    path.moveTo(left + r, top);
    path.lineTo(right - r, top);
    path.quadTo(right, top, right, top + r);
    if (mStep.arrowSide == 2) {
        path.lineTo(right, tipY - a);
        // The tip reaches the widget's right edge less the inset, as it reaches kInset on the
        // left.
        path.lineTo(width() - kInset, tipY);
        path.lineTo(right, tipY + a);
    }
    path.lineTo(right, bottom - r);
    path.quadTo(right, bottom, right - r, bottom);
    path.lineTo(left + r, bottom);
    path.quadTo(left, bottom, left, bottom - r);
    if (mStep.arrowSide == 1) {
        path.lineTo(left, tipY + a);
        path.lineTo(kInset, tipY);
        path.lineTo(left, tipY - a);
    }
    path.lineTo(left, top + r);
    path.quadTo(left, top, left + r, top);
    path.closeSubpath();
    return path;
}

void GuideStepWidget1::paintBubble(QPainter& painter)
{
    painter.setPen(QPen(mStep.borderColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(mStep.fillColor);
    painter.drawPath(bubblePath());

    drawTitle(painter);
    drawTexts(painter);
    drawPrevious(painter);

    const ButtonRects rects = buttonRects();
    painter.setPen(Qt::NoPen);
    painter.setBrush(nextHovered() ? mStep.buttonHoverColor : mStep.buttonColor);
    const qreal radius = layoutSize(4);
    painter.drawRoundedRect(rects.next, radius, radius);
    painter.setFont(buttonFont());
    painter.setPen(Qt::white);
    painter.drawText(rects.next, Qt::AlignCenter, nextText());

    drawSkip(painter);
}
