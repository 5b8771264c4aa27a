/*
 * Draws a small frameless, translucent window of the fixed size J57YW3ArtTable gives. It shows one
 * of two pictures: the close picture while mExpanded is true, the export picture otherwise. A left
 * press only emits clicked. The state changes only through setExpanded, which reloads and repaints
 * the picture.
 */
#include "panels/YW3_SideFloatingButton.h"

#include "resources/artwork/J57YW3ArtTable.h"

#include <QMouseEvent>
#include <QPainter>

YW3_SideFloatingButton::YW3_SideFloatingButton(QWidget* parent) : QWidget(parent)
{
    // The window background is translucent, so transparent parts of the picture show what lies
    // behind. The window also does not take activation when shown.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(J57YW3ArtTable::kSideButtonSize);
    loadPicture();
}

void YW3_SideFloatingButton::setExpanded(bool expanded)
{
    // Setting the current state again changes nothing and loads nothing.
    if (expanded == mExpanded) {
        return;
    }
    mExpanded = expanded;
    loadPicture();
    update();
}

void YW3_SideFloatingButton::loadPicture()
{
    const char* path = mExpanded ? J57YW3ArtTable::kSideButtonClose : J57YW3ArtTable::kSideButtonExport;
    // If loading fails, the path is logged and the pixmap is reset to null, so paintEvent draws
    // nothing.
    if (!mPixmap.load(QString::fromLatin1(path))) {
        qWarning("YW3_SideFloatingButton::loadPicture // %s is missing", path);
        mPixmap = QPixmap();
    }
}

void YW3_SideFloatingButton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    if (mPixmap.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is stretched over the whole widget, with smooth scaling.
    painter.drawPixmap(rect(), mPixmap);
}

void YW3_SideFloatingButton::mousePressEvent(QMouseEvent* event)
{
    // The left button is accepted and reported. Other buttons go to QWidget's handling.
    if (event->button() == Qt::LeftButton) {
        emit clicked();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}
