#include "app/AppSettingsSubject.h"

#include "app/AppSettingsObserver.h"
#include "platform/files/FileLog.h"
#include "platform/files/SafeFile.h"
#include "platform/files/SettingsFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#if !defined(Q_OS_MACOS) && !defined(Q_OS_WIN)
#include <sys/stat.h>
#endif

namespace {

const QString kOrganizationName = QStringLiteral("QUORLAN");
const QString kOrganizationDomain = QStringLiteral("quorlan.com");
const QString kApplicationName = QStringLiteral("ZQ Control Center");
const QString kLocationApplication = QStringLiteral("SoftwareLocation");
const QString kLocationKey = QStringLiteral("SeriesZQ");
const QString kDefaultTheme = QStringLiteral("#fff1a2");
const QString kEmptyHistoryEntry = QStringLiteral("#FFFFFFFF");
constexpr int kThemeHistorySize = 7;

// Built during static initialisation, so the names are set before main().
[[maybe_unused]] AppSettingsSubject& gAppSettingsSubject = AppSettingsSubject::instance();

// The files of the application's store and of the software-location store
// in a folder of a scope, relative to it, under the organisation and
// application names as they are now.
QStringList storeNames()
{
    const QString organization = QCoreApplication::organizationName();
    return {organization + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".conf"),
            organization + QLatin1Char('/') + kLocationApplication + QStringLiteral(".conf"),
            organization + QStringLiteral(".conf")};
}

// The folders the settings class reads a scope's files from, in its order.
// Asked of the class itself, for an organisation that has no file anywhere,
// so that it reads nothing; in the system scope it reads every folder of the
// platform's configuration path unless the scope was given a folder of its
// own.
QStringList storeFolders(QSettings::Scope scope)
{
    const QString probe = QStringLiteral(".zq-store-probe-%1").arg(QRandomGenerator::global()->generate64(), 0, 36);
    const QString folder = QFileInfo(QSettings(QSettings::NativeFormat, scope, probe).fileName()).path();
    if (scope == QSettings::SystemScope) {
        const QStringList configuration =
            QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation).mid(1);
        if (configuration.value(0) == folder) {
            return configuration;
        }
    }
    return {folder};
}

QStringList filesIn(const QStringList& folders)
{
    QStringList files;
    for (const QString& folder : folders) {
        for (const QString& name : storeNames()) {
            files << folder + QLatin1Char('/') + name;
        }
    }
    return files;
}

#if !defined(Q_OS_MACOS) && !defined(Q_OS_WIN)
// Whether the settings class would wait for good where it opens path or
// takes it as its lock: anything but a regular file (a FIFO, socket,
// device or folder, also at the end of a link) or a link that leads to no
// file. Nothing at path is fine.
bool standsInTheWay(const QString& path, SafeFile::Error* error)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (::lstat(name.constData(), &info) != 0) {
        return false;
    }
    if (S_ISLNK(info.st_mode) && ::stat(name.constData(), &info) != 0) {
        *error = {SafeFile::Fault::Link, QStringLiteral("the symbolic link leads to no file")};
        return true;
    }
    if (!S_ISREG(info.st_mode)) {
        *error = {SafeFile::Fault::NotRegular, QStringLiteral("not a regular file")};
        return true;
    }
    return false;
}

// The store file or its lock file that the settings class must not open,
// with why (empty when it may). readWhole also reads the file as the
// settings class would, which refuses one it cannot read or that is larger
// than a state file.
QString refusedAt(const QString& file, bool readWhole, SafeFile::Error* error)
{
    for (const QString& path : {file, file + QStringLiteral(".lock")}) {
        if (standsInTheWay(path, error)) {
            return path;
        }
    }
    QByteArray bytes;
    if (readWhole && !SafeFile::read(file, SafeFile::kStateFileCap, &bytes, error) &&
        error->fault != SafeFile::Fault::Missing) {
        return file;
    }
    *error = {};
    return QString();
}

// Points the scope at a private folder for the rest of the run, with a copy
// of every store file of the scope that can still be read (the first folder
// that has it), so the run goes on with the values it had.
void moveScope(const char* where, QSettings::Scope scope, const QStringList& folders, const QString& refused,
               const SafeFile::Error& error)
{
    static SafeFile::Error storeError;
    static const std::unique_ptr<QTemporaryDir> store = SettingsFile::makePrivateFolder(&storeError);
    QString folder;
    if (store) {
        folder = store->filePath(scope == QSettings::UserScope ? QStringLiteral("user") : QStringLiteral("system"));
        FileLog::failed(where, QStringLiteral("settings file refused, this run keeps its settings in %1").arg(folder),
                        refused, error);
        for (const QString& name : storeNames()) {
            const QString target = folder + QLatin1Char('/') + name;
            QDir().mkpath(QFileInfo(target).path());
            for (const QString& from : folders) {
                if (SafeFile::copy(from + QLatin1Char('/') + name, target, SafeFile::kStateFileCap)) {
                    break;
                }
            }
        }
    } else {
        // A folder that nobody can make, below a device file: the settings
        // class reads nothing there and reports every write as failed.
        folder = QStringLiteral("/dev/null/zq-settings");
        FileLog::failed(
            where,
            QStringLiteral("settings file refused, and no folder for this run's settings (%1)").arg(storeError.text),
            refused, error);
    }
    QSettings::setPath(QSettings::NativeFormat, scope, folder);
    QSettings::setPath(QSettings::IniFormat, scope, folder);
}
#endif

} // namespace

AppSettingsSubject& AppSettingsSubject::instance()
{
    static AppSettingsSubject subject;
    return subject;
}

AppSettingsSubject::AppSettingsSubject()
{
    QCoreApplication::setOrganizationName(kOrganizationName);
    QCoreApplication::setOrganizationDomain(kOrganizationDomain);
    QCoreApplication::setApplicationName(kApplicationName);
}

AppSettingsSubject& AppSettingsSubject::addObserver(AppSettingsObserver* observer)
{
    mObservers.append(observer);
    return *this;
}

AppSettingsSubject& AppSettingsSubject::addObservers(const QList<AppSettingsObserver*>& observers)
{
    mObservers.append(observers);
    return *this;
}

AppSettingsSubject& AppSettingsSubject::removeObserver(AppSettingsObserver* observer)
{
    mObservers.removeOne(observer);
    return *this;
}

AppSettingsSubject& AppSettingsSubject::clearObservers()
{
    mObservers.clear();
    return *this;
}

AppSettingsSubject& AppSettingsSubject::listObserver()
{
    if (mObservers.isEmpty()) {
        qInfo().noquote() << "AppSettingsSubject::listObserver //observer list is empty";
        return *this;
    }
    qInfo().noquote() << "";
    qInfo().noquote() << "";
    qInfo().noquote() << QStringLiteral("AppSettingsSubject::listObserver //observer list [%1]").arg(mObservers.size());
    for (int i = 0; i < mObservers.size(); ++i) {
        qInfo().noquote() << QStringLiteral("\t%1\t%2").arg(i + 1).arg(mObservers.at(i)->observerName());
    }
    qInfo().noquote() << "";
    qInfo().noquote() << "";
    return *this;
}

void AppSettingsSubject::setMainWindow(QWidget* window)
{
    mMainWindow = window;
}

QStringList AppSettingsSubject::storeFiles(QSettings::Scope scope)
{
    return filesIn(storeFolders(scope));
}

QSettings AppSettingsSubject::openStore(const QString& application)
{
    guardStore("AppSettingsSubject::openStore", Look::Stat);
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                     application.isEmpty() ? QCoreApplication::applicationName() : application);
}

void AppSettingsSubject::guardStore(const char* where, Look look)
{
#if !defined(Q_OS_MACOS) && !defined(Q_OS_WIN)
    // Here the store is INI files, which the settings class reads whole
    // and writes through links, also through one that leads nowhere. A link
    // to a regular file is read and written through as the user set it up.
    // Every access looks at the files and their lock files again (a few
    // lstat calls): something may be put there while the program runs.
    // Asking the settings class for its folders costs more than that; they
    // change only with QSettings::setPath, so they are asked again only by
    // the look at start and after a scope moved.
    static QMutex mutex;
    static QStringList known[2];
    const QMutexLocker lock(&mutex);
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        QStringList& folders = known[scope == QSettings::UserScope ? 0 : 1];
        if (look == Look::ReadWhole || folders.isEmpty()) {
            folders = storeFolders(scope);
        }
        for (const QString& file : filesIn(folders)) {
            SafeFile::Error error;
            const QString refused = refusedAt(file, look == Look::ReadWhole, &error);
            if (!refused.isEmpty()) {
                moveScope(where, scope, folders, refused, error);
                folders = storeFolders(scope);
                break;
            }
        }
    }
#else
    Q_UNUSED(where);
    Q_UNUSED(look);
#endif
}

void AppSettingsSubject::reportUnstored(QSettings& settings, const char* where)
{
    // The settings class saves through a new file of the writer's own: a
    // store the program saved once as root for a user stays the user's.
    SafeFile::keepOwner(settings.fileName(), [&settings] { settings.sync(); });
    if (settings.status() == QSettings::NoError) {
        return;
    }
    // The settings class keeps the first error it met for good (a line it
    // could not read, say), so its status does not tell whether this write
    // failed. A settings object of its own on the same store shares the
    // values that were not written, writes them while it opens and tells
    // how that went.
    const QSettings again(settings.format(), settings.scope(), settings.organizationName(), settings.applicationName());
    if (again.status() != QSettings::AccessError) {
        return;
    }
    SafeFile::Error error{SafeFile::Fault::Unwritable, QStringLiteral("the settings class cannot write the file")};
    SafeFile::isWritable(settings.fileName(), &error);
    FileLog::failed(where, QStringLiteral("settings not stored"), settings.fileName(), error);
}

bool AppSettingsSubject::initSettings()
{
    guardStore("AppSettingsSubject::initSettings", Look::ReadWhole);
    {
        // Written only when it changed: a write costs a synced file replace.
        QSettings location = openStore(kLocationApplication);
        const QString programPath = QCoreApplication::applicationFilePath();
        if (location.value(kLocationKey).toString() != programPath) {
            location.setValue(kLocationKey, programPath);
            SafeFile::keepOwner(location.fileName(), [&location] { location.sync(); });
        }
    }

    QSettings settings = openStore();
    if (settings.status() == QSettings::FormatError) {
        qWarning().noquote() << "AppSettingsSubject::initSettings // settings file is unreadable, starting afresh:"
                             << settings.fileName();
    }
    if (settings.value("ResetFlag").toInt() != kResetFlag) {
        const QStringList keys = settings.allKeys();
        for (const QString& key : keys) {
            settings.remove(key);
        }
        settings.setValue("ResetFlag", kResetFlag);
    }

    QStringList history{kDefaultTheme};
    for (int i = 1; i < kThemeHistorySize; ++i) {
        history.append(kEmptyHistoryEntry);
    }
    const QList<QPair<QString, QVariant>> defaults = {
        {QStringLiteral("Language"), languageForLocale(QLocale())},
        {QStringLiteral("ScaleFactor"), 1.5},
        {QStringLiteral("FollowSystemScale"), true},
        {QStringLiteral("AutoStartOnBoot"), true},
        {QStringLiteral("AutoCheckForUpdates"), true},
        {QStringLiteral("AutoSaveWorkspace"), true},
        {QStringLiteral("ZQ40/Theme"), kDefaultTheme},
        {QStringLiteral("ZQ40/ThemeHistory"), history},
        {QStringLiteral("ZQ40/InvalidThemeIndex"), 1},
        {QStringLiteral("ZQ40/ShowSelectDefaultMode"), true},
        {QStringLiteral("ZQ40/ProfTeachingTips"), true},
        {QStringLiteral("ZQ40/GameTeachingTips"), true},
        {QStringLiteral("ZQ40/HiFiTeachingTips"), true},
    };
    for (const auto& [key, value] : defaults) {
        if (!settings.contains(key)) {
            settings.setValue(key, value);
        }
    }
    reportUnstored(settings, "AppSettingsSubject::initSettings");
    return true;
}

AppSettingsSubject& AppSettingsSubject::modifyLanguage(const QString& value)
{
    broadcast("Language", QStringLiteral("ModifyLanguage"), QStringLiteral("Language"),
              QStringLiteral("ChangeLanguage"), value);
    return *this;
}

AppSettingsSubject& AppSettingsSubject::modifyScaleFactor(const QString& value)
{
    broadcast("ScaleFactor", QStringLiteral("ModifyScaleFactor"), QStringLiteral("ScaleFactor"),
              QStringLiteral("ChangeScaleFactor"), value);
    return *this;
}

AppSettingsSubject& AppSettingsSubject::modifyTheme(const QString& value)
{
    broadcast("ZQ40/Theme", QStringLiteral("ModifyTheme"), QStringLiteral("Theme"), QStringLiteral("ChangeTheme"),
              value);
    return *this;
}

void AppSettingsSubject::broadcast(const char* storeKey, const QString& modifyAttribute,
                                   const QString& observerAttribute, const QString& bracketAttribute,
                                   const QString& value)
{
    writeSetting(storeKey, value);
    const QString objectName = QStringLiteral("AppSettings");
    emit attributeChanged(objectName, modifyAttribute, value);
    emit attributeChanged(objectName, bracketAttribute, QStringLiteral("1"));
    // Index loop: the list is re-read on every step, so an observer that
    // (against the rules) removes one during the broadcast cannot leave us
    // calling a stale pointer.
    for (int i = 0; i < mObservers.size(); ++i) {
        mObservers.at(i)->appSettingsChanged(QString(), observerAttribute, value);
    }
    emit attributeChanged(objectName, bracketAttribute, QStringLiteral("0"));
}

QStringList AppSettingsSubject::themeHistory() const
{
    return readSetting("ZQ40/ThemeHistory").toStringList();
}

AppSettingsSubject& AppSettingsSubject::setThemeHistory(const QStringList& history)
{
    writeSetting("ZQ40/ThemeHistory", history);
    return *this;
}

int AppSettingsSubject::invalidThemeIndex() const
{
    return readSetting("ZQ40/InvalidThemeIndex").toInt();
}

AppSettingsSubject& AppSettingsSubject::setInvalidThemeIndex(int index)
{
    writeSetting("ZQ40/InvalidThemeIndex", index);
    return *this;
}

QVariant AppSettingsSubject::readSetting(QAnyStringView key, const QVariant& fallback)
{
    return openStore().value(key, fallback);
}

void AppSettingsSubject::writeSetting(QAnyStringView key, const QVariant& value)
{
    QSettings settings = openStore();
    settings.setValue(key, value);
    reportUnstored(settings, "AppSettingsSubject::writeSetting");
}

void AppSettingsSubject::removeSetting(QAnyStringView key)
{
    QSettings settings = openStore();
    settings.remove(key);
    reportUnstored(settings, "AppSettingsSubject::removeSetting");
}

QString AppSettingsSubject::languageForLocale(const QLocale& locale)
{
    return locale.language() == QLocale::Chinese ? QStringLiteral("Chinese") : QStringLiteral("English");
}
