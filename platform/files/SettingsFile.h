#pragma once

#include "platform/files/SafeFile.h"

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <memory>

class QTemporaryDir;

// An INI file of the program (a workspace, a configuration, the HiFi state
// file) held so that the settings class never opens the path itself: it would
// wait forever on a FIFO, read a file of any size whole and, when writing,
// create a file wherever a dangling link points.
//
// The file's bytes are read through SafeFile (a regular text file within the
// cap, links followed; a missing file reads as empty) into a private copy,
// in a folder of its own in the temporary folder that only the user may
// enter (so that nobody else can put anything where the settings class
// takes its lock beside the copy), and the settings object works on that
// copy. save() brings the copy's bytes to the path through SafeFile::write
// (through a link to a regular file, never onto a file the user may not
// write), and only when they differ from what the path held; a file that
// exists but was refused (no regular file, a link that leads to none, too
// large, binary, unreadable) is never written over.
//
// fileName() is the private copy; path() is the file itself.
class SettingsFile : public QSettings
{
    Q_OBJECT

public:
    enum Start
    {
        ReadFile,  // the keys of the file at path
        StartEmpty // no keys: save() replaces whatever file is there
    };

    explicit SettingsFile(const QString& path, Start start = ReadFile, qint64 cap = SafeFile::kStateFileCap);
    // With automatic saving on, unsaved values are saved here (failures go to
    // FileLog), or while the application ends for a file that outlives it;
    // otherwise they are dropped.
    ~SettingsFile() override;

    const QString& path() const { return mPath; }

    // A folder of the program's own in the temporary folder, which only the
    // user may enter, for settings kept privately; removed with the object.
    // Null, with why, when it cannot be made (also when the temporary folder
    // does not exist: its name is then empty).
    static std::unique_ptr<QTemporaryDir> makePrivateFolder(SafeFile::Error* error);

    // Why the file at path was not read; fault None when it was read or
    // was missing.
    const SafeFile::Error& refusal() const { return mRefusal; }
    bool isRefused() const { return mRefusal.fault != SafeFile::Fault::None; }

    // Whether the private copy was made. Without one (also when its folder
    // could not be made, which is logged) the object holds none of the
    // file's keys and save() always fails with copyError().
    bool hasCopy() const { return mCopyError.fault == SafeFile::Fault::None; }
    const SafeFile::Error& copyError() const { return mCopyError; }

    // Brings every value, pending ones included, to the file at path, making
    // its folder when missing. True when the file holds them (nothing is
    // written when it already did).
    bool save(SafeFile::Error* error = nullptr);

    // Whether the last save left out lines of the file that held no setting:
    // the settings class writes back only what it could read.
    bool droppedLines() const { return mDroppedLines; }

    // Off (the start): values reach the file only through save(). On: a change
    // is saved once control returns to the event loop, as the settings class
    // does with its own files.
    void setAutoSave(bool on) { mAutoSave = on; }
    bool autoSave() const { return mAutoSave; }

signals:
    // After each save that had something to write, with its outcome.
    void saved(bool ok, const SafeFile::Error& error);

protected:
    bool event(QEvent* event) override;
    // A change waits to be saved: with automatic saving on, saves it now
    // (a failure is logged). Subclasses may save later instead.
    virtual void changed();

private:
    struct Opened;
    // Saves every file with automatic saving on while the application ends;
    // afterwards no file is saved any more.
    static void saveWhileTheApplicationEnds();
    void saveOrLog(const char* where);
    SettingsFile(const QString& path, Opened&& opened);
    // save() without the signal; wrote tells whether the file was written.
    bool write(SafeFile::Error* error, bool* wrote = nullptr);

    QString mPath;
    qint64 mCap;
    // Holds the private copy; removed with it.
    std::unique_ptr<QTemporaryDir> mFolder;
    SafeFile::Error mRefusal;
    // The private copy could not be made: the settings hold none of the
    // file's keys, so nothing may ever be written over it.
    SafeFile::Error mCopyError;
    // Digest of what the file at path holds as far as this object knows.
    QByteArray mSavedDigest;
    bool mAutoSave = false;
    bool mDroppedLines = false;
};
