#include "TestPaths.h"
#include "resources/ResourceBundle.h"
#include "support/TestMain.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QtTest>

namespace {

// The Chinese characters (and full-width punctuation) of the program's own
// texts: every CJK character in the sources of the program's folders.
QSet<char32_t> chineseOfTheSources()
{
    static const char* const folders[] = {"app",        "device", "widgets", "connect", "fields", "strips",
                                          "mainwindow", "peq",    "hifi",    "effects", "panels", "settings"};
    QSet<char32_t> characters;
    for (const char* folder : folders) {
        QDirIterator files(QStringLiteral(ZQ_SOURCE_DIR "/") + QLatin1String(folder),
                           {"*.cpp", "*.h", "*.ui", "*.json"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly)) {
                continue;
            }
            for (char32_t c : QString::fromUtf8(file.readAll()).toUcs4()) {
                if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
                    (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F)) {
                    characters.insert(c);
                }
            }
        }
    }
    return characters;
}

} // namespace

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

        // Every Chinese character of the program's texts has its glyph; the
        // connection window's are surely among them.
        const QSet<char32_t> chinese = chineseOfTheSources();
        for (char32_t c : QStringLiteral("无设备连接检测到多个设备，请断开不必要的设备").toUcs4())
            QVERIFY2(chinese.contains(c), "the sources hold the connection window's texts");
        QString missing;
        for (char32_t c : chinese) {
            if (!raw.supportsCharacter(uint(c)))
                missing += QString::fromUcs4(&c, 1);
        }
        QVERIFY2(missing.isEmpty(), qPrintable("no glyph for " + missing));
    }
};

ZQ_TEST_MAIN(tst_ResourceBundle)
#include "tst_ResourceBundle.moc"
