/*
 * A frameless window that paints its own frame in the theme colour: a translucent border, faint
 * diagonal hatching along the top and bottom, and bracket lines at the four corners. The border
 * width, bracket width and bracket length are ratios of the window height, turned into pixels in
 * layoutTitleBar. Each ratio setter stores its value and calls relayout, which recomputes them and
 * repaints. setThemeColor tints the title bar icons and the title text, then applyStyle rebuilds
 * the icons from the tinted pixmaps.
 */
#include "widgets/windows/FramelessWindow2.h"

#include "widgets/Restyle.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

FramelessWindow2::FramelessWindow2(QWidget* parent)
    : FramelessWindowBase(0, 5, parent), mClosePixmap(":/Icon/close.svg"), mMinimizePixmap(":/Icon/min.svg")
{
    // Only the tinted icons show: no button panel over the painted frame.
    for (QPushButton* button : {mPushButtonMinimize, mPushButtonClose})
        button->setStyleSheet("QPushButton { border: none; background: transparent; }");
    applyStyle();
}

void FramelessWindow2::setThemeColor(const QColor& color)
{
    mThemeColor = color;
    // The pixmaps must be tinted before applyStyle runs, because applyStyle makes the button icons
    // from them.
    tintPixmap(mMinimizePixmap, color.red(), color.green(), color.blue());
    tintPixmap(mClosePixmap, color.red(), color.green(), color.blue());
    mTitleColor = color;
    applyStyle();
    update();
}

void FramelessWindow2::setCornerLengthRatio(float ratio)
{
    mCornerLengthRatio = ratio;
    relayout();
}

void FramelessWindow2::setCornerWidthRatio(float ratio)
{
    mCornerWidthRatio = ratio;
    relayout();
}

void FramelessWindow2::setBorderWidthRatio(float ratio)
{
    mBorderWidthRatio = ratio;
    relayout();
}

void FramelessWindow2::relayout()
{
    layoutTitleBar();
    update();
}

void FramelessWindow2::applyStyle()
{
    // Called again for each new colour: a sheet set again, even the same,
    // re-polishes all the window holds.
    restyle(this, QStringLiteral("QWidget{background:transparent;}"));
    mPushButtonMinimize->setIcon(QIcon(mMinimizePixmap));
    mPushButtonClose->setIcon(QIcon(mClosePixmap));
    mTitleLabel->setFont(mTitleFont);
    restyle(mTitleLabel, QString("background:transparent; color: %1;").arg(mTitleColor.name()));
    applyShadow();
}

void FramelessWindow2::layoutTitleBar()
{
    if (!mTitleBar || !mTitleLabel)
        return;
    const int buttonWidth = placeTitleBarItems();
    // The icons are square, as wide as the button width that placeTitleBarItems returns.
    mPushButtonClose->setIconSize(QSize(buttonWidth, buttonWidth));
    mPushButtonMinimize->setIconSize(QSize(buttonWidth, buttonWidth));
    const float windowHeight = static_cast<float>(height());
    mBorderWidth = static_cast<int>(mBorderWidthRatio * windowHeight);
    mCornerWidth = static_cast<int>(mCornerWidthRatio * windowHeight);
    // Truncated: at height 300 a length ratio of 1/30 gives 10 pixels, and below 30 pixels high it
    // gives 0.
    mCornerLength = static_cast<int>(mCornerLengthRatio * windowHeight);
}

void FramelessWindow2::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    const int b = mBorderWidth;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.save();
    QColor border = mThemeColor;
    border.setAlpha(70);
    // The pen is centred on the rectangle's edge, so about half the border width falls outside the
    // widget.
    painter.setPen(QPen(border, b));
    painter.setBrush(mBackgroundColor);
    painter.drawRect(0, 0, w, h);
    painter.restore();

    // Faint diagonal hatching that fades in along the top and bottom edges.
    const QRectF inner(b, b, w - 2 * b, h - 2 * b);
    const qreal glowDepth = 0.075 * h;
    // Each set has 50 lines. Line i runs from i steps down one side to i steps along the top or
    // bottom edge, and the last line spans the inner rectangle from corner to corner.
    const qreal stepX = inner.width() / 49;
    const qreal stepY = inner.height() / 49;
    const qreal innerBottom = inner.top() + inner.height();
    QColor glowOn = mThemeColor;
    glowOn.setAlpha(10);
    QColor glowOff = mThemeColor;
    glowOff.setAlpha(0);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient fades to alpha 0 within glowDepth (7.5% of the height) and keeps that end
    // colour beyond it, so only the part of each line near the edge shows.
    QLinearGradient topGlow(0, inner.top(), 0, inner.top() + glowDepth);
    topGlow.setColorAt(0, glowOn);
    topGlow.setColorAt(1, glowOff);
    painter.setPen(QPen(QBrush(topGlow), 0.5 * b, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    for (int i = 0; i < 50; ++i)
        painter.drawLine(QPointF(inner.left(), inner.top() + i * stepY),
                         QPointF(inner.left() + i * stepX, inner.top()));
    QLinearGradient bottomGlow(0, innerBottom - glowDepth, 0, innerBottom);
    bottomGlow.setColorAt(0, glowOff);
    bottomGlow.setColorAt(1, glowOn);
    painter.setPen(QPen(QBrush(bottomGlow), 0.5 * b, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    for (int i = 0; i < 50; ++i)
        painter.drawLine(QPointF(inner.left() + inner.width(), inner.top() + i * stepY),
                         QPointF(inner.left() + i * stepX, innerBottom));
    painter.restore();

    painter.setPen(QPen(mThemeColor, mCornerWidth));
    painter.setBrush(Qt::NoBrush);
    const int l = mCornerLength;
    const struct
    {
        QPoint corner;
        int dx;
        int dy;
    } corners[] = {{{0, 0}, 1, 1}, {{w, 0}, -1, 1}, {{0, h}, 1, -1}, {{w, h}, -1, -1}};
    for (const auto& c : corners) {
        QPainterPath path;
        path.moveTo(c.corner);
        path.lineTo(c.corner + QPoint(c.dx * l, 0));
        path.moveTo(c.corner);
        path.lineTo(c.corner + QPoint(0, c.dy * l));
        painter.drawPath(path);
    }
}
