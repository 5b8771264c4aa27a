// The console's system reports over a quiet simulated ZQ40: device settings
// on the settings trees, the OTG cover, the versions with the firmware offer
// and the wait for the update mode, the HiFi menu with its PEQ upload, the
// busy window's end, and the HiFi page, tree and device kept in step.

#include "app/AppSettingsSubject.h"
#include "connect/ConnectFixture.h"
#include "connect/USBAudioAPI.h"
#include "connect/UpdateTestServer.h"
#include "connect/UpdaterBase.h"
#include "connect/UpdaterFirmwareM2.h"
#include "device/ZQ40Command.h"
#include "fields/headers/FieldHeadS1M4.h"
#include "hifi/HIFI_Widget.h"
#include "mainwindow/LinkedConsole.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "mainwindow/Ui_MainWindow_ZQ40.h"
#include "mainwindow/UpdateModeWait.h"
#include "panels/ZQ40_PrivateWidget3.h"
#include "peq/graphwidget/EQGraphWidget.h"
#include "settings/WidgetAbout2.h"
#include "settings/ZQ40_PrivateWidget4.h"
#include "settings/ZQ40_PrivateWidget7.h"
#include "strips/input/InputS1M9.h"
#include "strips/origin/OriginS2M1.h"
#include "strips/origin/OriginS2M5.h"
#include "strips/routing/OutputS1M5.h"
#include "support/PeqUploadFrames.h"
#include "support/TestMain.h"
#include "widgets/messageboxes/MessageBoxS3M1.h"
#include "widgets/windows/FramelessWindow.h"
#include "widgets/windows/TabWidgetS1M1.h"
#include "widgets/windows/TabWidgetS1M2.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Calc = EQCurveCalculator;

// Hands one frame to the window as if the unit had sent it. The command and the value are the only
// fields the tests set.
void report(MainWindow_ZQ40& window, quint16 command, qint32 value)
{
    DeviceType1::FrameInfo frame;
    frame.command = command;
    frame.value = value;
    emit window.mDevice->newFrameReceived(frame);
}

// Returns the index shown by the named list on a settings tree, or -2 when the tree has no list of
// that name. The data rows use -2 for trees that lack a setting.
int entry(const QWidget& tree, const char* list)
{
    const auto* combo = tree.findChild<QComboBox*>(QString::fromLatin1(list));
    return combo ? combo->currentIndex() : -2;
}

// A strip counts as covered while its "widgetOverlay" child is not hidden. The strip's own
// visibility is checked separately.
bool covered(const QWidget& strip)
{
    return !strip.findChild<QWidget*>(QStringLiteral("widgetOverlay"))->isHidden();
}

// An upload image of the three device sets: set s has its left band b at
// (100 * (s + 1) + b) Hz with a gain of b / 2 dB and Q 0.7, its right bands
// at twice that, preamps of -(s + 1) and -(s + 1.5) dB; band 0 of set 1 is a
// bypassed low shelf.
QByteArray uploadImage(int selected, bool separate)
{
    std::array<PeqUploadFrames::Set, 3> sets;
    for (int s = 0; s < 3; ++s) {
        PeqUploadFrames::Set& set = sets[size_t(s)];
        // Preamps are stored in tenths of a dB. Set 0 gets -10 and -15, read back as -1 and -1.5
        // dB.
        set.preampLeftTenths = -10 * (s + 1);
        set.preampRightTenths = -10 * (s + 1) - 5;
        for (int b = 0; b < 10; ++b) {
            for (auto [bands, scale] : {std::pair{&set.left, 1}, std::pair{&set.right, 2}}) {
                PeqUploadFrames::Band& band = (*bands)[size_t(b)];
                // For example, band 4 gets 20 tenths, which the upload test reads back as a gain
                // of 2 dB.
                band.gainTenths = qint8(5 * b);
                // For example, set 0's band 9 is at 109 Hz on the left and 218 Hz on the right.
                band.frequency = scale * (100 * (s + 1) + b);
                band.q10000 = 7000;
            }
        }
    }
    // Only set 1's band 0 differs from the pattern, so after switching sets the test can tell
    // which set is shown. The upload test expects type 4 to come back as a low shelf.
    sets[1].left[0].enabled = false;
    sets[1].left[0].type = 4;
    // The selected set and the separate-channels flag are written into the image as well. With
    // separate true, the upload test expects channel mode 1.
    return PeqUploadFrames::image(selected, separate, sets);
}

} // namespace

class tst_MainWindowZQ40System : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // One local update server, started once, serves every test. The updater takes its client
        // SSL configuration from it.
        QVERIFY(mServer.start());
        UpdaterBase::setSslConfiguration(mServer.clientConfiguration());
    }

    void init()
    {
        resetConsoleStoreAtScaleOne();
        // Before each test the updater is pointed at this server's base and the update-mode wait
        // limits are set again.
        AppSettingsSubject::writeSetting(UpdaterBase::kServerKey, mServer.base());
        UpdateModeWait::Limits::current() = {5, 1};
    }

    void otgPresenceCoversTheFourOtgStrips()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        const QList<QWidget*> strips = {window.mInputOTGIN.get(), window.mOutputOTGOUT.get(),
                                        window.mGameInputOTGIN.get(), window.mGameOutputOTGOUT.get()};
        // The hidden state of each strip before any report is recorded, to show later that the
        // cover never changes it.
        QList<bool> hidden;
        for (QWidget* strip : strips) {
            hidden << strip->isHidden();
        }
        // Drains earlier writes, so the final check covers only what the OTG reports caused.
        console.written();
        for (const auto& [value, cover] :
             {std::pair{0, true}, std::pair{1, false}, std::pair{0, true}, std::pair{2, false}}) {
            report(window, 0x1106, value);
            for (qsizetype i = 0; i < strips.size(); ++i) {
                QVERIFY2(covered(*strips[i]) == cover, qPrintable(strips[i]->objectName()));
                // A cover lies over the strip; the strip stays as it was.
                QCOMPARE(strips[i]->isHidden(), hidden[i]);
            }
        }
        // OTG reports are only shown on screen; none of them writes anything to the unit.
        QVERIFY(console.written().isEmpty());
    }

    void deviceSettingsPickTreeEntriesTheyHold_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("prof");
        QTest::addColumn<int>("game");
        // Each row starts from entry 1 on both trees (-2: the tree has no such list).
        QTest::newRow("brightness 2") << 0x1102 << "Luminance" << 2 << 2 << 2;
        // Refused values (3 and -1) leave the entry at 1, where the test's first report put it.
        QTest::newRow("brightness 3 is none") << 0x1102 << "Luminance" << 3 << 1 << 1;
        QTest::newRow("brightness -1 is none") << 0x1102 << "Luminance" << -1 << 1 << 1;
        // -2 for the Game tree: it has no "VUStyle" list, and neither has it "VolumeMemory" or
        // "PEQMemory".
        QTest::newRow("level meter style reaches the Prof tree") << 0x1103 << "VUStyle" << 0 << 0 << -2;
        QTest::newRow("level meter style 2 is none") << 0x1103 << "VUStyle" << 2 << 1 << -2;
        QTest::newRow("volume memory 0") << 0x110E << "VolumeMemory" << 0 << 0 << -2;
        QTest::newRow("PEQ memory 5 is none") << 0x110F << "PEQMemory" << 5 << 1 << -2;
        QTest::newRow("device language 0") << 0x1113 << "DeviceLang" << 0 << 0 << 0;
        QTest::newRow("device language 2 is none") << 0x1113 << "DeviceLang" << 2 << 1 << 1;
    }

    void deviceSettingsPickTreeEntriesTheyHold()
    {
        QFETCH(int, command);
        QFETCH(QString, list);
        QFETCH(int, value);
        QFETCH(int, prof);
        QFETCH(int, game);
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        // Reporting 1 first sets a known entry, so a refused value shows as entry 1 staying in
        // place.
        report(window, quint16(command), 1);
        report(window, quint16(command), value);
        const QByteArray name = list.toLatin1();
        // Built after the reports, the trees show what the last one picked.
        window.ensureProfSettings();
        window.ensureGameSettings();
        QCOMPARE(entry(*window.mProfDevicePage, name.constData()), prof);
        QCOMPARE(entry(*window.mGameDevicePage, name.constData()), game);
    }

    // The settings windows are built when first opened: the unit's reports
    // that came before show then (a refused one does not undo the taken one
    // before it), and later ones reach them at once.
    void settingsWindowsBuiltLaterShowEarlierReports()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        // Scale 1.25 is set before either window exists, and both windows pick it up when they are
        // built.
        AppSettingsSubject::instance().modifyScaleFactor("1.25");
        report(window, 0x1102, 2);
        // 9 is refused and leaves the 2 taken just before it.
        report(window, 0x1102, 9);
        // Value 105 is later read on both About pages as "V1.05".
        report(window, 0x1201, 105);
        QVERIFY(!window.mProfSettingsWindow);
        QVERIFY(!window.mGameSettingsWindow);

        // A click on the Game page's system-settings header builds and shows the Game window. The
        // Prof window is built by ensureProfSettings.
        emit window.ui->PageGameFieldHead->attributeChanged("SystemSettings", "Clicked", "1");
        QVERIFY(window.mGameSettingsWindow->isVisible());
        window.ensureProfSettings();
        QCOMPARE(window.mProfSettingsWindow->scaleFactor(), 1.25);
        QCOMPARE(window.mGameSettingsWindow->scaleFactor(), 1.25);
        for (const ZQ40_PrivateWidget4* tree : {window.mProfDevicePage.get(), window.mGameDevicePage.get()}) {
            QCOMPARE(entry(*tree, "Luminance"), 2);
        }
        for (WidgetAbout2* page : {window.mProfAboutPage.get(), window.mGameAboutPage.get()}) {
            QCOMPARE(page->findChild<QLabel*>(QStringLiteral("labelHardwareValue"))->text(), QString("V1.05"));
        }
        // Once built, the Game tree takes this report at once.
        report(window, 0x1102, 1);
        QCOMPARE(entry(*window.mGameDevicePage, "Luminance"), 1);
        // None of these reports wrote anything to the unit.
        QCOMPARE(console.written(), QList<QByteArray>());
    }

    void memoriesReachTheOutputPanel()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        // A 0 report clears a memory flag and 1 sets it. Each command touches only its own flag,
        // so peqMemory stays off after the volume report.
        report(window, 0x110E, 0);
        QVERIFY(!window.mOutputHP->volumeMemory());
        report(window, 0x110F, 0);
        QVERIFY(!window.mOutputHP->peqMemory());
        report(window, 0x110E, 1);
        QVERIFY(window.mOutputHP->volumeMemory());
        QVERIFY(!window.mOutputHP->peqMemory());
    }

    void hardwareVersionOnTheAboutPages_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // The value counts hundredths, shown as "V" with the whole part and two digits: 105 gives
        // V1.05, 7 gives V0.07 and 1230 gives V12.30.
        QTest::newRow("105") << 105 << "V1.05";
        QTest::newRow("7") << 7 << "V0.07";
        QTest::newRow("1230") << 1230 << "V12.30";
    }

    void hardwareVersionOnTheAboutPages()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        report(window, 0x1201, value);
        window.ensureProfSettings();
        window.ensureGameSettings();
        for (WidgetAbout2* page : {window.mProfAboutPage.get(), window.mGameAboutPage.get()}) {
            QCOMPARE(page->findChild<QLabel*>(QStringLiteral("labelHardwareValue"))->text(), text);
        }
    }

    void versionsOfferANewerFirmwareOnce_data()
    {
        QTest::addColumn<QString>("available");
        QTest::addColumn<bool>("autoCheck");
        QTest::addColumn<int>("offers");
        // The unit reports 01.00.02.03.04. Only a later manifest version with automatic checks on
        // brings an offer.
        QTest::newRow("newer") << "01.00.02.03.05" << true << 1;
        QTest::newRow("equal") << "01.00.02.03.04" << true << 0;
        QTest::newRow("older") << "01.00.02.03.03" << true << 0;
        QTest::newRow("newer, no automatic check") << "01.00.02.03.05" << false << 0;
        // An empty version leaves the manifest without a device entry (see setManifest).
        QTest::newRow("no firmware in the manifest") << "" << true << 0;
    }

    void versionsOfferANewerFirmwareOnce()
    {
        QFETCH(QString, available);
        QFETCH(bool, autoCheck);
        QFETCH(int, offers);
        setManifest(available);
        AppSettingsSubject::writeSetting("AutoCheckForUpdates", autoCheck);
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        QList<QRect> offered;
        QTimer answer;
        // The offer is modal and blocks, so a timer firing inside its event loop records the
        // offer's geometry and closes it with result 2.
        connect(&answer, &QTimer::timeout, this, [&offered] {
            if (auto* dialog = qobject_cast<MessageBoxS3M1*>(QApplication::activeModalWidget())) {
                offered << dialog->geometry();
                dialog->done(2);
            }
        });
        answer.start(5);
        // In any order: the offer waits for all five.
        for (const auto& [reg, value] :
             {std::pair{0x1204, 2}, std::pair{0x1202, 1}, std::pair{0x1206, 4}, std::pair{0x1203, 0}}) {
            report(window, quint16(reg), value);
        }
        QCOMPARE(offered.size(), 0);
        // This fifth part completes the version, and the version check runs only now.
        report(window, 0x1205, 3);
        QCOMPARE(UpdaterFirmwareM2::instance()->version(), QStringLiteral("01.00.02.03.04"));
        QCOMPARE(offered.size(), offers);
        if (offers > 0) {
            // Centred on the window, 0.53 and 0.4 of its height.
            const QRect area = window.geometry();
            QCOMPARE(offered.first().size(), QSize(int(area.height() * 0.53), int(area.height() * 0.4)));
        }
        // A second set of reports offers nothing more.
        for (int reg = 0x1202; reg <= 0x1206; ++reg) {
            // These values differ from the first set, yet no second offer appears.
            report(window, quint16(reg), reg - 0x1202);
        }
        QCOMPARE(offered.size(), offers);
        // Closing the offer with 2 wrote nothing to the unit.
        QVERIFY(console.written().isEmpty());
    }

    void hexadecimalVersionPartsAreNoNumber()
    {
        setManifest(QStringLiteral("01.00.02.03.05"));
        AppSettingsSubject::writeSetting("AutoCheckForUpdates", true);
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        int offers = 0;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&offers] {
            if (auto* dialog = qobject_cast<MessageBoxS3M1*>(QApplication::activeModalWidget())) {
                ++offers;
                dialog->done(2);
            }
        });
        answer.start(5);
        // "ab" makes the device's text no number (0): any manifest version is newer.
        for (const auto& [reg, value] : {std::pair{0x1202, 0xAB}, std::pair{0x1203, 0}, std::pair{0x1204, 2},
                                         std::pair{0x1205, 3}, std::pair{0x1206, 4}}) {
            report(window, quint16(reg), value);
        }
        // Each part is written as two hexadecimal digits, so 0xAB becomes "ab".
        QCOMPARE(UpdaterFirmwareM2::instance()->version(), QStringLiteral("ab.00.02.03.04"));
        QCOMPARE(offers, 1);
    }

    void acceptedOfferWaitsForTheUpdateMode_data()
    {
        QTest::addColumn<bool>("attached");
        QTest::newRow("the update volume appears") << true;
        QTest::newRow("nothing appears") << false;
    }

    void acceptedOfferWaitsForTheUpdateMode()
    {
        QFETCH(bool, attached);
        setManifest(QStringLiteral("01.00.02.03.05"));
        AppSettingsSubject::writeSetting("AutoCheckForUpdates", true);
        // The unit in its update mode: a FAT volume named after it, telling its name.
        QTemporaryDir root;
        // The volume list starts empty. The attached row adds the unit's volume before the console
        // opens.
        auto volumes = std::make_shared<QList<FakeVolumeSource::Volume>>();
        PlatformTree tree(root.path());
        tree.install(std::make_shared<FakeSoundServer::State>(), volumes);
        // Sets the unit's vendor ID 0x152A, which the fake volume also carries.
        USBAudioAPI::instance().setDeviceIDList({{QStringLiteral("0x152A"), QStringLiteral("0x875E")}});
        if (attached) {
            const QString mount = root.filePath(QStringLiteral("volume"));
            QVERIFY(QDir().mkpath(mount));
            // The volume's DeviceInfo.json names the unit "ZQ40", matching the display name set
            // below.
            PlatformTree::writeFile(mount + QStringLiteral("/DeviceInfo.json"), QStringLiteral("{\"Name\":\"ZQ40\"}"));
            FakeVolumeSource::Volume volume;
            volume.info.rootPath = mount;
            volume.info.displayName = QStringLiteral("ZQ40");
            volume.info.fileSystemType = QStringLiteral("msdos");
            volume.info.bytesTotal = 4 * 1024 * 1024;
            volume.info.valid = true;
            volume.info.ready = true;
            volume.usbVendorId = 0x152A;
            volumes->append(volume);
        }
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        QStringList messages;
        // Records every message the window sends, so the test can see whether UpdateFirmware was
        // announced.
        connect(&window, &MainWindow_Base::attributeChanged, this,
                [&messages](QString objectName, QString attribute, QString value) {
                    messages << objectName + '/' + attribute + '=' + value;
                });
        int warnings = 0;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&warnings] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<MessageBoxS3M1*>(modal)) {
                // Result 3 accepts the offer, which makes the window tell the unit to restart into
                // its update mode. Plain message boxes are counted as warnings and closed with Ok.
                dialog->done(3);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                ++warnings;
                box->done(QMessageBox::Ok);
            }
        });
        answer.start(5);
        console.written();
        for (const auto& [reg, value] : {std::pair{0x1202, 1}, std::pair{0x1203, 0}, std::pair{0x1204, 2},
                                         std::pair{0x1205, 3}, std::pair{0x1206, 4}}) {
            // All five parts arrive in order, with the manifest offering a newer version.
            report(window, quint16(reg), value);
        }
        // The unit was told to restart into its update mode.
        const QList<SimulatedZQ40::FrameInfo> frames = console.sim().writtenFrames();
        QVERIFY(std::any_of(frames.cbegin(), frames.cend(), [](const SimulatedZQ40::FrameInfo& frame) {
            return frame.command == (0x1100 | ZQ40::Sa_DFU_Start);
        }));
        if (attached) {
            // With the volume present, the window announces UpdateFirmware once, with an empty
            // value, and shows no warning. Without it, the window shows one warning and sends no
            // message.
            QCOMPARE(messages, QStringList{QStringLiteral("ZQ40/UpdateFirmware=")});
            QCOMPARE(warnings, 0);
        } else {
            QVERIFY(messages.isEmpty());
            QCOMPARE(warnings, 1);
        }
        // Clears the active device, so later tests do not see this test's unit.
        USBAudioAPI::instance().resetActiveDevice();
    }

    void balanceCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("balance");
        // Multiples of 500 give code / 500 (9500 gives 19), and small codes give -code / 5 (95
        // gives -19). 250 fits neither rule and comes back unchanged.
        QTest::newRow("9500") << 9500 << 19;
        QTest::newRow("500") << 500 << 1;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("95") << 95 << -19;
        QTest::newRow("5") << 5 << -1;
        QTest::newRow("250") << 250 << 250;
    }

    void balanceCodes()
    {
        QFETCH(int, code);
        QFETCH(int, balance);
        QCOMPARE(MainWindow_ZQ40::balanceOfDeviceCode(code), balance);
    }

    void balanceReachesTheHiFiTree()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        window.switchMode(3);
        // The tree is built before the reports, so each report reaches the slider at once.
        window.ensureHiFiSettings();
        console.written();
        auto* slider = window.mHiFiDevicePage->findChild<QSlider*>(QStringLiteral("Balance"));
        report(window, 0x1334, 9500);
        QCOMPARE(slider->value(), 19);
        report(window, 0x1334, 95);
        QCOMPARE(slider->value(), -19);
        // Balance reports are only shown; none of them writes anything to the unit.
        QVERIFY(console.written().isEmpty());
    }

    // The HiFi settings window is built at its first opening. A HiFi report
    // before the page exists has nowhere to go; entering the page asks the
    // unit for its whole state. What reaches the tree after that (the unit's
    // answers and later reports, the page's own choices, the language) waits
    // for the window and shows when it opens, the latest value of each
    // setting; a value the tree has no entry for replaces nothing.
    void hifiSettingsKeepWhatReachedThemBeforeTheirFirstOpening()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        // The simulated unit answers a written 0x1109 with output value 4 and gives no answer to
        // any other write.
        console.sim().setResponder([](const SimulatedZQ40::FrameInfo& written) {
            SimulatedZQ40::FrameInfo output;
            output.command = 0x1330;
            output.value = 4;
            return written.command == 0x1109 ? QList<SimulatedZQ40::FrameInfo>{output}
                                             : QList<SimulatedZQ40::FrameInfo>{};
        });
        // Sent before the HiFi page exists, this report is lost. The tree later shows 19, not -19.
        report(window, 0x1334, 95);
        QVERIFY(!window.mHiFiSettingsWindow);
        window.switchMode(3);
        HIFI_Widget& page = *window.mHiFiPage;
        // Entering the page asks the unit for its state. The answer arrives later, hence
        // QTRY_COMPARE. The page shows output code 5 because the page counts from 1 and the unit
        // from 0.
        QTRY_COMPARE(page.outputFlags(), HIFI_Widget::outputFlagsForCode(5));
        console.written();
        report(window, 0x1334, 9500);
        // 7 is refused, so the page keeps the 4 from the answer.
        report(window, 0x1330, 7);
        report(window, 0x1341, 2);
        // 3 is refused, so the PEQ set stays 2. Gain ends at 1, the later of 0 and 1.
        report(window, 0x1341, 3);
        report(window, 0x1333, 0);
        report(window, 0x1333, 1);
        QVERIFY(console.written().isEmpty());
        emit page.attributeChanged(page.objectName(), QStringLiteral("PCMFilter"), QStringLiteral("1"));
        // The language is changed before the window exists, and the tree's first heading later
        // shows it.
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("Chinese"));
        QCOMPARE(page.outputFlags(), HIFI_Widget::outputFlagsForCode(5));
        QCOMPARE(page.currentDeviceEqSet(), 2);
        QVERIFY(!window.mHiFiSettingsWindow);

        // A "settings" message from the page builds and opens the HiFi settings window.
        emit page.attributeChanged(page.objectName(), QStringLiteral("settings"), QString());
        QVERIFY(window.mHiFiSettingsWindow->isVisible());
        QCOMPARE(window.mHiFiSettingsWindow->objectName(), QStringLiteral("Settings"));
        const ZQ40_PrivateWidget7& tree = *window.mHiFiDevicePage;
        QCOMPARE(tree.findChild<QSlider*>(QStringLiteral("Balance"))->value(), 19);
        // Output entry 4 comes from the unit's answer; the refused 7 replaced nothing.
        QCOMPARE(entry(tree, "OutputSelect"), 4);
        QCOMPARE(entry(tree, "PEQSelection"), 2);
        QCOMPARE(entry(tree, "Gain"), 1);
        QCOMPARE(entry(tree, "PCMFilter"), 1);
        QCOMPARE(tree.topLevelItem(0)->text(0), QStringLiteral("显示"));
        // Built, the tree takes what comes at once.
        report(window, 0x1334, 95);
        QCOMPARE(tree.findChild<QSlider*>(QStringLiteral("Balance"))->value(), -19);
    }

    void hifiEntriesWithinTheirLists_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("opened");
        // Each row starts from entry 1; with opened false the settings window
        // is first opened after the reports.
        QTest::newRow("output 0") << 0x1330 << "OutputSelect" << 0 << 0 << true;
        // Outputs 0 to 6 are taken, and 7 and -1 are refused.
        QTest::newRow("output 6") << 0x1330 << "OutputSelect" << 6 << 6 << true;
        QTest::newRow("output 7 is none") << 0x1330 << "OutputSelect" << 7 << 1 << true;
        QTest::newRow("output -1 is none") << 0x1330 << "OutputSelect" << -1 << 1 << true;
        QTest::newRow("PCM filter 2") << 0x1332 << "PCMFilter" << 2 << 2 << true;
        QTest::newRow("PCM filter 3 is none") << 0x1332 << "PCMFilter" << 3 << 1 << true;
        QTest::newRow("PEQ set 2") << 0x1341 << "PEQSelection" << 2 << 2 << true;
        QTest::newRow("PEQ set 3 is none") << 0x1341 << "PEQSelection" << 3 << 1 << true;
        // -2 is refused. -1 is a special value, covered by noDeviceSetSendsTheSoftwareEq.
        QTest::newRow("PEQ set -2 is none") << 0x1341 << "PEQSelection" << -2 << 1 << true;
        QTest::newRow("brightness 3 is none") << 0x1310 << "Luminance" << 3 << 1 << true;
        QTest::newRow("gain 1") << 0x1333 << "Gain" << 1 << 1 << true;
        QTest::newRow("gain 2 is none") << 0x1333 << "Gain" << 2 << 1 << true;
        QTest::newRow("short press 9 is none") << 0x1355 << "PressDown" << 9 << 1 << true;
        QTest::newRow("unopened: output 6") << 0x1330 << "OutputSelect" << 6 << 6 << false;
        QTest::newRow("unopened: output 7 is none") << 0x1330 << "OutputSelect" << 7 << 1 << false;
        QTest::newRow("unopened: PCM filter 3 is none") << 0x1332 << "PCMFilter" << 3 << 1 << false;
        QTest::newRow("unopened: PEQ set 2") << 0x1341 << "PEQSelection" << 2 << 2 << false;
        QTest::newRow("unopened: PEQ set 3 is none") << 0x1341 << "PEQSelection" << 3 << 1 << false;
        QTest::newRow("unopened: gain 2 is none") << 0x1333 << "Gain" << 2 << 1 << false;
        // 8 is taken and 9 refused.
        QTest::newRow("unopened: short press 8") << 0x1355 << "PressDown" << 8 << 8 << false;
        QTest::newRow("unopened: short press 9 is none") << 0x1355 << "PressDown" << 9 << 1 << false;
    }

    void hifiEntriesWithinTheirLists()
    {
        QFETCH(int, command);
        QFETCH(QString, list);
        QFETCH(int, value);
        QFETCH(int, shown);
        QFETCH(bool, opened);
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        window.switchMode(3);
        if (opened) {
            window.ensureHiFiSettings();
        }
        HIFI_Widget& page = *window.mHiFiPage;
        // Reporting 1 first gives a known entry, so a refused value shows as entry 1 staying in
        // place.
        report(window, quint16(command), 1);
        console.written();
        report(window, quint16(command), value);
        // Reports alone never build the settings window; only the test's own call does.
        QCOMPARE(bool(window.mHiFiSettingsWindow), opened);
        window.ensureHiFiSettings();
        QCOMPARE(entry(*window.mHiFiDevicePage, list.toLatin1().constData()), shown);
        // The page follows the tree where it shows the value.
        if (list == QLatin1String("OutputSelect")) {
            // The page's output code is the tree entry plus one, since the page counts from 1.
            QCOMPARE(page.outputFlags(), HIFI_Widget::outputFlagsForCode(shown + 1));
        } else if (list == QLatin1String("PCMFilter")) {
            QCOMPARE(page.pcmFilterIndex(), shown);
        } else if (list == QLatin1String("PEQSelection")) {
            QCOMPARE(page.currentDeviceEqSet(), shown);
        }
        // These reports only update the page and the tree; nothing is written to the unit.
        QVERIFY(console.written().isEmpty());
    }

    void noDeviceSetSendsTheSoftwareEq()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        window.switchMode(3);
        HIFI_Widget& page = *window.mHiFiPage;
        report(window, 0x1341, 1);
        console.written();
        // -1 means no device set. The tree shows -1, the page loads its software EQ, the graph has
        // no active set, and the software set is written to the unit.
        report(window, 0x1341, -1);
        window.ensureHiFiSettings();
        QCOMPARE(entry(*window.mHiFiDevicePage, "PEQSelection"), -1);
        QVERIFY(page.softwareEqLoaded());
        QCOMPARE(page.graph()->activeEqSetIndex(), -1);
        // The software set goes to the unit.
        QVERIFY(!console.written().isEmpty());
    }

    void bandCountsOfASet_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<int>>("left");
        QTest::addColumn<QList<int>>("right");
        // A third byte k from 1 to 3 fills list position k - 1: the low byte gives the left count
        // and the next byte the right count. Here 0x02 puts 3 and 10 at position 1. With 0 or 4
        // nothing is filled and every position stays -1.
        QTest::newRow("set 1") << (0x020000 | 10 << 8 | 3) << QList<int>{-1, 3, -1} << QList<int>{-1, 10, -1};
        QTest::newRow("set 3") << (0x030000 | 4 << 8 | 5) << QList<int>{-1, -1, 5} << QList<int>{-1, -1, 4};
        QTest::newRow("no set") << (0x000000 | 10 << 8 | 3) << QList<int>{-1, -1, -1} << QList<int>{-1, -1, -1};
        QTest::newRow("set 4") << (0x040000 | 10 << 8 | 3) << QList<int>{-1, -1, -1} << QList<int>{-1, -1, -1};
    }

    void bandCountsOfASet()
    {
        QFETCH(int, value);
        QFETCH(QList<int>, left);
        QFETCH(QList<int>, right);
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        window.switchMode(3);
        report(window, 0x138B, value);
        QCOMPARE(window.mHiFiPage->leftBandCounts(), left);
        QCOMPARE(window.mHiFiPage->rightBandCounts(), right);
    }

    void streamFormatOnThePage_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("PCM 352.8k") << 7 << "PCM 352.8k";
        QTest::newRow("PCM 192k") << 6 << "PCM 192k";
        QTest::newRow("beyond the names") << 20 << "";
        // Only the low byte picks the name, so 0x102 reads as 2, "PCM 48k".
        QTest::newRow("low byte only") << (0x100 | 2) << "PCM 48k";
    }

    void streamFormatOnThePage()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        window.switchMode(3);
        report(window, 0x138A, value);
        QCOMPARE(window.mHiFiPage->findChild<QLabel*>(QStringLiteral("sidebar.device.pcm"))->text(), text);
    }

    void streamFormatNames()
    {
        // Names cover codes 0 to 13. Code 14 and above give an empty text, which the page then
        // shows.
        QCOMPARE(MainWindow_ZQ40::streamFormatName(0), QStringLiteral("Unlock"));
        QCOMPARE(MainWindow_ZQ40::streamFormatName(1), QStringLiteral("PCM 44.1k"));
        QCOMPARE(MainWindow_ZQ40::streamFormatName(13), QStringLiteral("DSD 11.28M"));
        QCOMPARE(MainWindow_ZQ40::streamFormatName(14), QString());
        QCOMPARE(MainWindow_ZQ40::streamFormatName(255), QString());
    }

    void peqUpload_data()
    {
        QTest::addColumn<int>("chunks");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("applied");
        QTest::newRow("whole image") << 230 << 1 << true;
        QTest::newRow("a chunk too many is dropped") << 231 << 1 << true;
        QTest::newRow("a chunk short") << 229 << 1 << false;
        QTest::newRow("no set selected") << 230 << -1 << false;
    }

    void peqUpload()
    {
        QFETCH(int, chunks);
        QFETCH(int, selected);
        QFETCH(bool, applied);
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        window.switchMode(3);
        HIFI_Widget& page = *window.mHiFiPage;
        const QByteArray image = uploadImage(selected, true);
        QSignalSpy pageMessages(&page, &HIFI_Widget::attributeChanged);
        console.written();
        const QList<qint32> values = PeqUploadFrames::chunks(image);
        // kStartEnd with 1 opens an upload and with 0 ends it. Chunks in between fill the buffer.
        report(window, PeqUploadFrames::kStartEnd, 1);
        for (int chunk = 0; chunk < chunks; ++chunk) {
            // Past the image the chunks carry garbage, which must not count.
            report(window, PeqUploadFrames::kChunk, chunk < values.size() ? values[chunk] : -1);
        }
        report(window, PeqUploadFrames::kStartEnd, 0);
        // The buffer is emptied when the upload ends, whether or not the image was applied.
        QVERIFY(window.mPeqUpload.isEmpty());
        if (!applied) {
            // A short upload, or one with no set selected, leaves device set 0 and a zero preamp
            // on the graph.
            QCOMPARE(page.currentDeviceEqSet(), 0);
            QCOMPARE(page.graph()->currentEqData().preampLeft, 0.0);
            return;
        }
        QCOMPARE(page.currentDeviceEqSet(), 1);
        window.ensureHiFiSettings();
        QCOMPARE(entry(*window.mHiFiDevicePage, "PEQSelection"), 1);
        // Channel mode 1 follows from the image's separate flag, which was true here.
        QCOMPARE(int(page.graph()->currentChannelMode()), 1);
        // Each set shows its own values. For set 2 the preamps are -3 and -3.5, and band 9 is at
        // 309 Hz on the left and 618 Hz on the right.
        for (int set : {1, 0, 2}) {
            page.setPeqSelection(set);
            const Calc::EqSet shown = page.graph()->currentEqData();
            QCOMPARE(shown.preampLeft, -1.0 * (set + 1));
            QCOMPARE(shown.preampRight, -1.0 * (set + 1) - 0.5);
            QCOMPARE(shown.left.size(), size_t(10));
            QCOMPARE(shown.left[9].freq, 100.0 * (set + 1) + 9);
            QCOMPARE(shown.right[9].freq, 2 * (100.0 * (set + 1) + 9));
            QCOMPARE(shown.left[4].gain, 2.0);
            QCOMPARE(shown.left[4].q, 0.7);
            QCOMPARE(shown.left[0].bypass, set == 1);
            QCOMPARE(int(shown.left[0].type), set == 1 ? int(Calc::BandType::LowShelf) : int(Calc::BandType::Peak));
        }
        // The device's own sets: nothing went back.
        QVERIFY(pageMessages.isEmpty());
        QVERIFY(console.written().isEmpty());
    }

    void hifiReportsBeforeTheHiFiPageAreDropped()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        // The whole upload and an output report arrive before the HiFi page exists.
        const QByteArray image = uploadImage(2, false);
        report(window, PeqUploadFrames::kStartEnd, 1);
        for (qint32 value : PeqUploadFrames::chunks(image)) {
            report(window, PeqUploadFrames::kChunk, value);
        }
        report(window, 0x1330, 4);
        // The upload is not kept for later.
        QVERIFY(window.mPeqUpload.isEmpty());
        window.switchMode(3);
        window.ensureHiFiSettings();
        const int output = entry(*window.mHiFiDevicePage, "OutputSelect");
        // A later report after the page is built does not bring back the dropped upload or the
        // dropped output: the set stays 0 and the output entry is unchanged.
        report(window, 0x1388, 0);
        QCOMPARE(window.mHiFiPage->currentDeviceEqSet(), 0);
        QCOMPARE(entry(*window.mHiFiDevicePage, "OutputSelect"), output);
        // The entry was not 4 to begin with, so the comparison above could tell a replayed output
        // from none.
        QVERIFY(output != 4);
    }

    void busyWindowEnds_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("sync done") << 0x110A;
        QTest::newRow("HiFi sync done") << 0x1387;
        QTest::newRow("the guard") << 0;
    }

    void busyWindowEnds()
    {
        QFETCH(int, command);
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        window.switchMode(3);
        window.show();
        // The simulated unit stops answering the sync, so only the command under test can end the
        // busy window.
        console.sim().setAnswersSync(false);
        // The authentication answer of another mode shows the busy window and starts its guard.
        report(window, 0x1101, 2);
        QCOMPARE(window.mCurrentPage, 1);
        QVERIFY(window.mLoadingWindow->isVisible());
        QVERIFY(window.mTimerLoading.isActive());
        // The guard is a single 10000 ms shot, so the busy window ends even if no reply comes.
        QCOMPARE(window.mTimerLoading.interval(), 10000);
        QVERIFY(window.mTimerLoading.isSingleShot());
        if (command == 0) {
            // Calls the guard's timeout slot directly instead of waiting the full 10 s.
            window.in_mTimerLoading_timeout();
        } else {
            report(window, quint16(command), 1);
        }
        QVERIFY(!window.mLoadingWindow->isVisible());
    }

    void hifiSettingsPagesTakeTheLanguageShown()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        // The language goes out after authentication, before the HiFi page is first entered.
        AppSettingsSubject::instance().modifyLanguage(QStringLiteral("Chinese"));
        window.switchMode(3);
        window.ensureHiFiSettings();
        // Both the tree's first heading and the About page's model label are in the language
        // chosen before the page was first entered.
        QCOMPARE(window.mHiFiDevicePage->topLevelItem(0)->text(0), QStringLiteral("显示"));
        QCOMPARE(window.mHiFiAboutPage->findChild<QLabel*>(QStringLiteral("labelModel"))->text(),
                 QStringLiteral("设备型号"));
    }

    void hifiPageAndTreeKeepInStep_data()
    {
        QTest::addColumn<bool>("fromTree");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("sent");
        // The page counts outputs from 1 and the unit from 0, so page value 1 goes out as 0 and
        // page value 7 as 6.
        QTest::newRow("page output 1") << false << "OutputSelect"
                                       << "1"
                                       << "0";
        QTest::newRow("page output 7") << false << "OutputSelect"
                                       << "7"
                                       << "6";
        QTest::newRow("tree output 0") << true << "OutputSelect"
                                       << "0"
                                       << "0";
        // The tree's balance goes out in the reverse of balanceOfDeviceCode: -3 goes out as 15, 4
        // as 2000, and 0 as 0.
        QTest::newRow("tree balance -3") << true << "Balance"
                                         << "-3"
                                         << "15";
        QTest::newRow("tree balance 4") << true << "Balance"
                                        << "4"
                                        << "2000";
        QTest::newRow("tree balance 0") << true << "Balance"
                                        << "0"
                                        << "0";
        QTest::newRow("tree PCM filter 2") << true << "PCMFilter"
                                           << "2"
                                           << "2";
    }

    void hifiPageAndTreeKeepInStep()
    {
        QFETCH(bool, fromTree);
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        QFETCH(QString, sent);
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        window.switchMode(3);
        window.ensureHiFiSettings();
        HIFI_Widget& page = *window.mHiFiPage;
        ZQ40_PrivateWidget7& tree = *window.mHiFiDevicePage;
        // Drains earlier writes, so `written` holds only what this one change sent.
        console.written();
        const QString objectName = fromTree ? tree.objectName() : page.objectName();
        if (fromTree) {
            emit tree.attributeChanged(objectName, attribute, value);
        } else {
            emit page.attributeChanged(objectName, attribute, value);
        }
        const QList<QByteArray> written = console.written();
        // Replays the expected value through the device's own menu handler. Equal output shows the
        // change went out as `sent`, without decoding the frames here.
        console.device().in_HIFIMenu_attributeChanged(objectName, attribute, sent);
        QCOMPARE(written, console.written());
        QVERIFY(!written.isEmpty());
        if (attribute == QLatin1String("OutputSelect")) {
            // The tree and the device count from 0, the page from 1.
            const int device = sent.toInt();
            if (fromTree) {
                QCOMPARE(page.outputFlags(), HIFI_Widget::outputFlagsForCode(device + 1));
            } else {
                QCOMPARE(entry(tree, "OutputSelect"), device);
            }
        } else if (attribute == QLatin1String("PCMFilter")) {
            // The tree's PCM filter choice of 2 also reaches the page.
            QCOMPARE(page.pcmFilterIndex(), 2);
        }
    }

private:
    void setManifest(const QString& firmware)
    {
        // An empty firmware version leaves the manifest as "{}", with no entry for the unit.
        QByteArray json = "{}";
        if (!firmware.isEmpty()) {
            json = "{\"Device\":{\"ZQ40\":{\"Version\":\"" + firmware.toUtf8() + "\",\"URL\":\"x\"}}}";
        }
        // The route is replaced with a fresh one each time, so no setting from an earlier call
        // carries over.
        mServer.routes[UpdaterBase::kManifestPath] = UpdateTestServer::Route();
        mServer.routes[UpdaterBase::kManifestPath].body = json;
        // The manifest is fetched now, so the offered version is known before the console opens
        // and the reports arrive.
        QVERIFY(UpdaterFirmwareM2::instance()->fetchUpdateData());
    }

    // Started once in initTestCase and shared by every test; each test sets its own manifest.
    UpdateTestServer mServer;
};

ZQ_TEST_MAIN(tst_MainWindowZQ40System)
#include "tst_MainWindowZQ40System.moc"
