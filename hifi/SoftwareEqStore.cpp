/*
 * Keeps the page's library folders below one root and its state in software_eq.ini. Each read or
 * write opens a fresh SettingsFile on iniPath(), so nothing is cached between calls. Readers log a
 * refused file and go on with its empty values. Writers finish through saved(), which logs failed
 * writes and dropped lines. freeFileName and copyIntoLibrary add files without taking an existing
 * name.
 */
#include "hifi/SoftwareEqStore.h"

#include "peq/engine/PeqTextFile.h"
#include "platform/files/FileLog.h"
#include "platform/files/SettingsFile.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

// Indexed by Category. Preset has no curve keys, so index 0 is null, and curve() and saveCurve()
// turn it away before indexing.
const char* const kCurvePrefix[] = {nullptr, "source", "target"};

void log(const char* method, const QString& text)
{
    // Example output: SoftwareEqStore::saveCurve // wrote <path> without the lines that held no
    // setting.
    qWarning().noquote() << QStringLiteral("SoftwareEqStore::%1 // %2").arg(QLatin1String(method), text);
}

// "SoftwareEqStore::<method>", for FileLog.
QByteArray where(const char* method)
{
    return QByteArray("SoftwareEqStore::").append(method);
}

// A state file that is refused reads as empty, with a log line.
void noteRefusal(const SettingsFile& file, const char* method)
{
    if (file.isRefused()) {
        FileLog::failed(where(method).constData(), QStringLiteral("file refused"), file.path(), file.refusal());
    }
}

// Writes the state file and says what happened when that was not simply a
// write of what it held plus the change.
bool saved(SettingsFile& file, const char* method)
{
    SafeFile::Error error;
    if (!file.save(&error)) {
        FileLog::failed(where(method).constData(), QStringLiteral("cannot write"), file.path(), error);
        return false;
    }
    // The write succeeded but lines holding no setting were left out. This is logged, and the
    // result is still true.
    if (file.droppedLines()) {
        log(method, QStringLiteral("wrote %1 without the lines that held no setting").arg(file.path()));
    }
    return true;
}

} // namespace

SoftwareEqStore::SoftwareEqStore(const QString& hifiFolder) : mFolder(QDir::cleanPath(hifiFolder)) {}

QString SoftwareEqStore::libraryFolder(int category) const
{
    static const char* const names[] = {"Preset", "Source", "Target"};
    // For example, category 1 gives <folder>/Source, while -1 or 3 gives the folder itself.
    if (category < 0 || category > 2) {
        return mFolder;
    }
    return QDir(mFolder).filePath(QString::fromLatin1(names[category]));
}

QString SoftwareEqStore::iniPath() const
{
    return QDir(mFolder).filePath(QStringLiteral("software_eq.ini"));
}

QString SoftwareEqStore::defaultPresetPath() const
{
    return QDir(libraryFolder(Preset)).filePath(QStringLiteral("Default.txt"));
}

SoftwareEqStore::Selection SoftwareEqStore::selection() const
{
    SettingsFile file(iniPath());
    noteRefusal(file, "selection");
    file.beginGroup(QStringLiteral("Selection"));
    Selection selection;
    // Missing keys read as false, and as empty path and text.
    selection.software = file.value(QStringLiteral("softwareEq"), false).toBool();
    selection.path = file.value(QStringLiteral("softwareEqPath")).toString();
    selection.text = file.value(QStringLiteral("softwareEqText")).toString();
    return selection;
}

bool SoftwareEqStore::saveSelection(bool software, const QString& path, const QString& text) const
{
    SettingsFile file(iniPath());
    file.beginGroup(QStringLiteral("Selection"));
    file.setValue(QStringLiteral("softwareEq"), software);
    // When software is false, the stored path and text stay as they were; only the flag changes.
    if (software) {
        file.setValue(QStringLiteral("softwareEqPath"), path.isEmpty() ? QString() : QDir::cleanPath(path));
        file.setValue(QStringLiteral("softwareEqText"), text);
    }
    file.endGroup();
    // The key is removed after endGroup, so the full key View/channelMode is used and not
    // Selection/View/channelMode.
    if (!software) {
        file.remove(QStringLiteral("View/channelMode"));
    }
    return saved(file, "saveSelection");
}

SoftwareEqStore::CurveRecord SoftwareEqStore::curve(int category) const
{
    // Preset, or any other value, gives an empty record that is not imported.
    if (category != Source && category != Target) {
        return {};
    }
    const QString prefix = QString::fromLatin1(kCurvePrefix[category]);
    SettingsFile file(iniPath());
    noteRefusal(file, "curve");
    file.beginGroup(QStringLiteral("Curves"));
    CurveRecord record;
    record.imported = file.value(prefix + QStringLiteral("Imported"), false).toBool();
    const QString path = file.value(prefix + QStringLiteral("Path")).toString();
    // Paths are cleaned on read as well as on write.
    record.path = path.isEmpty() ? QString() : QDir::cleanPath(path);
    return record;
}

bool SoftwareEqStore::saveCurve(int category, bool imported, const QString& path) const
{
    if (category != Source && category != Target) {
        return false;
    }
    const QString prefix = QString::fromLatin1(kCurvePrefix[category]);
    SettingsFile file(iniPath());
    file.beginGroup(QStringLiteral("Curves"));
    file.setValue(prefix + QStringLiteral("Imported"), imported);
    // For example, saveCurve(Target, true, p) writes targetImported=true and targetPath=p. With
    // imported false or an empty path, targetPath is removed.
    if (imported && !path.isEmpty()) {
        file.setValue(prefix + QStringLiteral("Path"), QDir::cleanPath(path));
    } else {
        file.remove(prefix + QStringLiteral("Path"));
    }
    file.endGroup();
    return saved(file, "saveCurve");
}

bool SoftwareEqStore::isWriteBackTarget(const QString& path) const
{
    if (path.isEmpty()) {
        return false;
    }
    const QFileInfo info(QDir::cleanPath(path));
    // True only for a file directly in the Preset folder: its folder, made absolute and cleaned,
    // must equal the Preset folder's absolute path. Files in subfolders do not count, and relative
    // paths resolve against the current directory.
    return QDir::cleanPath(info.absolutePath()) == QDir::cleanPath(QFileInfo(libraryFolder(Preset)).absoluteFilePath());
}

QString SoftwareEqStore::freeFileName(const QString& folder, const QString& fileName)
{
    const QDir dir(folder);
    // Requiring dot > 0 keeps a leading dot in the base, so .eq becomes .eq(1), while a.b.txt
    // splits at its last dot into a.b and txt.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? fileName.left(dot) : fileName;
    const QString suffix = dot > 0 ? fileName.mid(dot + 1) : QString();
    QString candidate = fileName;
    // A dangling link holds its name as well.
    const auto taken = [&dir](const QString& name) {
        const QFileInfo entry(dir.filePath(name));
        return entry.exists() || entry.isSymLink();
    };
    // Tries n = 1, 2 and so on until a name is free. For example, with a.txt and a(1).txt present,
    // a.txt gives a(2).txt.
    for (int n = 1; taken(candidate); ++n) {
        candidate = suffix.isEmpty() ? QStringLiteral("%1(%2)").arg(base).arg(n)
                                     : QStringLiteral("%1(%2).%3").arg(base).arg(n).arg(suffix);
    }
    return candidate;
}

QString SoftwareEqStore::copyIntoLibrary(const QString& source, int category) const
{
    const QString folder = libraryFolder(category);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        qWarning("SoftwareEqStore::copyIntoLibrary // cannot make %s", qPrintable(folder));
        return {};
    }
    const QString target = QDir(folder).filePath(freeFileName(folder, QFileInfo(source).fileName()));
    SafeFile::Error error;
    // The copy is limited to kMaxPeqTextFileBytes. On failure the source, the target and the
    // SafeFile error are logged, and the result is empty.
    if (!SafeFile::copy(source, target, kMaxPeqTextFileBytes, &error)) {
        FileLog::failed("SoftwareEqStore::copyIntoLibrary", QStringLiteral("cannot copy %1").arg(source), target,
                        error);
        return {};
    }
    return QDir::cleanPath(target);
}
