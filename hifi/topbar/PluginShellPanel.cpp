/*
 * Fills the panel's whole area with one opaque dark colour and draws nothing else.
 */
#include "hifi/topbar/PluginShellPanel.h"

#include <QPainter>

PluginShellPanel::PluginShellPanel(QWidget* parent) : QWidget(parent) {}

void PluginShellPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(QRectF(0, 0, width(), height()), QColor(0x16, 0x16, 0x16));
}
