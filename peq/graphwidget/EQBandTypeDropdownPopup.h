#pragma once

#include "peq/graphwidget/EQFloatingBandCardController.h"

#include <QFrame>

// The list of the five band types that opens under the card's type bar:
// each row shows a type's icon and label; releasing on a row gives the
// card's band that type and closes the list, a press anywhere else closes
// it unchanged. It deletes itself when it closes.
class EQFloatingBandCardController::TypeDropdownPopup : public QFrame
{
public:
    // anchor: the card's type bar in graph coordinates; the list opens
    // under it, as wide as it, one bar height per row.
    TypeDropdownPopup(EQGraphWidget* graph, int band, const QRectF& anchor);
    ~TypeDropdownPopup() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kRows = 5;
    // The row under a point inside the list, else -1 (rows past the last
    // one count as outside).
    int rowAt(const QPointF& point) const;

    EQGraphWidget* graph;
    int band;
    double rowHeight;
    int hoveredRow = -1;
};
