#include "platform/files/SettingsFile.h"

#include "platform/files/FileLog.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

namespace {

QByteArray digestOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Every settings file alive. Never destroyed: a settings file held by an
// object that lives until the program's end leaves the set after it.
QSet<SettingsFile*>& liveFiles()
{
    static auto* files = new QSet<SettingsFile*>;
    return *files;
}

// Set once the application has ended and the files were saved.
bool gApplicationEnded = false;

} // namespace

void SettingsFile::saveWhileTheApplicationEnds()
{
    for (SettingsFile* file : std::as_const(liveFiles())) {
        if (file->mAutoSave) {
            file->saveOrLog("SettingsFile::saveWhileTheApplicationEnds");
        }
    }
    gApplicationEnded = true;
}

void SettingsFile::saveOrLog(const char* where)
{
    SafeFile::Error error;
    if (!write(&error)) {
        FileLog::failed(where, QStringLiteral("cannot save"), mPath, error);
    }
}

struct SettingsFile::Opened
{
    qint64 cap = 0;
    std::unique_ptr<QTemporaryDir> folder;
    QString copy;
    SafeFile::Error refusal;
    SafeFile::Error copyError;
    QByteArray digest;

    Opened(const QString& path, Start start, qint64 cap) : cap(cap)
    {
        QByteArray bytes;
        if (start == ReadFile) {
            if (SafeFile::read(path, cap, &bytes, &refusal)) {
                if (!SafeFile::isText(bytes)) {
                    refusal = {SafeFile::Fault::Binary, QStringLiteral("file holds binary data")};
                    bytes.clear();
                }
            } else if (refusal.fault == SafeFile::Fault::Missing) {
                refusal = {};
            }
            // What the file holds as far as saving goes: a refused file
            // counts as empty, so that only a change tries to write it.
            digest = digestOf(bytes);
        }
        folder = makePrivateFolder(&copyError);
        if (!folder) {
            FileLog::failed("SettingsFile::SettingsFile", QStringLiteral("no private copy of settings files"),
                            qEnvironmentVariable("TMPDIR", QDir::tempPath()), copyError);
            return;
        }
        copy = folder->filePath(QStringLiteral("settings.ini"));
        QFile file(copy);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size() ||
            !file.flush()) {
            copyError = {SafeFile::Fault::Unwritable,
                         QStringLiteral("cannot make the private copy: %1").arg(file.errorString())};
        }
    }
};

SettingsFile::SettingsFile(const QString& path, Start start, qint64 cap) : SettingsFile(path, Opened(path, start, cap))
{
}

std::unique_ptr<QTemporaryDir> SettingsFile::makePrivateFolder(SafeFile::Error* error)
{
    const QString temporary = QDir::tempPath();
    if (temporary.isEmpty()) {
        *error = {SafeFile::Fault::Unwritable,
                  QStringLiteral("cannot make a private folder: the temporary folder does not exist")};
        return nullptr;
    }
    // Made with the mode only its user may enter.
    auto folder = std::make_unique<QTemporaryDir>(temporary + QStringLiteral("/zq-settings-XXXXXX"));
    if (!folder->isValid()) {
        *error = {SafeFile::Fault::Unwritable,
                  QStringLiteral("cannot make a private folder: %1").arg(folder->errorString())};
        return nullptr;
    }
    return folder;
}

// Without a private copy the settings object gets no file at all: it then
// holds values in memory only, and save() refuses to write any of them.
SettingsFile::SettingsFile(const QString& path, Opened&& opened)
    : QSettings(opened.copyError.fault == SafeFile::Fault::None ? opened.copy : QString(), QSettings::IniFormat),
      mPath(path), mCap(opened.cap), mFolder(std::move(opened.folder)), mRefusal(opened.refusal),
      mCopyError(opened.copyError), mSavedDigest(opened.digest)
{
    // Files that live on after the application (those of objects that last
    // until the program's end) are saved while it ends: the settings class
    // cannot work once its own statics are gone.
    static const bool registered = (qAddPostRoutine(&SettingsFile::saveWhileTheApplicationEnds), true);
    Q_UNUSED(registered);
    liveFiles().insert(this);
}

SettingsFile::~SettingsFile()
{
    liveFiles().remove(this);
    if (mAutoSave && !gApplicationEnded) {
        saveOrLog("SettingsFile::~SettingsFile");
    }
    // Written now, while the copy is still there: the base would otherwise
    // write it back once it is gone.
    if (mCopyError.fault == SafeFile::Fault::None) {
        QSettings::sync();
    }
}

bool SettingsFile::save(SafeFile::Error* error)
{
    SafeFile::Error failure;
    bool wrote = false;
    const bool ok = write(&failure, &wrote);
    if (wrote || !ok) {
        emit saved(ok, failure);
    }
    if (error) {
        *error = failure;
    }
    return ok;
}

bool SettingsFile::write(SafeFile::Error* error, bool* wrote)
{
    if (mCopyError.fault != SafeFile::Fault::None) {
        *error = mCopyError;
        return false;
    }
    // The settings class keeps the first error it met for good, so the copy
    // is written by a settings object of its own on the same file: it shares
    // this object's pending values, writes them when it opens and tells how
    // that went.
    const QSettings::Status copied = QSettings(fileName(), QSettings::IniFormat).status();
    QSettings::sync();
    if (copied == QSettings::AccessError) {
        *error = {SafeFile::Fault::Unwritable, QStringLiteral("cannot write the private copy")};
        return false;
    }
    mDroppedLines = copied == QSettings::FormatError;
    QByteArray bytes;
    if (!SafeFile::read(fileName(), mCap, &bytes, error)) {
        return false;
    }
    const QByteArray digest = digestOf(bytes);
    if (digest == mSavedDigest) {
        return true;
    }
    if (isRefused()) {
        *error = {mRefusal.fault, QStringLiteral("file refused, %1").arg(mRefusal.text)};
        return false;
    }
    const QString folder = QFileInfo(mPath).absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = {SafeFile::Fault::Unwritable, QStringLiteral("cannot make the folder %1").arg(folder)};
        return false;
    }
    if (!SafeFile::write(mPath, bytes, error)) {
        return false;
    }
    mSavedDigest = digest;
    if (wrote) {
        *wrote = true;
    }
    return true;
}

bool SettingsFile::event(QEvent* event)
{
    // The settings class asks for one such event per run of changes and
    // asks again only once its values were written.
    if (event->type() == QEvent::UpdateRequest) {
        changed();
        return true;
    }
    return QSettings::event(event);
}

void SettingsFile::changed()
{
    if (!mAutoSave) {
        return;
    }
    SafeFile::Error error;
    if (!save(&error)) {
        FileLog::failed("SettingsFile::changed", QStringLiteral("cannot save"), mPath, error);
    }
}
