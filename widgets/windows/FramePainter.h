#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

#include <memory>

class FramelessWindow2;
class QPainter;

// Paints the frame of a FramelessWindow2 under widgets that are not such a
// window themselves (the framed drop-down lists and menus): it keeps a hidden
// instance with the title bar off and short corner brackets, and renders it at
// the size asked for. The rendering is kept until the size, the pixel ratio or
// the theme colour changes, so a menu repainting its hovered rows does not
// redraw the frame.
class FramePainter
{
public:
    FramePainter();
    ~FramePainter();

    void setThemeColor(const QColor& color);
    QColor themeColor() const;

    // Draws the frame over (0, 0, size) at the application's pixel ratio.
    void paint(QPainter& painter, const QSize& size);
    // The frame window's painting at that size, in whole device pixels.
    const QPixmap& picture(const QSize& size, int ratio);
    // The whole-number ratio frames are rendered at: the ratio truncated, at least 1.
    static int renderRatio(qreal devicePixelRatio);

    // How often the frame window has been rendered.
    int renders() const { return mRenders; }

private:
    std::unique_ptr<FramelessWindow2> mWindow;
    QPixmap mPicture;
    QSize mPictureSize;
    int mPictureRatio = 0;
    QColor mPictureColor;
    int mRenders = 0;
};
