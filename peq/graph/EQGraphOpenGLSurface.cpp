/*
 * Hands the EQ graph surface's OpenGL work to its owner host: context setup goes to the host's
 * initialisation and each frame to its painter. A paint event that finds no valid context switches
 * the host to CPU painting.
 */
#include "peq/graph/EQGraphOpenGLSurface.h"

#include "app/DefaultSurfaceFormat.h"
#include "peq/graph/EQGraphGlHost.h"

#include <QOpenGLContext>

EQGraphOpenGLSurface::EQGraphOpenGLSurface(EQGraphGlHost* owner, QWidget* parent) : QOpenGLWidget(parent), mOwner(owner)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setUpdateBehavior(QOpenGLWidget::NoPartialUpdate);
    setFormat(defaultSurfaceFormat());
}

bool EQGraphOpenGLSurface::canCreateContext()
{
    // A static, so the test context is made only once per process and every later call reuses that
    // answer.
    static const bool possible = [] {
        QOpenGLContext context;
        context.setFormat(defaultSurfaceFormat());
        return context.create();
    }();
    return possible;
}

void EQGraphOpenGLSurface::paintEvent(QPaintEvent* event)
{
    QOpenGLWidget::paintEvent(event);
    if (!isValid()) {
        mOwner->switchToCpuRendering("OpenGL context creation failed");
    }
}

void EQGraphOpenGLSurface::initializeGL()
{
    mOwner->initializeGlRenderer();
}

void EQGraphOpenGLSurface::paintGL()
{
    mOwner->paintGlFrame();
}
