// The life of the graph's GPU path where no OpenGL can be had (the offscreen
// platform): the renderer without a context and the one-way fallback to CPU
// painting with its log line. With OpenGL: tests/gl/tst_EQGraphGlRendering.
#include "peq/graph/EQGraphGlRenderer.h"
#include "peq/graph/EQGraphOpenGLSurface.h"

#include "support/CriticalLog.h"
#include "support/GlGraphHost.h"
#include "support/TestMain.h"

#include <QPixmap>
#include <QPointer>
#include <QTest>

namespace {

const QString kNoContext = QStringLiteral("[HIFI EQ OpenGL] No current context during renderer initialization");
const QString kNoGl = QStringLiteral("[HIFI EQ OpenGL] OpenGL context creation failed - switching to CPU rendering");

} // namespace

class tst_EQGraphGlHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(criticalLogLines().isEmpty()); // installs the log file
    }

    void rendererWithoutContext()
    {
        const int before = criticalLogLines().size();
        EQGraphGlRenderer renderer;
        QVERIFY(!renderer.initialize());
        QVERIFY(!renderer.isInitialized());
        QCOMPARE(criticalLogLines().mid(before), QStringList{kNoContext});
        // Nothing was made, so nothing is released and nothing is drawn.
        renderer.releaseResources();
        renderer.beginFrame(QSizeF(100, 100), Qt::black, 1.0);
        QPainterPath path(QPointF(0, 0));
        path.lineTo(50, 50);
        renderer.strokePath(path, Qt::white, QRectF(0, 0, 100, 100), 1, 2.0F);
        renderer.uploadLayerPixmap(0, QPixmap(4, 4));
        renderer.drawLayer(0, QRectF(0, 0, 10, 10), QRectF(0, 0, 10, 10), false);
        renderer.endFrame();
        QVERIFY(!renderer.layer(0).valid);
        QCOMPARE(renderer.layer(-1).texture, GLuint(0));
        QCOMPARE(renderer.layer(4).size, QSize(-1, -1));
    }

    // Where no OpenGL context can be made at all (the offscreen platform),
    // no surface is made (Qt would crash flushing it): the widget paints on
    // the CPU from the start, and says why once.
    void noOpenGlPaintsOnTheCpu()
    {
        const int before = criticalLogLines().size();
        GlGraphHost host;
        QVERIFY(host.surface() == nullptr);
        QVERIFY(host.isCpuRendering());
        QCOMPARE(criticalLogLines().mid(before), QStringList{kNoGl});
        host.resize(320, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTRY_COMPARE(host.cacheInvalidations, 1);
        QTRY_VERIFY(host.cpuPaints > 0);
        QCOMPARE(host.grab().toImage().pixelColor(160, 100), host.background);

        // Later failures say nothing more, and nothing brings the GPU back.
        host.switchToCpuRendering("Native renderer initialization failed");
        host.initializeGlRenderer();
        QVERIFY(host.renderer() == nullptr);
        QCOMPARE(host.uploadResets, 0);
        QCOMPARE(criticalLogLines().mid(before).size(), 1);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(host.cacheInvalidations, 1);
    }

    void forcedCpuHasNoSurface()
    {
        const int before = criticalLogLines().size();
        {
            GlGraphHost host(true);
            QVERIFY(host.surface() == nullptr);
            QVERIFY(host.isCpuRendering());
            host.initializeGlRenderer();
            host.releaseGlResources();
            QVERIFY(host.renderer() == nullptr);
        }
        QCOMPARE(criticalLogLines().size(), before);
    }

    // The fallback's deferred step does not outlive its widget.
    void destroyedWhileTheFallbackIsPending()
    {
        auto host = std::make_unique<GlGraphHost>();
        host->switchToCpuRendering("OpenGL context creation failed");
        QVERIFY(host->isCpuRendering());
        QCOMPARE(host->cacheInvalidations, 0); // the step is still to come
        // A second host's step, deferred after the first one's, shows when the
        // first one's turn has passed.
        GlGraphHost later;
        later.switchToCpuRendering("OpenGL context creation failed");
        host.reset();
        QTRY_COMPARE(later.cacheInvalidations, 1);
    }

#ifdef QT_NO_DEBUG
    void layerSlotsOutsideTheFourAreIgnored()
    {
        EQGraphGlRenderer renderer;
        renderer.uploadLayerPixmap(4, QPixmap(2, 2));
        renderer.uploadLayerImage(-1, QImage(2, 2, QImage::Format_RGBA8888));
        renderer.drawLayer(17, QRectF(0, 0, 1, 1), QRectF(0, 0, 1, 1), true);
        QCOMPARE(renderer.uploadCounts().specified, 0);
    }
#endif
};

ZQ_TEST_MAIN(tst_EQGraphGlHost)
#include "tst_EQGraphGlHost.moc"
