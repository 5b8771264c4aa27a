// The J57's animated device picture: where the dots lie at a size, how a
// tick folds the start and draws the end, which dots a paint lights (read
// from the painted picture), and that a widget never shown survives its
// ticks. The runs are driven by calling the tick (or sending the timer
// event) with a seeded generator; nothing waits for the timer.
#include "panels/J57_PrivateWidget6.h"
#include "resources/artwork/J57YW3ArtTable.h"
#include "support/TestMain.h"

#include <QRandomGenerator>
#include <QSvgRenderer>
#include <QTimerEvent>
#include <QtTest>

class tst_J57DevicePicture : public QObject
{
    Q_OBJECT

    // A seed whose generator gives the ends in order (each modulo the dot count).
    static quint32 seedFor(const QList<int>& ends)
    {
        for (quint32 seed = 0; seed < 10000000; ++seed) {
            QRandomGenerator generator(seed);
            bool match = true;
            for (int end : ends) {
                match = match && int(generator.generate() % 54) == end;
            }
            if (match) {
                return seed;
            }
        }
        qFatal("tst_J57DevicePicture::seedFor // no seed found");
    }

    // The dots the last paint lit red, read from the picture.
    static QList<int> litDots(J57_PrivateWidget6& picture)
    {
        const QImage image = picture.grab().toImage();
        QList<int> lit;
        for (int i = 0; i < picture.dotCount(); ++i) {
            const QColor colour = image.pixelColor(picture.dotRect(i).center().toPoint());
            if (colour.red() > 180 && colour.green() < 80 && colour.blue() < 80) {
                lit << i;
            }
        }
        return lit;
    }

    static QList<int> range(int from, int to)
    {
        QList<int> list;
        for (int i = from; i < to; ++i) {
            list << i;
        }
        return list;
    }

private slots:
    void thePictureIsDrawnFromTheLayout()
    {
        QSvgRenderer renderer(QString::fromLatin1(J57YW3ArtTable::kDevicePicture));
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.defaultSize(), QSize(205, 427));
        QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, 205, 427));
        QCOMPARE(J57YW3ArtTable::dotLayout(J57YW3ArtTable::kDotLayout).size(), 54);
        // Text that is no JSON gives no dots; missing numbers read as 0.
        QVERIFY(J57YW3ArtTable::dotLayout("{\"groups\":[").isEmpty());
        QCOMPARE(J57YW3ArtTable::dotLayout("{\"groups\":[{\"elements\":[{\"x\":2}]}]}"),
                 QList<QRectF>{QRectF(2, 0, 0, 0)});
    }

    void theDotsFollowTheSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("dot");
        QTest::addColumn<QRectF>("covers");
        QTest::newRow("design size, dot 0") << QSize(205, 427) << 0 << QRectF(72.58, 109.76, 3.4, 3.4);
        QTest::newRow("twice, dot 0") << QSize(410, 854) << 0 << QRectF(145.16, 219.52, 6.8, 6.8);
        QTest::newRow("design size, last dot") << QSize(205, 427) << 53 << QRectF(51.0, 401.0, 3.4, 3.4);
        QTest::newRow("stretched, dot 0")
            << QSize(205, 600) << 0 << QRectF(72.58, (111.46 - 1.7) * 600 / 427, 3.4, 3.4 * 600 / 427);
    }

    void theDotsFollowTheSize()
    {
        QFETCH(QSize, size);
        QFETCH(int, dot);
        QFETCH(QRectF, covers);
        J57_PrivateWidget6 picture;
        QCOMPARE(picture.size(), QSize(205, 427));
        picture.resize(size);
        picture.show();
        const QRectF rect = picture.dotRect(dot);
        QVERIFY2(
            qAbs(rect.x() - covers.x()) < 1e-9 && qAbs(rect.y() - covers.y()) < 1e-9 &&
                qAbs(rect.width() - covers.width()) < 1e-9 && qAbs(rect.height() - covers.height()) < 1e-9,
            qPrintable(QStringLiteral("%1 %2 %3 %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height())));
        QCOMPARE(picture.dotRect(54), QRectF());
        QCOMPARE(picture.dotRect(-1), QRectF());
    }

    // Start 30 folds to 4; a run to 10 lights dots 4 to 9 and is used up:
    // a second paint shows none.
    void aRunLightsFromTheFoldedStartToTheEnd()
    {
        J57_PrivateWidget6 picture;
        picture.resize(410, 854);
        picture.show();
        picture.seedRandom(seedFor({30, 10}));
        picture.tick();
        QCOMPARE(picture.runStart(), 0);
        QCOMPARE(picture.runEnd(), 30);
        QCOMPARE(litDots(picture), range(0, 30));
        QCOMPARE(picture.runStart(), 30);

        picture.tick();
        QCOMPARE(picture.runStart(), 4);
        QCOMPARE(picture.runEnd(), 10);
        QCOMPARE(litDots(picture), range(4, 10));
        QCOMPARE(picture.runStart(), 10);
        QCOMPARE(litDots(picture), QList<int>());
    }

    // A run ending at or before its start lights nothing and keeps the start.
    void aRunEndingBeforeItsStartLightsNothing()
    {
        J57_PrivateWidget6 picture;
        picture.resize(410, 854);
        picture.show();
        picture.seedRandom(seedFor({12, 5, 12}));
        picture.tick();
        QCOMPARE(litDots(picture), range(0, 12));
        picture.tick();
        QCOMPARE(picture.runStart(), 12);
        QCOMPARE(picture.runEnd(), 5);
        QCOMPARE(litDots(picture), QList<int>());
        QCOMPARE(picture.runStart(), 12);
        picture.tick();
        QCOMPARE(picture.runEnd(), 12);
        QCOMPARE(litDots(picture), QList<int>());
    }

    // Built but never shown, the widget has no dots at its size: its timer's
    // ticks light nothing and fail nothing.
    void aWidgetNeverShownTicksSafely()
    {
        J57_PrivateWidget6 picture;
        QTimerEvent event(1);
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendEvent(&picture, &event);
        }
        QCOMPARE(picture.runStart(), 0);
        QCOMPARE(picture.runEnd(), 0);
        QCOMPARE(picture.dotRect(0), QRectF());
    }

    // The picture at a size is drawn once: a paint at the same size shows
    // the same grey lights, a new size draws them where the new size puts them.
    void thePictureFollowsItsSize()
    {
        J57_PrivateWidget6 picture;
        picture.resize(205, 427);
        picture.show();
        const QImage first = picture.grab().toImage();
        QCOMPARE(picture.grab().toImage(), first);
        const QColor grey = first.pixelColor(picture.dotRect(20).center().toPoint());
        QVERIFY2(qAbs(grey.red() - grey.green()) < 8 && grey.red() > 100, qPrintable(grey.name()));
        picture.resize(410, 854);
        const QImage second = picture.grab().toImage();
        QCOMPARE(second.size(), QSize(410, 854));
        QCOMPARE(second.pixelColor(picture.dotRect(20).center().toPoint()).name(), grey.name());
    }
};

ZQ_TEST_MAIN(tst_J57DevicePicture)
#include "tst_J57DevicePicture.moc"
