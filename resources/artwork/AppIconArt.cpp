// The program's icon file: the project's SVG icon drawn at every size of the
// table, each kept as a PNG image in one ICO container (a header, one entry
// per size, then the images), which Qt and the window systems read.

#include "AppIconArtTable.h"
#include "Artwork.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

namespace {

// Sizes from 256 up are written as 0 in the one-byte fields of an entry.
char sideByte(int side)
{
    return char(side >= 256 ? 0 : side);
}

void append16(QByteArray& bytes, quint16 value)
{
    char data[2];
    qToLittleEndian(value, data);
    bytes.append(data, 2);
}

void append32(QByteArray& bytes, quint32 value)
{
    char data[4];
    qToLittleEndian(value, data);
    bytes.append(data, 4);
}

QByteArray icoContainer(const QList<QImage>& images)
{
    constexpr int kHeaderSize = 6;
    constexpr int kEntrySize = 16;
    QList<QByteArray> encoded;
    for (const QImage& image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        encoded << png;
    }
    QByteArray bytes;
    append16(bytes, 0); // reserved
    append16(bytes, 1); // an icon, not a cursor
    append16(bytes, quint16(images.size()));
    quint32 offset = kHeaderSize + kEntrySize * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        bytes.append(sideByte(images[i].width()));
        bytes.append(sideByte(images[i].height()));
        bytes.append(char(0)); // no palette
        bytes.append(char(0)); // reserved
        append16(bytes, 1);    // colour planes
        append16(bytes, 32);   // bits per pixel
        append32(bytes, quint32(encoded[i].size()));
        append32(bytes, offset);
        offset += quint32(encoded[i].size());
    }
    for (const QByteArray& png : std::as_const(encoded)) {
        bytes += png;
    }
    return bytes;
}

void drawAppIcon(Artwork::Sink& sink)
{
    const QString source = QStringLiteral(ZQ_ARTWORK_SOURCE_DIR "/") + QLatin1String(AppIconArtTable::kSource);
    QSvgRenderer renderer(source);
    if (!renderer.isValid()) {
        qWarning("AppIconArt // cannot read %s", qPrintable(source));
        return; // the artwork test names the icon that is missing
    }
    QList<QImage> images;
    for (int side : AppIconArtTable::kSides) {
        QImage image = Artwork::canvas(side, side);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        images << image;
    }
    sink.addDocument(QLatin1String(AppIconArtTable::kIcon), icoContainer(images));
}

const bool kRegistered = Artwork::addFamily({QStringLiteral("AppIcon"), &drawAppIcon});

} // namespace
