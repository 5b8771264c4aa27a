// The console's page switch over a quiet simulated ZQ40: the device messages
// of entering a page, the handlers that tie the Game units and the Prof
// strips to dialogs and to the device (each once per window), the HiFi page
// built once, and the effects that the unit runs only up to 48 kHz.

#include "app/AppSettingsSubject.h"
#include "app/WorkspaceSubject.h"
#include "connect/ConnectFixture.h"
#include "connect/USBAudioAPI.h"
#include "connect/USBAudioManager.h"
#include "device/DeviceZQ40.h"
#include "device/USBHidDevice.h"
#include "effects/equalizer/windows/EqualizerS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M2.h"
#include "hifi/HIFI_Widget.h"
#include "mainwindow/LinkedConsole.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "mainwindow/Ui_MainWindow_ZQ40.h"
#include "panels/ZQ40_PrivateWidget2.h"
#include "panels/ZQ40_PrivateWidget3.h"
#include "panels/ZQ40_PrivateWidget6.h"
#include "panels/effectsunit/ZQ40_PrivateWidget1.h"
#include "strips/input/InputS1M7.h"
#include "strips/input/InputS1M8.h"
#include "strips/origin/OriginS2M1.h"
#include "strips/origin/OriginS2M4.h"
#include "strips/origin/OriginS2M5.h"
#include "strips/routing/OutputS1M5.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"
#include "widgets/WidgetPicture.h"
#include "widgets/buttons/groups/PushButtonGroupS1M13.h"
#include "widgets/windows/TabWidgetS1M1.h"

#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Frame = SimulatedZQ40::FrameInfo;

// Collects each frame's command in order and drops the values, so a test can search or compare the
// command sequence alone; an empty frame list gives an empty list.
QList<quint16> commandsOf(const QList<Frame>& frames)
{
    QList<quint16> commands;
    for (const Frame& frame : frames) {
        commands << frame.command;
    }
    return commands;
}

// Looks inside the strip's PushButtonGroupS1M13 for the button whose object name is "PushButton"
// plus the given name, so "EQ" finds "PushButtonEQ". Both lookups are dereferenced at once, so the
// strip must hold that group and that button.
QPushButton* effectButton(InputMicStrip& strip, const char* name)
{
    return strip.findChild<PushButtonGroupS1M13*>()->findChild<QPushButton*>(QStringLiteral("PushButton") +
                                                                             QLatin1String(name));
}

// The main output's EQ button, and whether its style sheet shows the picture.
QPushButton* outputEqButton(ZQ40_PrivateWidget3& panel)
{
    return panel.findChild<QPushButton*>(QStringLiteral("PushButtonEQ"));
}

// Builds the expected resource path from the picture name, so "BtnEqOff" must equal
// ":/Icon/BtnEqOff.png" as WidgetPicture reads it from the button.
bool outputEqShows(ZQ40_PrivateWidget3& panel, const char* picture)
{
    return WidgetPicture::url(*outputEqButton(panel)) == QStringLiteral(":/Icon/%1.png").arg(QLatin1String(picture));
}

// Gives true only when all five effect buttons are enabled and stops at the first disabled one, so
// a false result means at least one is disabled, not all of them.
bool effectButtonsEnabled(InputMicStrip& strip)
{
    for (const char* name : {"NC", "EQ", "COMP", "EXP", "DUCKING"}) {
        if (!effectButton(strip, name)->isEnabled()) {
            return false;
        }
    }
    return true;
}

} // namespace

class tst_MainWindowZQ40Modes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function, so each test starts from this reset store at
    // scale one rather than with settings an earlier test wrote, such as the ScaleFactor of the
    // size tests.
    void init() { resetConsoleStoreAtScaleOne(); }

    void enteringProfSendsTheStripStatesThenTheSyncRequest()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        console.window->switchMode(2);
        const QList<Frame> frames = console.writtenFrames();
        // The three MUTE states of a fresh store, the two outputs' sources, then the sync request.
        const qsizetype mutes = commandsOf(frames).indexOf(0x2101);
        QVERIFY(mutes >= 0);
        // The three commands must follow one another directly, each with value 0, as the next loop
        // checks.
        QCOMPARE(commandsOf(frames.mid(mutes, 3)), (QList<quint16>{0x2101, 0x2201, 0x2301}));
        for (const Frame& frame : frames.mid(mutes, 3)) {
            QCOMPARE(frame.value, 0);
        }
        // The sync request is the last frame written, with value 1.
        QCOMPARE(frames.last().command, quint16(0x1109));
        QCOMPARE(frames.last().value, 1);
        // Between them the two outputs' sources, as the device writes them.
        console.device().in_fieldOutput_attributeChanged(QStringLiteral("Output_HP@CH"), QStringLiteral("AudioSource"),
                                                         console.window->mOutputHP->audioSource());
        console.device().in_fieldOutput_attributeChanged(QStringLiteral("Output_OTGOUT"), QStringLiteral("AudioSource"),
                                                         console.window->mOutputOTGOUT->audioSource());
        const QList<Frame> sources = console.writtenFrames();
        QCOMPARE(sources.size(), 2);
        // The two source frames must sit right after the three mutes.
        QCOMPARE(frames.mid(mutes + 3, 2), sources);
        // Three mutes, two sources and one sync request make mutes + 6, so nothing else is written
        // after the anchor.
        QCOMPARE(frames.size(), mutes + 6);
        QCOMPARE(console.window->ui->stackedWidget->currentIndex(), 2);
        // Entering the Prof page makes the window's Prof observer list the workspace's observers,
        // under the "ZQ40_Prof_" prefix.
        QCOMPARE(WorkspaceSubject::instance().observers(), console.window->mObserversProf);
        QCOMPARE(WorkspaceSubject::instance().prefix(), QStringLiteral("ZQ40_Prof_"));
    }

    // Each row names a Game unit's message (unit, attribute) and the Prof dialog message (dialog,
    // parameter) that must produce the same bytes for the value "5".
    void gameDialsDriveTheProfDialogParameters_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("parameter");
        QTest::newRow("IN 1 DeNoise") << "Input_IN1"
                                      << "DeNoise"
                                      << "Denoise_IN1"
                                      << "NoiseReduction";
        QTest::newRow("IN 2 VoiceBoost") << "Input_IN2"
                                         << "VoiceBoost"
                                         << "Compressor_IN2"
                                         << "Threshold";
        QTest::newRow("IN 1 Ducking") << "Input_IN1"
                                      << "Ducking"
                                      << "Ducking"
                                      << "SendQuantity1";
    }

    void gameDialsDriveTheProfDialogParameters()
    {
        QFETCH(QString, unit);
        QFETCH(QString, attribute);
        QFETCH(QString, dialog);
        QFETCH(QString, parameter);
        LinkedConsole console;
        QVERIFY(console.isOpen());
        console.window->switchMode(1);
        // Drains what switchMode sent, so the next written() holds only the bytes of the emitted
        // message.
        console.written();
        // Any unit other than "Input_IN1" is taken to be IN 2.
        OriginS2M1* source = unit == QLatin1String("Input_IN1") ? console.window->mGameInputIN1.get()
                                                                : console.window->mGameInputIN2.get();
        emit source->attributeChanged(unit, attribute, QStringLiteral("5"));
        const QList<QByteArray> sent = console.written();
        QVERIFY(!sent.isEmpty());
        // Exactly what the dialog's own message gives, and nothing for the unit.
        if (dialog.startsWith(QLatin1String("Denoise"))) {
            console.device().in_Denoise_attributeChanged(dialog, parameter, QStringLiteral("5"));
        } else if (dialog.startsWith(QLatin1String("Compressor"))) {
            console.device().in_Compressor_attributeChanged(dialog, parameter, QStringLiteral("5"));
        } else {
            console.device().in_Ducking_attributeChanged(dialog, parameter, QStringLiteral("5"));
        }
        QCOMPARE(sent, console.written());
    }

    void gameDenoiseDialWritesTheNoiseReductionRegister()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        console.window->switchMode(1);
        console.written();
        emit console.window->mGameInputIN1->attributeChanged(QStringLiteral("Input_IN1"), QStringLiteral("DeNoise"),
                                                             QStringLiteral("5"));
        const QList<Frame> frames = console.writtenFrames();
        // One DeNoise message gives exactly one frame, whose value is the dial's value 5
        // unchanged.
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames.first().command, quint16(0x7102));
        QCOMPARE(frames.first().value, 5);
    }

    void audioBoostCustomSendsTheToneValues()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        console.window->switchMode(1);
        console.written();
        const QString name = console.window->mGameOutputHP->objectName();
        emit console.window->mGameOutputHP->attributeChanged(name, QStringLiteral("AudioBoost"), QStringLiteral("2"));
        // AudioBoost value 2 sends a single message.
        QCOMPARE(console.written().size(), 1);
        emit console.window->mGameOutputHP->attributeChanged(name, QStringLiteral("AudioBoost"), QStringLiteral("3"));
        const QList<QByteArray> custom = console.written();
        // Value 3 sends five messages, and they equal the AudioBoost Type 3 message followed by
        // everything the custom tone dialog's sendAll writes.
        QCOMPARE(custom.size(), 5);
        console.device().in_AudioBoost_Custom_attributeChanged(QStringLiteral("AudioBoost"), QStringLiteral("Type"),
                                                               QStringLiteral("3"));
        console.window->mCustomToneDialog->sendAll();
        QCOMPARE(custom, console.written());
        // "CUSTOM" "Show" toggles the tone dialog and sends nothing.
        emit console.window->mGameOutputHP->attributeChanged(name, QStringLiteral("CUSTOM"), QStringLiteral("Show"));
        QVERIFY(console.window->mCustomToneDialog->isVisible());
        QVERIFY(console.written().isEmpty());
    }

    void recordingChangesReachTheDeviceAsLoopback()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        console.window->switchMode(1);
        console.written();
        // A change on the Game recording output must come out as the Loopback_LB12 message with
        // the same attribute and value.
        emit console.window->mGameOutputRECORDING->attributeChanged(QStringLiteral("Output_RECORDING"),
                                                                    QStringLiteral("MUTE"), QStringLiteral("1"));
        const QList<QByteArray> sent = console.written();
        QVERIFY(!sent.isEmpty());
        console.device().in_fieldLoopback2_attributeChanged(QStringLiteral("Loopback_LB12"), QStringLiteral("MUTE"),
                                                            QStringLiteral("1"));
        QCOMPARE(sent, console.written());
    }

    // The Game page's darker window colour is painted, not set by a new
    // sheet on the window, which would re-polish every page's widgets.
    void gameBackgroundIsPaintedWithoutANewSheet()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        // Renders only the window's own background, without children, into a transparent image and
        // samples its centre pixel, so what the window paints is measured apart from the pages on
        // top.
        const auto ownBackground = [&window] {
            QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            window.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            return image.pixelColor(image.width() / 2, image.height() / 2);
        };
        window.switchMode(1); // the Game page
        // The window's sheet stays the plain black one after entering the Game page.
        QCOMPARE(window.styleSheet(), QStringLiteral("MainWindow_ZQ40 { background-color: #000000; }"));
        // The painted colour differs from the sheet's black, which shows the Game colour comes
        // from painting.
        QCOMPARE(ownBackground(), QColor(18, 19, 23));
    }

    void handlersRunOncePerSignalAfterEnteringPagesAgain()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        // Entering each page twice would double every handler if entering a page connected them
        // again.
        window.switchMode(2);
        window.switchMode(1);
        window.switchMode(2);
        window.switchMode(1);
        // Drains the frames the page switches wrote.
        console.written();
        // One toggle opens the dialog: two connections would close it again.
        emit window.mInputIN1->attributeChanged(window.mInputIN1->objectName(), QStringLiteral("EQ"),
                                                QStringLiteral("Show"));
        QVERIFY(window.mEqIN1->isVisible());
        emit window.mGameOutputHP->attributeChanged(window.mGameOutputHP->objectName(), QStringLiteral("CUSTOM"),
                                                    QStringLiteral("Show"));
        QVERIFY(window.mCustomToneDialog->isVisible());
        // One DeNoise message, one frame.
        emit window.mGameInputIN1->attributeChanged(QStringLiteral("Input_IN1"), QStringLiteral("DeNoise"),
                                                    QStringLiteral("7"));
        QCOMPARE(console.written().size(), 1);
    }

    void in2MicrophoneAndInstrumentExcludeEachOther()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        window.switchMode(2);
        InputS1M8& in2 = *window.mInputIN2;
        // Starts from INST on with the XLR microphone, so choosing MicHP has to switch the
        // instrument input off.
        in2.setInst(1);
        in2.setMic(QStringLiteral("XLR"));
        console.written();
        emit in2.attributeChanged(in2.objectName(), QStringLiteral("MIC"), QStringLiteral("MicHP"));
        QCOMPARE(in2.lastInst(), 0);
        // The strip's own message, then INST off.
        QList<QByteArray> sent = console.written();
        console.device().in_fieldInput_attributeChanged(in2.objectName(), QStringLiteral("MIC"),
                                                        QStringLiteral("MicHP"));
        console.device().in_fieldInput_attributeChanged(in2.objectName(), QStringLiteral("INST"), QStringLiteral("0"));
        QCOMPARE(sent, console.written());

        // The reverse case: turning INST on while MicHP is selected brings the microphone back to
        // XLR.
        in2.setMic(QStringLiteral("MicHP"));
        emit in2.attributeChanged(in2.objectName(), QStringLiteral("INST"), QStringLiteral("1"));
        QCOMPARE(in2.lastMic(), QStringLiteral("XLR"));
        sent = console.written();
        console.device().in_fieldInput_attributeChanged(in2.objectName(), QStringLiteral("INST"), QStringLiteral("1"));
        console.device().in_fieldInput_attributeChanged(in2.objectName(), QStringLiteral("MIC"), QStringLiteral("XLR"));
        QCOMPARE(sent, console.written());

        // XLR with INST on changes nothing more than the strip's own message.
        in2.setInst(1);
        emit in2.attributeChanged(in2.objectName(), QStringLiteral("MIC"), QStringLiteral("XLR"));
        QCOMPARE(in2.lastInst(), 1);
        // With XLR the instrument input may stay on, so only the strip's MIC message is written.
        QCOMPARE(console.written().size(), 1);
    }

    void dialogSwitchesLightTheStripButtons()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        window.switchMode(2);
        QPushButton* eq = effectButton(*window.mInputIN1, "EQ");
        // A Switch message under the dialog's own object name checks the strip's EQ button.
        emit window.mEqIN1->attributeChanged(window.mEqIN1->objectName(), QStringLiteral("Switch"),
                                             QStringLiteral("1"));
        QVERIFY(eq->isChecked());
        // A band of the dialog under another name leaves the button.
        emit window.mEqIN1->attributeChanged(window.mEqIN1->objectName() + QStringLiteral("@1"),
                                             QStringLiteral("Switch"), QStringLiteral("0"));
        QVERIFY(eq->isChecked());
        emit window.mEqIN1->attributeChanged(window.mEqIN1->objectName(), QStringLiteral("Switch"),
                                             QStringLiteral("0"));
        // Only Switch 0 under the dialog's own name unchecks it.
        QVERIFY(!eq->isChecked());
    }

    void hifiPageIsBuiltOnceAndHasNoWorkspace()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        MainWindow_ZQ40& window = *console.window;
        // The HiFi page does not exist until mode 3 is first entered.
        QVERIFY(!window.mHiFiPage);
        window.switchMode(3);
        HIFI_Widget* page = window.mHiFiPage;
        QVERIFY(page);
        // Entering the HiFi page registers no workspace observers.
        QVERIFY(WorkspaceSubject::instance().observers().isEmpty());
        window.switchMode(2);
        window.switchMode(3);
        // Leaving and re-entering keeps the same page object, and the child count proves that no
        // second HIFI_Widget was made.
        QCOMPARE(window.mHiFiPage, page);
        QCOMPARE(window.findChildren<HIFI_Widget*>().size(), 1);
        QCOMPARE(window.ui->stackedWidget->currentIndex(), 3);
        // Its settings window waits for its first opening.
        QVERIFY(!window.mHiFiSettingsWindow);
    }

    void pageSizesAtScaleOneAndAHalf_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QSize>("size");
        // Each size is the scale-one size times 1.5: 1100 × 645 gives 1650 × 967 (967.5 becomes
        // 967), and 400 becomes 600 for the Game page.
        QTest::newRow("factory") << 0 << QSize(1650, 967);
        QTest::newRow("Game") << 1 << QSize(600, 967);
        QTest::newRow("HiFi") << 3 << QSize(2025, 967);
    }

    void pageSizesAtScaleOneAndAHalf()
    {
        QFETCH(int, page);
        QFETCH(QSize, size);
        AppSettingsSubject::writeSetting("ScaleFactor", 1.5);
        LinkedConsole console;
        console.window->switchMode(page);
        // Minimum and maximum are equal, so each page fixes the window's size.
        QCOMPARE(console.window->minimumSize(), size);
        QCOMPARE(console.window->maximumSize(), size);
    }

    void unusableScaleFactorsSizeThePagesAtOne_data()
    {
        QTest::addColumn<QVariant>("factor");
        QTest::newRow("missing") << QVariant();
        QTest::newRow("zero") << QVariant(0.0);
        QTest::newRow("negative") << QVariant(-2.0);
        QTest::newRow("text") << QVariant(QStringLiteral("large"));
        QTest::newRow("infinite") << QVariant(qInf());
    }

    void unusableScaleFactorsSizeThePagesAtOne()
    {
        QFETCH(QVariant, factor);
        // An invalid QVariant stands for the missing row, which removes the key instead of writing
        // it.
        if (factor.isValid()) {
            AppSettingsSubject::writeSetting("ScaleFactor", factor);
        } else {
            QSettings().remove(QStringLiteral("ScaleFactor"));
        }
        LinkedConsole console;
        console.window->switchMode(0);
        // Every unusable factor leaves the pages at their scale-one sizes, 1100 × 645 and 400 ×
        // 645.
        QCOMPARE(console.window->maximumSize(), QSize(1100, 645));
        console.window->switchMode(1);
        QCOMPARE(console.window->maximumSize(), QSize(400, 645));
    }

    void effectsFollowTheSampleRate()
    {
        useShortTimings();
        QTemporaryDir dir;
        PlatformTree tree(dir.path());
        // Installs a fresh fake sound server state and an empty volume list into the temporary
        // platform tree, so no state carries over between runs.
        tree.install(std::make_shared<FakeSoundServer::State>(), std::make_shared<QList<FakeVolumeSource::Volume>>());
        USBAudioAPI::instance().resetActiveDevice();
        LinkedConsole console;
        MainWindow_ZQ40& window = *console.window;
        // Replugs unit 0 opened at the given rate with 256 frames, makes the ZQ40 the active
        // device, then announces the rate the way the audio manager does.
        const auto rateChanged = [&tree](int rate) {
            tree.unplugUnit(0);
            tree.plugUnit(0, QString(), PlatformTree::openParams(rate, 256));
            QVERIFY(USBAudioAPI::instance().setDeviceToActiveByName(QStringLiteral("ZQ40")));
            emit USBAudioManager::instance().attributeChanged(QStringLiteral("SampleRate"), QString::number(rate));
        };
        tree.plugUnit(0);

        // At 48 kHz the effects are available: buttons enabled, overlay hidden, and the output EQ
        // showing its off picture.
        rateChanged(48000);
        QVERIFY(effectButtonsEnabled(*window.mInputIN1));
        QVERIFY(
            !window.mEffect->findChild<QWidget*>(QStringLiteral("widgetOverlay"))->isVisibleTo(window.mEffect.get()));
        ZQ40_PrivateWidget3& output = *window.mOutputHP;
        // The current configuration, kept as text, is reused below to switch its EQ on while the
        // effects are unavailable.
        const QString config = QString::number(output.currentConfig());
        QVERIFY(outputEqButton(output)->isEnabled());
        QVERIFY(outputEqShows(output, "BtnEqOff"));

        // Both dialogs are opened so the rate change can be seen to close them.
        window.mEqIN1->show();
        window.mDucking->show();
        // 48001 Hz is one above the 48 kHz limit and is enough to disable the effects.
        rateChanged(48001);
        QVERIFY(!effectButtonsEnabled(*window.mInputIN1));
        QVERIFY(!effectButtonsEnabled(*window.mInputIN2));
        QVERIFY(
            window.mEffect->findChild<QWidget*>(QStringLiteral("widgetOverlay"))->isVisibleTo(window.mEffect.get()));
        QVERIFY(!window.mEqIN1->isVisible());
        QVERIFY(!window.mDucking->isVisible());
        QVERIFY(!outputEqButton(output)->isEnabled());
        QVERIFY(outputEqShows(output, "BtnEqDisenable"));
        // The unit switches the configuration's EQ on meanwhile: stored, not shown.
        output.setEqSwitch(config, true, false);
        QVERIFY(outputEqShows(output, "BtnEqDisenable"));

        // A buffer size change leaves the effects as they are.
        emit USBAudioManager::instance().attributeChanged(QStringLiteral("BufferSize"), QStringLiteral("512"));
        QVERIFY(!effectButtonsEnabled(*window.mInputIN1));
        QVERIFY(!outputEqButton(output)->isEnabled());

        // Back at 48 kHz the effects return, but the dialogs the rate change closed stay closed.
        rateChanged(48000);
        QVERIFY(effectButtonsEnabled(*window.mInputIN1));
        QVERIFY(
            !window.mEffect->findChild<QWidget*>(QStringLiteral("widgetOverlay"))->isVisibleTo(window.mEffect.get()));
        QVERIFY(!window.mEqIN1->isVisible());
        QVERIFY(!window.mDucking->isVisible());
        // The EQ button comes back with its configuration's look.
        QVERIFY(outputEqButton(output)->isEnabled());
        // The EQ switch stored while disabled now shows as on.
        QVERIFY(outputEqShows(output, "BtnEqOn"));
    }

    void tourCallOnAReleasedWindowTouchesNothing()
    {
        auto window = std::make_unique<MainWindow_ZQ40>();
        window->switchMode(0);
        window->show();
        // Calls afterShow directly so that whatever it posts is queued before the window is
        // destroyed.
        QMetaObject::invokeMethod(window.get(), "afterShow", Qt::DirectConnection);
        // The window is destroyed while the posted call is still waiting.
        window.reset();
        // The posted call would run on a destroyed window here.
        QCoreApplication::sendPostedEvents();
        // The test holds no checks; it passes when running the queued events touches nothing of
        // the destroyed window.
        QCoreApplication::processEvents();
    }
};

ZQ_TEST_MAIN(tst_MainWindowZQ40Modes)
#include "tst_MainWindowZQ40Modes.moc"
