#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFileInfoList>
#include <QString>

#include <functional>

class QSettings;

// The workspace file format and the file handling every workspace component
// shares: the header, the export check record (SHA-256 over a canonical text
// of the file's groups and keys), validation of files that come from outside,
// size-capped whole-file reads, atomic writes and copies, and the private
// folder that holds the working copies of manual-save mode.
//
// Every function reports failure by its result and, where it has one, a
// reason text for the caller's log line; none of them logs itself. warn()
// writes such a line in the program's "Class::method //text" form.
class WorkspaceFile
{
public:
    // Workspace files are a few tens of kilobytes; anything larger than this
    // is not one of ours and is never read whole.
    static constexpr qint64 kMaxFileSize = 1024 * 1024;

    static const QString kHeaderGroup;     // "ConfigFileHeader"
    static const QString kCheckSumGroup;   // "ExportCheckSum"
    static const QString kDateFormat;      // "yyyy-MM-dd HH:mm:ss"
    static const QString kNameStampFormat; // "yyyy-MMdd-hhmm-ss"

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

    // Writes an open file's pending values and tells whether that worked. A
    // format error is no failure: the settings class reports it for lines it
    // skipped when it read the file.
    static bool sync(QSettings& settings);

    // Writes a fresh CreateUser and CreateDate into an open file.
    static void writeCreateStamp(QSettings& settings);

    // CreateDate of a file parsed as local time; invalid when missing,
    // unparsable or when the file is too large to be a workspace.
    static QDateTime createDate(const QString& path);

    // The plain files of a folder whose names match pattern (case-sensitive),
    // in file-name order, then ordered by CreateDate, oldest first; files
    // without a valid date come first.
    static QFileInfoList listByCreateDate(const QString& folder, const QString& pattern);

    // The check text (sorted groups, their direct keys except ExportCheckSum,
    // "group/key=value\n" in UTF-8) and its SHA-256 digest in lower-case hex.
    // Every key is visited once: the work grows with the number of keys.
    static QByteArray checkText(const QString& path);
    static QByteArray checkText(const QSettings& settings);
    static QString checkDigest(const QString& path);
    static QString digestOf(const QByteArray& checkText);

    // Adds (or replaces) the check record of a complete file on disk.
    static bool writeCheckRecord(const QString& path, QString* reason = nullptr);
    // The same on an open file, with its pending values; the caller writes it.
    static void addCheckRecord(QSettings& settings);

    // Device name first, then the stored digest against the computed one.
    static bool verify(const QString& path, const QString& deviceName, QString* reason = nullptr);

    // Removes the whole ExportCheckSum group from a file.
    static bool removeCheckRecord(const QString& path, QString* reason = nullptr);

    // A file from outside is taken when the settings class can read it: a
    // plain, readable file within the size cap that is text rather than
    // binary data. Whatever else it holds (lines that are no key, group or
    // comment, text in another encoding) the settings class reads as it
    // always does: it skips such lines and replaces bytes that are not UTF-8.
    static bool validate(const QString& path, QString* reason = nullptr);

    // Reads a whole file, refusing files over the size cap.
    static bool readAll(const QString& path, QByteArray* bytes, QString* reason = nullptr);

    // Atomic write: a temporary file in the target's folder, then a rename.
    // A failure leaves an existing target as it was.
    static bool writeAtomic(const QString& path, const QByteArray& bytes, QString* reason = nullptr);
    static bool copyAtomic(const QString& source, const QString& target, QString* reason = nullptr);

    // Builds a new file with fill() and puts it in place of target at once
    // (a unique temporary file in the same folder, then a rename), so the
    // target never holds a half-written file and a failure keeps the old one.
    static bool replaceWith(const QString& target, const std::function<void(QSettings&)>& fill,
                            QString* reason = nullptr);

    // The per-user folder of working copies (mode 0700), created on demand;
    // empty when it cannot be made private.
    static QString workingCopyFolder();

    // Copies source to a new file with a unique name in the working-copy
    // folder and returns its path; empty on failure.
    static QString createWorkingCopy(const QString& source, QString* reason = nullptr);

    // Whether two paths name the same file on this platform's file systems
    // (case-insensitive only where the file systems usually are).
    static bool samePath(const QString& a, const QString& b);

    // A warning "<where> //<text>", where is "Class::method".
    static void warn(const char* where, const QString& text);

private:
    static void setReason(QString* reason, const QString& text);
};
