// The Game page's dialogs and the mode chooser wired to the ZQ40's device
// object as the main window wires them, over the simulated unit.

#include "PanelTestSupport.h"

#include "device/DeviceZQ40.h"
#include "panels/ZQ40_PrivateWidget5.h"
#include "panels/ZQ40_PrivateWidget6.h"
#include "panels/ZQ40_PrivateWidget8.h"
#include "support/QuietZQ40.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"
#include "widgets/dials/DialS1M9.h"

#include <QTimer>
#include <QtTest>

namespace {

using Frames = QList<QByteArray>;

// Each expected list below is built with frames from address and value pairs and compared against
// written.
const auto frames = &QuietZQ40::frames;

} // namespace

// One QuietZQ40 serves every slot; init resets the workspace and clears the unit's written frames
// before each slot, so each comparison sees only that slot's writes.
class tst_ZQ40DialogsOnDevice : public QObject
{
    Q_OBJECT

    Frames written() { return mZQ40->written(); }

private slots:
    void initTestCase()
    {
        // The whole run fails here if the simulated unit is not open.
        mZQ40 = std::make_unique<QuietZQ40>();
        QVERIFY(mZQ40->isOpen());
    }
    void cleanupTestCase()
    {
        PanelTest::resetWorkspace();
        mZQ40.reset();
    }
    void init()
    {
        PanelTest::resetWorkspace();
        mZQ40->sim().clearWritten();
    }

    void theCustomDialogDrivesTheOutputEq()
    {
        ZQ40_PrivateWidget6 dialog;
        dialog.setName("Custom");
        dialog.setGainRange(0, 36);
        connect(&dialog, &ZQ40_PrivateWidget6::attributeChanged, &mZQ40->device(),
                &DeviceZQ40::in_AudioBoost_Custom_attributeChanged, Qt::UniqueConnection);
        WorkspaceSubject::instance().addObserver(&dialog);
        PanelTest::openWorkspace("device-custom");
        // Opening the workspace pushes the saved values through the dialog, and the test expects
        // all four frames written with 0.
        QCOMPARE(written(), frames({{0x6413, 0}, {0x6414, 0}, {0x6415, 0}, {0x730C, 0}}));
        dialog.dial(ZQ40_PrivateWidget6::Mid)->setValue(44, true);
        // Moving the Mid dial with true as its second argument writes only that band's frame, with
        // the dial's value.
        QCOMPARE(written(), frames({{0x6414, 44}}));
        dialog.setMid(30, false);
        dialog.commitChanges();
        // The test requires that setMid with false, followed by commitChanges, writes no frame.
        QCOMPARE(written(), Frames());
    }

    void theDuckingDialogDrivesTheDucking()
    {
        ZQ40_PrivateWidget5 dialog;
        dialog.setName("Ducking");
        connect(&dialog, &ZQ40_PrivateWidget5::attributeChanged, &mZQ40->device(),
                &DeviceZQ40::in_Ducking_attributeChanged);
        WorkspaceSubject::instance().addObserver(&dialog);
        PanelTest::openWorkspace("device-ducking");
        // Loading the ducking workspace must write these eight frames in this order, the negative
        // value included.
        QCOMPARE(written(), frames({{0x7707, 0},
                                    {0x7807, 0},
                                    {0x7701, -30},
                                    {0x7702, 200},
                                    {0x7703, 16},
                                    {0x7704, 1000},
                                    {0x7705, 31},
                                    {0x7706, 31}}));
    }

    // The caller's rule: a dismissed chooser sends the preselected Pro Audio.
    void aDismissedChooserSelectsProAudio()
    {
        ZQ40_PrivateWidget8 chooser;
        // The single shot runs inside exec's event loop: it waits until the chooser is shown, then
        // presses Escape to dismiss it.
        QTimer::singleShot(0, &chooser, [&chooser] {
            QVERIFY(QTest::qWaitForWindowExposed(&chooser));
            QTest::keyClick(&chooser, Qt::Key_Escape);
        });
        const int result = chooser.exec();
        mZQ40->device().in_fieldHead_attributeChanged("SettingsDevice", "ModeSelect",
                                                      QString::number(ZQ40_PrivateWidget8::modeOfResult(result)));
        QCOMPARE(written(), frames({{0x1107, 2}}));
    }

private:
    std::unique_ptr<QuietZQ40> mZQ40;
};

ZQ_TEST_MAIN(tst_ZQ40DialogsOnDevice)
#include "tst_ZQ40DialogsOnDevice.moc"
