#pragma once

#include <QString>

class QByteArray;
class QIODevice;

// Firmware archives (".zip"), read with libarchive. Only the one expected
// image is taken out, and this program writes it itself: nothing else of the
// archive reaches the disk, and no link or device is ever made. An archive is
// refused when any member is a link, a device or anything else than a plain
// file or a folder, has an absolute name, climbs out with "..", uses
// backslashes, when the image is stored twice or fails its checksum, or when
// the image unpacks to more than it declares or more than the cap: the bytes
// actually written are counted, and writing stops at the cap.
class FirmwareArchive
{
public:
    // Far above any firmware image, far below what would fill a disk.
    static constexpr qint64 kImageLimit = qint64(256) << 20;

    // Writes the member named `member` of the zip archive into output; false
    // with the reason (output may then hold a part of the member).
    static bool extract(const QString& archivePath, const QString& member, QIODevice* output, QString* reason,
                        qint64 limit = kImageLimit);
    static bool extract(const QByteArray& archive, const QString& member, QIODevice* output, QString* reason,
                        qint64 limit = kImageLimit);
    // The firmware image to install from a file the user or a download gave:
    // the file itself when it ends with the extension, or, for a ".zip", the
    // member named after the archive with that extension, written as a new
    // file into folder (a private folder of the caller). Empty, with the
    // reason, when there is none.
    static QString imageFrom(const QString& filePath, const QString& extension, const QString& folder, QString* reason);
};
