#include "support/TestMain.h"
#include "widgets/SharedPatternValidator.h"
#include "widgets/SharedResources.h"

#include <QIcon>
#include <QRegularExpressionValidator>
#include <QtTest>

// The shared stores hand out one object per key: a store keyed wrongly would
// give one row another row's picture, or a fader another range's validator.
class tst_SharedResources : public QObject
{
    Q_OBJECT

private slots:
    void iconsArePerPath()
    {
        const QIcon on = sharedIcon(QStringLiteral(":/Icon/switchOn.svg"));
        const QIcon off = sharedIcon(QStringLiteral(":/Icon/switchOff.svg"));
        QVERIFY(!on.isNull());
        QVERIFY(!off.isNull());
        const QImage onImage = on.pixmap(QSize(40, 20)).toImage();
        QCOMPARE(sharedIcon(QStringLiteral(":/Icon/switchOn.svg")).pixmap(QSize(40, 20)).toImage(), onImage);
        QVERIFY(off.pixmap(QSize(40, 20)).toImage() != onImage);
        QVERIFY(sharedIcon(QString()).isNull());
        QVERIFY(sharedIcon(QStringLiteral(":/Icon/no-such-picture.png")).pixmap(QSize(8, 8)).isNull());
    }

    // One pass of the event loop decodes a picture once; the next pass reads
    // it again, so nothing holds the decoded file past the pass.
    void picturesOfAPass()
    {
        const QString face = QStringLiteral(":/Icon/EllipseBackground.png");
        const QPixmap first = decodedPictureOfPass(face);
        QVERIFY(!first.isNull());
        QCOMPARE(first.toImage(), decodedPicture(face).toImage());
        QCOMPARE(decodedPictureOfPass(face).cacheKey(), first.cacheKey());
        const QPixmap ring = decodedPictureOfPass(QStringLiteral(":/Icon/Ellipse.png"));
        QVERIFY(ring.cacheKey() != first.cacheKey());
        QCoreApplication::processEvents();
        QVERIFY(decodedPictureOfPass(face).cacheKey() != first.cacheKey());
    }

    void validatorsReadAsThePlainOne_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        const QString low = QStringLiteral("^(-?[0-9])$");
        const QString high = QStringLiteral("[1-9][0-9]");
        for (const char* text : {"42", "-3", "-", "", "4", "421", "x"}) {
            QTest::addRow("low '%s'", text) << low << QString::fromLatin1(text);
            QTest::addRow("high '%s'", text) << high << QString::fromLatin1(text);
        }
        QTest::addRow("empty pattern") << QString() << QStringLiteral("anything");
    }

    // Two patterns built one after the other keep their own expressions, and
    // each reads every text as the plain validator of its pattern does.
    void validatorsReadAsThePlainOne()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        SharedPatternValidator other(QStringLiteral("^(C|[LR]([1-9][0-9]?)?)$"), nullptr);
        SharedPatternValidator shared(pattern, nullptr);
        QRegularExpressionValidator plain{QRegularExpression(pattern)};
        QCOMPARE(shared.regularExpression().pattern(), pattern);
        QString sharedText = text;
        QString plainText = text;
        int sharedPosition = 0;
        int plainPosition = 0;
        QCOMPARE(shared.validate(sharedText, sharedPosition), plain.validate(plainText, plainPosition));
        QCOMPARE(sharedPosition, plainPosition);
    }
};

ZQ_TEST_MAIN(tst_SharedResources)
#include "tst_SharedResources.moc"
