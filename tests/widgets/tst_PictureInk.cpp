// Where a picture's drawing ends, for layouts that must not cover it.

#include "support/TestMain.h"
#include "widgets/PictureInk.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// Checks PictureInk::rightFraction, the share of a picture's width up to its rightmost drawn
// content, for SVG and PNG files and for its per-path caching.
class tst_PictureInk : public QObject
{
    Q_OBJECT

private slots:
    void rightFraction_data()
    {
        QTest::addColumn<QByteArray>("suffix");
        QTest::addColumn<QByteArray>("content");
        // In the first row the ink ends at 59.75 + 0.25 = 60 of 240, so the expected value is 60 /
        // 240 = 0.25.
        QTest::addColumn<double>("expected");
        // A 240-wide picture that draws up to 60, with a thin line at its edge.
        QTest::newRow("svg") << QByteArray("svg")
                             << QByteArray(
                                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"240\" height=\"30\">"
                                    "<rect x=\"10\" y=\"5\" width=\"40\" height=\"20\" fill=\"#fff\"/>"
                                    "<rect x=\"59.75\" y=\"0\" width=\"0.25\" height=\"30\" fill=\"#fff\"/></svg>")
                             << 0.25;
        // A picture that draws nothing and one that cannot be parsed both give 0.
        QTest::newRow("empty svg") << QByteArray("svg")
                                   << QByteArray(
                                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"3\"/>")
                                   << 0.0;
        QTest::newRow("broken svg") << QByteArray("svg") << QByteArray("<svg") << 0.0;
    }
    void rightFraction()
    {
        QFETCH(QByteArray, suffix);
        QFETCH(QByteArray, content);
        QFETCH(double, expected);
        // The temporary directory and the written file are removed when the test function returns.
        QTemporaryDir dir;
        // The suffix becomes the file extension, the only hint of the file type that the path
        // carries.
        const QString path = dir.filePath(QStringLiteral("picture.") + QString::fromLatin1(suffix));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        // The broken row must log a warning matching this pattern, because QTest fails a test when
        // an ignored message never appears.
        if (QTest::currentDataTag() == QLatin1String("broken svg")) {
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("PictureInk::rightFraction // |Cannot|parse|Could not"));
        }
        QCOMPARE(PictureInk::rightFraction(path), expected);
    }

    void rasterAndCache()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.png"));
        QImage image(100, 10, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // A single, barely opaque pixel in column 29 counts as drawn: 30 of 100 columns gives the
        // expected 0.3.
        image.setPixel(29, 9, qRgba(255, 255, 255, 1));
        QVERIFY(image.save(path));
        QCOMPARE(PictureInk::rightFraction(path), 0.3);
        // Read once: a changed file at the same path keeps its first answer.
        image.setPixel(79, 0, qRgba(255, 255, 255, 255));
        QVERIFY(image.save(path));
        QCOMPARE(PictureInk::rightFraction(path), 0.3);
        // The header logo draws only its left part.
        const double logo = PictureInk::rightFraction(QStringLiteral(":/Icon/QRLogo.svg"));
        QVERIFY(logo > 0.2 && logo < 0.5);
    }
};

ZQ_TEST_MAIN(tst_PictureInk)
#include "tst_PictureInk.moc"
