// Every picture that the widgets name under ":/Icon/" and ":/Image/" is in the
// resource bundle at the size its widgets lay out by, whether it is drawn at
// build time or an SVG file of the project.

#include "resources/artwork/DialArtTable.h"

#include <QImage>
#include <QImageReader>
#include <QTest>

namespace {

struct Expected
{
    const char* path;
    int width;
    int height;
};

const Expected kPictures[] = {
    {":/Icon/VerticalRoundedRectBlack.png", 8, 28},
    {":/Icon/VerticalRoundedRectGreen.png", 8, 28},
    {":/Icon/SliderHandle.png", 116, 56},
    {DialArtTable::kFace, DialArtTable::kImageSide, DialArtTable::kImageSide},
    {DialArtTable::kRing, DialArtTable::kImageSide, DialArtTable::kImageSide},
    {DialArtTable::kRingDisabled, DialArtTable::kImageSide, DialArtTable::kImageSide},
    {DialArtTable::kGameRing, DialArtTable::kGameRingSide, DialArtTable::kGameRingSide},
};

} // namespace

class tst_Artwork : public QObject
{
    Q_OBJECT

private slots:
    void pictureHasItsSize_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        for (const Expected& picture : kPictures) {
            QTest::newRow(picture.path) << QString::fromLatin1(picture.path) << QSize(picture.width, picture.height);
        }
    }

    void pictureHasItsSize()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QImageReader reader(path);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(path + ": " + reader.errorString()));
        QCOMPARE(image.size(), size);
        QVERIFY(image.hasAlphaChannel());
    }
};

QTEST_GUILESS_MAIN(tst_Artwork)
#include "tst_Artwork.moc"
