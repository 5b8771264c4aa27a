#pragma once

#include "peq/graph/EQGraphGlGeometry.h"

#include <QColor>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <qopengl.h>

#include <array>
#include <memory>

class QImage;
class QOpenGLBuffer;
class QOpenGLExtraFunctions;
class QOpenGLShaderProgram;
class QOpenGLVertexArrayObject;
class QPainterPath;
class QPixmap;

// The OpenGL side of the EQ graph: one shader program and one vertex buffer
// draw every stroke, fill and picture layer as a list of triangles, with
// straight-alpha blending and strokes antialiased by their geometry. Every
// call runs on the GUI thread with the graph surface's context current; the
// renderer touches only GL objects it created. Draw calls before a successful
// initialize() do nothing.
class EQGraphGlRenderer
{
public:
    static constexpr int kLayerCount = 4;

    // A picture layer's texture and what was last put into it.
    struct GlLayer
    {
        GLuint texture = 0;
        qint64 cacheKey = 0;
        QSize size{-1, -1};
        bool valid = false;
    };

    // Texture uploads so far: specified anew, and updated in place.
    struct UploadCounts
    {
        int specified = 0;
        int updatedInPlace = 0;
    };

    EQGraphGlRenderer();
    ~EQGraphGlRenderer();

    EQGraphGlRenderer(const EQGraphGlRenderer&) = delete;
    EQGraphGlRenderer& operator=(const EQGraphGlRenderer&) = delete;

    // Creates the program, buffers and textures; logs what failed (critical)
    // and answers false.
    bool initialize();
    // Deletes them; safe when nothing was created.
    void releaseResources();
    bool isInitialized() const { return mInitialized; }

    void beginFrame(const QSizeF& viewportSize, const QColor& clearColor, double devicePixelRatio);
    void endFrame();

    // Slots 0..3; another slot is ignored. A pixmap whose cache key the
    // layer holds already is not uploaded again; an image is, in place when
    // its size is unchanged. A null picture hides the layer.
    void uploadLayerPixmap(int slot, const QPixmap& pixmap);
    void uploadLayerImage(int slot, const QImage& image);
    void drawLayer(int slot, const QRectF& target, const QRectF& clip, bool premultiplied);

    void strokePath(const QPainterPath& path, const QColor& color, const QRectF& clip, int fadeMode, float width);
    void strokePathWithFade(const QPainterPath& path, const QColor& color, const QRectF& clip, int fadeMode,
                            const CurveFadeProfile& profile, float width);
    void strokeDashedPath(const QPainterPath& path, const QColor& color, const QRectF& clip, float width, float dash,
                          float gap);
    void fillPathGradient(const QPainterPath& path, const QColor& top, const QColor& middle, const QColor& bottom,
                          const QRectF& gradient, const QRectF& clip);
    void fillPolygonsGradient(const QList<QPolygonF>& polygons, const QColor& top, const QColor& middle,
                              const QColor& bottom, const QRectF& gradient, const QRectF& clip);
    // The one draw call behind all of the above; texture 0 draws untextured.
    void drawTriangles(const EQGraphGlGeometry::VertexList& vertices, GLuint texture);

    // The layer in a slot (an empty one for a slot outside 0..3).
    const GlLayer& layer(int slot) const;
    UploadCounts uploadCounts() const { return mUploads; }

private:
    bool usableSlot(int slot) const;
    void setScissorClip(const QRectF& clip);
    void bindLayerTexture(GlLayer& layer);
    void drawFill(const QRectF& clip);

    QOpenGLExtraFunctions* mFunctions = nullptr;
    std::unique_ptr<QOpenGLShaderProgram> mProgram;
    std::unique_ptr<QOpenGLBuffer> mVertexBuffer;
    std::unique_ptr<QOpenGLVertexArrayObject> mVertexArray;
    GLuint mWhiteTexture = 0;
    std::array<GlLayer, kLayerCount> mLayers;
    QSizeF mViewportSize{-1.0, -1.0};
    double mDevicePixelRatio = 1.0;
    bool mInitialized = false;

    int mViewportSizeUniform = -1;
    int mTexturedUniform = -1;
    int mLayerTextureUniform = -1;
    UploadCounts mUploads;
    EQGraphGlGeometry::VertexList mVertices; // reused by every draw
};
