#pragma once

#include "peq/graph/EQGraphGlHost.h"

#include <QColor>
#include <QWidget>

#include <functional>

class EQGraphGlRenderer;
class EQGraphOpenGLSurface;

// A small stand-in for the EQ graph widget around the GPU path: the surface
// covers it, a GL frame clears to the background colour and runs the test's
// draw function, and a CPU paint fills the background colour. It counts what
// the GPU path asks of its widget.
class GlGraphHost : public QWidget, public EQGraphGlHost
{
public:
    explicit GlGraphHost(bool forceCpu = false, QWidget* parent = nullptr);

    EQGraphOpenGLSurface* surface() const { return glSurface; }
    EQGraphGlRenderer* renderer() const { return glRenderer.get(); }
    bool isCpuRendering() const { return cpuRendering; }

    void paintGlFrame() override;

    QColor background{24, 26, 30};
    std::function<void(EQGraphGlRenderer&)> drawFrame;
    int glFrames = 0;
    int cpuPaints = 0;
    int uploadResets = 0;
    int cacheInvalidations = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resetGlUploads() override;
    void invalidateRenderCaches() override;
};
