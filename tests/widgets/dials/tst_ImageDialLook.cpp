// The image dials' scaled pictures: decoded outside the pixmap cache, they
// must still be the pixels a pixmap loaded from the file and scaled gives,
// carry the ratio, and come from the cache on the next call, also when a
// layout prepared them ahead of the paint from a picture it decoded once.

#include "resources/artwork/DialArtTable.h"
#include "support/TestMain.h"
#include "widgets/dials/ImageDialLook.h"

#include <QPixmap>
#include <QPixmapCache>
#include <QTest>

class tst_ImageDialLook : public QObject
{
    Q_OBJECT

private slots:
    void scaledPictures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("face 80 px") << QString::fromLatin1(DialArtTable::kFace) << 80 << qreal(1);
        QTest::newRow("ring 123 px at 1.5") << QString::fromLatin1(DialArtTable::kRing) << 123 << qreal(1.5);
        QTest::newRow("disabled ring 37 px at 2") << QString::fromLatin1(DialArtTable::kRingDisabled) << 37 << qreal(2);
    }
    void scaledPictures()
    {
        QFETCH(QString, path);
        QFETCH(int, pixels);
        QFETCH(qreal, ratio);
        QPixmapCache::clear();
        const QByteArray latin = path.toLatin1();
        const QPixmap picture = ImageDialLook::scaled(latin.constData(), pixels, ratio);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QImage expected = QPixmap(path).scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();
        expected.setDevicePixelRatio(ratio);
        QCOMPARE(picture.toImage(), expected);
        QCOMPARE(ImageDialLook::scaled(latin.constData(), pixels, ratio).cacheKey(), picture.cacheKey());
    }

    // Dials of two sizes prepared in one pass, as a window's first layout
    // prepares them: the paint takes the pictures the plain decode gives.
    void preparedPictures()
    {
        QPixmapCache::clear();
        ImageDialLook::Face enabled;
        enabled.square = QRect(0, 0, 49, 49);
        ImageDialLook::Face disabled;
        disabled.square = QRect(0, 0, 78, 78);
        disabled.ring = ImageDialLook::Ring::Disabled;
        ImageDialLook::prepare(enabled, 1.5);
        ImageDialLook::prepare(disabled, 1.5);
        const auto expected = [](const char* path, int pixels) {
            QImage image = QPixmap(QString::fromLatin1(path))
                               .scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                               .toImage();
            image.setDevicePixelRatio(1.5);
            return image;
        };
        QCOMPARE(ImageDialLook::scaled(DialArtTable::kFace, 73, 1.5).toImage(), expected(DialArtTable::kFace, 73));
        QCOMPARE(ImageDialLook::scaled(DialArtTable::kRing, 73, 1.5).toImage(), expected(DialArtTable::kRing, 73));
        QCOMPARE(ImageDialLook::scaled(DialArtTable::kFace, 117, 1.5).toImage(), expected(DialArtTable::kFace, 117));
        QCOMPARE(ImageDialLook::scaled(DialArtTable::kRingDisabled, 117, 1.5).toImage(),
                 expected(DialArtTable::kRingDisabled, 117));
    }
};

ZQ_TEST_MAIN(tst_ImageDialLook)
#include "tst_ImageDialLook.moc"
