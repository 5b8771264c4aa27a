#include "app/AppSettingsSubject.h"

#include "app/AppSettingsObserver.h"
#include "platform/files/FileLog.h"
#include "platform/files/SafeFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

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
    // The settings class names a store's files after the organisation and
    // application names, in a folder per scope. The folder is asked of the
    // class itself, for an organisation that has no file anywhere, so that
    // it reads nothing; in the system scope it reads every folder of the
    // platform's configuration path.
    QStringList folders;
    if (scope == QSettings::UserScope) {
        const QString probe = QStringLiteral(".zq-store-probe-%1").arg(QRandomGenerator::global()->generate64(), 0, 36);
        folders << QFileInfo(QSettings(QSettings::NativeFormat, scope, probe).fileName()).path();
    } else {
        folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation).mid(1);
    }
    const QString organization = QCoreApplication::organizationName();
    QStringList files;
    for (const QString& folder : std::as_const(folders)) {
        for (const QString& application : {QCoreApplication::applicationName(), kLocationApplication}) {
            files << folder + QLatin1Char('/') + organization + QLatin1Char('/') + application +
                         QStringLiteral(".conf");
        }
        files << folder + QLatin1Char('/') + organization + QStringLiteral(".conf");
    }
    return files;
}

void AppSettingsSubject::guardStore()
{
#if !defined(Q_OS_MACOS) && !defined(Q_OS_WIN)
    // Here the store is INI files, which the settings class reads whole
    // (waiting forever on a FIFO) and writes through links, also through one
    // that leads nowhere. A link to a regular file is read and written
    // through as the user set it up; what a read refuses (no regular file at
    // the end, a link to none, over 1 MiB) is left as it is, and the run
    // keeps that scope's settings in a private folder, from the defaults.
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        for (const QString& path : storeFiles(scope)) {
            SafeFile::Error error;
            QByteArray bytes;
            if (SafeFile::read(path, SafeFile::kStateFileCap, &bytes, &error) ||
                error.fault == SafeFile::Fault::Missing) {
                continue;
            }
            static QTemporaryDir store(QDir::tempPath() + QStringLiteral("/zq-settings-XXXXXX"));
            const QString folder =
                store.filePath(scope == QSettings::UserScope ? QStringLiteral("user") : QStringLiteral("system"));
            QDir().mkpath(folder);
            FileLog::failed("AppSettingsSubject::initSettings",
                            QStringLiteral("settings file refused, this run keeps its settings in %1").arg(folder),
                            path, error);
            QSettings::setPath(QSettings::NativeFormat, scope, folder);
            QSettings::setPath(QSettings::IniFormat, scope, folder);
            break;
        }
    }
#endif
}

void AppSettingsSubject::reportUnstored(QSettings& settings, const char* where)
{
    settings.sync();
    if (settings.status() != QSettings::AccessError) {
        return;
    }
    SafeFile::Error error{SafeFile::Fault::Unwritable, QStringLiteral("the settings class cannot write the file")};
    SafeFile::isWritable(settings.fileName(), &error);
    FileLog::failed(where, QStringLiteral("settings not stored"), settings.fileName(), error);
}

bool AppSettingsSubject::initSettings()
{
    guardStore();
    {
        // Written only when it changed: a write costs a synced file replace.
        QSettings location(QSettings::NativeFormat, QSettings::UserScope, kOrganizationName, kLocationApplication);
        const QString programPath = QCoreApplication::applicationFilePath();
        if (location.value(kLocationKey).toString() != programPath) {
            location.setValue(kLocationKey, programPath);
        }
    }

    QSettings settings;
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

QVariant AppSettingsSubject::readSetting(QAnyStringView key)
{
    QSettings settings;
    return settings.value(key);
}

void AppSettingsSubject::writeSetting(QAnyStringView key, const QVariant& value)
{
    QSettings settings;
    settings.setValue(key, value);
    reportUnstored(settings, "AppSettingsSubject::writeSetting");
}

QString AppSettingsSubject::languageForLocale(const QLocale& locale)
{
    return locale.language() == QLocale::Chinese ? QStringLiteral("Chinese") : QStringLiteral("English");
}
