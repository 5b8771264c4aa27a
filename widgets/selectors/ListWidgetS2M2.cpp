#include "widgets/selectors/ListWidgetS2M2.h"

#include "widgets/windows/FramelessWindow2.h"

#include <QGuiApplication>
#include <QPainter>

ListWidgetS2M2::ListWidgetS2M2(QWidget* parent) : QListWidget(parent), mFramePainter(new FramelessWindow2)
{
    mFramePainter->setTitleBarMode(1);
    mFramePainter->setCornerLengthRatio(1.0f / 30.0f);
}

ListWidgetS2M2::~ListWidgetS2M2() = default;

ListWidgetS2M2& ListWidgetS2M2::setColor(const QColor& color)
{
    mColor = color;
    mFramePainter->setThemeColor(color);
    viewport()->update();
    return *this;
}

void ListWidgetS2M2::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(viewport());
        const QSize size = viewport()->size();
        const int ratio = qMax(1, int(qApp->devicePixelRatio()));
        QPixmap frame(size * ratio);
        frame.setDevicePixelRatio(ratio);
        frame.fill(Qt::transparent);
        mFramePainter->resize(size);
        mFramePainter->render(&frame, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter.drawPixmap(QRect(QPoint(0, 0), size), frame);
    }
    QListWidget::paintEvent(event);
}
