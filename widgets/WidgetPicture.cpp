#include "widgets/WidgetPicture.h"

#include "widgets/SharedResources.h"

#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QWidget>

WidgetPicture::WidgetPicture(QWidget& widget) : QObject(&widget)
{
    setObjectName(QStringLiteral("WidgetPicture"));
    widget.installEventFilter(this);
}

WidgetPicture* WidgetPicture::of(const QWidget& widget)
{
    return widget.findChild<WidgetPicture*>(QStringLiteral("WidgetPicture"), Qt::FindDirectChildrenOnly);
}

void WidgetPicture::show(QWidget& widget, const QString& url)
{
    WidgetPicture* picture = of(widget);
    if (picture == nullptr) {
        if (url.isEmpty()) {
            return;
        }
        picture = new WidgetPicture(widget);
    }
    if (picture->mUrl == url) {
        return;
    }
    picture->mUrl = url;
    widget.update();
}

QString WidgetPicture::url(const QWidget& widget)
{
    const WidgetPicture* picture = of(widget);
    return picture == nullptr ? QString() : picture->mUrl;
}

bool WidgetPicture::eventFilter(QObject* watched, QEvent* event)
{
    // The background is drawn before the paint event reaches the widget, and
    // the widget's own painting (a frame, a label's text) comes after it.
    if (event->type() == QEvent::Paint && !mUrl.isEmpty()) {
        auto* widget = static_cast<QWidget*>(watched);
        QPainter painter(widget);
        sharedIcon(mUrl).paint(&painter, widget->rect(), Qt::AlignCenter);
    }
    return false;
}
