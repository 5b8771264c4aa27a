#pragma once

#include <QString>
#include <QStringList>

// Firmware archives (".zip"): checked before anything is unpacked, then
// unpacked by the system's unzip into a folder of the caller. An archive is
// refused when a member is a link, has an absolute name, climbs out with "..",
// uses backslashes, or when the members would unpack to more than a gigabyte.
class FirmwareArchive
{
public:
    static constexpr const char* kUnzipProgram = "/usr/bin/unzip";
    static constexpr qint64 kUnpackedLimit = qint64(1) << 30;

    // The member names, or false with the reason.
    static bool inspect(const QString& archivePath, QStringList* members, QString* reason);
    // Inspects, then unpacks into the folder (existing files overwritten); false with the reason.
    static bool unpack(const QString& archivePath, const QString& folder, QString* reason);
    // The firmware image to install from a file the user or a download gave:
    // the file itself when it ends with the extension, or, for a ".zip", the
    // member named after the archive with that extension, unpacked into a
    // fresh private folder. Empty, with the reason, when there is none.
    static QString imageFrom(const QString& filePath, const QString& extension, QString* reason);
};
