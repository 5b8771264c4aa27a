#pragma once

#include <QWidget>

// A widget whose paint may cover every pixel of it with one fill colour. When
// the fill is opaque the widget says so (Qt::WA_OpaquePaintEvent), so that its
// own repaints (a meter's bars, a level ring's ticks) repaint nothing of what
// lies under it. A style sheet that reaches the widget clears that flag when
// it polishes the widget; it is set again after.
class OpaqueFillWidget : public QWidget
{
    Q_OBJECT

public:
    explicit OpaqueFillWidget(QWidget* parent = nullptr);

protected:
    // The colour the paint fills the whole widget with; an invalid or
    // see-through one leaves the widget see-through.
    void setFillColor(const QColor& color);
    bool event(QEvent* event) override;

private:
    void followFill();

    bool mFillOpaque = false;
};
