#pragma once

#include <QSurfaceFormat>

// The process-wide default surface format: OpenGL 4.1 core profile without
// vertical synchronisation and without multisampling, depth or stencil
// buffers. The EQ graph asks for the same format for its own surface.
QSurfaceFormat defaultSurfaceFormat();
