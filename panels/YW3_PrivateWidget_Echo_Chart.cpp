/*
 * Draws an echo chart inside the widget's margins: a rounded background with a grid, and the tap
 * lines that EchoTaps computes, both rendered through a LayeredPaintCache. The appearance setters
 * and resizes go through changedGrid, which marks every cached layer dirty. The delay, feedback,
 * ping-pong and direction setters go through changedTaps, which marks only the dynamic layer
 * dirty. Both schedule a repaint instead of painting at once. paintEvent asks the cache for a
 * frame the size of the plot rect, handing it drawGrid and drawTaps as layer callbacks, and blits
 * that frame at the plot's top-left. Every setter returns *this so calls can be chained.
 */
#include "panels/YW3_PrivateWidget_Echo_Chart.h"

#include "panels/EchoTaps.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>

YW3_PrivateWidget_Echo_Chart::YW3_PrivateWidget_Echo_Chart(QWidget* parent) : QWidget(parent), mCache(this, true)
{
    // At construction all margins are still 0, so the plot rect covers the whole widget until
    // setMargins or a resize changes it.
    updatePlotRect(size());
}

YW3_PrivateWidget_Echo_Chart& YW3_PrivateWidget_Echo_Chart::changedGrid()
{
    mCache.markAllDirty();
    mCache.scheduleRepaint();
    return *this;
}

YW3_PrivateWidget_Echo_Chart& YW3_PrivateWidget_Echo_Chart::changedTaps()
{
    mCache.markDynamicDirty();
    mCache.scheduleRepaint();
    return *this;
}

YW3_PrivateWidget_Echo_Chart& YW3_PrivateWidget_Echo_Chart::setMargins(int left, int right, int top, int bottom)
{
    mMarginLeft = left;
    mMarginRight = right;
    mMarginTop = top;
    mMarginBottom = bottom;
    // The plot rect has to be recomputed before the cache is invalidated, because the frame size
    // and both draw callbacks read mPlotRect.
    updatePlotRect(size());
    return changedGrid();
}

YW3_PrivateWidget_Echo_Chart& YW3_PrivateWidget_Echo_Chart::setCornerRadius(int radius)
{
    mCornerRadius = radius;
    return changedGrid();
}

YW3_PrivateWidget_Echo_Chart& YW3_PrivateWidget_Echo_Chart::setLineWidth(int width)
{
    mLineWidth = width;
    return changedGrid();
}

YW3_PrivateWidget_Echo_Chart& YW3_PrivateWidget_Echo_Chart::setColors(const QColor& background, const QColor& grid)
{
    mBackgroundColor = background;
    mGridColor = grid;
    return changedGrid();
}

// Both colours get the same value, so taps with tap.second set look the same as the others. This
// goes through changedGrid, not changedTaps, so the tap layer is also rebuilt by markAllDirty.
YW3_PrivateWidget_Echo_Chart& YW3_PrivateWidget_Echo_Chart::setTapColor(const QColor& color)
{
    mTapColorA = color;
    mTapColorB = color;
    return changedGrid();
}

YW3_PrivateWidget_Echo_Chart& YW3_PrivateWidget_Echo_Chart::setDelay(int ms)
{
    mDelay = ms;
    return changedTaps();
}

YW3_PrivateWidget_Echo_Chart& YW3_PrivateWidget_Echo_Chart::setFeedback(double feedback)
{
    // The stored value is the factor that EchoTaps::feedbackFactor converts, not the raw feedback.
    // feedbackFactor() returns this converted value.
    mFeedbackFactor = EchoTaps::feedbackFactor(feedback);
    return changedTaps();
}

YW3_PrivateWidget_Echo_Chart& YW3_PrivateWidget_Echo_Chart::setPingPong(bool on)
{
    mPingPong = on;
    return changedTaps();
}

YW3_PrivateWidget_Echo_Chart& YW3_PrivateWidget_Echo_Chart::setDirectionLeft(bool left)
{
    mDirectionLeft = left;
    return changedTaps();
}

void YW3_PrivateWidget_Echo_Chart::updatePlotRect(const QSize& size)
{
    // QRect built from two corner points includes both corners, hence the -1. Example: width 200
    // with left and right margins of 10 gives left 10, right 189 and width 180. Margins larger
    // than the widget give a width of 0 or less, which paintEvent skips.
    mPlotRect = QRect(QPoint(mMarginLeft, mMarginTop),
                      QPoint(size.width() - 1 - mMarginRight, size.height() - 1 - mMarginBottom));
}

void YW3_PrivateWidget_Echo_Chart::resizeEvent(QResizeEvent* event)
{
    updatePlotRect(event->size());
    // A new size changes the plot rect, and the grid is drawn to that size, so every layer is
    // invalidated, not just the taps.
    changedGrid();
}

void YW3_PrivateWidget_Echo_Chart::paintEvent(QPaintEvent* event)
{
    // No frame is requested for an empty or inverted plot rect, so the cache is never asked for a
    // zero-sized pixmap.
    if (mPlotRect.width() <= 0 || mPlotRect.height() <= 0) {
        return;
    }
    // The callbacks draw in plot-local coordinates with (0, 0) at the plot's corner. The device
    // pixel ratio goes to the cache together with the plot size.
    const QPixmap& frame = mCache.frame(
        mPlotRect.size(), devicePixelRatioF(), [this](QPainter& painter) { drawGrid(painter); },
        [this](QPainter& painter) { drawTaps(painter); });
    QPainter painter(this);
    // Clipping to the exposed region limits the blit to the part of the widget that needs
    // repainting.
    painter.setClipRegion(event->region());
    LayeredPaintCache::blit(painter, mPlotRect.topLeft(), frame);
}

void YW3_PrivateWidget_Echo_Chart::drawGrid(QPainter& painter) const
{
    const int w = mPlotRect.width();
    const int h = mPlotRect.height();
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(mBackgroundColor);
    // The background fills the whole plot. The corner radius is in pixels, not a percentage,
    // because of Qt::AbsoluteSize.
    painter.drawRoundedRect(QRectF(0, 0, w, h), mCornerRadius, mCornerRadius, Qt::AbsoluteSize);
    painter.setPen(QPen(mGridColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    // The horizontal midline sits at h * 0.5 truncated: h = 101 puts it at y = 50.
    painter.drawLine(0, int(h * 0.5), w, int(h * 0.5));
    // Five vertical lines are drawn, at 0, each quarter and w, with each x rounded by lround.
    // Example: w = 150 gives 0, 38 (37.5), 75, 113 (112.5) and 150.
    for (double share : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        const int x = int(std::lround(w * share));
        painter.drawLine(x, 0, x, h);
    }
    painter.restore();
}

void YW3_PrivateWidget_Echo_Chart::drawTaps(QPainter& painter) const
{
    painter.save();
    // Each tap is moved left by half the pen width, using integer division: width 1 gives 0, width
    // 3 gives 1, width 4 gives 2.
    const int shift = mLineWidth / 2;
    for (const EchoTaps::Tap& tap :
         EchoTaps::taps(mPlotRect.size(), mDelay, mFeedbackFactor, mPingPong, mDirectionLeft)) {
        painter.setPen(
            QPen(tap.second ? mTapColorB : mTapColorA, mLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        painter.drawLine(tap.line.translated(-shift, 0));
    }
    painter.restore();
}
