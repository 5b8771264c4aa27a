/*
 * Tests the shadow on PushButtonS1M15 by drawing a black button on a white host and sampling
 * grabbed pixels just outside it. The effect must be parented to the button, start disabled with
 * zero offset, take the default blur and colour of a fresh QGraphicsDropShadowEffect when enabled,
 * move with the offset, take new colour and blur, and leave nothing drawn once disabled.
 */
#include "support/TestMain.h"
#include "widgets/buttons/PushButtonS1M15.h"

#include <QGraphicsDropShadowEffect>
#include <QtTest>

// The shadowed push button: off when new, the effect's defaults when switched
// on, and the offset moving the shadow.
namespace {

// How dark the host is drawn at a point beside the button (the host is white).
int darkness(QWidget& host, QPoint point)
{
    const QImage image = host.grab().toImage();
    // White reads 0 and black 255.
    return 255 - qGray(image.pixel(point));
}

} // namespace

class tst_PushButtonS1M15 : public QObject
{
    Q_OBJECT

private slots:
    void shadowFollowsItsSetters()
    {
        QWidget host;
        host.setStyleSheet("background: white;");
        host.setAttribute(Qt::WA_StyledBackground);
        host.resize(100, 60);
        auto* button = new PushButtonS1M15(&host);
        button->setStyleSheet("QPushButton { background: black; border: none; }");
        button->setGeometry(30, 20, 40, 20);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(button->graphicsEffect());
        QVERIFY(effect);
        QCOMPARE(effect->parent(), button);
        QVERIFY(!effect->isEnabled());
        // A fresh effect provides the default blur radius and colour to compare with.
        const QGraphicsDropShadowEffect defaults;
        QCOMPARE(effect->offset(), QPointF(0, 0));
        // The button spans x 30 to 69 and y 20 to 39, so right lies two pixels past its right edge
        // and above two pixels over its top.
        const QPoint right(71, 30);
        const QPoint above(50, 18);
        QCOMPARE(darkness(host, right), 0);

        button->setShadowEnabled(true);
        QCOMPARE(effect->blurRadius(), defaults.blurRadius());
        QCOMPARE(effect->color(), defaults.color());
        const int evenRight = darkness(host, right);
        const int evenLeft = darkness(host, QPoint(28, 30));
        // With zero offset the shadow spreads evenly, so points two pixels outside the left and
        // right edges differ by at most 2.
        QVERIFY(qAbs(evenRight - evenLeft) <= 2);

        button->setShadowOffset(QPoint(3, -2));
        QCOMPARE(effect->offset(), QPointF(3, -2));
        // Offset (3, -2) moves the shadow right and up: right and above darken by more than 40,
        // and x 27, three pixels left of the button, stays white.
        QVERIFY(darkness(host, right) > evenRight + 40);
        QVERIFY(darkness(host, above) > 40);
        QCOMPARE(darkness(host, QPoint(27, 30)), 0);

        button->setShadowColor(QColor(255, 0, 0));
        button->setShadowBlurRadius(6);
        QCOMPARE(effect->color(), QColor(255, 0, 0));
        QCOMPARE(effect->blurRadius(), 6.0);
        button->setShadowEnabled(false);
        QCOMPARE(darkness(host, right), 0);
    }
};

ZQ_TEST_MAIN(tst_PushButtonS1M15)
#include "tst_PushButtonS1M15.moc"
