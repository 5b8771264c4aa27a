#pragma once

#include <QScrollBar>

// A scroll bar whose handle jumps with its centre to a click on the track
// instead of paging; presses on the handle drag as usual.
class JumpScrollBar : public QScrollBar
{
public:
    JumpScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
