#pragma once

#include <QMetaObject>
#include <QPointer>

#include <memory>

class EQGraphGlRenderer;
class EQGraphOpenGLSurface;
class QWidget;

// The GPU path of the EQ graph, a secondary base of the graph widget: the
// OpenGL child surface, the renderer made when the surface's context comes
// up and released when it goes, and the one-way fallback to CPU painting.
//
// The fallback happens once, when the surface gets no context or the
// renderer cannot be initialised: it logs the reason (critical, so it reaches
// the log file), and from the event loop (never inside the surface's own
// handler) releases the GPU resources, deletes the surface, drops the
// widget's cached pictures and repaints. It is never undone.
class EQGraphGlHost
{
public:
    virtual ~EQGraphGlHost();

    EQGraphGlHost(const EQGraphGlHost&) = delete;
    EQGraphGlHost& operator=(const EQGraphGlHost&) = delete;

    // From the surface's initializeGL: a new renderer for the new context,
    // or the fallback when it cannot start.
    void initializeGlRenderer();
    // With the surface's context current: deletes the renderer's GL objects
    // and the renderer. Nothing unless surface, context and renderer exist.
    void releaseGlResources();
    void switchToCpuRendering(const char* reason);

    // The widget's GL frame (the surface's paintGL).
    virtual void paintGlFrame() = 0;

protected:
    // widget: the graph widget this is a base of. Unless forceCpu, the
    // surface is made as its child (the widget keeps it covering itself),
    // or, where no OpenGL context can be made at all, the fallback starts.
    EQGraphGlHost(QWidget* widget, bool forceCpu);

    static std::unique_ptr<EQGraphGlRenderer> createGlRenderer();
    // The renderer while the GPU path draws; null while painting on the CPU
    // or before the renderer is initialised.
    EQGraphGlRenderer* readyGlRenderer() const;

    // A new context will be drawn into: rebuild the static background and
    // upload it again in the next frame.
    virtual void resetGlUploads() = 0;
    // The fallback has removed the surface: drop the cached background
    // pixmap and overlay image and invalidate the layers.
    virtual void invalidateRenderCaches() = 0;

    // Deletes the surface without telling this of its context's end.
    void deleteSurface();

    QPointer<EQGraphOpenGLSurface> glSurface;
    std::unique_ptr<EQGraphGlRenderer> glRenderer;
    bool cpuRendering;

private:
    QWidget* mWidget;
    QMetaObject::Connection mContextConnection;
};
