#include "widgets/windows/SvgBackground.h"

#include <QDebug>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

#include <map>
#include <memory>

namespace {

QSvgRenderer* rendererOf(const QString& path)
{
    static std::map<QString, std::unique_ptr<QSvgRenderer>> renderers;
    std::unique_ptr<QSvgRenderer>& renderer = renderers[path];
    if (!renderer) {
        renderer = std::make_unique<QSvgRenderer>(path);
        if (!renderer->isValid()) {
            qWarning() << "SvgBackground::paint // background not loaded:" << path;
        }
    }
    return renderer->isValid() ? renderer.get() : nullptr;
}

} // namespace

bool SvgBackground::isValid() const
{
    return rendererOf(mPath) != nullptr;
}

void SvgBackground::paint(QWidget& window, QPaintEvent* event, int inset)
{
    QSvgRenderer* renderer = rendererOf(mPath);
    if (!renderer) {
        return;
    }
    const QRect target = window.rect().adjusted(inset, inset, -inset, -inset);
    const qreal ratio = window.devicePixelRatioF();
    if (mCache.isNull() || mCache.deviceIndependentSize() != QSizeF(target.size()) ||
        mCache.devicePixelRatio() != ratio) {
        mCache = QPixmap((QSizeF(target.size()) * ratio).toSize());
        mCache.setDevicePixelRatio(ratio);
        mCache.fill(Qt::transparent);
        QPainter picture(&mCache);
        renderer->render(&picture, QRectF(QPointF(0, 0), QSizeF(target.size())));
    }
    QPainter painter(&window);
    painter.setClipRegion(event->region());
    painter.drawPixmap(target.topLeft(), mCache);
}
