#pragma once

#include <QWidget>

#include <functional>

// A widget whose paint may cover every pixel of it with one fill colour. When
// the fill is opaque the widget says so (Qt::WA_OpaquePaintEvent), so that its
// own repaints (a meter's bars, a level ring's ticks) repaint nothing of what
// lies under it. A style sheet that reaches the widget clears that flag when
// it polishes the widget; it is set again after. Its repaints can also go to
// another widget that shows it (the guided tour's covers over meters and
// knobs draw them with the dim over them).
class OpaqueFillWidget : public QWidget
{
    Q_OBJECT

public:
    explicit OpaqueFillWidget(QWidget* parent = nullptr);

    // While another widget shows this one, its repaints go there: each is an
    // area in this widget's own coordinates, which that widget draws. An
    // empty function gives them back to this widget.
    void setRepaintTarget(std::function<void(const QRect&)> target);

protected:
    // The colour the paint fills the whole widget with; an invalid or
    // see-through one leaves the widget see-through.
    void setFillColor(const QColor& color);
    bool event(QEvent* event) override;
    // Repaints the area here or where setRepaintTarget sends it.
    void redraw(const QRect& area);
    bool hasRepaintTarget() const { return bool(mRepaintTarget); }

private:
    void followFill();

    bool mFillOpaque = false;
    std::function<void(const QRect&)> mRepaintTarget;
};
