// The labelled frame of the Game-page units: its outlines, the caption tab's
// width with and without an icon, the caption's size, the gathering of
// changes into one repaint, the cached picture and the panel's fill lent
// to a dial on it.

#include "support/PaintCounter.h"
#include "support/TestMain.h"

#include "widgets/dials/DialS1M8.h"
#include "widgets/indicators/FrameViewS1M1.h"

#include <QDir>
#include <QFontMetrics>
#include <QTimer>
#include <QtTest>

namespace {

const QColor kTabFill(0x5b, 0x59, 0x47);
const QColor kPanelFill(0x15, 0x17, 0x19);

// A solid square icon in the test's own folder.
QString solidIcon()
{
    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("frame-icon.png"));
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.save(path);
    return path;
}

} // namespace

class tst_FrameViewS1M1 : public QObject
{
    Q_OBJECT

private slots:
    void outlines()
    {
        // Area 200 x 300, caption 30 high, caption 40 wide, notch 2 x 25.
        const FrameViewS1M1::Shape s = FrameViewS1M1::shapeOf(QSizeF(200, 300), 30, 40, 25);
        QCOMPARE(s.tab, (QPolygonF{{0, 0}, {0, 30}, {46, 30}, {76, 0}}));
        QCOMPARE(s.outline, (QPolygonF{{0, 41.25},
                                       {0, 288},
                                       {12, 300},
                                       {67.5, 300},
                                       {76.5, 289.5},
                                       {123.5, 289.5},
                                       {132.5, 300},
                                       {200, 300},
                                       {200, 0},
                                       {91, 0},
                                       {49.75, 41.25}}));
        QCOMPARE(s.panel, (QPolygonF{{7.5, 48.75},
                                     {7.5, 280.5},
                                     {19.5, 292.5},
                                     {60, 292.5},
                                     {69, 282},
                                     {131, 282},
                                     {140, 292.5},
                                     {192.5, 292.5},
                                     {192.5, 7.5},
                                     {94.75, 7.5},
                                     {53.5, 48.75}}));
        QCOMPARE(s.notch, (QPolygonF{{75, 300}, {125, 300}, {122, 294}, {78, 294}}));
    }

    void captionBandAndFont()
    {
        FrameViewS1M1 view;
        view.resize(200, 300);
        QCOMPARE(view.frameArea(), QRect(0, 0, 200, 300));
        QCOMPARE(view.caption(), QStringLiteral("IN1"));
        QCOMPARE(view.shape().captionHeight, 30.0);
        QVERIFY(QFontMetrics(view.captionFont()).height() <= 27);
        QVERIFY(QFontMetrics(view.captionFont()).height() >= 20);
        view.setCaptionHeightRatio(17, 154);
        QCOMPARE(view.shape().captionHeight, 17.0 / 154 * 300);
    }

    // The Game units at the console's size: a caption band 17/154 of 407
    // rows is too tall for a long caption in 197 columns. The caption is set
    // smaller so that the tab's end and the outline's shoulder stay inside.
    void longCaptionsFitTheFrameWidth_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("width");
        QTest::newRow("playback") << "PLAYBACK 1/2" << QString() << 197;
        QTest::newRow("recording with icon") << "RECORDING" << solidIcon() << 197;
        QTest::newRow("main out with icon") << "MAIN OUT" << solidIcon() << 235;
        QTest::newRow("minimum size") << "PLAYBACK 1/2" << QString() << 118;
        QTest::newRow("short caption") << "IN 1" << QString() << 197;
    }
    void longCaptionsFitTheFrameWidth()
    {
        QFETCH(QString, caption);
        QFETCH(QString, icon);
        QFETCH(int, width);
        FrameViewS1M1 view;
        view.resize(width, 407);
        view.setCaptionHeightRatio(17, 154).setCaption(caption, icon);
        const FrameViewS1M1::Shape shape = view.shape();
        const double th = shape.captionHeight;
        // The shoulder of the outline starts half a caption height past the tab.
        QVERIFY2(shape.tab.at(3).x() + 0.5 * th <= width, qPrintable(QString::number(shape.tab.at(3).x())));
        const double iconPart = icon.isEmpty() ? 0 : 3 + 0.8 * th;
        QCOMPARE(shape.tab.at(3).x(), 6 + QFontMetricsF(view.captionFont()).horizontalAdvance(caption) + iconPart + th);
        // A caption with room keeps the size fitted to the band's height.
        QFont tall = view.captionFont();
        tall.setPixelSize(tall.pixelSize() + 1);
        if (caption == QLatin1String("IN 1")) {
            QVERIFY(QFontMetrics(tall).height() > int(0.9 * th));
        } else {
            QVERIFY(6 + QFontMetricsF(tall).horizontalAdvance(caption) + iconPart + 1.5 * th > width ||
                    QFontMetrics(tall).height() > int(0.9 * th));
        }
    }

    void tabWidthWithAndWithoutIcon()
    {
        FrameViewS1M1 view;
        view.resize(200, 300);
        view.setCaption(QString());
        QCOMPARE(view.shape().tab.at(3).x(), 6 + 30.0);
        view.setCaption(QString(), QStringLiteral("/nowhere/icon.png"));
        QCOMPARE(view.shape().tab.at(3).x(), 6 + 30 + 3 + 24.0);
        // The notch is a quarter of the widget wide, whatever the margins.
        view.setMargins(10, 10, 0, 0);
        QCOMPARE(view.frameArea(), QRect(10, 0, 180, 300));
        QCOMPARE(view.shape().notch.at(1).x() - view.shape().notch.at(0).x(), 50.0);
    }

    void iconNeedsAValidTextColour()
    {
        const QString icon = solidIcon();
        FrameViewS1M1 view;
        view.resize(200, 300);
        view.setCaption(QString(), icon);
        const double width = view.shape().tab.at(3).x();
        // Icon square (6, 3, 24, 24): its centre takes the text colour.
        QCOMPARE(view.picture(1).toImage().pixelColor(18, 15), QColor(0xff, 0xf3, 0xb0));
        view.setTextColor(QColor());
        QCOMPARE(view.shape().tab.at(3).x(), width);
        QCOMPARE(view.picture(1).toImage().pixelColor(18, 15), kTabFill);
        // A path that cannot be loaded keeps the tab and shows no image.
        view.setTextColor(Qt::white).setCaption(QString(), QStringLiteral("/nowhere/icon.png"));
        QCOMPARE(view.shape().tab.at(3).x(), width);
        QCOMPARE(view.picture(1).toImage().pixelColor(18, 15), kTabFill);
    }

    void settersGatherIntoOneRepaint()
    {
        FrameViewS1M1 view;
        view.resize(200, 300);
        view.show();
        PaintCounter counter(&view);
        const int builds = view.pictureBuilds();
        view.setCaption(QStringLiteral("HEADPHONE"))
            .setTextColor(Qt::white)
            .setFrameColors(Qt::red, Qt::green, Qt::blue);
        auto* timer = view.findChild<QTimer*>();
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 25);
        // Hold the timer, so only its slot repaints below.
        timer->stop();
        QCOMPARE(counter.paints(), 0);
        view.in_mTimerRepaint_timeout();
        QCOMPARE(counter.paints(), 1);
        QCOMPARE(view.pictureBuilds(), builds + 1);
    }

    void pictureIsRebuiltOnlyAfterAChange()
    {
        FrameViewS1M1 view;
        view.resize(120, 200);
        const QPixmap first = view.picture(1);
        QCOMPARE(first.size(), QSize(120, 200));
        view.picture(1);
        QCOMPARE(view.pictureBuilds(), 1);
        // Another ratio: drawn again at twice the pixels.
        const QPixmap dense = view.picture(2);
        QCOMPARE(view.pictureBuilds(), 2);
        QCOMPARE(dense.size(), QSize(240, 400));
        QCOMPARE(dense.devicePixelRatio(), 2.0);
        view.setFont(QFont());
        view.picture(2);
        QCOMPARE(view.pictureBuilds(), 3);
        view.resize(130, 200);
        view.picture(2);
        QCOMPARE(view.pictureBuilds(), 4);
    }

    // Area 200 x 300 with a caption 30 high: the panel's outline runs at
    // x 7.5 and 192.5, y 48.75 (right of the tab's shoulder 7.5) and 292.5,
    // with the notch from y 282 between x 69 and 131.
    void plainColorUnder_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("plain");
        QTest::newRow("middle of the panel") << QRect(20, 80, 160, 150) << true;
        QTest::newRow("a pixel clear of the left outline") << QRect(9, 80, 50, 50) << true;
        QTest::newRow("on the left outline") << QRect(7, 80, 50, 50) << false;
        QTest::newRow("next to the left outline") << QRect(8, 80, 50, 50) << false;
        QTest::newRow("under the caption tab") << QRect(20, 20, 40, 40) << false;
        QTest::newRow("on the notch") << QRect(80, 250, 40, 40) << false;
        QTest::newRow("past the frame") << QRect(150, 80, 80, 50) << false;
    }
    void plainColorUnder()
    {
        QFETCH(QRect, area);
        QFETCH(bool, plain);
        FrameViewS1M1 view;
        view.resize(200, 300);
        view.setCaption(QString());
        const QColor under = view.plainColorUnder(area);
        QCOMPARE(under.isValid(), plain);
        if (plain) {
            // Every pixel of the picture there is that fill.
            const QImage picture = view.picture(1).toImage();
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    QCOMPARE(picture.pixelColor(x, y), under);
                }
            }
        }
    }

    // The dial on the view is opaque with the panel's fill while it lies
    // wholly on the panel, and see-through elsewhere.
    void panelLentToADial()
    {
        FrameViewS1M1 view;
        view.resize(200, 300);
        auto* dial = new DialS1M8(&view);
        dial->setGeometry(20, 80, 160, 150);
        view.lendPanel(dial);
        // A hidden dial follows its moves when it is shown.
        view.show();
        QCOMPARE(dial->backgroundColor(), kPanelFill);
        QVERIFY(dial->testAttribute(Qt::WA_OpaquePaintEvent));

        dial->move(0, 80);
        QVERIFY(!dial->backgroundColor().isValid());
        QVERIFY(!dial->testAttribute(Qt::WA_OpaquePaintEvent));
        dial->move(20, 80);
        QVERIFY(dial->testAttribute(Qt::WA_OpaquePaintEvent));
        dial->resize(160, 250);
        QVERIFY(!dial->testAttribute(Qt::WA_OpaquePaintEvent));
        dial->resize(160, 150);
        QVERIFY(dial->testAttribute(Qt::WA_OpaquePaintEvent));
        // The frame's shape changes under the dial: a caption band 90 high
        // starts the panel at y 146.
        view.setCaptionHeightRatio(90, 300);
        QVERIFY(!dial->testAttribute(Qt::WA_OpaquePaintEvent));
        view.setCaptionHeightRatio(30, 300);
        QVERIFY(dial->testAttribute(Qt::WA_OpaquePaintEvent));
        view.resize(150, 300);
        QVERIFY(!dial->testAttribute(Qt::WA_OpaquePaintEvent));
    }
};

ZQ_TEST_MAIN(tst_FrameViewS1M1)
#include "tst_FrameViewS1M1.moc"
