/*
 * Builds a new format on each call, so a caller changing its copy leaves later results as they
 * were.
 */
#include "app/DefaultSurfaceFormat.h"

QSurfaceFormat defaultSurfaceFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(4, 1);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setSwapInterval(0);
    format.setSamples(0);
    format.setDepthBufferSize(0);
    format.setStencilBufferSize(0);
    return format;
}
