#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <utility>

// How the program reads and writes its files, whoever asked for them.
//
// Reading takes regular files only (links are followed) and never waits: the
// path is checked with stat() first, opened non-blocking and checked again on
// the open descriptor, so a FIFO, a device, a socket or a folder put in a
// file's place is refused at once instead of hanging the caller in open(2),
// and a file swapped in between the two checks is caught by the second one.
// Every read has a size cap.
//
// Symbolic links are followed where the kernel's guard of shared folders
// (fs.protected_symlinks) would follow them, whatever that setting is: a
// link in a sticky folder that anyone may write (such as /tmp) only when it
// is the user's own (on Linux the file-system user's) or that folder's
// owner's. Another user's link there, at any step of the path, is refused
// like a link that leads nowhere, for reading and writing alike.
//
// Writing replaces a file whole and atomically (a new file beside it, synced,
// then renamed over it and the folder synced), keeping its mode and, where
// the process may give it away, its owner and group, and only where the path
// is absent or ends at a regular file the user may write. A symbolic link
// that ends at a regular file is the user's own arrangement and is written
// through: its final target is replaced in the target's own folder and the
// link stays as it is. A link that leads nowhere or in a loop, anything that
// is not a regular file (also at the end of a link) and a file whose write
// permission was taken away are refused and left as they are. A failed
// write leaves the earlier file untouched.
//
// Functions report failure by their result and an Error; none of them logs
// (FileLog tells of failures), but a successful write, copy or append lets
// FileLog tell that file's next failure again.
namespace SafeFile {
Q_NAMESPACE

// Workspaces and the state files the program keeps are a few tens of
// kilobytes; anything larger is not one of ours and is never read whole.
constexpr qint64 kStateFileCap = 1024 * 1024;

// Why a file was refused or could not be written.
enum class Fault
{
    None,
    Missing,     // nothing at the path
    Link,        // a symbolic link that leads to no file, links in a loop, or another user's link in a shared folder
    NotRegular,  // a FIFO, device, socket or folder (also at the end of a link)
    TooLarge,    // over the reader's cap
    Binary,      // bytes that plain text never holds (see isText)
    Unreadable,  // the file system refused to open or read it
    NoSpace,     // the file system or the user's quota is full
    ReadOnly,    // the folder cannot be written (read-only or no permission)
    NotWritable, // the file itself may not be written (its write bit is off)
    Unverified,  // a workspace whose device name or check record does not match
    Unwritable   // any other failure to write
};
Q_ENUM_NS(Fault)

struct Error
{
    Error() = default;
    Error(Fault fault, QString text, QString path = QString())
        : fault(fault), text(std::move(text)), path(std::move(path))
    {
    }

    Fault fault = Fault::None;
    // For log lines: what happened, in English, with the system's own words
    // where it gave any ("cannot write: No space left on device").
    QString text;
    // copy(): the file that failed, its source or its target. Empty for the
    // other functions, whose failures are those of the file they were given.
    QString path;
};

// Reads the whole regular file at path, of at most cap bytes.
bool read(const QString& path, qint64 cap, QByteArray* bytes, Error* error = nullptr);

// Whether path may be written: absent, or ending (through links) at a
// regular file the user may write.
bool isWritable(const QString& path, Error* error = nullptr);

// Puts bytes in place of path (or of the regular file a link at path ends
// at) as described above. The folder must exist. A new file gets the usual
// mode of new files; a replaced one keeps its mode.
bool write(const QString& path, const QByteArray& bytes, Error* error = nullptr);

// For a file that another writer replaces through a new file and a rename
// (the settings class saves so): runs replace, then gives the new file at
// path (or at the regular file a link there ends at) the owner and group of
// the one it replaced, where the process may, and syncs the folder, as
// write() does with its own files. Only a file the user made in the place of
// a regular file it may write is given away; anything else is left alone.
void keepOwner(const QString& path, const std::function<void()>& replace);

// A descriptor to append to path (or to the file a link there ends at),
// which is created when missing: refused (-1) where write() would refuse,
// without waiting on a FIFO. The caller owns the descriptor.
int openForAppend(const QString& path, Error* error = nullptr);

// read() then write(): target gets source's bytes, or stays as it was.
bool copy(const QString& source, const QString& target, qint64 cap, Error* error = nullptr);

// Plain text holds no NUL and no control characters other than tab and the
// line and page breaks. INI files of the settings class are such text: it
// escapes every other control character in what it writes.
bool isText(const QByteArray& bytes);

} // namespace SafeFile
