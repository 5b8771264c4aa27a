#include "app/AppSettingsSubject.h"

#include "app/AppSettingsObserver.h"
#include "platform/files/SafeFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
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

void AppSettingsSubject::guardStore()
{
#if !defined(Q_OS_MACOS) && !defined(Q_OS_WIN)
    // Here the store is INI files, which the settings class reads whole
    // (waiting forever on a FIFO) and replaces through links. Its files are
    // the program's own one, the software-location one and the
    // organisation's shared fallback.
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + kOrganizationName;
    for (const QString& path : {folder + QLatin1Char('/') + kApplicationName + QStringLiteral(".conf"),
                                folder + QLatin1Char('/') + kLocationApplication + QStringLiteral(".conf"),
                                folder + QStringLiteral(".conf")}) {
        SafeFile::Error error;
        QByteArray bytes;
        if (SafeFile::isWritable(path, &error) && (SafeFile::read(path, SafeFile::kStateFileCap, &bytes, &error) ||
                                                   error.fault == SafeFile::Fault::Missing)) {
            continue;
        }
        // The refused file stays as it is; this run keeps its settings in
        // a private folder of its own, starting from the defaults.
        static QTemporaryDir store(QDir::tempPath() + QStringLiteral("/zq-settings-XXXXXX"));
        qWarning().noquote() << QStringLiteral("AppSettingsSubject::initSettings // settings file refused, %1: %2; "
                                               "this run keeps its settings in %3")
                                    .arg(error.text, path, store.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, store.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, store.path());
        return;
    }
#endif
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
}

QString AppSettingsSubject::languageForLocale(const QLocale& locale)
{
    return locale.language() == QLocale::Chinese ? QStringLiteral("Chinese") : QStringLiteral("English");
}
