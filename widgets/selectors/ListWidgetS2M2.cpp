/*
 * Paints the frame painter's frame into the viewport first, then lets the list draw its rows over
 * it; setColor passes the colour on.
 */
#include "widgets/selectors/ListWidgetS2M2.h"

#include <QPainter>

ListWidgetS2M2::ListWidgetS2M2(QWidget* parent) : QListWidget(parent) {}

ListWidgetS2M2& ListWidgetS2M2::setColor(const QColor& color)
{
    mColor = color;
    mFramePainter.setThemeColor(color);
    viewport()->update();
    return *this;
}

void ListWidgetS2M2::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(viewport());
        mFramePainter.paint(painter, viewport()->size());
    }
    QListWidget::paintEvent(event);
}
