/*
 * Runs the GPU path's lifecycle for the graph widget: the constructor makes the OpenGL surface or
 * starts the fallback, each new context gets a fresh renderer whose GL objects are freed when that
 * context is about to go, and the fallback tears the surface down later from the widget's event
 * queue.
 */
#include "peq/graph/EQGraphGlHost.h"

#include "peq/graph/EQGraphGlRenderer.h"
#include "peq/graph/EQGraphOpenGLSurface.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QTimer>
#include <QWidget>

EQGraphGlHost::EQGraphGlHost(QWidget* widget, bool forceCpu) : cpuRendering(forceCpu), mWidget(widget)
{
    if (forceCpu) {
        return;
    }
    if (EQGraphOpenGLSurface::canCreateContext()) {
        glSurface = new EQGraphOpenGLSurface(this, widget);
    } else {
        switchToCpuRendering("OpenGL context creation failed");
    }
}

EQGraphGlHost::~EQGraphGlHost()
{
    releaseGlResources();
    deleteSurface();
}

std::unique_ptr<EQGraphGlRenderer> EQGraphGlHost::createGlRenderer()
{
    return std::make_unique<EQGraphGlRenderer>();
}

EQGraphGlRenderer* EQGraphGlHost::readyGlRenderer() const
{
    return !cpuRendering && glRenderer != nullptr && glRenderer->isInitialized() ? glRenderer.get() : nullptr;
}

void EQGraphGlHost::initializeGlRenderer()
{
    if (cpuRendering) {
        return;
    }
    // initializeGL runs again for each new context, so the old link is dropped; a direct
    // connection frees GL objects while the dying context still exists, and tying it to mWidget
    // ends it with the widget.
    QObject::disconnect(mContextConnection);
    if (glSurface != nullptr && glSurface->context() != nullptr) {
        mContextConnection = QObject::connect(
            glSurface->context(), &QOpenGLContext::aboutToBeDestroyed, mWidget, [this] { releaseGlResources(); },
            Qt::DirectConnection);
    }
    resetGlUploads();
    glRenderer = createGlRenderer();
    if (glRenderer->initialize()) {
        return;
    }
    // Objects made before the failure are freed while initializeGL still has the context current.
    glRenderer->releaseResources();
    glRenderer.reset();
    switchToCpuRendering("Native renderer initialization failed");
}

void EQGraphGlHost::releaseGlResources()
{
    if (glSurface == nullptr || glSurface->context() == nullptr || glRenderer == nullptr) {
        return;
    }
    glSurface->makeCurrent();
    // makeCurrent can fail; GL objects are only deleted in their own context, but the renderer is
    // dropped either way.
    if (QOpenGLContext::currentContext() == glSurface->context()) {
        glRenderer->releaseResources();
    }
    glRenderer.reset();
    glSurface->doneCurrent();
}

void EQGraphGlHost::switchToCpuRendering(const char* reason)
{
    if (cpuRendering) {
        return;
    }
    cpuRendering = true;
    qCritical().noquote() << "[HIFI EQ OpenGL]" << reason << "- switching to CPU rendering";
    // Not now: this may run inside the surface's own paint event.
    QTimer::singleShot(0, mWidget, [this] {
        releaseGlResources();
        deleteSurface();
        invalidateRenderCaches();
        mWidget->update();
    });
}

void EQGraphGlHost::deleteSurface()
{
    QObject::disconnect(mContextConnection);
    delete glSurface;
    glSurface = nullptr;
}
