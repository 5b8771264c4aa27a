#pragma once

#include <QOpenGLWidget>

class EQGraphGlHost;

// The EQ graph's OpenGL child: covers the graph, lets the pointer and the
// focus through to it, and hands initialisation and every frame to its
// owner. When no context can be made it asks the owner to paint on the CPU.
class EQGraphOpenGLSurface : public QOpenGLWidget
{
    Q_OBJECT

public:
    EQGraphOpenGLSurface(EQGraphGlHost* owner, QWidget* parent);

    // Whether this process can make a context of the surface's format at
    // all (asked once). Where it cannot, no surface is made: Qt 6.4 crashes
    // flushing a window that holds an OpenGL widget without OpenGL.
    static bool canCreateContext();

protected:
    void paintEvent(QPaintEvent* event) override;
    void initializeGL() override;
    void paintGL() override;

private:
    EQGraphGlHost* mOwner;
};
