#pragma once

#include "widgets/windows/FramePainter.h"

#include <QMenu>

// A menu drawn over the frame of a frameless window (background, border and
// corner brackets in its theme colour); styled transparent, its items lie on
// that frame. The frame keeps the window's default theme colour until set.
class Menu : public QMenu
{
    Q_OBJECT

public:
    explicit Menu(QWidget* parent = nullptr);

    void setFrameThemeColor(const QColor& color);
    QColor frameThemeColor() const { return mWindow.themeColor(); }
    const FramePainter& framePainter() const { return mWindow; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FramePainter mWindow;
};
