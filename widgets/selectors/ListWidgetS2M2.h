#pragma once

#include <QColor>
#include <QListWidget>

#include <memory>

class FramelessWindow2;

// The drop-down list of the theme-coloured workspace selector: the rows are drawn
// over a frame rendered from a hidden FramelessWindow2 of the viewport's size.
class ListWidgetS2M2 : public QListWidget
{
    Q_OBJECT

public:
    explicit ListWidgetS2M2(QWidget* parent = nullptr);
    ~ListWidgetS2M2() override;

    // The list's colour and the frame's theme colour; repaints the viewport.
    ListWidgetS2M2& setColor(const QColor& color);
    QColor color() const { return mColor; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mColor;
    std::unique_ptr<FramelessWindow2> mFramePainter;
};
