#pragma once

#include "widgets/LayeredPaintCache.h"

#include <QColor>
#include <QRect>
#include <QWidget>

// The echo of the YW3's echo dialog drawn as tap lines (EchoTaps) over a dark
// rounded panel with a grid of the time axis in quarters. The grid and the
// taps are two cached layers: a delay, feedback, ping-pong or direction
// change redraws only the taps; a resize, margin, colour, radius, line width
// or pixel-ratio change the grid too. Every setter restarts a 5 ms timer
// whose timeout repaints once, so a knob drag costs one repaint.
class YW3_PrivateWidget_Echo_Chart : public QWidget
{
    Q_OBJECT

public:
    explicit YW3_PrivateWidget_Echo_Chart(QWidget* parent = nullptr);

    YW3_PrivateWidget_Echo_Chart& setMargins(int left, int right, int top, int bottom);
    YW3_PrivateWidget_Echo_Chart& setCornerRadius(int radius);
    YW3_PrivateWidget_Echo_Chart& setLineWidth(int width);
    YW3_PrivateWidget_Echo_Chart& setColors(const QColor& background, const QColor& grid);
    // Both tap colours.
    YW3_PrivateWidget_Echo_Chart& setTapColor(const QColor& color);
    YW3_PrivateWidget_Echo_Chart& setDelay(int ms);
    // The factor per repeat follows as (feedback - 1) / 5.
    YW3_PrivateWidget_Echo_Chart& setFeedback(double feedback);
    YW3_PrivateWidget_Echo_Chart& setPingPong(bool on);
    YW3_PrivateWidget_Echo_Chart& setDirectionLeft(bool left);

    // The area drawn into: the widget less the margins.
    QRect plotRect() const { return mPlotRect; }
    double feedbackFactor() const { return mFeedbackFactor; }
    const LayeredPaintCache& paintCache() const { return mCache; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    YW3_PrivateWidget_Echo_Chart& changedGrid();
    YW3_PrivateWidget_Echo_Chart& changedTaps();
    void updatePlotRect(const QSize& size);
    void drawGrid(QPainter& painter) const;
    void drawTaps(QPainter& painter) const;

    LayeredPaintCache mCache;
    int mMarginLeft = 0;
    int mMarginTop = 0;
    int mMarginRight = 0;
    int mMarginBottom = 0;
    QRect mPlotRect;
    QColor mBackgroundColor{0x16, 0x16, 0x16};
    QColor mGridColor{0x2A, 0x2A, 0x2A};
    QColor mTapColorA{0x43, 0xcf, 0x7c};
    QColor mTapColorB{0xee, 0x3e, 0x5c};
    int mCornerRadius = 7;
    int mLineWidth = 1;
    int mDelay = 100;
    double mFeedbackFactor = 0.0;
    bool mPingPong = false;
    bool mDirectionLeft = true;
};
