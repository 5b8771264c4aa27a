/*
 * Paints the Game page look of a tour step. It draws a square panel between the frame edges, faint
 * diagonal hatching that shows only near the panel's top and bottom, two-pixel accent brackets at
 * the widget's four corners, and a Next button drawn as a colour fill under a tinted frame
 * picture. opaqueArea reports the panel's inside only when the fill is fully opaque. The tinted
 * frame is cached by its device-pixel size and the accent colour, so repaints reuse it.
 */
#include "GuideStepWidget2.h"

#include "widgets/TintPixmap.h"

#include <QLinearGradient>
#include <QPainter>

GuideStepWidget2::GuideStepWidget2(QWidget* parent) : GuideStepBaseWidget(parent) {}

QRect GuideStepWidget2::panel() const
{
    // frameRight is treated as exclusive here, so the panel's inclusive right edge is one less.
    // Top and bottom sit kInset in from the widget's edges.
    return QRect(QPoint(frameLeft(), kInset), QPoint(frameRight() - 1, height() - 1 - kInset));
}

QRect GuideStepWidget2::opaqueArea() const
{
    // Inside the outline, whose smoothed edge lets some of what is under it through.
    return mStep.fillColor.alpha() == 255 ? panel().adjusted(1, 1, -1, -1) : QRect();
}

void GuideStepWidget2::paintBubble(QPainter& painter)
{
    const QRect panel = this->panel();
    painter.setPen(QPen(mStep.borderColor, 1));
    painter.setBrush(mStep.fillColor);
    painter.drawRect(panel);
    drawHatch(painter, panel);
    drawCorners(painter);

    drawTitle(painter);
    drawTexts(painter);
    drawPrevious(painter);

    const QRect next = buttonRects().next;
    painter.setPen(Qt::NoPen);
    painter.setBrush(nextHovered() ? mStep.buttonHoverColor : mStep.buttonColor);
    painter.drawRect(next);
    painter.drawPixmap(next, buttonFrame(next.size()));
    painter.setFont(buttonFont());
    painter.setPen(mStep.accentColor);
    painter.drawText(next, Qt::AlignCenter, nextText());

    drawSkip(painter);
}

void GuideStepWidget2::drawHatch(QPainter& painter, const QRect& panel) const
{
    const int x1 = panel.left();
    const int y1 = panel.top();
    const int x2 = panel.right();
    const int y2 = panel.bottom();
    // Each gradient spans 7.5% of the widget's height, from alpha 10 at the edge to 0, so the
    // lines are seen only in a top band and a bottom band. A height of 200 gives bands 15 pixels
    // deep.
    const qreal depth = 0.075 * height();
    // Fifty lines spaced by a 49th of the panel. A 300 by 150 panel gives steps of 6 and 3, so
    // line i runs from 3i down the left edge to 6i along the top.
    const int stepX = panel.width() / 49;
    const int stepY = panel.height() / 49;
    QColor strong = mStep.accentColor;
    strong.setAlpha(10);
    QColor clear = mStep.accentColor;
    clear.setAlpha(0);

    QLinearGradient top(0, y1, 0, y1 + depth);
    top.setColorAt(0, strong);
    top.setColorAt(1, clear);
    painter.setPen(QPen(QBrush(top), 0.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    for (int i = 0; i < 50; ++i) {
        painter.drawLine(QPointF(x1, y1 + i * stepY), QPointF(x1 + i * stepX, y1));
    }
    QLinearGradient bottom(0, y2 - depth, 0, y2);
    bottom.setColorAt(0, clear);
    bottom.setColorAt(1, strong);
    painter.setPen(QPen(QBrush(bottom), 0.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    for (int i = 0; i < 50; ++i) {
        // This set runs from the right edge to the bottom edge and shows only through the bottom
        // band.
        painter.drawLine(QPointF(x2, y1 + i * stepY), QPointF(x1 + i * stepX, y2));
    }
}

void GuideStepWidget2::drawCorners(QPainter& painter) const
{
    const int length = layoutSize(5);
    const int w = width();
    const int h = height();
    painter.setPen(QPen(mStep.accentColor, 2));
    const struct
    {
        QPoint corner;
        int dx;
        int dy;
    } corners[] = {{{0, 0}, 1, 1}, {{w, 0}, -1, 1}, {{0, h}, 1, -1}, {{w, h}, -1, -1}};
    for (const auto& each : corners) {
        painter.drawLine(each.corner, each.corner + QPoint(each.dx * length, 0));
        painter.drawLine(each.corner, each.corner + QPoint(0, each.dy * length));
    }
}

const QPixmap& GuideStepWidget2::buttonFrame(const QSize& size)
{
    const QSize pixels = size * devicePixelRatioF();
    // Paint asks for the frame every time, so it is reloaded and tinted only when the button's
    // device-pixel size or the accent colour changed.
    if (mButtonFrame.size() != pixels || mButtonFrameColor != mStep.accentColor) {
        QPixmap frame(QStringLiteral(":/Icon/GameBtnBorderOn.png"));
        tintPixmap(frame, mStep.accentColor.red(), mStep.accentColor.green(), mStep.accentColor.blue());
        mButtonFrame =
            frame.isNull() ? QPixmap() : frame.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        mButtonFrameColor = mStep.accentColor;
    }
    return mButtonFrame;
}
