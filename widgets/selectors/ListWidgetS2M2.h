#pragma once

#include "widgets/windows/FramePainter.h"

#include <QColor>
#include <QListWidget>

// The drop-down list of the theme-coloured workspace selector: the rows are drawn
// over the frame of a FramelessWindow2 of the viewport's size.
class ListWidgetS2M2 : public QListWidget
{
    Q_OBJECT

public:
    explicit ListWidgetS2M2(QWidget* parent = nullptr);

    // The list's colour and the frame's theme colour; repaints the viewport.
    ListWidgetS2M2& setColor(const QColor& color);
    QColor color() const { return mColor; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mColor;
    FramePainter mFramePainter;
};
