#include "support/TestMain.h"
#include "widgets/windows/FrameShadowEffect.h"
#include "widgets/windows/FramelessWindow.h"

#include <QFrame>
#include <QPainter>
#include <QtTest>

namespace {

void paintRoundedOutline(QPainter& painter, QSize size)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size), 8, 8);
}

// The shadow as the effect paints it: enlarged by its pixel ratio, smoothly.
QImage drawn(const QImage& shadow)
{
    const QSize size = (QSizeF(shadow.size()) / shadow.devicePixelRatio()).toSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), shadow);
    return image;
}

int alphaAt(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

} // namespace

// The cached drop shadow of the frameless windows: its shape and colour, its
// look beside Qt's own drop shadow, and that it follows the frame's size.
class tst_FrameShadowEffect : public QObject
{
    Q_OBJECT

private slots:
    void shadowFallsOffOutsideTheOutline_data()
    {
        QTest::addColumn<int>("radius");
        QTest::newRow("no blur") << 0;
        QTest::newRow("small") << 4;
        QTest::newRow("window") << 20;
        QTest::newRow("wide") << 45;
    }

    void shadowFallsOffOutsideTheOutline()
    {
        QFETCH(int, radius);
        const QColor colour(40, 80, 120, 200);
        const QImage kept = FrameShadowEffect::makeShadow(
            QSize(200, 120), radius, colour, [](QPainter& painter) { paintRoundedOutline(painter, QSize(200, 120)); });
        // A wide shadow is kept reduced.
        if (radius >= 20) {
            QVERIFY(kept.width() * kept.height() * 4 <= (200 + 2 * radius) * (120 + 2 * radius));
        }
        const QImage shadow = drawn(kept);
        // Covering the radius around the outline, and at most one reduced pixel more.
        const int step = qRound(1 / kept.devicePixelRatio());
        QVERIFY(shadow.width() >= 200 + 2 * radius && shadow.width() < 200 + 2 * radius + step);
        QVERIFY(shadow.height() >= 120 + 2 * radius && shadow.height() < 120 + 2 * radius + step);

        // Inside the outline: the colour (pixel() gives this format's stored, premultiplied value).
        QCOMPARE(shadow.pixel(shadow.width() / 2, shadow.height() / 2), qPremultiply(colour.rgba()));
        // Outside: falling off from the edge to nothing at the image's border.
        const int middle = shadow.height() / 2;
        for (int x = 1; x <= radius; ++x) {
            QVERIFY2(alphaAt(shadow, x - 1, middle) <= alphaAt(shadow, x, middle), qPrintable(QString::number(x)));
        }
        QCOMPARE(alphaAt(shadow, 0, 0), 0);
        if (radius == 0) {
            // No blur: the outline itself.
            QCOMPARE(alphaAt(shadow, 0, middle), 200);
        } else {
            QVERIFY(alphaAt(shadow, 0, middle) < 10);
            QVERIFY(alphaAt(shadow, radius - 1, middle) > 40);
        }
    }

    // Beside QGraphicsDropShadowEffect on the same frame, no pixel differs by
    // more than a tenth of full alpha; a translucent frame shows the shadow
    // through itself.
    void looksLikeQtsDropShadow_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::newRow("opaque") << QColor(31, 31, 31);
        QTest::newRow("translucent") << QColor(31, 31, 31, 100);
    }

    void looksLikeQtsDropShadow()
    {
        QFETCH(QColor, background);
        FramelessWindow window;
        auto* frame = window.findChild<QFrame*>(QStringLiteral("contentWidget"));
        frame->setStyleSheet(QStringLiteral("QFrame#contentWidget { background: rgba(%1, %2, %3, %4); }")
                                 .arg(background.red())
                                 .arg(background.green())
                                 .arg(background.blue())
                                 .arg(background.alpha()));
        window.resize(380, 300);
        window.show();
        QVERIFY(qobject_cast<FrameShadowEffect*>(frame->graphicsEffect()));
        const QImage ours = window.grab().toImage();

        auto* reference = new QGraphicsDropShadowEffect;
        reference->setBlurRadius(20);
        reference->setColor(QColor("#1f1f1f"));
        reference->setOffset(0, 0);
        frame->setGraphicsEffect(reference);
        const QImage theirs = window.grab().toImage();

        QCOMPARE(ours.size(), theirs.size());
        int largest = 0;
        for (int y = 0; y < ours.height(); ++y) {
            for (int x = 0; x < ours.width(); ++x) {
                largest = std::max(largest, qAbs(alphaAt(ours, x, y) - alphaAt(theirs, x, y)));
            }
        }
        QVERIFY2(largest <= 26, qPrintable(QString::number(largest)));
        // The shadow is there: half the radius out from the frame's edge.
        QVERIFY(alphaAt(ours, 10, 150) > 5);
    }

    void followsTheFramesSize()
    {
        FramelessWindow window;
        window.resize(300, 200);
        window.show();
        const QImage first = window.grab().toImage();
        QCOMPARE(window.grab().toImage(), first);

        window.resize(400, 260);
        const QImage larger = window.grab().toImage();
        QCOMPARE(larger.size(), QSize(400, 260));
        // Just outside the new right and bottom edges, not only the old ones.
        QVERIFY(alphaAt(larger, 400 - 20 + 2, 130) > 40);
        QVERIFY(alphaAt(larger, 200, 260 - 20 + 2) > 40);
        QCOMPARE(alphaAt(larger, 399, 259), 0);

        // Settings apply at the next paint.
        window.setShadowColor(QColor(255, 0, 0));
        const QImage red = window.grab().toImage();
        QVERIFY(qRed(red.pixel(400 - 20 + 2, 130)) > qBlue(red.pixel(400 - 20 + 2, 130)));
        window.setShadowEnabled(false);
        QCOMPARE(alphaAt(window.grab().toImage(), 400 - 20 + 2, 130), 0);
    }
};

ZQ_TEST_MAIN(tst_FrameShadowEffect)
#include "tst_FrameShadowEffect.moc"
