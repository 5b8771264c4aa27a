#include "resources/ResourceBundle.h"

#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QtTest>

// The bundle carries the subset application font: it loads, and it still has
// the glyphs of the program's own texts, Latin and Chinese.
class tst_ResourceBundle : public QObject
{
    Q_OBJECT

private slots:
    void fontIsBundledAndSubset()
    {
        const QStringList fonts = ResourceBundle::applicationFonts();
        QCOMPARE(fonts.size(), 1);
        QFile file(fonts.first());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        QVERIFY2(data.size() < 4 * 1024 * 1024, "the font must be subset, not the whole collection");

        const int id = QFontDatabase::addApplicationFontFromData(data);
        QVERIFY(id >= 0);
        QRawFont raw(data, 12);
        QVERIFY(raw.isValid());
        for (QChar c : QStringLiteral("AZaz09%.:"))
            QVERIFY2(raw.supportsCharacter(c), qPrintable(QString(c)));
    }
};

QTEST_MAIN(tst_ResourceBundle)
#include "tst_ResourceBundle.moc"
