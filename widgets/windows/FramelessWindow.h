#pragma once

#include "widgets/windows/FramelessWindowBase.h"

// Frameless translucent dialog base with a drop shadow around a content frame,
// a built-in title bar, drag-to-move and edge resizing. The connection window,
// the floating editors, the device panels and the message boxes derive from it
// and put their own content widget into its body.
class FramelessWindow : public FramelessWindowBase
{
    Q_OBJECT

public:
    explicit FramelessWindow(QWidget* parent = nullptr);

    void setTitleBarColor(const QColor& color);
    // Border of the content frame, any style-sheet colour; the next restyle
    // puts the default border back.
    void setBorderColor(const QString& color);

protected:
    // Window background in title bar mode 0 (default #1f1f1f).
    void setBackgroundColor(const QColor& color);
    void applyStyle() override;
    void layoutTitleBar() override;

private:
    QColor mTitleBarColor{0x1f, 0x1f, 0x1f};
    QColor mBackgroundColor{0x1f, 0x1f, 0x1f};
    int mTitleBarRadius = 0;
};
