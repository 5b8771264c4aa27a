/*
 * A frameless popup list below the band card's type bar, one row per band type, that sets the
 * band's type when the left button is released over a row. Mouse moves feed rowAt to track the
 * hovered row and repaint. A release selects or focuses the band in the graph, sets the type
 * through a controller built on the graph, and closes the popup. A press outside the popup on the
 * type bar is kept from reaching the graph a second time.
 */
#include "peq/graphwidget/EQBandTypeDropdownPopup.h"

#include "peq/graphwidget/EQGraphWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

using Popup = EQFloatingBandCardController::TypeDropdownPopup;

// The list is as wide as the anchor, kRows anchor-high rows tall, and sits just below the anchor
// in global coordinates.
Popup::TypeDropdownPopup(EQGraphWidget* graph, int band, const QRectF& anchor)
    : QFrame(graph, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint), graph(graph), band(band),
      rowHeight(anchor.height())
{
    // Closing the popup also deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(graph->font());
    // Tracking lets hover follow the mouse without any button held.
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(int(std::ceil(anchor.width())), int(std::ceil(kRows * rowHeight)));
    move(graph->mapToGlobal(QPoint(int(std::lround(anchor.x())), int(std::lround(anchor.y() + anchor.height())))));
}

Popup::~TypeDropdownPopup() = default;

int Popup::rowAt(const QPointF& point) const
{
    // A point outside the widget or a zero row height gives -1.
    if (point.x() < 0 || point.y() < 0 || point.x() > width() || point.y() > height() || rowHeight <= 0) {
        return -1;
    }
    // E.g. rowHeight 20 and y 45 give row 2; y equal to height can reach kRows, which is rejected.
    const int row = int(point.y() / rowHeight);
    return row < kRows ? row : -1;
}

void Popup::mouseMoveEvent(QMouseEvent* event)
{
    const int row = rowAt(event->position());
    if (row != hoveredRow) {
        hoveredRow = row;
        update();
    }
    event->accept();
}

void Popup::leaveEvent(QEvent* event)
{
    if (hoveredRow != -1) {
        hoveredRow = -1;
        update();
    }
    QFrame::leaveEvent(event);
}

void Popup::mousePressEvent(QMouseEvent* event)
{
    // As a Qt::Popup it also receives presses outside itself, and the base handler closes it.
    if (!rect().contains(event->position().toPoint())) {
        // A click on the type bar that closes the list must not open it
        // again through the graph.
        const QPointF inGraph = graph->mapFromGlobal(event->globalPosition());
        if (EQFloatingBandCardController(graph).controlRect(TypeSelector).contains(inGraph)) {
            // WA_NoMouseReplay stops Qt from passing this closing press on to the graph.
            setAttribute(Qt::WA_NoMouseReplay);
        }
    }
    QFrame::mousePressEvent(event);
}

void Popup::mouseReleaseEvent(QMouseEvent* event)
{
    const int row = event->button() == Qt::LeftButton ? rowAt(event->position()) : -1;
    if (row >= 0) {
        // A band already in the selection is focused within it instead of replacing the selection.
        if (graph->isBandSelected(band)) {
            graph->focusBandInSelection(band);
        } else {
            graph->setSelectedBand(band);
        }
        EQFloatingBandCardController(graph).setBandType(EQCurveCalculator::BandType(row));
    }
    QFrame::mouseReleaseEvent(event);
    // close deletes the popup, so it runs only after the base handler has finished.
    if (row >= 0) {
        close();
    }
}

void Popup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 1, 2, 176), 1));
    painter.setBrush(QColor(8, 12, 14, 252));
    painter.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 5, 5);
    const EQCurveCalculator::Band* current = graph->bandAt(band);
    for (int row = 0; row < kRows; ++row) {
        const QRectF rowRect(0, row * rowHeight, width(), rowHeight);
        QColor highlight;
        // The hover highlight takes precedence over the band's current type; current can be null.
        if (row == hoveredRow) {
            highlight = QColor(26, 48, 60, 200);
        } else if (current != nullptr && current->type == row) {
            highlight = QColor(18, 34, 43, 150);
        }
        if (highlight.isValid()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(highlight);
            painter.drawRoundedRect(QRectF(2, row * rowHeight + 1, width() - 4, rowHeight - 2), 4, 4);
        }
        painter.setBrush(Qt::NoBrush);
        // A row's index is its BandType value.
        const auto type = EQCurveCalculator::BandType(row);
        EQFloatingBandCardController::paintTypeIconAndLabel(&painter, rowRect, type, graph->bandTypeName(type));
    }
}
