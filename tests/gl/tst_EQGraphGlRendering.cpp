// The graph's OpenGL renderer with a real context: Mesa's software rasteriser
// on a private Xvfb display. Each draw operation is compared with the same
// shapes painted by QPainter (the CPU painting the GL frame stands in for),
// and the life of the surface is followed: uploads, release and the one-way
// fallback. Where no OpenGL 3.3 core context can be made the test skips; the
// geometry and the fallback are covered headlessly by tst_EQGraphGlGeometry
// and tst_EQGraphGlHost. With ZQ_SHOTS_DIR set, every frame is saved there
// beside its QPainter twin.
#include "peq/graph/CurveFade.h"
#include "peq/graph/EQGraphGlRenderer.h"
#include "peq/graph/EQGraphOpenGLSurface.h"
#include "peq/graphwidget/EQGraphWidget.h"

#include "support/CriticalLog.h"
#include "support/ForceCpuVariable.h"
#include "support/GlGraphHost.h"
#include "support/PrivateDisplay.h"

#include <QApplication>
#include <QDir>
#include <QLinearGradient>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

constexpr QSize kFrame(320, 200);
const QColor kBackground(24, 26, 30);
const QColor kCurve(90, 200, 255, 230);

QPainterPath wave(double amplitude = 50.0)
{
    QPainterPath path(QPointF(20, 100));
    for (int x = 21; x <= 300; ++x) {
        path.lineTo(x, 100 - amplitude * std::sin((x - 20) / 280.0 * 2 * M_PI));
    }
    return path;
}

// A band's area as the graph builds it: the curve out along the top and the
// baseline back along the bottom.
QPolygonF bandArea()
{
    QPolygonF top;
    QPolygonF bottom;
    for (int x = 40; x <= 280; x += 4) {
        const double t = (x - 160) / 50.0;
        top << QPointF(x, 150 - 110 * std::exp(-t * t));
        bottom.prepend(QPointF(x, 150));
    }
    return top + bottom;
}

// The QPainter twin of a GL stroke of `width`: the GL stroke's feather (one
// device pixel each side, fading out) covers as much as half a pixel more on
// each side of the core.
QPen flatPen(const QColor& color, double width)
{
    return QPen(color, width + 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

QLinearGradient threeStops(const QColor& top, const QColor& middle, const QColor& bottom, const QRectF& rect)
{
    QLinearGradient gradient(0, rect.top(), 0, rect.bottom());
    gradient.setColorAt(0, top);
    gradient.setColorAt(0.5, middle);
    gradient.setColorAt(1, bottom);
    return gradient;
}

QImage painted(const std::function<void(QPainter&)>& paint)
{
    QImage image(kFrame, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return image;
}

struct Difference
{
    double mean = 0.0; // per channel, 0..255
    int largest = 0;
    int differing = 0; // pixels off by more than 48 in a channel
};

Difference compare(const QImage& a, const QImage& b)
{
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    Difference d;
    qint64 sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            const int channels[] = {std::abs(qRed(l[x]) - qRed(r[x])), std::abs(qGreen(l[x]) - qGreen(r[x])),
                                    std::abs(qBlue(l[x]) - qBlue(r[x]))};
            const int most = *std::max_element(std::begin(channels), std::end(channels));
            sum += channels[0] + channels[1] + channels[2];
            d.largest = std::max(d.largest, most);
            d.differing += most > 48 ? 1 : 0;
        }
    }
    d.mean = double(sum) / (3.0 * left.width() * left.height());
    return d;
}

// Pixels that differ from the background.
int drawnPixels(const QImage& image)
{
    int count = 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            count += (rgb.pixel(x, y) & 0xFFFFFF) != (kBackground.rgb() & 0xFFFFFF) ? 1 : 0;
        }
    }
    return count;
}

void saveShot(const QString& name, const QImage& gl, const QImage& cpu)
{
    const QString folder = qEnvironmentVariable("ZQ_SHOTS_DIR");
    if (folder.isEmpty()) {
        return;
    }
    QDir().mkpath(folder);
    QImage both(gl.width() * 2 + 4, gl.height(), QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, gl);
    painter.drawImage(gl.width() + 4, 0, cpu);
    painter.end();
    both.save(QStringLiteral("%1/gl-%2.png").arg(folder, name));
}

using Draw = std::function<void(EQGraphGlRenderer&)>;
using Paint = std::function<void(QPainter&)>;

} // namespace

class tst_EQGraphGlRendering : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(criticalLogLines().isEmpty());
        if (!EQGraphOpenGLSurface::canCreateContext()) {
            QSKIP("no OpenGL core context on this machine (Xvfb and Mesa's libgl1-mesa-dri make one)");
        }
        mHost = std::make_unique<GlGraphHost>();
        mHost->background = kBackground;
        mHost->resize(kFrame);
        mHost->show();
        QVERIFY(QTest::qWaitForWindowExposed(mHost.get()));
        QTRY_VERIFY(mHost->glFrames > 0);
        QVERIFY(mHost->renderer() != nullptr && mHost->renderer()->isInitialized());
        QVERIFY(!mHost->isCpuRendering());
        QCOMPARE(mHost->uploadResets, 1);
        QCOMPARE(criticalLogLines(), QStringList());
        const QSurfaceFormat format = mHost->surface()->context()->format();
        QVERIFY2(format.version() >= qMakePair(3, 3), qPrintable(QString::number(format.majorVersion())));
    }

    void cleanupTestCase() { mHost.reset(); }

    void draws_data()
    {
        QTest::addColumn<Draw>("draw");
        QTest::addColumn<Paint>("paint");
        QTest::addColumn<double>("meanLimit");

        const QRectF all(0, 0, 320, 200);
        QTest::newRow("stroke") << Draw([=](EQGraphGlRenderer& r) { r.strokePath(wave(), kCurve, all, 0, 2.5F); })
                                << Paint([](QPainter& p) { p.strokePath(wave(), flatPen(kCurve, 2.5)); }) << 0.6;
        QTest::newRow("stroke, clipped") << Draw([](EQGraphGlRenderer& r) {
            r.strokePath(wave(), kCurve, QRectF(60, 0, 150, 120), 0, 2.5F);
        }) << Paint([](QPainter& p) {
            p.setClipRect(QRectF(60, 0, 150, 120));
            p.strokePath(wave(), flatPen(kCurve, 2.5));
        }) << 0.6;
        QTest::newRow("edge fade") << Draw([=](EQGraphGlRenderer& r) {
            r.strokePath(wave(), kCurve, all, 1, 3.0F);
        }) << Paint([=](QPainter& p) { drawPathEdgeFaded(&p, wave(), flatPen(kCurve, 3.0), all); })
                                   << 0.6;
        const CurveFadeProfile profile = curveFadeProfile(wave(), 100);
        QTest::newRow("profile fade") << Draw([=](EQGraphGlRenderer& r) {
            r.strokePathWithFade(wave(), kCurve, all, 2, profile, 3.0F);
        }) << Paint([=](QPainter& p) { drawPathWithFadeProfile(&p, wave(), profile, flatPen(kCurve, 3.0)); })
                                      << 0.6;
        QTest::newRow("dashes") << Draw([=](EQGraphGlRenderer& r) {
            r.strokeDashedPath(wave(30), kCurve, all, 2.0F, 6.0F, 4.0F);
        }) << Paint([](QPainter& p) {
            QPen pen = flatPen(kCurve, 2.0);
            pen.setDashPattern({2.0, 4.0 / 3.0}); // in pen widths: 6 px on, 4 px off
            p.strokePath(wave(30), pen);
        }) << 0.8;
        const QColor top(255, 140, 60, 200);
        const QColor middle(255, 140, 60, 90);
        const QColor bottom(255, 140, 60, 0);
        const QRectF gradient(0, 40, 320, 110);
        QPainterPath area;
        area.addPolygon(bandArea());
        area.closeSubpath();
        QTest::newRow("path fill") << Draw([=](EQGraphGlRenderer& r) {
            r.fillPathGradient(area, top, middle, bottom, gradient, all);
        }) << Paint([=](QPainter& p) { p.fillPath(area, threeStops(top, middle, bottom, gradient)); })
                                   << 0.8;
        QTest::newRow("band fill") << Draw([=](EQGraphGlRenderer& r) {
            r.fillPolygonsGradient({bandArea()}, top, middle, bottom, gradient, all);
        }) << Paint([=](QPainter& p) { p.fillPath(area, threeStops(top, middle, bottom, gradient)); })
                                   << 0.8;
        QPainterPath notch;
        notch.addPolygon(QPolygonF({{40, 40}, {280, 40}, {280, 160}, {160, 70}, {40, 160}}));
        notch.closeSubpath();
        QTest::newRow("concave fill") << Draw([=](EQGraphGlRenderer& r) {
            r.fillPathGradient(notch, top, middle, bottom, gradient, all);
        }) << Paint([=](QPainter& p) { p.fillPath(notch, threeStops(top, middle, bottom, gradient)); })
                                      << 1.5;
    }

    void draws()
    {
        QFETCH(Draw, draw);
        QFETCH(Paint, paint);
        QFETCH(double, meanLimit);
        const QImage gl = frame(draw);
        const QImage cpu = painted(paint);
        saveShot(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')).remove(','),
                 gl, cpu);
        QVERIFY(drawnPixels(gl) > 500);
        const Difference d = compare(gl, cpu);
        // Edges are antialiased differently (a one-pixel feather here,
        // coverage there), and GL blends a fill's colours linearly between
        // its vertices where QPainter follows the gradient's middle stop
        // (large triangles of the concave fill): a few pixels differ, the
        // picture does not.
        QVERIFY2(d.mean < meanLimit && d.differing < 400,
                 qPrintable(
                     QStringLiteral("mean %1, largest %2, differing %3").arg(d.mean).arg(d.largest).arg(d.differing)));
    }

    void layers()
    {
        QImage picture(120, 80, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        {
            QPainter p(&picture);
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(QColor(200, 60, 160, 160));
            p.setPen(QPen(QColor(255, 255, 255, 220), 3));
            p.drawEllipse(QRectF(10, 10, 100, 60));
        }
        const QPixmap pixmap = QPixmap::fromImage(picture);
        const QRectF straightTarget(20, 20, 120, 80);
        const QRectF premultipliedTarget(170, 60, 120, 80);
        const QImage gl = frame([&](EQGraphGlRenderer& r) {
            r.uploadLayerPixmap(0, pixmap);
            r.drawLayer(0, straightTarget, QRectF(0, 0, 320, 200), false);
            r.uploadLayerImage(3, picture);
            r.drawLayer(3, premultipliedTarget, QRectF(0, 0, 320, 200), true);
        });
        const QImage cpu = painted([&](QPainter& p) {
            p.drawImage(straightTarget, picture);
            p.drawImage(premultipliedTarget, picture);
        });
        saveShot(QStringLiteral("layers"), gl, cpu);
        const Difference d = compare(gl, cpu);
        QVERIFY2(d.largest <= 3, qPrintable(QString::number(d.largest)));
    }

    // A pixmap is uploaded again only when its cache key changes; an image
    // every time, in place while its size stays; a null one hides the layer.
    void uploads()
    {
        const QPixmap pixmap = QPixmap::fromImage(QImage(16, 16, QImage::Format_ARGB32));
        QImage image(32, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        EQGraphGlRenderer::UploadCounts before;
        EQGraphGlRenderer::UploadCounts after;
        QImage hidden;
        frame([&](EQGraphGlRenderer& r) {
            before = r.uploadCounts();
            r.uploadLayerPixmap(1, pixmap);
            r.uploadLayerPixmap(1, pixmap);
            QCOMPARE(r.layer(1).size, QSize(16, 16));
            QCOMPARE(r.layer(1).cacheKey, pixmap.cacheKey());
            r.uploadLayerImage(2, image);
            image.fill(Qt::green);
            r.uploadLayerImage(2, image);
            r.uploadLayerImage(2, image.scaled(8, 8));
            after = r.uploadCounts();
            QVERIFY(r.layer(2).valid);
            QCOMPARE(r.layer(2).size, QSize(8, 8));
            const GLuint texture = r.layer(1).texture;
            r.uploadLayerPixmap(1, QPixmap());
            QVERIFY(!r.layer(1).valid);
            QCOMPARE(r.layer(1).texture, texture); // kept for the next picture
            r.uploadLayerImage(2, QImage());
            QVERIFY(!r.layer(2).valid);
            r.drawLayer(1, QRectF(0, 0, 320, 200), QRectF(0, 0, 320, 200), false);
            r.drawLayer(2, QRectF(0, 0, 320, 200), QRectF(0, 0, 320, 200), true);
        });
        QCOMPARE(after.specified - before.specified, 3); // the pixmap once, the image twice
        QCOMPARE(after.updatedInPlace - before.updatedInPlace, 1);
        hidden = frame([](EQGraphGlRenderer&) {});
        QCOMPARE(drawnPixels(hidden), 0);
    }

    // A context that goes away takes the renderer's objects with it; the
    // next one gets a new renderer.
    void contextLoss()
    {
        GlGraphHost host;
        host.resize(100, 80);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTRY_VERIFY(host.renderer() != nullptr);
        QPointer<EQGraphOpenGLSurface> surface = host.surface();
        // Moving the surface to another top level makes Qt recreate its context.
        QWidget other;
        other.resize(100, 80);
        surface->setParent(&other);
        QVERIFY(host.renderer() == nullptr);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QTRY_VERIFY(host.renderer() != nullptr && host.renderer()->isInitialized());
        QCOMPARE(host.uploadResets, 2);
        surface->setParent(&host);
        QCOMPARE(criticalLogLines(), QStringList());
    }

    // The fallback asked for inside the surface's own paint: the surface
    // survives the frame and goes from the event loop; CPU painting takes
    // over, for good.
    void fallbackFromInsideAFrame()
    {
        const int before = criticalLogLines().size();
        GlGraphHost host;
        host.resize(100, 80);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTRY_VERIFY(host.glFrames > 0);
        QPointer<EQGraphOpenGLSurface> surface = host.surface();
        bool survivedTheFrame = false;
        host.drawFrame = [&](EQGraphGlRenderer&) {
            host.switchToCpuRendering("Native renderer initialization failed");
            survivedTheFrame = !surface.isNull();
        };
        surface->update();
        QTRY_VERIFY(survivedTheFrame);
        QTRY_VERIFY(surface.isNull());
        QVERIFY(host.renderer() == nullptr);
        QCOMPARE(host.cacheInvalidations, 1);
        QTRY_VERIFY(host.cpuPaints > 0);
        QCOMPARE(criticalLogLines().mid(before),
                 QStringList{QStringLiteral(
                     "[HIFI EQ OpenGL] Native renderer initialization failed - switching to CPU rendering")});
        host.switchToCpuRendering("OpenGL context creation failed");
        QCOMPARE(criticalLogLines().size(), before + 1);
    }

    // The graph widget makes its surface unless "QRCC_EQ_FORCE_CPU" is a
    // non-zero integer; the surface covers it and draws its frames.
    void graphWidgetSurface_data() { addForceCpuRows("surface"); }
    void graphWidgetSurface()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, surface);
        setForceCpuVariable(value);
        EQGraphWidget graph(nullptr);
        qunsetenv("QRCC_EQ_FORCE_CPU");
        auto* gl = graph.findChild<EQGraphOpenGLSurface*>();
        QCOMPARE(gl != nullptr, surface);
        if (surface) {
            graph.resize(400, 300);
            graph.show();
            QVERIFY(QTest::qWaitForWindowExposed(&graph));
            QCOMPARE(gl->geometry(), graph.rect());
            QVERIFY(!gl->grabFramebuffer().isNull());
        }
    }

    // A widget whose surface never got a context is destroyed cleanly.
    void neverShown()
    {
        auto host = std::make_unique<GlGraphHost>();
        QVERIFY(host->surface() != nullptr);
        host.reset();
        QCoreApplication::sendPostedEvents();
    }

private:
    QImage frame(const Draw& draw)
    {
        mHost->drawFrame = draw;
        const QImage image = mHost->surface()->grabFramebuffer();
        mHost->drawFrame = nullptr;
        return image;
    }

    std::unique_ptr<GlGraphHost> mHost;
};

ZQ_GL_TEST_MAIN(tst_EQGraphGlRendering)
#include "tst_EQGraphGlRendering.moc"
