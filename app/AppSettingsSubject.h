#pragma once

#include <QAnyStringView>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QVariant>
#include <QWidget>

class AppSettingsObserver;

// The one application settings subject. It owns the list of settings
// observers, carries out the run-time changes of language, scale factor and
// theme (store, then broadcast) and records the application's main window.
// Constructed before main() runs; its constructor sets the organisation and
// application names that select the settings store.
class AppSettingsSubject : public QObject
{
    Q_OBJECT

public:
    static AppSettingsSubject& instance();

    // Observer list (registration order, duplicates allowed, not owned).
    AppSettingsSubject& addObserver(AppSettingsObserver* observer);
    AppSettingsSubject& addObservers(const QList<AppSettingsObserver*>& observers);
    AppSettingsSubject& removeObserver(AppSettingsObserver* observer);
    AppSettingsSubject& clearObservers();
    AppSettingsSubject& listObserver();
    const QList<AppSettingsObserver*>& observers() const { return mObservers; }

    // The main window, recorded after a successful authentication; null
    // before that and again once the window is destroyed.
    void setMainWindow(QWidget* window);
    QWidget* mainWindow() const { return mMainWindow; }

    // First-run procedure: program path into the software-location store,
    // one-time wipe when "ResetFlag" is not current, defaults for absent keys.
    // A file of the store (storeFiles) that is no regular file, a link that
    // leads to none or larger than 1 MiB, or one whose lock file beside it
    // is anything but a regular file, is left as it is: that run keeps the
    // scope's settings in a private temporary folder instead (with a log
    // line), starting from what the store's files that can be read hold. A
    // link to a regular file is read and written through. Every later
    // access to the store looks at its files and lock files again.
    bool initSettings();

    // The files the settings class reads for the application's own store
    // and the software-location store in a scope, under the application's
    // organisation and application names as they are now.
    static QStringList storeFiles(QSettings::Scope scope);

    // Store the value, then broadcast it (signal, bracket, observers, bracket).
    AppSettingsSubject& modifyLanguage(const QString& value);
    AppSettingsSubject& modifyScaleFactor(const QString& value);
    AppSettingsSubject& modifyTheme(const QString& value);

    QStringList themeHistory() const;
    AppSettingsSubject& setThemeHistory(const QStringList& history);
    int invalidThemeIndex() const;
    AppSettingsSubject& setInvalidThemeIndex(int index);

    // One access to the application settings store: each call opens the
    // store, uses it and closes it, so writes are persistent on return.
    // readSetting gives fallback for an absent key.
    static QVariant readSetting(QAnyStringView key, const QVariant& fallback = QVariant());
    static void writeSetting(QAnyStringView key, const QVariant& value);
    static void removeSetting(QAnyStringView key);

    // "Chinese" for a Chinese locale, otherwise "English".
    static QString languageForLocale(const QLocale& locale);

    static constexpr int kResetFlag = 6;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

private:
    AppSettingsSubject();

    // The one way the program opens the application settings store (or,
    // given its application name, the software-location store): the store
    // is guarded first, so that no settings object opens it while something
    // stands there that the settings class would wait on for good.
    static QSettings openStore(const QString& application = QString());

    enum class Look
    {
        Stat,     // what stands at each file and at its lock file (lstat)
        ReadWhole // that, and each file read whole as the settings class would
    };
    // The settings class waits for good on a FIFO, socket or device where it
    // reads a file, and before each write it takes "<file>.lock" beside the
    // file, waiting without end while anything but a regular file stands
    // there (a folder, a FIFO, a socket, a link to one or to nothing). A
    // scope where such a thing stands at one of the store's files or their
    // lock files, or (ReadWhole) whose file was refused by a read, keeps its
    // settings in a private folder for the rest of the run, with a log line.
    static void guardStore(const char* where, Look look);
    // Writes the settings out; a write the settings class could not make
    // goes to FileLog.
    static void reportUnstored(QSettings& settings, const char* where);

    void broadcast(const char* storeKey, const QString& modifyAttribute, const QString& observerAttribute,
                   const QString& bracketAttribute, const QString& value);

    QList<AppSettingsObserver*> mObservers;
    QPointer<QWidget> mMainWindow;
};
