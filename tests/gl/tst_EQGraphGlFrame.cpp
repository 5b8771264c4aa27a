// The EQ graph's whole GPU frame on a private Xvfb display with Mesa: the
// same state drawn by the GPU path and by the software path, the combined
// curve following the preamp, partial repaints, what the window shows after a
// drag, and the graph's switch to software rendering. Skips where no OpenGL core context can be made. With
// ZQ_SHOTS_DIR set, both frames are saved there.
#include "peq/graph/EQGraphOpenGLSurface.h"
#include "peq/graphwidget/EQGraphWidget.h"

#include "peq/EQGraphWidgetProbe.h"
#include "peq/GraphDragScene.h"
#include "peq/PeqTestSupport.h"
#include "support/CriticalLog.h"
#include "support/PrivateDisplay.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include <cmath>

namespace {

using Calc = EQCurveCalculator;
const QSize kSize(640, 400);

void setUp(EQGraphWidget& graph)
{
    graph.resize(kSize);
    Calc::EqSet set = sameInBoth({makeBand(Calc::LowCut, 40, 0, 0.7), makeBand(Calc::Peak, 200, 6, 1.2),
                                  makeBand(Calc::Peak, 1500, -5, 2), makeBand(Calc::HighShelf, 7000, 4, 0.8)});
    graph.setSoftwareEqData(set);
    graph.setCombinedFilterVisible(true);
    graph.setSelectedBand(1);
}

QImage grabGl(EQGraphWidget& graph)
{
    auto* surface = graph.findChild<EQGraphOpenGLSurface*>();
    return surface != nullptr ? surface->grabFramebuffer().convertToFormat(QImage::Format_RGB32) : QImage();
}

QImage renderCpu(EQGraphWidget& graph)
{
    QImage image(graph.size(), QImage::Format_RGB32);
    graph.render(&image);
    return image;
}

void save(const QString& name, const QImage& image)
{
    const QString dir = qEnvironmentVariable("ZQ_SHOTS_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        image.save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }
}

// The topmost pixel of column x below the legend (whose last label has the
// same colour) whose colour is close to the combined curve's; -1 when none.
int combinedCurveY(const QImage& image, int x, const QRectF& plot)
{
    for (int y = int(plot.top()) + 48; y < int(plot.bottom()); ++y) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 200 && c.green() > 150 && c.green() < 215 && c.blue() > 90 && c.blue() < 150) {
            return y;
        }
    }
    return -1;
}

// Leaves a shown window with no paint pending: what the display server has
// on its way for it (exposes, focus) arrives, and the update requests Qt
// posted, some while those arrived, are delivered now.
void settlePaints(QWidget& window)
{
    QGuiApplication::sync();
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
}

} // namespace

class tst_EQGraphGlFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!EQGraphOpenGLSurface::canCreateContext()) {
            QSKIP("no OpenGL core context on this machine (Xvfb and Mesa's libgl1-mesa-dri make one)");
        }
    }

    // Both paths draw the same picture, up to antialiasing.
    void sameAsSoftware()
    {
        RecordingGraph gpu(nullptr, false);
        setUp(gpu);
        gpu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gpu));
        QVERIFY(EQGraphWidgetProbe::hasSurface(gpu));
        QImage gl;
        QTRY_VERIFY((gl = grabGl(gpu), !gl.isNull() && gl.pixelColor(5, 5) == EQGraphWidget::kBackground));
        RecordingGraph cpu;
        setUp(cpu);
        const QImage soft = renderCpu(cpu);
        save(QStringLiteral("frame-gl"), gl);
        save(QStringLiteral("frame-cpu"), soft);
        QCOMPARE(gl.size(), soft.size());
        double total = 0;
        for (int y = 0; y < gl.height(); ++y) {
            for (int x = 0; x < gl.width(); ++x) {
                const QColor a = gl.pixelColor(x, y);
                const QColor b = soft.pixelColor(x, y);
                total += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            }
        }
        const double mean = total / (3.0 * gl.width() * gl.height());
        QVERIFY2(mean < 2.5, qPrintable(QString::number(mean)));
        // Every curve is there: the combined curve at a few columns, and the
        // selected band's node.
        const QRectF plot = gpu.plotRect();
        for (double hz : {60.0, 5000.0, 15000.0}) {
            const int x = int(gpu.xForFrequency(hz));
            const int a = combinedCurveY(gl, x, plot);
            const int b = combinedCurveY(soft, x, plot);
            QVERIFY2(a >= 0 && std::abs(a - b) <= 2, qPrintable(QString("%1 Hz: %2 %3").arg(hz).arg(a).arg(b)));
        }
    }

    // A preamp of 3 dB at a range of 12 dB lifts the combined curve by 3/24
    // of the plot height.
    void preampMovesTheCombinedCurve()
    {
        RecordingGraph gpu(nullptr, false);
        setUp(gpu);
        gpu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gpu));
        const QRectF plot = gpu.plotRect();
        const int x = int(gpu.xForFrequency(5000));
        QImage before;
        QTRY_VERIFY((before = grabGl(gpu), combinedCurveY(before, x, plot) >= 0));
        gpu.setPreamp(3);
        const double wanted = 3.0 / 24.0 * plot.height();
        double lift = 0;
        QTRY_VERIFY2((lift = combinedCurveY(before, x, plot) - combinedCurveY(grabGl(gpu), x, plot),
                      std::abs(lift - wanted) <= 1.5),
                     qPrintable(QString::number(lift)));
    }

    // With the surface a repaint request reaches the widget as the region.
    void partialRepaint()
    {
        RecordingGraph gpu(nullptr, false);
        setUp(gpu);
        gpu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gpu));
        QTRY_VERIFY(gpu.paints > 0);
        settlePaints(gpu);
        // The next paint is the request's own.
        const int before = gpu.paints;
        gpu.requestRepaint(QRegion(10, 10, 5, 5));
        QTRY_VERIFY(gpu.paints > before);
        QCOMPARE(gpu.paintedRegion, QRegion(10, 10, 5, 5));
    }

    // After nodes are dragged on the graph as the HiFi page holds it, the
    // window shows what a fresh drawing of the same bands shows: the drag
    // label, the readouts and the card's old place leave nothing behind, and
    // no part of the plot is left without its curves (the graph once asked
    // for repaints of malformed regions, and the window kept black boxes).
    void dragLeavesNothingBehind()
    {
        GraphDragScene scene(false);
        scene.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene.page));
        QVERIFY(EQGraphWidgetProbe::hasSurface(scene.graph));
        QTRY_VERIFY(scene.shown().pixelColor(5, 5) == EQGraphWidget::kBackground);
        scene.dragAsMet();
        scene.finishFades();
        QVERIFY(!EQGraphWidgetProbe::animationRunning(scene.graph));
        const QImage afterDrag = scene.shown();
        scene.graph.update();
        GraphDragScene::letPaint();
        const QImage fresh = scene.shown();
        save(QStringLiteral("drag-shown"), afterDrag);
        save(QStringLiteral("drag-fresh"), fresh);
        const int differing = differingPixels(afterDrag, fresh, scene.graph.plotRect().toAlignedRect());
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels of the plot differ").arg(differing)));
    }

    // A failure logs once and paints on the CPU for good.
    void fallback()
    {
        const int before = criticalLogLines().size();
        RecordingGraph gpu(nullptr, false);
        setUp(gpu);
        gpu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gpu));
        gpu.switchToCpuRendering("Native renderer initialization failed");
        gpu.switchToCpuRendering("OpenGL context creation failed");
        QTRY_VERIFY(!EQGraphWidgetProbe::hasSurface(gpu));
        QCOMPARE(criticalLogLines().mid(before),
                 QStringList{QStringLiteral(
                     "[HIFI EQ OpenGL] Native renderer initialization failed - switching to CPU rendering")});
        QVERIFY(EQGraphWidgetProbe::cpuRendering(gpu));
        const int paints = gpu.paints;
        gpu.requestRepaint(QRegion(10, 10, 5, 5));
        QTRY_VERIFY(gpu.paints > paints);
        QCOMPARE(gpu.paintedRegion, QRegion(gpu.rect()));
    }
};

ZQ_GL_TEST_MAIN(tst_EQGraphGlFrame)

#include "tst_EQGraphGlFrame.moc"
