/*
 * Renders a hidden FramelessWindow2 into a cached pixmap and draws that pixmap over the requested
 * area. picture reuses the cache while size, ratio and theme colour match, and counts each real
 * render.
 */
#include "widgets/windows/FramePainter.h"

#include "widgets/windows/FramelessWindow2.h"

#include <QGuiApplication>
#include <QPainter>

FramePainter::FramePainter() : mWindow(std::make_unique<FramelessWindow2>())
{
    mWindow->setTitleBarMode(1);
    mWindow->setCornerLengthRatio(1.0f / 30.0f);
}

FramePainter::~FramePainter() = default;

void FramePainter::setThemeColor(const QColor& color)
{
    mWindow->setThemeColor(color);
}

QColor FramePainter::themeColor() const
{
    return mWindow->themeColor();
}

int FramePainter::renderRatio(qreal devicePixelRatio)
{
    // Truncated, so a ratio of 1.5 renders at 1 and 2.75 at 2.
    return qMax(1, int(devicePixelRatio));
}

const QPixmap& FramePainter::picture(const QSize& size, int ratio)
{
    if (!mPicture.isNull() && size == mPictureSize && ratio == mPictureRatio && themeColor() == mPictureColor) {
        return mPicture;
    }
    // Allocated in device pixels, then tagged with the ratio so that it draws at size in logical
    // pixels.
    mPicture = QPixmap(size * ratio);
    mPicture.setDevicePixelRatio(ratio);
    mPicture.fill(Qt::transparent);
    mWindow->resize(size);
    mWindow->render(&mPicture, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    mPictureSize = size;
    mPictureRatio = ratio;
    mPictureColor = themeColor();
    ++mRenders;
    return mPicture;
}

void FramePainter::paint(QPainter& painter, const QSize& size)
{
    // Nothing is drawn or cached for an empty size.
    if (size.isEmpty()) {
        return;
    }
    painter.drawPixmap(QRect(QPoint(0, 0), size), picture(size, renderRatio(qApp->devicePixelRatio())));
}
