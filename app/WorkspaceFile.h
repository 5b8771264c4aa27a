#pragma once

#include "platform/files/SafeFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QFileInfoList>
#include <QString>

#include <functional>

class QSettings;

// The workspace file format and what every workspace component shares: the
// header, the export check record (SHA-256 over a canonical text of the
// file's groups and keys) and validation of files that come from outside.
// Files are read and written through SafeFile and SettingsFile only.
//
// Every function reports failure by its result and, where it has one, an
// error for the caller's log line; none of them logs itself. warn() writes
// such a line in the program's "Class::method //text" form.
class WorkspaceFile
{
public:
    // Workspace files are a few tens of kilobytes; anything larger than this
    // is not one of ours and is never read whole.
    static constexpr qint64 kMaxFileSize = SafeFile::kStateFileCap;

    static const QString kHeaderGroup;     // "ConfigFileHeader"
    static const QString kCheckSumGroup;   // "ExportCheckSum"
    static const QString kDateFormat;      // "yyyy-MM-dd HH:mm:ss"
    static const QString kNameStampFormat; // "yyyy-MMdd-hhmm-ss"
    static const QString kDeviceNameKey;   // "ConfigFileHeader/DeviceName"

    // The device name of a page: its prefix without the trailing underscore.
    static QString deviceNameOfPrefix(const QString& prefix);

    // A workspace name may become part of a file name: it must be non-empty,
    // not "." or "..", and hold no "/", "\" or control characters.
    static bool isValidName(const QString& name);

    // The name a workspace gets when the user gives it none: the local time
    // it was made (now, by default), in kNameStampFormat.
    static QString nameStamp(const QDateTime& time = QDateTime::currentDateTime());

    // The name of the user's home folder, written as CreateUser.
    static QString createUser();

    // Writes a fresh CreateUser and CreateDate into an open file.
    static void writeCreateStamp(QSettings& settings);

    // CreateDate of a file parsed as local time; invalid when missing,
    // unparsable or when the file is refused (see validate).
    static QDateTime createDate(const QString& path);

    // The regular files of a folder whose names match pattern (case-sensitive)
    // and that validate would take, in file-name order, then ordered by
    // CreateDate, oldest first; files without a valid date come first.
    static QFileInfoList listByCreateDate(const QString& folder, const QString& pattern);

    // The check text (sorted groups, their direct keys except ExportCheckSum,
    // "group/key=value\n" in UTF-8) and its SHA-256 digest in lower-case hex.
    // Every key is visited once: the work grows with the number of keys.
    static QByteArray checkText(const QString& path);
    static QByteArray checkText(const QSettings& settings);
    static QString checkDigest(const QString& path);
    static QString digestOf(const QByteArray& checkText);

    // Adds (or replaces) the check record of a complete file on disk.
    static bool writeCheckRecord(const QString& path, SafeFile::Error* error = nullptr);
    // The same on an open file, with its pending values; the caller writes it.
    static void addCheckRecord(QSettings& settings);

    // Device name first, then the stored digest against the computed one.
    static bool verify(const QString& path, const QString& deviceName, SafeFile::Error* error = nullptr);

    // Removes the whole ExportCheckSum group from a file.
    static bool removeCheckRecord(const QString& path, SafeFile::Error* error = nullptr);

    // A file from outside is taken when the settings class can read it: a
    // regular, readable file within the size cap that is text rather than
    // binary data. Whatever else it holds (lines that are no key, group or
    // comment, text in another encoding) the settings class reads as it
    // always does: it skips such lines and replaces bytes that are not UTF-8.
    static bool validate(const QString& path, SafeFile::Error* error = nullptr);

    // Copies a workspace file (within the size cap) atomically.
    static bool copy(const QString& source, const QString& target, SafeFile::Error* error = nullptr);

    // Builds a new file with fill() and puts it in place of target at once,
    // so the target never holds a half-written file and a failure keeps the
    // old one.
    static bool replaceWith(const QString& target, const std::function<void(QSettings&)>& fill,
                            SafeFile::Error* error = nullptr);

    // Whether two paths name the same file on this platform's file systems
    // (case-insensitive only where the file systems usually are).
    static bool samePath(const QString& a, const QString& b);

    // A warning "<where> //<text>", where is "Class::method".
    static void warn(const char* where, const QString& text);
};
