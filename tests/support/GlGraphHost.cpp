#include "GlGraphHost.h"

#include "peq/graph/EQGraphGlRenderer.h"
#include "peq/graph/EQGraphOpenGLSurface.h"

#include <QPainter>

GlGraphHost::GlGraphHost(bool forceCpu, QWidget* parent) : QWidget(parent), EQGraphGlHost(this, forceCpu) {}

void GlGraphHost::paintGlFrame()
{
    EQGraphGlRenderer* renderer = readyGlRenderer();
    // With no ready renderer it returns early and counts no frame.
    if (renderer == nullptr) {
        return;
    }
    renderer->beginFrame(size(), background, devicePixelRatioF());
    if (drawFrame) {
        drawFrame(*renderer);
    }
    renderer->endFrame();
    ++glFrames;
}

void GlGraphHost::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Keeps the surface covering the whole widget after each resize.
    if (glSurface != nullptr) {
        glSurface->setGeometry(rect());
    }
}

void GlGraphHost::paintEvent(QPaintEvent*)
{
    if (cpuRendering) {
        QPainter(this).fillRect(rect(), background);
        ++cpuPaints;
    }
}

void GlGraphHost::resetGlUploads()
{
    ++uploadResets;
}

void GlGraphHost::invalidateRenderCaches()
{
    ++cacheInvalidations;
}
