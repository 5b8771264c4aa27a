/*
 * Draws the EQ graph with GLSL 330 core shaders: one program, one vertex array and one vertex
 * buffer serve every draw. initialize must run with the context current before anything else, and
 * releaseResources frees the GL objects in that same context. Within a frame, beginFrame sets
 * state and clears; each stroke, fill or layer call builds triangles with EQGraphGlGeometry in the
 * shared mVertices list, sets the scissor from its clip, then uploads and draws them; endFrame
 * unbinds. kLayerCount textures keep uploaded pixmaps and images for drawLayer.
 */
#include "peq/graph/EQGraphGlRenderer.h"

#include <QDebug>
#include <QImage>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace {

// Logical pixels become device coordinates with y flipped, so (0, 0) is the top-left corner: in an
// 800 × 600 viewport, (200, 150) lands at (-0.5, 0.5).
constexpr char kVertexShader[] = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 texCoord;
uniform vec2 viewportSize;
out vec4 vertexColor;
out vec2 vertexTexCoord;
void main()
{
    vec2 ndc = vec2(position.x / viewportSize.x * 2.0 - 1.0, 1.0 - position.y / viewportSize.y * 2.0);
    gl_Position = vec4(ndc, 0.0, 1.0);
    vertexColor = color;
    vertexTexCoord = texCoord;
}
)";

// Untextured draws sample the bound texture but output the vertex colour alone; textured draws
// multiply the texel by it.
constexpr char kFragmentShader[] = R"(#version 330 core
in vec4 vertexColor;
in vec2 vertexTexCoord;
uniform sampler2D layerTexture;
uniform bool textured;
out vec4 fragColor;
void main()
{
    fragColor = textured ? texture(layerTexture, vertexTexCoord) * vertexColor : vertexColor;
}
)";

constexpr int kStride = sizeof(EQGraphGlGeometry::Vertex);

struct Attribute
{
    GLuint location;
    GLint floats;
    int offset;
};
// Location, component count and byte offset per attribute, matching Vertex: position at 0, colour
// at 8, texture coordinates at 24, with a 32-byte stride.
constexpr Attribute kAttributes[] = {{0, 2, 0}, {1, 4, 8}, {2, 2, 24}};

QString glString(QOpenGLExtraFunctions* functions, GLenum name)
{
    const auto* text = reinterpret_cast<const char*>(functions->glGetString(name));
    return text != nullptr && *text != '\0' ? QString::fromLatin1(text) : QStringLiteral("unknown");
}

// What layer() returns for a slot outside the range: a default GlLayer.
const EQGraphGlRenderer::GlLayer kNoLayer;

} // namespace

EQGraphGlRenderer::EQGraphGlRenderer()
    : mProgram(std::make_unique<QOpenGLShaderProgram>()),
      mVertexBuffer(std::make_unique<QOpenGLBuffer>(QOpenGLBuffer::VertexBuffer)),
      mVertexArray(std::make_unique<QOpenGLVertexArrayObject>())
{
}

EQGraphGlRenderer::~EQGraphGlRenderer() = default;

bool EQGraphGlRenderer::initialize()
{
    // Must run with the surface's context current; each failure is logged and returns false before
    // mInitialized is set.
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (context == nullptr) {
        qCritical("[HIFI EQ OpenGL] No current context during renderer initialization");
        return false;
    }
    mFunctions = context->extraFunctions();
    if (mFunctions == nullptr) {
        qCritical("[HIFI EQ OpenGL] OpenGL functions unavailable");
        return false;
    }
    mFunctions->initializeOpenGLFunctions();

    // Shader failures log the driver's identity and the context format along with the program log.
    if (!mProgram->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader) ||
        !mProgram->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader) || !mProgram->link()) {
        qCritical().noquote() << "[HIFI EQ OpenGL] Shader initialization failed:" << mProgram->log()
                              << "Vendor:" << glString(mFunctions, GL_VENDOR)
                              << "Renderer:" << glString(mFunctions, GL_RENDERER)
                              << "Version:" << glString(mFunctions, GL_VERSION)
                              << "GLSL:" << glString(mFunctions, GL_SHADING_LANGUAGE_VERSION)
                              << "Format:" << context->format();
        return false;
    }
    mViewportSizeUniform = mProgram->uniformLocation("viewportSize");
    mTexturedUniform = mProgram->uniformLocation("textured");
    mLayerTextureUniform = mProgram->uniformLocation("layerTexture");

    if (!mVertexArray->create()) {
        qCritical("[HIFI EQ OpenGL] Vertex array creation failed");
        return false;
    }
    if (!mVertexBuffer->create()) {
        qCritical("[HIFI EQ OpenGL] Vertex buffer creation failed");
        return false;
    }

    // With the vertex array bound, the attribute layout and the buffer then bound are recorded in
    // it; drawTriangles only refills that same buffer object, so the layout stays valid.
    mVertexArray->bind();
    mVertexBuffer->bind();
    mProgram->bind();
    for (const Attribute& attribute : kAttributes) {
        mFunctions->glEnableVertexAttribArray(attribute.location);
        mFunctions->glVertexAttribPointer(attribute.location, attribute.floats, GL_FLOAT, GL_FALSE, kStride,
                                          reinterpret_cast<const void*>(quintptr(attribute.offset)));
    }
    mVertexBuffer->release();
    mVertexArray->release();
    mProgram->release();

    // A 1 × 1 opaque white texture is bound for untextured draws, so the sampler always reads a
    // complete texture; nearest filtering needs no mipmaps.
    static const unsigned char kWhite[] = {0xFF, 0xFF, 0xFF, 0xFF};
    mFunctions->glGenTextures(1, &mWhiteTexture);
    mFunctions->glBindTexture(GL_TEXTURE_2D, mWhiteTexture);
    mFunctions->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    mFunctions->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    mFunctions->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    mFunctions->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    mFunctions->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, kWhite);
    mFunctions->glBindTexture(GL_TEXTURE_2D, 0);

    // Straight-alpha blending is the default; drawLayer changes it only for premultiplied layers.
    mFunctions->glEnable(GL_BLEND);
    mFunctions->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    mInitialized = true;
    return true;
}

void EQGraphGlRenderer::releaseResources()
{
    // Never initialised means nothing to free; otherwise the context must be current.
    if (mFunctions == nullptr) {
        return;
    }
    for (GlLayer& layer : mLayers) {
        if (layer.texture != 0) {
            mFunctions->glDeleteTextures(1, &layer.texture);
        }
        // Reset layers force the next upload to respecify their texture.
        layer = GlLayer();
    }
    if (mWhiteTexture != 0) {
        mFunctions->glDeleteTextures(1, &mWhiteTexture);
        mWhiteTexture = 0;
    }
    mVertexBuffer->destroy();
    mVertexArray->destroy();
    mProgram->removeAllShaders();
    // Draws and uploads become no-ops until initialize succeeds again.
    mInitialized = false;
}

void EQGraphGlRenderer::beginFrame(const QSizeF& viewportSize, const QColor& clearColor, double devicePixelRatio)
{
    if (!mInitialized) {
        return;
    }
    mViewportSize = viewportSize;
    // Clamped as in appendStroke, so scissor boxes and feathers share one ratio.
    mDevicePixelRatio = std::isfinite(devicePixelRatio) ? std::max(devicePixelRatio, 1.0) : 1.0;
    // Every state the draws depend on is set each frame rather than assumed from the context.
    mFunctions->glDisable(GL_SCISSOR_TEST);
    mFunctions->glDisable(GL_DEPTH_TEST);
    mFunctions->glDisable(GL_STENCIL_TEST);
    mFunctions->glDisable(GL_CULL_FACE);
    mFunctions->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    mFunctions->glEnable(GL_BLEND);
    mFunctions->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    mFunctions->glClearColor(clearColor.redF(), clearColor.greenF(), clearColor.blueF(), clearColor.alphaF());
    mFunctions->glClear(GL_COLOR_BUFFER_BIT);
}

void EQGraphGlRenderer::endFrame()
{
    if (!mInitialized) {
        return;
    }
    // Leaves default bindings for any painting after the frame.
    mFunctions->glDisable(GL_SCISSOR_TEST);
    mFunctions->glBindTexture(GL_TEXTURE_2D, 0);
    mFunctions->glBindBuffer(GL_ARRAY_BUFFER, 0);
    mFunctions->glUseProgram(0);
}

bool EQGraphGlRenderer::usableSlot(int slot) const
{
    // Debug builds stop on a bad slot; release builds just skip the call.
    Q_ASSERT_X(slot >= 0 && slot < kLayerCount, "EQGraphGlRenderer", "layer slot outside 0..3");
    return mInitialized && slot >= 0 && slot < kLayerCount;
}

const EQGraphGlRenderer::GlLayer& EQGraphGlRenderer::layer(int slot) const
{
    return slot >= 0 && slot < kLayerCount ? mLayers[std::size_t(slot)] : kNoLayer;
}

void EQGraphGlRenderer::bindLayerTexture(GlLayer& layer)
{
    // A texture name is made on first use and kept for later uploads.
    if (layer.texture == 0) {
        mFunctions->glGenTextures(1, &layer.texture);
    }
    mFunctions->glBindTexture(GL_TEXTURE_2D, layer.texture);
    mFunctions->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    mFunctions->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    mFunctions->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    mFunctions->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    mFunctions->glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void EQGraphGlRenderer::uploadLayerPixmap(int slot, const QPixmap& pixmap)
{
    if (!usableSlot(slot)) {
        return;
    }
    GlLayer& layer = mLayers[std::size_t(slot)];
    // Zeroing the key makes the next pixmap upload whatever its key; the texture name is kept.
    if (pixmap.isNull()) {
        layer.valid = false;
        layer.cacheKey = 0;
        return;
    }
    // The texture already holds this pixmap.
    if (layer.valid && layer.cacheKey == pixmap.cacheKey()) {
        return;
    }
    // Pixmaps go up as straight RGBA and always respecify the texture.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGBA8888);
    bindLayerTexture(layer);
    mFunctions->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                             image.constBits());
    mFunctions->glBindTexture(GL_TEXTURE_2D, 0);
    ++mUploads.specified;
    layer.cacheKey = pixmap.cacheKey();
    layer.size = image.size();
    layer.valid = true;
}

void EQGraphGlRenderer::uploadLayerImage(int slot, const QImage& image)
{
    if (!usableSlot(slot)) {
        return;
    }
    GlLayer& layer = mLayers[std::size_t(slot)];
    if (image.isNull()) {
        layer.valid = false;
        return;
    }
    // Images go up premultiplied, for drawing with premultiplied set, and are uploaded on every
    // call whatever their cache key.
    const QImage premultiplied = image.format() == QImage::Format_RGBA8888_Premultiplied
                                     ? image
                                     : image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    bindLayerTexture(layer);
    // A valid texture of the same size is overwritten in place; otherwise its storage is
    // respecified.
    if (layer.valid && layer.size == premultiplied.size()) {
        mFunctions->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, premultiplied.width(), premultiplied.height(), GL_RGBA,
                                    GL_UNSIGNED_BYTE, premultiplied.constBits());
        ++mUploads.updatedInPlace;
    } else {
        mFunctions->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, premultiplied.width(), premultiplied.height(), 0, GL_RGBA,
                                 GL_UNSIGNED_BYTE, premultiplied.constBits());
        ++mUploads.specified;
    }
    mFunctions->glBindTexture(GL_TEXTURE_2D, 0);
    layer.cacheKey = image.cacheKey();
    layer.size = premultiplied.size();
    layer.valid = true;
}

void EQGraphGlRenderer::drawLayer(int slot, const QRectF& target, const QRectF& clip, bool premultiplied)
{
    if (!usableSlot(slot)) {
        return;
    }
    const GlLayer& layer = mLayers[std::size_t(slot)];
    // An invalid layer or a target with zero, negative or NaN size draws nothing.
    if (!layer.valid || !(target.width() > 0.0) || !(target.height() > 0.0)) {
        return;
    }
    mVertices.clear();
    EQGraphGlGeometry::appendLayerQuad(mVertices, target);
    setScissorClip(clip);
    // Premultiplied texels already carry their alpha, so the source factor is ONE; the default is
    // restored after the draw.
    mFunctions->glBlendFunc(premultiplied ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    drawTriangles(mVertices, layer.texture);
    mFunctions->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void EQGraphGlRenderer::strokePath(const QPainterPath& path, const QColor& color, const QRectF& clip, int fadeMode,
                                   float width)
{
    strokePathWithFade(path, color, clip, fadeMode, CurveFadeProfile(), width);
}

void EQGraphGlRenderer::strokePathWithFade(const QPainterPath& path, const QColor& color, const QRectF& clip,
                                           int fadeMode, const CurveFadeProfile& profile, float width)
{
    if (!mInitialized || !(width > 0.0F) || path.isEmpty()) {
        return;
    }
    // mVertices is scratch shared by every draw, so it is cleared first.
    mVertices.clear();
    EQGraphGlGeometry::appendStroke(mVertices, path, color, clip, fadeMode, profile, width, mDevicePixelRatio);
    setScissorClip(clip);
    drawTriangles(mVertices, 0);
}

void EQGraphGlRenderer::strokeDashedPath(const QPainterPath& path, const QColor& color, const QRectF& clip, float width,
                                         float dash, float gap)
{
    // The same checks as dashedPath, made before any geometry is built.
    if (!mInitialized || gap < 0.0F || !(dash > 0.0F) || path.isEmpty()) {
        return;
    }
    strokePathWithFade(EQGraphGlGeometry::dashedPath(path, dash, gap), color, clip, EQGraphGlGeometry::NoFade,
                       CurveFadeProfile(), width);
}

void EQGraphGlRenderer::fillPathGradient(const QPainterPath& path, const QColor& top, const QColor& middle,
                                         const QColor& bottom, const QRectF& gradient, const QRectF& clip)
{
    if (!mInitialized) {
        return;
    }
    mVertices.clear();
    EQGraphGlGeometry::appendPathFill(mVertices, path, {top, middle, bottom, gradient});
    drawFill(clip);
}

void EQGraphGlRenderer::fillPolygonsGradient(const QList<QPolygonF>& polygons, const QColor& top, const QColor& middle,
                                             const QColor& bottom, const QRectF& gradient, const QRectF& clip)
{
    if (!mInitialized) {
        return;
    }
    mVertices.clear();
    EQGraphGlGeometry::appendPolygonsFill(mVertices, polygons, {top, middle, bottom, gradient});
    drawFill(clip);
}

void EQGraphGlRenderer::drawFill(const QRectF& clip)
{
    setScissorClip(clip);
    drawTriangles(mVertices, 0);
}

void EQGraphGlRenderer::setScissorClip(const QRectF& clip)
{
    // An empty or non-finite clip gives a zero box that discards every fragment of the draw.
    const QRect box = EQGraphGlGeometry::scissorRect(clip, mViewportSize, mDevicePixelRatio);
    mFunctions->glEnable(GL_SCISSOR_TEST);
    mFunctions->glScissor(box.x(), box.y(), box.width(), box.height());
}

void EQGraphGlRenderer::drawTriangles(const EQGraphGlGeometry::VertexList& vertices, GLuint texture)
{
    if (!mInitialized || vertices.empty()) {
        return;
    }
    mProgram->bind();
    mProgram->setUniformValue(mViewportSizeUniform, GLfloat(mViewportSize.width()), GLfloat(mViewportSize.height()));
    // The sampler reads unit 0, where the layer or the white texture is bound.
    mProgram->setUniformValue(mTexturedUniform, GLint(texture != 0));
    mProgram->setUniformValue(mLayerTextureUniform, GLint(0));
    mFunctions->glActiveTexture(GL_TEXTURE0);
    mFunctions->glBindTexture(GL_TEXTURE_2D, texture != 0 ? texture : mWhiteTexture);
    mVertexArray->bind();
    mVertexBuffer->bind();
    // The whole list is uploaded anew on every draw.
    mVertexBuffer->allocate(vertices.data(), int(vertices.size() * sizeof(EQGraphGlGeometry::Vertex)));
    mFunctions->glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    mVertexBuffer->release();
    mVertexArray->release();
    mFunctions->glBindTexture(GL_TEXTURE_2D, 0);
    mProgram->release();
}
