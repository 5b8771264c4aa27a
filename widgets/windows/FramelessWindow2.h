#pragma once

#include "widgets/TintPixmap.h"
#include "widgets/windows/FramelessWindowBase.h"

#include <QPixmap>

// Frameless dialog base that paints its own frame in the theme colour: a
// filled background with a translucent border, a faint diagonal hatching along
// the top and bottom edges and four L-shaped corner brackets, all sized from
// the window height. Lists and menus also keep a hidden instance with the
// title bar off and render it as their background.
class FramelessWindow2 : public FramelessWindowBase
{
    Q_OBJECT

public:
    explicit FramelessWindow2(QWidget* parent = nullptr);

    // Border, glow, corners, title text and button icons take the colour.
    virtual void setThemeColor(const QColor& color);
    void setCornerLengthRatio(float ratio);
    void setCornerWidthRatio(float ratio);
    void setBorderWidthRatio(float ratio);

    QColor themeColor() const { return mThemeColor; }
    QColor backgroundColor() const { return mBackgroundColor; }
    int borderWidth() const { return mBorderWidth; }
    int cornerWidth() const { return mCornerWidth; }
    int cornerLength() const { return mCornerLength; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void applyStyle() override;
    void layoutTitleBar() override;

    QColor mBackgroundColor{0x28, 0x28, 0x28};
    QColor mThemeColor{0xff, 0xf1, 0xa2};
    int mCornerLength = 5;
    float mCornerLengthRatio = 0.02f;
    int mCornerWidth = 2;
    float mCornerWidthRatio = 0.01f;
    int mBorderWidth = 1;
    // Subclasses may set it directly before the window is first laid out.
    float mBorderWidthRatio = 0.005f;

private:
    void relayout();

    QPixmap mClosePixmap;
    QPixmap mMinimizePixmap;
};
