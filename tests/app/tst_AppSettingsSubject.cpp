/*
 * Tests the application settings singleton: what initSettings writes on a first run, after an
 * outdated reset marker and after a current one; how a locale picks the language; the order in
 * which a modify call emits attributeChanged and calls the observers; observer registration; and
 * how the store behaves when its files or locks are FIFOs, folders, sockets, links, oversized,
 * read-only or owned by another user. The singleton outlives each test, so init resets the default
 * settings, the locale, the observer list and the shared journal before every test function and
 * data row. Observer calls and signals go to gJournal in the order they happen, and log output
 * goes to gMessages and gCritical while captureMessages is installed. Rows that could block
 * forever run again in a child process through runRowInChild, and the child knows itself by an
 * environment variable.
 */
#include "app/AppSettingsObserver.h"
#include "app/AppSettingsSubject.h"
#include "platform/files/FileLog.h"
#include "support/TestMain.h"

#include "support/FifoWatch.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/OrdinaryUser.h"

#include <QCoreApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every observer call and signal lands in one shared journal, so the test
// sees the exact interleaving of the broadcast.
QStringList gJournal;

// An observer that logs each notification to the journal as "name:object|attribute|value" and
// reads the store at that moment, so a test can check that the store changed before any observer
// was told.
class RecordingObserver : public AppSettingsObserver
{
public:
    explicit RecordingObserver(const QString& name) : AppSettingsObserver(name) {}

    void appSettingsChanged(QString objectName, QString attribute, QString value) override
    {
        // broadcastOrder expects the object name passed to observers to be empty, while the signal
        // for the same change carries "AppSettings".
        gJournal << QStringLiteral("%1:%2|%3|%4").arg(observerName(), objectName, attribute, value);
        // The store holds the new value before anyone is told.
        mSeenInStore = this->value(attribute == "Theme" ? QStringLiteral("ZQ40/Theme") : attribute).toString();
    }

    // The last value this observer read from the store during a notification; it stays empty until
    // it is notified.
    QString mSeenInStore;
};

// Every message of any type, recorded only while captureMessages is the installed handler; tests
// clear it before they install the handler.
QStringList gMessages;
// The messages the program's log file keeps.
QStringList gCritical;

// Message handler that drops the context. Critical messages go to both lists, so a test can print
// the whole log when a check on gCritical fails.
void captureMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    gMessages << message;
    if (type == QtCriticalMsg) {
        gCritical << message;
    }
}

// Set in a child process that runs one row of a test (runRowInChild).
constexpr char kChildVariable[] = "ZQ_TEST_SETTINGS_CHILD";

// True only in the child process that runRowInChild starts, so each test function that calls it
// either hands its row to a child or runs the real body.
bool inChild()
{
    return qEnvironmentVariableIsSet(kChildVariable);
}

// Runs the current row of the current test function again in a child
// process of this program, which must end within the time-out: a settings
// class that waits for good there fails the row instead of hanging the test.
// The store's folder goes afterwards, with whatever the child put there.
void runRowInChild()
{
    // QVERIFY2 returns from this function on failure, and the guard still removes the
    // organization's config folder, along with any lock or store the child left there.
    const auto removeStore = qScopeGuard([] {
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/QUORLAN"))
            .removeRecursively();
    });
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child inherits this process's environment plus the marker, so the same settings paths
    // and TMPDIR apply there.
    environment.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // Stdout and stderr come out as one stream, so the failure message shows the child's whole
    // test log in order.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The QtTest command line takes "function:tag" and runs only that function and data row, for
    // example "lockInTheWayIsLeftAlone:fifo at SoftwareLocation.conf.lock, at start".
    QString row = QLatin1String(QTest::currentTestFunction());
    if (QTest::currentDataTag()) {
        row += QLatin1Char(':') + QLatin1String(QTest::currentDataTag());
    }
    // applicationFilePath is this test program itself, so the child runs the same test class.
    child.start(QCoreApplication::applicationFilePath(), {row});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    // A 60-second limit. A store that waits on a FIFO or a lock would block without end, and here
    // that turns into a failed row.
    const bool ended = child.waitForFinished(60000);
    if (!ended) {
        // After a time-out the child is killed and reaped, so its output can still be read and no
        // stray process stays behind.
        child.kill();
        child.waitForFinished();
    }
    const QString output = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(ended, qPrintable(QStringLiteral("the child did not end:\n") + output));
    // The child's exit code counts its failed checks, so only a normal exit with code 0 means the
    // row passed.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
}

// The type of what stands at path, links not followed (0: nothing).
mode_t typeAt(const QString& path)
{
    // lstat reports a link as a link and not as its target. When nothing exists at the path, the
    // result is 0.
    struct stat info = {};
    // Only the type bits are kept, so comparing the result before and after a run ignores changes
    // of permission.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

// Puts at path what kind names: "fifo" (a watched one), "folder",
// "socket" or "link to fifo" (to a watched FIFO in outside).
bool plant(const QString& kind, const QString& path, const QString& outside, std::unique_ptr<FifoWatch>* fifo)
{
    // plant creates the thing it is asked for and reports success, so callers can wrap it in
    // QVERIFY.
    const QByteArray name = QFile::encodeName(path);
    // Creates the parent folder, because the lock may belong to a store whose folder does not
    // exist yet.
    QDir().mkpath(QFileInfo(path).path());
    if (kind == "fifo") {
        *fifo = std::make_unique<FifoWatch>(path);
        // The FIFO is created at the path itself, and the watch reports later whether anyone
        // opened it.
        return (*fifo)->isValid();
    }
    if (kind == "link to fifo") {
        *fifo = std::make_unique<FifoWatch>(outside + QStringLiteral("/pipe"));
        // The FIFO lives in the outside folder as "pipe", and the path gets a symbolic link to it.
        return (*fifo)->isValid() && QFile::link((*fifo)->path(), path);
    }
    if (kind == "folder") {
        return ::mkdir(name.constData(), 0700) == 0;
    }
    // Any kind not matched above plants a socket node, including a misspelled kind.
    return ::mknod(name.constData(), S_IFSOCK | 0600, 0) == 0;
}

} // namespace

// Each private slot is a test function, and init runs before every function and before every data
// row.
class tst_AppSettingsSubject : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Clears the default QSettings store, the one under the organization and application
        // names.
        QSettings().clear();
        // With the C locale, initSettings picks English unless a test sets another locale first.
        QLocale::setDefault(QLocale::c());
        // The subject is a singleton, so observers registered by one test would still be notified
        // in the next without this.
        AppSettingsSubject::instance().clearObservers();
        gJournal.clear();
    }

    // The organization and application names must already be set when tests start, and the default
    // store is the native .conf file named after them inside the organization's folder.
    void namesAreSetBeforeMain()
    {
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("QUORLAN"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("ZQ Control Center"));
        QVERIFY(!QCoreApplication::organizationDomain().isEmpty());
        QVERIFY(QSettings().fileName().endsWith("/QUORLAN/ZQ Control Center.conf"));
    }

    // A first run with a Chinese locale writes the reset marker 6, Language "Chinese", scale 1.5
    // and every listed flag as true. Theme history holds seven entries: the current theme first,
    // then six copies of one placeholder value. The invalid theme index is 1.
    void firstRunWritesMarkerAndEveryDefault()
    {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        QVERIFY(AppSettingsSubject::instance().initSettings());

        // A separate "SoftwareLocation" store under the same organization records this program's
        // full path.
        QSettings location(QSettings::NativeFormat, QSettings::UserScope, "QUORLAN", "SoftwareLocation");
        QCOMPARE(location.value("SeriesZQ").toString(), QCoreApplication::applicationFilePath());

        QSettings settings;
        QCOMPARE(settings.value("ResetFlag").toInt(), 6);
        QCOMPARE(settings.value("Language").toString(), QStringLiteral("Chinese"));
        QCOMPARE(settings.value("ScaleFactor").toDouble(), 1.5);
        for (const char* key : {"FollowSystemScale", "AutoStartOnBoot", "AutoCheckForUpdates", "AutoSaveWorkspace",
                                "ZQ40/ShowSelectDefaultMode", "ZQ40/ProfTeachingTips", "ZQ40/GameTeachingTips",
                                "ZQ40/HiFiTeachingTips"}) {
            QVERIFY2(settings.contains(key), key);
            QVERIFY2(settings.value(key).toBool(), key);
        }
        QCOMPARE(settings.value("ZQ40/Theme").toString(), QStringLiteral("#fff1a2"));
        QCOMPARE(
            AppSettingsSubject::instance().themeHistory(),
            QStringList({"#fff1a2", "#FFFFFFFF", "#FFFFFFFF", "#FFFFFFFF", "#FFFFFFFF", "#FFFFFFFF", "#FFFFFFFF"}));
        QCOMPARE(AppSettingsSubject::instance().invalidThemeIndex(), 1);
    }

    void movedProgramUpdatesItsLocation()
    {
        QSettings location(QSettings::NativeFormat, QSettings::UserScope, "QUORLAN", "SoftwareLocation");
        location.setValue("SeriesZQ", "/old/place/zq-control-center");
        // The stale path is flushed to disk before initSettings reads it through its own QSettings
        // object.
        location.sync();
        AppSettingsSubject::instance().initSettings();
        // Syncing again rereads the file, picking up what initSettings wrote through another
        // object.
        location.sync();
        QCOMPARE(location.value("SeriesZQ").toString(), QCoreApplication::applicationFilePath());
    }

    // A marker of 5 is older than 6, so initSettings drops every key, including the workspace
    // entry, and writes the defaults again. The Taiwan locale still gives Chinese.
    void outdatedMarkerWipesEveryKeyOnce()
    {
        {
            QSettings settings;
            settings.setValue("ResetFlag", 5);
            settings.setValue("Language", "English");
            settings.setValue("ZQ40/ZQ40_Prof_Workspace", "Stage");
        }
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::Taiwan));
        AppSettingsSubject::instance().initSettings();
        QSettings settings;
        QCOMPARE(settings.value("ResetFlag").toInt(), 6);
        QCOMPARE(settings.value("Language").toString(), QStringLiteral("Chinese"));
        QVERIFY(!settings.contains("ZQ40/ZQ40_Prof_Workspace"));
    }

    // With the current marker 6, stored values such as the false flag and the workspace name stay.
    // Keys that are missing get their defaults: Language comes from the C locale set by init
    // (English), and the teaching-tip flag is added.
    void currentMarkerKeepsValuesAndFillsGaps()
    {
        {
            QSettings settings;
            settings.setValue("ResetFlag", 6);
            settings.setValue("AutoSaveWorkspace", false);
            settings.setValue("ZQ40/ZQ40_Game_Workspace", "Night");
        }
        AppSettingsSubject::instance().initSettings();
        QSettings settings;
        QCOMPARE(settings.value("AutoSaveWorkspace").toBool(), false);
        QCOMPARE(settings.value("ZQ40/ZQ40_Game_Workspace").toString(), QStringLiteral("Night"));
        QCOMPARE(settings.value("Language").toString(), QStringLiteral("English"));
        QVERIFY(settings.contains("ZQ40/HiFiTeachingTips"));
    }

    // Only Chinese locales map to "Chinese", for both China and Taiwan. Every other locale,
    // including German and C, maps to "English".
    void languageFollowsLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China) << "Chinese";
        QTest::newRow("zh_TW") << QLocale(QLocale::Chinese, QLocale::Taiwan) << "Chinese";
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "English";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "English";
        QTest::newRow("C") << QLocale::c() << "English";
    }

    void languageFollowsLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, language);
        // languageForLocale is static and touches no store, so these rows need no initSettings.
        QCOMPARE(AppSettingsSubject::languageForLocale(locale), language);
    }

    void scaleFactorTextReadsAsNumber()
    {
        // The scale factor arrives as text and is stored so that it reads back both as the same
        // string and as the number 1.25.
        AppSettingsSubject::instance().modifyScaleFactor("1.25");
        QCOMPARE(AppSettingsSubject::readSetting("ScaleFactor").toString(), QStringLiteral("1.25"));
        QCOMPARE(AppSettingsSubject::readSetting("ScaleFactor").toDouble(), 1.25);
    }

    // Per row: which modify call to make, the value, the signal name carrying the value, the
    // attribute name observers get, and the signal name that brackets the observer calls with 1
    // before and 0 after.
    void broadcastOrder_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("modify");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("bracket");
        QTest::newRow("theme") << "theme"
                               << "#12ab34"
                               << "ModifyTheme"
                               << "Theme"
                               << "ChangeTheme";
        QTest::newRow("language") << "language"
                                  << "English"
                                  << "ModifyLanguage"
                                  << "Language"
                                  << "ChangeLanguage";
        QTest::newRow("scale") << "scale"
                               << "2"
                               << "ModifyScaleFactor"
                               << "ScaleFactor"
                               << "ChangeScaleFactor";
    }

    void broadcastOrder()
    {
        QFETCH(QString, operation);
        QFETCH(QString, value);
        QFETCH(QString, modify);
        QFETCH(QString, attribute);
        QFETCH(QString, bracket);

        // No initSettings is called here: init already cleared the store, and the test looks only
        // at order and stored values.
        AppSettingsSubject& subject = AppSettingsSubject::instance();
        RecordingObserver first("first");
        RecordingObserver second("second");
        // addObserver returns the subject, so calls chain, and observers are told in the order
        // they were added.
        subject.addObserver(&first).addObserver(&second);
        QString storedWhenSignalled;
        // The theme is stored under its group key, while language and scale factor are stored
        // under their own names, as RecordingObserver also assumes.
        const QString storeKey = attribute == "Theme" ? QStringLiteral("ZQ40/Theme") : attribute;
        // The lambda journals each signal. For the signal carrying the value it reads the store
        // right then, which proves the value was stored before the signal went out.
        auto connection = connect(&subject, &AppSettingsSubject::attributeChanged, this,
                                  [&](const QString& objectName, const QString& name, const QString& text) {
                                      gJournal << QStringLiteral("signal:%1|%2|%3").arg(objectName, name, text);
                                      if (name == modify) {
                                          storedWhenSignalled = AppSettingsSubject::readSetting(storeKey).toString();
                                      }
                                  });

        if (operation == "theme") {
            subject.modifyTheme(value);
        } else if (operation == "language") {
            subject.modifyLanguage(value);
        } else {
            subject.modifyScaleFactor(value);
        }
        // The lambda captures locals by reference, and the singleton outlives this test, so the
        // connection must go before the function returns.
        disconnect(connection);

        // The expected five entries: the modify signal, the bracket with 1, each observer in order
        // of registration, then the bracket with 0.
        const QStringList expected = {
            "signal:AppSettings|" + modify + "|" + value, "signal:AppSettings|" + bracket + "|1",
            "first:|" + attribute + "|" + value,          "second:|" + attribute + "|" + value,
            "signal:AppSettings|" + bracket + "|0",
        };
        QCOMPARE(gJournal, expected);
        // Both the signal handler and the first observer must have seen the new value in the
        // store.
        QCOMPARE(storedWhenSignalled, value);
        QCOMPARE(first.mSeenInStore, value);
    }

    // There is no check for an unchanged value. Each modify emits three signals (the value, the
    // bracket with 1, the bracket with 0), so two calls give 3 × 2 = 6.
    void sameValueStillBroadcasts()
    {
        AppSettingsSubject& subject = AppSettingsSubject::instance();
        QSignalSpy spy(&subject, &AppSettingsSubject::attributeChanged);
        subject.modifyLanguage("English").modifyLanguage("English");
        QCOMPARE(spy.count(), 6);
    }

    void duplicateRegistrationAndRemoval()
    {
        AppSettingsSubject& subject = AppSettingsSubject::instance();
        RecordingObserver twice("twice");
        RecordingObserver once("once");
        // Adding the same observer twice keeps both entries, so it is told twice, each time at its
        // place in the list.
        subject.addObservers({&twice, &once, &twice});

        subject.modifyLanguage("Chinese");
        QCOMPARE(gJournal,
                 QStringList({"twice:|Language|Chinese", "once:|Language|Chinese", "twice:|Language|Chinese"}));

        gJournal.clear();
        // removeObserver drops only the first entry of the observer. The list becomes once, twice,
        // which is why the order of the journal flips.
        subject.removeObserver(&twice);
        subject.modifyLanguage("English");
        QCOMPARE(gJournal, QStringList({"once:|Language|English", "twice:|Language|English"}));

        // The second removal drops the remaining entry. The third finds nothing and changes
        // nothing, which leaves only once.
        subject.removeObserver(&twice).removeObserver(&twice);
        QCOMPARE(subject.observers(), QList<AppSettingsObserver*>({&once}));
    }

    void listObserverWritesTheListing()
    {
        AppSettingsSubject& subject = AppSettingsSubject::instance();
        gMessages.clear();
        // The handler is installed only around the call and then restored, so unrelated output
        // stays out of gMessages.
        QtMessageHandler previous = qInstallMessageHandler(captureMessages);
        subject.listObserver();
        qInstallMessageHandler(previous);
        QCOMPARE(gMessages, QStringList({"AppSettingsSubject::listObserver //observer list is empty"}));

        RecordingObserver a("strip");
        RecordingObserver b("header");
        subject.addObservers({&a, &b});
        gMessages.clear();
        previous = qInstallMessageHandler(captureMessages);
        subject.listObserver();
        qInstallMessageHandler(previous);
        // With observers, the listing is two blank lines, a header with the count in brackets, one
        // line per observer as tab, 1-based index, tab, name, then two blank lines.
        QCOMPARE(gMessages, QStringList({"", "", "AppSettingsSubject::listObserver //observer list [2]", "\t1\tstrip",
                                         "\t2\theader", "", ""}));
    }

    // The subject tracks the window weakly: deleting the widget makes mainWindow return null with
    // no call to the subject. The first check assumes no earlier test left a window set, since
    // init does not reset it.
    void mainWindowIsAWeakReference()
    {
        AppSettingsSubject& subject = AppSettingsSubject::instance();
        QCOMPARE(subject.mainWindow(), nullptr);
        auto* window = new QWidget;
        subject.setMainWindow(window);
        QCOMPARE(subject.mainWindow(), window);
        delete window;
        QCOMPARE(subject.mainWindow(), nullptr);
    }

    void observerValueIsInvalidWhenAbsent()
    {
        RecordingObserver observer("reader");
        // A key that is absent gives an invalid QVariant, not an empty string or zero.
        QVERIFY(!observer.value("NoSuchKey").isValid());
        // Both setters return the subject for chaining. The index is stored under the key
        // "InvalidThemeIndex" in the group and can be read through any observer.
        AppSettingsSubject::instance().setInvalidThemeIndex(3).setThemeHistory({"#000000"});
        QCOMPARE(observer.value("ZQ40/InvalidThemeIndex").toInt(), 3);
        QCOMPARE(AppSettingsSubject::instance().themeHistory(), QStringList({"#000000"}));
    }

    // The guard looks at the files the settings class itself reads, under
    // the application name in use.
    void storeFilesAreTheSettingsClassOwn()
    {
        // The user-scope list holds the application store, the SoftwareLocation store and the
        // organization-wide native file, in that order. Later tests index it with 0 and 1.
        const QStringList files = AppSettingsSubject::storeFiles(QSettings::UserScope);
        const QString organization = QCoreApplication::organizationName();
        QCOMPARE(
            files,
            (QStringList{QSettings().fileName(), QSettings(organization, QStringLiteral("SoftwareLocation")).fileName(),
                         QSettings(QSettings::NativeFormat, QSettings::UserScope, organization).fileName()}));
        const QString name = QCoreApplication::applicationName();
        // storeFiles is computed from the current application name on each call. The name is
        // restored before the checks, so a failed check does not leave later tests renamed.
        QCoreApplication::setApplicationName(QStringLiteral("zq-simulated"));
        const QStringList renamed = AppSettingsSubject::storeFiles(QSettings::UserScope);
        const QString own = QSettings().fileName();
        QCoreApplication::setApplicationName(name);
        QVERIFY(own.endsWith(QStringLiteral("/QUORLAN/zq-simulated.conf")));
        QCOMPARE(renamed.first(), own);
        // None of the system-scope files may lie under the user's writable config location.
        for (const QString& file : AppSettingsSubject::storeFiles(QSettings::SystemScope)) {
            QVERIFY2(!file.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
                     qPrintable(file));
        }
    }

    // A settings file that the settings class would wait on forever (a FIFO,
    // also at the end of a link), read whole however large, or write where a
    // link leads to no file is left as it is: the run keeps its settings
    // elsewhere, from the defaults, and says so in the log file's level. The
    // simulated unit's own settings file, under its own application name,
    // is guarded as well.
    void settingsFileInItsPlaceIsLeftAlone_data()
    {
        // An empty application name keeps the program's own name. The kind "large" is handled by
        // the fallback branch of the test body.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("application");
        QTest::newRow("fifo") << "fifo" << QString();
        QTest::newRow("link to a fifo") << "link to fifo" << QString();
        QTest::newRow("dangling link") << "dangling link" << QString();
        QTest::newRow("64 MiB") << "large" << QString();
        QTest::newRow("zq-simulated.conf, fifo") << "fifo"
                                                 << "zq-simulated";
        QTest::newRow("zq-simulated.conf, 64 MiB") << "large"
                                                   << "zq-simulated";
    }

    void settingsFileInItsPlaceIsLeftAlone()
    {
        QFETCH(QString, kind);
        QFETCH(QString, application);
        // The application name is saved so it can be restored for the rest of the test run.
        const QString name = QCoreApplication::applicationName();
        if (!application.isEmpty()) {
            QCoreApplication::setApplicationName(application);
        }
        const QString path = AppSettingsSubject::storeFiles(QSettings::UserScope).first();
        // Removes whatever an earlier row or test left at the store's path.
        QFile::remove(path);
        // Each row's cause is told anew, as after a run that wrote the file.
        FileLog::written(path);
        // The outside folder holds a FIFO's real place or a dangling link's target, and it is
        // removed when the row ends.
        QTemporaryDir outside;
        // The dangling link points here. A write through the link would create this file, and the
        // test checks that it never appears.
        const QString nowhere = outside.filePath(QStringLiteral("nothing.conf"));
        std::unique_ptr<FifoWatch> fifo;
        if (kind == "fifo") {
            fifo = std::make_unique<FifoWatch>(path);
        } else if (kind == "link to fifo") {
            fifo = std::make_unique<FifoWatch>(outside.filePath(QStringLiteral("pipe")));
            QVERIFY(QFile::link(fifo->path(), path));
        } else if (kind == "dangling link") {
            QVERIFY(QFile::link(nowhere, path));
        } else {
            QFile large(path);
            QVERIFY(large.open(QIODevice::WriteOnly));
            large.write("[General]\nResetFlag=6\nLanguage=Chinese\n");
            // Pads the file with zeros after a short valid header to exactly 64 MiB. The refusal
            // must leave that size unchanged.
            QVERIFY(large.resize(64 * 1024 * 1024));
        }
        gMessages.clear();
        gCritical.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
        AppSettingsSubject::instance().initSettings();
        // Writing and then reading through the subject must work after a refusal: the run keeps
        // its values somewhere else.
        AppSettingsSubject::writeSetting("Language", QStringLiteral("English"));
        const QString language = AppSettingsSubject::readSetting("Language").toString();
        qInstallMessageHandler(previous);
        QCoreApplication::setApplicationName(name);
        // Back to the store of the other tests.
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        // After a refusal the user-scope path of the default settings points elsewhere, so both
        // the native and the INI path are set back to the standard config location.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);

        QCOMPARE(language, QStringLiteral("English"));
        // The refusal must appear as a critical message whose prefix names initSettings. The whole
        // log is printed if it is missing.
        QVERIFY2(!gCritical.filter("AppSettingsSubject::initSettings //settings file refused").isEmpty(),
                 qPrintable(gMessages.join('\n')));
        if (fifo) {
            // Opening the FIFO to read it would have blocked, so it must never have been opened.
            QVERIFY2(!fifo->wasOpened(), "the FIFO was opened");
        }
        if (kind == "large") {
            QCOMPARE(QFileInfo(path).size(), 64 * 1024 * 1024);
        }
        // A link stays a link. A FIFO or a large file is not replaced by a link or by a regular
        // file.
        QCOMPARE(QFileInfo(path).isSymLink(), kind.contains("link"));
        QVERIFY(!QFileInfo::exists(nowhere));
        QFile::remove(path);
    }

    // Before each write the settings class takes "<file>.lock" beside the
    // file and waits for it without end: anything but a regular file there
    // (also at the end of a link) would stop the program before its first
    // window, or at its next write when put there while it runs. Each
    // store's lock, at start and while running: no wait, the run goes on in
    // a private folder with the values it had, one line in the log file's
    // level, and the thing at the lock stays as it is. Each row runs in a
    // child process with a time-out.
    void lockInTheWayIsLeftAlone_data()
    {
        // Four kinds × three stores × start or while running gives 24 rows, each run in its own
        // child process.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("application");
        QTest::addColumn<int>("store");
        QTest::addColumn<bool>("running");
        const struct
        {
            const char* name;
            const char* application;
            // The index into storeFiles whose lock gets the planted object. The simulated unit
            // uses index 0 under its own application name.
            int store; // in storeFiles
        } stores[] = {{"ZQ Control Center.conf", "", 0},
                      {"SoftwareLocation.conf", "", 1},
                      {"zq-simulated.conf", "zq-simulated", 0}};
        for (const char* kind : {"fifo", "folder", "socket", "link to fifo"}) {
            for (const auto& store : stores) {
                for (const bool running : {false, true}) {
                    // addRow formats the tag like printf, for example "socket at
                    // SoftwareLocation.conf.lock, while running".
                    QTest::addRow("%s at %s.lock, %s", kind, store.name, running ? "while running" : "at start")
                        << QString::fromLatin1(kind) << QString::fromLatin1(store.application) << store.store
                        << running;
                }
            }
        }
    }

    void lockInTheWayIsLeftAlone()
    {
        QFETCH(QString, kind);
        QFETCH(QString, application);
        QFETCH(int, store);
        QFETCH(bool, running);
        // The parent only starts the child and checks its exit, and the child runs the body below.
        if (!inChild()) {
            runRowInChild();
            return;
        }
        if (!application.isEmpty()) {
            QCoreApplication::setApplicationName(application);
        }
        const QString file = AppSettingsSubject::storeFiles(QSettings::UserScope).first();
        // file is always the application store, while the lock sits beside whichever store the row
        // names, so a SoftwareLocation row still checks the application store's contents.
        const QString lock = AppSettingsSubject::storeFiles(QSettings::UserScope).at(store) + QStringLiteral(".lock");
        QTemporaryDir outside;
        std::unique_ptr<FifoWatch> fifo;
        mode_t planted = 0;
        // In "at start" rows the lock is in the way before initSettings. In "while running" rows
        // it appears after the first write.
        if (!running) {
            QVERIFY(plant(kind, lock, outside.path(), &fifo));
            planted = typeAt(lock);
        }
        // The handler is not restored, because the child process ends after this one row.
        qInstallMessageHandler(captureMessages);
        AppSettingsSubject::instance().initSettings();
        // This theme is written before any refusal in running rows, and it must still be readable
        // after the run moves to its private folder.
        AppSettingsSubject::writeSetting("ZQ40/Theme", QStringLiteral("#123456"));
        if (running) {
            QVERIFY(plant(kind, lock, outside.path(), &fifo));
            planted = typeAt(lock);
        }
        // In running rows this is the first write to meet the planted lock.
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("Chinese"));

        QCOMPARE(AppSettingsSubject::readSetting("Language").toString(), QStringLiteral("Chinese"));
        // Both values must be readable: the language written after the refusal, and the theme from
        // before it.
        QCOMPARE(AppSettingsSubject::readSetting("ZQ40/Theme").toString(), QStringLiteral("#123456"));
        const QSettings location(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                                 QStringLiteral("SoftwareLocation"));
        // Whichever store was refused, the location value read through the current user-scope path
        // must be this program's path.
        QCOMPARE(location.value("SeriesZQ").toString(), QCoreApplication::applicationFilePath());
        // The refused write must not reach the original application store.
        QVERIFY(!FileBytes::readBytes(file).contains("Chinese"));
        // The store is now in a folder of the program's own that only the
        // user may enter.
        const QString moved = QSettings().fileName();
        const QString temporary = QDir::tempPath() + QStringLiteral("/");
        QVERIFY2(moved.startsWith(temporary), qPrintable(moved));
        // The private folder is the first path component under the temp folder. For example,
        // "/tmp/run1/org/app.conf" gives "/tmp/run1".
        const QString folder = temporary + moved.mid(temporary.size()).section(QLatin1Char('/'), 0, 0);
        struct stat info = {};
        // lstat is used so that a link in place of the folder would fail the directory check.
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        // Exactly mode 0700, with no other bits, and owned by the effective user running the
        // child.
        QCOMPARE(info.st_mode & 07777, mode_t(0700));
        QCOMPARE(info.st_uid, ::geteuid());

        // Exactly one critical message is allowed, even in rows where initSettings and later
        // writes both met the lock.
        QVERIFY2(gCritical.size() == 1, qPrintable(gMessages.join('\n')));
        QVERIFY2(gCritical.first().contains(QStringLiteral("//settings file refused, this run keeps its settings in ")),
                 qPrintable(gCritical.first()));
        // The message ends with the path of the lock that was in the way.
        QVERIFY2(gCritical.first().endsWith(QStringLiteral(": ") + lock), qPrintable(gCritical.first()));
        // The planted object keeps its type: nothing removed it or replaced it with a regular
        // file.
        QCOMPARE(typeAt(lock), planted);
        if (fifo) {
            QVERIFY2(!fifo->wasOpened(), "the FIFO was opened");
        }
    }

    // Without a folder for the settings of the run (the temporary folder
    // cannot take one), a store in the way is still never waited on: the
    // run keeps no settings, and says so.
    void lockInTheWayWithoutAPrivateFolder()
    {
        if (!inChild()) {
            runRowInChild();
            return;
        }
        // A folder at the application store's lock makes initSettings refuse the store.
        const QString lock = AppSettingsSubject::storeFiles(QSettings::UserScope).first() + QStringLiteral(".lock");
        std::unique_ptr<FifoWatch> none;
        QVERIFY(plant(QStringLiteral("folder"), lock, QString(), &none));
        // QDir::tempPath reads TMPDIR on Unix, and a private folder cannot be created under /proc,
        // so the run has nowhere to move to.
        qputenv("TMPDIR", "/proc");
        qInstallMessageHandler(captureMessages);
        AppSettingsSubject::instance().initSettings();
        AppSettingsSubject::writeSetting("Language", QStringLiteral("Chinese"));

        // Two critical messages are expected: one at initSettings about the refusal and the
        // missing folder, and one when the write finds it has nowhere to store.
        QVERIFY2(gCritical.size() == 2, qPrintable(gMessages.join('\n')));
        QVERIFY2(gCritical.at(0).startsWith(QStringLiteral("AppSettingsSubject::initSettings //settings file refused, "
                                                           "and no folder for this run's settings (")),
                 qPrintable(gCritical.at(0)));
        QVERIFY2(gCritical.at(1).startsWith(QStringLiteral("AppSettingsSubject::initSettings //settings not stored")),
                 qPrintable(gCritical.at(1)));
        // The folder at the lock is left in place.
        QVERIFY(QFileInfo(lock).isDir());
    }

    // The settings class keeps the first error it met: a write that fails
    // after a line it could not read is still told, and one that works is
    // not.
    void failedWriteAfterAnUnreadableLineIsTold()
    {
        const QString path = QSettings().fileName();
        // The section header lacks its closing bracket, so QSettings cannot read that line.
        const QByteArray unclosed = "[General\nResetFlag=6\nLanguage=Chinese\n";
        QDir().mkpath(QFileInfo(path).path());
        gMessages.clear();
        gCritical.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
        FileBytes::writeBytes(path, unclosed);
        {
            // The size limit holds only inside this block and makes the save after the unreadable
            // line fail. That failure must be reported.
            const FileSizeLimit limit(16);
            QVERIFY(limit.isActive());
            AppSettingsSubject::writeSetting("ScaleFactor", QStringLiteral("1.25"));
        }
        // Keeps the messages from the failed write before the second attempt's messages are
        // collected.
        const QStringList failed = gCritical;
        gCritical.clear();
        // The same unreadable line again but with no limit. The save works and must not be
        // reported, so an unreadable line alone never produces a critical message.
        FileBytes::writeBytes(path, unclosed);
        AppSettingsSubject::writeSetting("ScaleFactor", QStringLiteral("2"));
        qInstallMessageHandler(previous);

        QVERIFY2(failed.size() == 1, qPrintable(gMessages.join('\n')));
        QVERIFY2(failed.first().startsWith(QStringLiteral("AppSettingsSubject::writeSetting //settings not stored")),
                 qPrintable(failed.first()));
        QVERIFY2(gCritical.isEmpty(), qPrintable(gCritical.join('\n')));
        // The second value must be in the file, read back as INI directly from the path.
        QCOMPARE(QSettings(path, QSettings::IniFormat).value("ScaleFactor").toString(), QStringLiteral("2"));
    }

    // The settings file as a link to a regular file elsewhere (a dotfile
    // manager's arrangement) is the store: read and written through, the
    // link kept, the file's mode kept.
    void settingsFileAsALinkIsTheStore()
    {
        const QString path = QSettings().fileName();
        QFile::remove(path);
        QTemporaryDir outside;
        const QString kept = outside.filePath(QStringLiteral("zq.conf"));
        // The linked file holds the marker, a language and a flag set to false, so initSettings
        // must keep the values and fill in the rest.
        FileBytes::writeBytes(kept,
                              "[General]\nResetFlag=6\nLanguage=Chinese\n\n[ZQ40]\nShowSelectDefaultMode=false\n");
        // Read and write for the owner and read for the group, which is mode 0640.
        QVERIFY(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(QFile::link(kept, path));

        gMessages.clear();
        gCritical.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
        AppSettingsSubject::instance().initSettings();
        const QString language = AppSettingsSubject::readSetting("Language").toString();
        AppSettingsSubject::instance().modifyScaleFactor(QStringLiteral("1.25"));
        qInstallMessageHandler(previous);

        // Reading through the link must produce no message at all, not even a debug line.
        QVERIFY2(gMessages.isEmpty(), qPrintable(gMessages.join('\n')));
        QCOMPARE(language, QStringLiteral("Chinese"));
        // The false in the linked file wins over the default of true.
        QCOMPARE(AppSettingsSubject::readSetting("ZQ40/ShowSelectDefaultMode").toBool(), false);
        QVERIFY(QFileInfo(path).isSymLink());
        // The link still points at the same file, so the save wrote through it and did not replace
        // it.
        QCOMPARE(QFileInfo(path).symLinkTarget(), kept);
        const QSettings file(kept, QSettings::IniFormat);
        QCOMPARE(file.value("Language").toString(), QStringLiteral("Chinese"));
        QCOMPARE(file.value("ScaleFactor").toString(), QStringLiteral("1.25"));
        // A default that initSettings filled in reached the linked file.
        QCOMPARE(file.value("AutoSaveWorkspace").toBool(), true);
        // Owner, group and others (not the bits of the user asking).
        QCOMPARE(QFile::permissions(kept) & QFile::Permissions(0x7077),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        QFile::remove(path);
    }

    // The settings class saves through a new file of the writer's own. A
    // store saved by the program run as root for a user (sudo with the
    // user's home) stays the user's, also through a link, so that the user's
    // own later saves are not refused. As an ordinary user the files are the
    // user's own and stay so.
    void storeSavedForAnotherUserKeepsItsOwner_data()
    {
        // Each row saves either the store itself or a link at the store's place pointing to a file
        // in a temporary folder.
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("file") << false;
        QTest::newRow("link to a file elsewhere") << true;
    }
    void storeSavedForAnotherUserKeepsItsOwner()
    {
        QFETCH(bool, throughLink);
        // When the test may hand files to other owners it uses the foreign ids 4321 and 4322.
        // Otherwise it uses its own ids, and the checks then show that ownership stays the same.
        const uid_t owner = OrdinaryUser::canMakeOtherOwners() ? 4321 : ::geteuid();
        const gid_t group = OrdinaryUser::canMakeOtherOwners() ? 4322 : ::getegid();
        QTemporaryDir outside;
        // The user's file at path, or a link there to the user's file outside.
        const auto place = [&](const QString& path, const QByteArray& bytes) {
            QFile::remove(path);
            QDir().mkpath(QFileInfo(path).path());
            const QString file =
                throughLink ? outside.filePath(QFileInfo(path).fileName().replace(QLatin1Char(' '), '_')) : path;
            FileBytes::writeBytes(file, bytes);
            const QByteArray name = QFile::encodeName(file);
            return ::chown(name.constData(), owner, group) == 0 && ::chmod(name.constData(), 0640) == 0 &&
                   (!throughLink || QFile::link(file, path));
        };
        const QString store = QSettings().fileName();
        const QString location =
            QSettings(QSettings::NativeFormat, QSettings::UserScope, "QUORLAN", "SoftwareLocation").fileName();
        QVERIFY(place(store, "[General]\nResetFlag=6\nLanguage=Chinese\n"));
        QVERIFY(place(location, "[General]\nSeriesZQ=/old/place/zq-control-center\n"));
        // The guard removes only the two paths. Linked targets go with the outside folder.
        const auto removeStore = qScopeGuard([&] {
            QFile::remove(store);
            QFile::remove(location);
        });

        gCritical.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
        // Each of these four calls saves, so every kind of save must keep the owner:
        // initialization, a plain write, a broadcast modify and a removal.
        AppSettingsSubject::instance().initSettings();
        AppSettingsSubject::writeSetting("Language", QStringLiteral("English"));
        AppSettingsSubject::instance().modifyScaleFactor(QStringLiteral("1.25"));
        AppSettingsSubject::removeSetting("ZQ40/GameTeachingTips");
        qInstallMessageHandler(previous);
        QVERIFY2(gCritical.isEmpty(), qPrintable(gCritical.join('\n')));

        for (const QString& path : {store, location}) {
            QCOMPARE(QFileInfo(path).isSymLink(), throughLink);
            // canonicalFilePath follows the link, so stat looks at the real file's owner, group
            // and mode.
            const QByteArray file = QFile::encodeName(QFileInfo(path).canonicalFilePath());
            struct stat info = {};
            QCOMPARE(::stat(file.constData(), &info), 0);
            QCOMPARE(info.st_uid, owner);
            QCOMPARE(info.st_gid, group);
            QCOMPARE(info.st_mode & 07777, mode_t(0640));
        }
        const QSettings saved(store, QSettings::IniFormat);
        QCOMPARE(saved.value("Language").toString(), QStringLiteral("English"));
        QCOMPARE(saved.value("ScaleFactor").toString(), QStringLiteral("1.25"));
        QVERIFY(saved.contains("ZQ40/ProfTeachingTips"));
        // The removed key is gone while the other teaching-tip default is still there.
        QVERIFY(!saved.contains("ZQ40/GameTeachingTips"));
        // The location store was also rewritten with this program's path and still keeps its
        // owner.
        QCOMPARE(QSettings(location, QSettings::IniFormat).value("SeriesZQ").toString(),
                 QCoreApplication::applicationFilePath());
    }

    // A settings file whose owner took its write bit away is read but not
    // written, and the refused write is in the log file's level.
    void readOnlySettingsFileIsKept()
    {
        // Skips unless files can be handed to another user in this environment.
        if (!OrdinaryUser::canHandOver()) {
            QSKIP("needs the private folders of tests/isolated.sh");
        }
        const QString path = QSettings().fileName();
        QFile::remove(path);
        const QByteArray bytes = "[General]\nResetFlag=6\nLanguage=Chinese\n";
        FileBytes::writeBytes(path, bytes);
        // The ordinary user's own file.
        QVERIFY(OrdinaryUser::handOver({path}));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

        gMessages.clear();
        gCritical.clear();
        QString language;
        {
            // The read and the write happen while this user object lives, so the file is accessed
            // as its owner, who lacks the write bit.
            const OrdinaryUser user;
            const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
            language = AppSettingsSubject::readSetting("Language").toString();
            AppSettingsSubject::writeSetting("Language", QStringLiteral("English"));
            qInstallMessageHandler(previous);
        }
        QCOMPARE(language, QStringLiteral("Chinese"));
        // The file's bytes must be exactly as written: the refused write did not rewrite or
        // truncate it.
        QCOMPARE(FileBytes::readBytes(path), bytes);
        // One critical message names writeSetting and says the file is not writable.
        QCOMPARE(gCritical.size(), 1);
        QVERIFY2(gCritical.first().startsWith(QStringLiteral("AppSettingsSubject::writeSetting //settings not stored, "
                                                             "the file is not writable: ")),
                 qPrintable(gCritical.first()));
        QFile::remove(path);
    }
};

ZQ_TEST_MAIN(tst_AppSettingsSubject)
#include "tst_AppSettingsSubject.moc"
