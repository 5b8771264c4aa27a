// Update requests of the console: the factory page's buttons hand the
// update to the connection window at once; a firmware request of an about
// page restarts the unit into its update mode, waits (bounded, shortened
// here) for its update volume and then hands the update over. Missing
// permission for the volume, a unit never listed and a window closed while
// waiting end the request.

#include "connect/ConnectFixture.h"
#include "support/TestMain.h"

#include "app/AppSettingsSubject.h"
#include "connect/USBAudioAPI.h"
#include "mainwindow/LinkedConsole.h"
#include "mainwindow/Ui_MainWindow_ZQ40.h"
#include "mainwindow/UpdateModeWait.h"
#include "platform/PrivacySettings.h"
#include "settings/WidgetAbout2.h"
#include "widgets/FileDialogs.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using Triple = QList<QVariant>;

// Builds the argument list that the spy records for one attributeChanged emission, in the order
// object name, attribute, value. Both sides are QList<QVariant>, so QCOMPARE against mSpy->first()
// compares them element by element.
Triple triple(const QString& objectName, const QString& attribute, const QString& value)
{
    return {objectName, attribute, value};
}

// What a modal message box said before it was answered with its escape or only button.
struct BoxSeen
{
    QString title;
    QString text;
    // Texts of the box's buttons, in the order buttons() returns them.
    QStringList buttons;
};

// Answers the next modal message boxes, recording them.
class BoxAnswer : public QObject
{
public:
    // Polls every 5 ms for the active modal widget. A modal box blocks its caller inside a nested
    // event loop, and this timer still fires in that loop, so a box opened during an emit gets
    // recorded and rejected before the emit returns.
    BoxAnswer()
    {
        connect(&mTimer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Ticks with no modal widget, or with a modal widget that is not a QMessageBox, do
            // nothing. The timer therefore runs idle between boxes.
            if (!box) {
                return;
            }
            BoxSeen seen{box->windowTitle(), box->text(), {}};
            for (QAbstractButton* button : box->buttons()) {
                seen.buttons << button->text();
            }
            boxes << seen;
            // Rejecting closes the box the way its escape button would, so the code that opened it
            // sees a refusal.
            box->reject();
        });
        // Polling lasts as long as this object. The timer is a member, so destroying a BoxAnswer
        // at the end of a test's scope stops it.
        mTimer.start(5);
    }
    QList<BoxSeen> boxes;

private:
    QTimer mTimer;
};

// The calling thread reads files as a user without the right to them would:
// the capabilities that let the superuser read any file are dropped for the scope.
class WithoutReadOverride
{
public:
    WithoutReadOverride()
    {
        // With the version 3 header, capget fills two data structs, because each capability set
        // spans two 32-bit words. They are saved whole so the destructor can put them back
        // unchanged.
        syscall(SYS_capget, &mHeader, mSaved);
        __user_cap_data_struct reduced[2] = {mSaved[0], mSaved[1]};
        // Both capabilities are numbered below 32, so they sit in the first word. Only the
        // effective set is cleared; the permitted set keeps them, which lets the destructor's
        // capset raise them again.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &mHeader, reduced);
    }
    // Restores the saved sets when the scope ends, so later tests run with the thread's original
    // rights.
    ~WithoutReadOverride() { syscall(SYS_capset, &mHeader, mSaved); }

private:
    // A pid of 0 in the header makes capget and capset act on the calling thread only.
    __user_cap_header_struct mHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct mSaved[2] = {};
};

} // namespace

class tst_MainWindowZQ40Updates : public QObject
{
    Q_OBJECT

private slots:
    // Shortened wait limits, set once for every test. windowClosedWhileWaitingEndsQuietly raises
    // them for its own emit and then sets them back to these values.
    void initTestCase() { UpdateModeWait::Limits::current() = {5, 1}; }

    void init()
    {
        // Each test starts from an empty console store and a fresh temporary folder. The platform
        // tree is rooted in that folder.
        resetConsoleStore();
        AppSettingsSubject::writeSetting("ScaleFactor", 1.0);
        mDir = std::make_unique<QTemporaryDir>();
        mTree = std::make_unique<PlatformTree>(mDir->path());
        // The volume list is shared with the fake volume source installed just below. Volumes that
        // mountVolume appends later are therefore visible to it.
        mVolumes = std::make_shared<QList<FakeVolumeSource::Volume>>();
        mTree->install(std::make_shared<FakeSoundServer::State>(), mVolumes);
        USBAudioAPI::instance().setDeviceIDList({{QStringLiteral("0x152A"), QStringLiteral("0x875E")}});
        // Each test starts with one device ID pair listed and no active device chosen.
        USBAudioAPI::instance().resetActiveDevice();
        mConsole = std::make_unique<LinkedConsole>();
        QVERIFY(mConsole->isOpen());
        // The about pages live in the settings windows, built when first opened.
        mConsole->window->ensureProfSettings();
        mConsole->window->ensureGameSettings();
        // The spy counts only emissions after its creation. Anything emitted while building the
        // console and the settings windows is not counted.
        mSpy = std::make_unique<QSignalSpy>(mConsole->window.get(), &MainWindow_Base::attributeChanged);
    }

    void cleanup()
    {
        // Drops file dialog handlers set by a test. Their lambdas capture that test's locals by
        // reference, and those locals are gone once the test ends.
        FileDialogs::setHandler({});
        // Teardown runs in reverse order of setup: the spy goes before the window it watches, and
        // the tree goes before the folder it is rooted in.
        mSpy.reset();
        mConsole.reset();
        mTree.reset();
        mDir.reset();
    }

    void factoryOnlineButtonHandsOverAtOnce()
    {
        // The online button hands over at once with an empty value, with no dialog and no wait.
        mConsole->window->ui->PageFctyPushButton1->click();
        QCOMPARE(mSpy->count(), 1);
        QCOMPARE(mSpy->first(), triple("ZQ40", "UpdateFirmware", ""));
        // The unit keeps running: nothing was sent, the link still writes.
        QCOMPARE(mConsole->written(), QList<QByteArray>());
    }

    void factoryFileButtonHandsOverTheChosenFile_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << "English"
                                 << "/media/x/ZQ40_FW_V2.zip"
                                 << "Select Firmware File";
        QTest::newRow("Chinese") << "Chinese"
                                 << "/media/x/ZQ40_FW_V2.Quorlan"
                                 << "选择固件文件";
        // A language with no translation here falls back to the English title.
        QTest::newRow("other language") << "German"
                                        << "/x/ZQ40_FW.zip"
                                        << "Select Firmware File";
        // An empty answer stands for a cancelled dialog.
        QTest::newRow("cancelled") << "English"
                                   << ""
                                   << "Select Firmware File";
    }

    void factoryFileButtonHandsOverTheChosenFile()
    {
        QFETCH(QString, language);
        QFETCH(QString, answer);
        QFETCH(QString, title);
        AppSettingsSubject::writeSetting("Language", language);
        QList<FileDialogs::Request> requests;
        // The handler captures requests and answer by reference. Both outlive the click, and
        // cleanup clears the handler afterwards.
        FileDialogs::setHandler([&](const FileDialogs::Request& request) {
            requests << request;
            return answer;
        });
        mConsole->window->ui->PageFctyPushButton2->click();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().kind, FileDialogs::Kind::OpenFile);
        QCOMPARE(requests.first().title, title);
        QCOMPARE(requests.first().filter, QStringLiteral("ZQ40_FW Files (ZQ40_FW*.Quorlan ZQ40_FW*.zip)"));
        QCOMPARE(requests.first().parent, mConsole->window.get());
        QCOMPARE(requests.first().startFolder, QString());
        // A cancelled dialog hands nothing over. A chosen path is passed on unchanged as the
        // value.
        if (answer.isEmpty()) {
            QCOMPARE(mSpy->count(), 0);
        } else {
            QCOMPARE(mSpy->count(), 1);
            QCOMPARE(mSpy->first(), triple("ZQ40", "UpdateFirmware", answer));
        }
    }

    // Each about page forwards the firmware request to its own device slot;
    // the wait finds the update volume and hands the request's value over.
    void aboutFirmwareRequestsWaitForTheUpdateVolume_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("command");
        // Prof and Game share one command and HiFi uses another. The values are compared with the
        // command codes of the frames the simulated unit received.
        QTest::newRow("Prof") << "Prof" << 0x110D;
        QTest::newRow("Game") << "Game" << 0x110D;
        QTest::newRow("HiFi") << "HiFi" << 0x1126;
    }

    void aboutFirmwareRequestsWaitForTheUpdateVolume()
    {
        QFETCH(QString, page);
        QFETCH(int, command);
        // The volume that carries the device file, which the wait is expected to accept.
        mountVolume(QStringLiteral("volume"), true);
        // A second FAT volume of the name without the device file passes the check.
        mountVolume(QStringLiteral("other"), false);
        BoxAnswer answer;
        // Emitting on the page acts as if the page itself raised the request. The emit returns
        // only after the wait has ended.
        emit aboutPage(page)->attributeChanged(QStringLiteral("SettingsAbout"), QStringLiteral("UpdateFirmware"),
                                               QStringLiteral("7"));
        // The wait has already finished by the time emit returns, so the handover is counted once,
        // with the request's value "7" passed through.
        QCOMPARE(mSpy->count(), 1);
        QCOMPARE(mSpy->first(), triple("ZQ40", "UpdateFirmware", "7"));
        QVERIFY(answer.boxes.isEmpty());
        // QTRY_VERIFY keeps polling because the frame may reach the simulated unit only after
        // control returns to the event loop.
        QTRY_VERIFY(commands().contains(quint16(command)));
        // The unit chosen is the entry listed as the model name plus one more part after the
        // separator.
        QVERIFY(USBAudioAPI::instance().activeDeviceName().startsWith(QStringLiteral("ZQ40@")));
    }

    void aboutSoftwareRequestHandsOverAndKeepsTheUnit()
    {
        // A software request hands over an empty value whatever value the page sent ("x" here),
        // and nothing is written to the unit.
        emit mConsole->window->mGameAboutPage->attributeChanged(QStringLiteral("SettingsAbout"),
                                                                QStringLiteral("UpdateSoftware"), QStringLiteral("x"));
        QCOMPARE(mSpy->count(), 1);
        QCOMPARE(mSpy->first(), triple("ZQ40", "UpdateSoftware", ""));
        QCOMPARE(mConsole->written(), QList<QByteArray>());
        // An attribute other than the update requests is ignored: no handover and no write.
        emit mConsole->window->mProfAboutPage->attributeChanged(QStringLiteral("SettingsAbout"),
                                                                QStringLiteral("Other"), QStringLiteral("1"));
        QCOMPARE(mSpy->count(), 1);
        QCOMPARE(mConsole->written(), QList<QByteArray>());
    }

    // Only an entry of the model's name and one more part counts; otherwise
    // the wait ends with the warning in the user's language.
    void unitNotListedEndsInTheTimeoutWarning_data()
    {
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString english = QStringLiteral(
            "Timed out waiting for the device to enter update mode. Reconnect the device and try again.");
        QTest::newRow("nothing") << ""
                                 << "English"
                                 << "Firmware Update" << english;
        // "unit" plugs a unit that is listed as the bare model name, without a separator.
        QTest::newRow("unit without separator") << "unit"
                                                << "English"
                                                << "Firmware Update" << english;
        // Mounting at "root@x" produces a listed name with two separators; the test checks that it
        // holds exactly two.
        QTest::newRow("two separators") << "root@x"
                                        << "English"
                                        << "Firmware Update" << english;
        QTest::newRow("Chinese") << ""
                                 << "Chinese"
                                 << "固件升级"
                                 << "等待设备进入升级模式超时，请重新连接设备后重试。";
    }

    void unitNotListedEndsInTheTimeoutWarning()
    {
        QFETCH(QString, listed);
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, text);
        AppSettingsSubject::writeSetting("Language", language);
        if (listed == QLatin1String("unit")) {
            mTree->plugUnit(0);
            QCOMPARE(USBAudioAPI::instance().getNameOfAllDevice(), QStringList{QStringLiteral("ZQ40")});
        } else if (!listed.isEmpty()) {
            mountVolume(listed, true);
            QCOMPARE(USBAudioAPI::instance().getNameOfAllDevice().value(0).count(QLatin1Char('@')), 2);
        }
        BoxAnswer answer;
        emit mConsole->window->mProfAboutPage->attributeChanged(QStringLiteral("SettingsAbout"),
                                                                QStringLiteral("UpdateFirmware"), QString());
        // Each row ends in exactly one warning and no handover.
        QCOMPARE(mSpy->count(), 0);
        QCOMPARE(answer.boxes.size(), 1);
        QCOMPARE(answer.boxes.first().title, title);
        QCOMPARE(answer.boxes.first().text, text);
    }

    void windowClosedWhileWaitingEndsQuietly()
    {
        BoxAnswer answer;
        // A zero-delay timer fires inside the wait's event loop, so the window is destroyed while
        // the wait is still running.
        QTimer::singleShot(0, this, [this] { mConsole->window.reset(); });
        // The about page is looked up before the window goes away. The emit below uses that
        // pointer, not the window.
        QPointer<WidgetAbout2> about = mConsole->window->mProfAboutPage.get();
        // Longer limits keep the wait alive long enough for the timer to fire first. They are set
        // back to the shortened values right after the emit.
        UpdateModeWait::Limits::current() = {200, 5};
        emit about->attributeChanged(QStringLiteral("SettingsAbout"), QStringLiteral("UpdateFirmware"), QString());
        UpdateModeWait::Limits::current() = {5, 1};
        // The window is gone, and the wait ended with neither a warning nor a handover.
        QVERIFY(!mConsole->window);
        QVERIFY(answer.boxes.isEmpty());
        QCOMPARE(mSpy->count(), 0);
    }

    // The update volume's device file cannot be read for want of permission:
    // the box says what to allow; this system has no settings page to open.
    void volumeWithoutPermissionShowsTheAccessBox_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("English") << "English"
                                 << "Cannot access removable volume"
                                 << "Cancel";
        QTest::newRow("Chinese") << "Chinese"
                                 << "无法访问移动磁盘"
                                 << "取消";
    }

    void volumeWithoutPermissionShowsTheAccessBox()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, cancel);
        AppSettingsSubject::writeSetting("Language", language);
        const QString root = mountVolume(QStringLiteral("locked"), true);
        QFile info(root + QStringLiteral("/DeviceInfo.json"));
        // Removes every permission from the device file.
        QVERIFY(info.setPermissions(QFileDevice::Permissions()));
        BoxAnswer answer;
        {
            // Inside this scope, even a superuser test run cannot read the file, so the refusal is
            // real. The thread's rights come back at the closing brace.
            WithoutReadOverride reader;
            // Confirms the precondition: the permission check reports the read as refused before
            // the request is sent.
            QVERIFY(PrivacySettings::readRefused(info.fileName()));
            emit mConsole->window->mProfAboutPage->attributeChanged(QStringLiteral("SettingsAbout"),
                                                                    QStringLiteral("UpdateFirmware"), QString());
        }
        // Gives the owner back read and write access on the device file.
        QVERIFY(info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(mSpy->count(), 0);
        QCOMPARE(answer.boxes.size(), 1);
        QCOMPARE(answer.boxes.first().title, title);
        // The text names the setting to allow, in the user's language.
        QVERIFY(answer.boxes.first().text.contains(
            language == QLatin1String("Chinese") ? QStringLiteral("可移除宗卷") : QStringLiteral("Removable Volumes")));
        QCOMPARE(answer.boxes.first().buttons, QStringList{cancel});
    }

    void privacyPagesByMacOsVersion()
    {
        using Version = QOperatingSystemVersion;
        // macOS 13 and later get the newer settings URL; 14.2 is only checked for its scheme.
        // Older versions such as 12.6 get the security pane URL.
        QCOMPARE(PrivacySettings::removableVolumesPage(Version(Version::MacOS, 13)).toString(),
                 QStringLiteral("x-apple.systempreferences:com.apple.settings.PrivacySecurity.extension?Privacy"));
        QCOMPARE(PrivacySettings::removableVolumesPage(Version(Version::MacOS, 14, 2)).scheme(),
                 QStringLiteral("x-apple.systempreferences"));
        QCOMPARE(PrivacySettings::removableVolumesPage(Version(Version::MacOS, 12, 6)).toString(),
                 QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy"));
        // Non-macOS systems, and the default argument here, yield an empty URL.
        QVERIFY(PrivacySettings::removableVolumesPage(Version(Version::Windows, 10)).isEmpty());
        QVERIFY(PrivacySettings::removableVolumesPage().isEmpty());
        // A file that does not exist does not count as a refused read.
        QVERIFY(!PrivacySettings::readRefused(mDir->filePath(QStringLiteral("missing.json"))));
    }

private:
    // A FAT volume named "ZQ40" on a ZQ40, with or without its device file;
    // its root path under the test folder.
    QString mountVolume(const QString& folder, bool withDeviceFile)
    {
        // The volume's root is a subfolder of the test folder, named after the folder argument.
        const QString root = mDir->filePath(folder);
        // An empty device file text means the volume is mounted without its device file.
        mVolumes->append(
            PlatformTree::updateVolume(root, withDeviceFile ? QStringLiteral("{\"Name\": \"ZQ40\"}") : QString()));
        return root;
    }

    WidgetAbout2* aboutPage(const QString& page)
    {
        MainWindow_ZQ40& window = *mConsole->window;
        // The HiFi about page is built with the HiFi settings window.
        if (page == QLatin1String("HiFi")) {
            // Both the HiFi page and the HiFi settings window are built before the about page
            // pointer is read.
            window.ensureHiFiPage();
            window.ensureHiFiSettings();
        }
        // Any page name other than Prof or Game selects the HiFi about page.
        return page == QLatin1String("Prof")   ? window.mProfAboutPage.get()
               : page == QLatin1String("Game") ? window.mGameAboutPage.get()
                                               : window.mHiFiAboutPage.get();
    }

    QList<quint16> commands()
    {
        QList<quint16> list;
        // Returns the command codes of every frame the simulated unit received, in the order they
        // were written.
        for (const SimulatedZQ40::FrameInfo& frame : mConsole->sim().writtenFrames()) {
            list << frame.command;
        }
        return list;
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<PlatformTree> mTree;
    std::shared_ptr<QList<FakeVolumeSource::Volume>> mVolumes;
    std::unique_ptr<LinkedConsole> mConsole;
    std::unique_ptr<QSignalSpy> mSpy;
};

ZQ_TEST_MAIN(tst_MainWindowZQ40Updates)
#include "tst_MainWindowZQ40Updates.moc"
