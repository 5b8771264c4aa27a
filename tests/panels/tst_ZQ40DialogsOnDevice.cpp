// The Game page's dialogs and the mode chooser wired to the ZQ40's device
// object as the main window wires them, over the simulated unit.

#include "PanelTestSupport.h"

#include "device/DeviceZQ40.h"
#include "device/USBHidDevice.h"
#include "panels/ZQ40_PrivateWidget5.h"
#include "panels/ZQ40_PrivateWidget6.h"
#include "panels/ZQ40_PrivateWidget8.h"
#include "support/SimulatedZQ40.h"
#include "widgets/dials/DialS1M9.h"

#include <QTimer>
#include <QtTest>

namespace {

using Frames = QList<QByteArray>;

Frames frames(std::initializer_list<std::pair<quint16, qint32>> list)
{
    Frames out;
    for (const auto& [command, value] : list) {
        out << SimulatedZQ40::outputReport(command, value);
    }
    return out;
}

} // namespace

class tst_ZQ40DialogsOnDevice : public QObject
{
    Q_OBJECT

    Frames written() { return mSim->reportsBeforeMark(*mDevice); }

private slots:
    void initTestCase()
    {
        mSim = std::make_unique<SimulatedZQ40>();
        mSim->setAnswersAuthentication(false);
        mSim->setAnswersHeartbeat(false);
        mDevice = std::make_unique<DeviceZQ40>();
        QVERIFY(USBHidDevice::instance().open(mDevice->vendorId(), mDevice->productId()));
        mDevice->start();
    }
    void cleanupTestCase()
    {
        PanelTest::resetWorkspace();
        mDevice.reset();
        mSim.reset();
    }
    void init()
    {
        PanelTest::resetWorkspace();
        mSim->clearWritten();
    }

    void theCustomDialogDrivesTheOutputEq()
    {
        ZQ40_PrivateWidget6 dialog;
        dialog.setName("Custom");
        dialog.setGainRange(0, 36);
        connect(&dialog, &ZQ40_PrivateWidget6::attributeChanged, mDevice.get(),
                &DeviceZQ40::in_AudioBoost_Custom_attributeChanged, Qt::UniqueConnection);
        WorkspaceSubject::instance().addObserver(&dialog);
        PanelTest::openWorkspace("device-custom");
        QCOMPARE(written(), frames({{0x6413, 0}, {0x6414, 0}, {0x6415, 0}, {0x730C, 0}}));
        dialog.dial(ZQ40_PrivateWidget6::Mid)->setValue(44, true);
        QCOMPARE(written(), frames({{0x6414, 44}}));
        dialog.setMid(30, false);
        dialog.commitChanges();
        QCOMPARE(written(), Frames());
    }

    void theDuckingDialogDrivesTheDucking()
    {
        ZQ40_PrivateWidget5 dialog;
        dialog.setName("Ducking");
        connect(&dialog, &ZQ40_PrivateWidget5::attributeChanged, mDevice.get(),
                &DeviceZQ40::in_Ducking_attributeChanged);
        WorkspaceSubject::instance().addObserver(&dialog);
        PanelTest::openWorkspace("device-ducking");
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
        QTimer::singleShot(0, &chooser, [&chooser] {
            QVERIFY(QTest::qWaitForWindowExposed(&chooser));
            QTest::keyClick(&chooser, Qt::Key_Escape);
        });
        const int result = chooser.exec();
        mDevice->in_fieldHead_attributeChanged("SettingsDevice", "ModeSelect",
                                               QString::number(ZQ40_PrivateWidget8::modeOfResult(result)));
        QCOMPARE(written(), frames({{0x1107, 2}}));
    }

private:
    std::unique_ptr<SimulatedZQ40> mSim;
    std::unique_ptr<DeviceZQ40> mDevice;
};

QTEST_MAIN(tst_ZQ40DialogsOnDevice)
#include "tst_ZQ40DialogsOnDevice.moc"
