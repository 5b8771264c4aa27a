// zq-artwork OUTPUT_FOLDER FONT_FILE
// Draws every registered family of pictures into OUTPUT_FOLDER under its
// resource name and writes OUTPUT_FOLDER/artwork.qrc listing them. A file is
// rewritten only when its bytes change, so an unchanged picture does not
// trigger a rebuild of what embeds it. Runs on the offscreen platform.

#include "Artwork.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

// A file whose bytes already match is left untouched, keeping its modification time; a missing or
// unreadable file falls through to writing.
bool writeIfChanged(const QString& path, const QByteArray& bytes)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) {
        return true;
    }
    existing.close();
    // Creates missing parent folders, since names such as Icon/tick.png include a subfolder.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    // QSaveFile writes a temporary file and replaces the target only on commit, so a failed or
    // short write keeps the previous file.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray png(const QImage& image)
{
    // Encodes into memory so the bytes can be compared with the file on disk first.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

int main(int argc, char* argv[])
{
    // Built before the argument check because QGuiApplication strips the Qt options it recognises
    // from argc and argv; it must also exist before fonts load or pictures are painted.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: zq-artwork OUTPUT_FOLDER FONT_FILE\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    // addApplicationFont returns -1 when the file cannot be loaded; the first family it provides
    // becomes the artwork font.
    const int font = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[2]));
    if (font < 0 || QFontDatabase::applicationFontFamilies(font).isEmpty()) {
        std::fprintf(stderr, "zq-artwork: cannot load the font %s\n", argv[2]);
        return 1;
    }
    Artwork::setFontFamily(QFontDatabase::applicationFontFamilies(font).first());

    Artwork::Sink sink;
    // Every family draws into one sink, which gathers pictures, documents, aliases and errors.
    for (const Artwork::Family& family : Artwork::families()) {
        family.draw(sink);
    }
    // Drawing errors make the exit status 1, but everything drawn is still written.
    bool ok = sink.errors().isEmpty();
    for (const QString& error : sink.errors()) {
        std::fprintf(stderr, "zq-artwork: %s\n", qPrintable(error));
    }
    QByteArray collection = "<RCC>\n  <qresource prefix=\"/\">\n";
    for (const Artwork::Sink::Picture& picture : sink.pictures()) {
        if (!writeIfChanged(output.filePath(picture.name), png(picture.image))) {
            std::fprintf(stderr, "zq-artwork: cannot write %s\n", qPrintable(picture.name));
            ok = false;
        }
        collection += "    <file>" + picture.name.toUtf8() + "</file>\n";
    }
    for (const Artwork::Sink::Document& document : sink.documents()) {
        if (!writeIfChanged(output.filePath(document.name), document.bytes)) {
            std::fprintf(stderr, "zq-artwork: cannot write %s\n", qPrintable(document.name));
            ok = false;
        }
        collection += "    <file>" + document.name.toUtf8() + "</file>\n";
    }
    // Aliases write no file; each only adds a second resource name for a listed file.
    for (const Artwork::Sink::Alias& alias : sink.aliases()) {
        collection += "    <file alias=\"" + alias.alias.toUtf8() + "\">" + alias.name.toUtf8() + "</file>\n";
    }
    collection += "  </qresource>\n</RCC>\n";
    // The collection goes through the same comparison, so it is rewritten only when its listing
    // changes; the exit status is 0 on success, 1 on any failure, 2 on a wrong argument count.
    if (!writeIfChanged(output.filePath(QStringLiteral("artwork.qrc")), collection)) {
        std::fprintf(stderr, "zq-artwork: cannot write the resource collection\n");
        ok = false;
    }
    return ok ? 0 : 1;
}
