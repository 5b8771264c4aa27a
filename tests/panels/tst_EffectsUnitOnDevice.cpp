// The effects unit wired to the ZQ40's device object as the main window wires
// it, over the simulated unit: what a new workspace, a balance knob and the
// tempo write to the device.

#include "PanelTestSupport.h"

#include "app/GlobalFont.h"
#include "device/DeviceZQ40.h"
#include "panels/effectsunit/ZQ40_PrivateWidget1.h"
#include "support/QuietZQ40.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"
#include "widgets/buttons/FlowBorderButton.h"
#include "widgets/dials/DialS1M3.h"
#include "widgets/dials/DialS1M7.h"

#include <QLineEdit>
#include <QtTest>

namespace {

using Frames = QList<QByteArray>;

const auto frames = &QuietZQ40::frames;

constexpr qint32 kHalf = 16777216;

} // namespace

class tst_EffectsUnitOnDevice : public QObject
{
    Q_OBJECT

    Frames written() { return mLink->written(); }

private slots:
    void initTestCase()
    {
        mLink = std::make_unique<QuietZQ40>();
        QVERIFY(mLink->isOpen());
    }
    void cleanupTestCase()
    {
        PanelTest::resetWorkspace();
        mLink.reset();
    }

    void theUnitDrivesTheEffects()
    {
        PanelTest::resetWorkspace();
        mLink->sim().clearWritten();
        ZQ40_PrivateWidget1 panel;
        panel.setName("Effect_Integration");
        panel.setDefaultChannelName("Effect_Integration");
        panel.setSaveEchoEnabled(false);
        panel.setFont(GlobalFont::font());
        connect(&panel, &ZQ40_PrivateWidget1::attributeChanged, &mLink->device(),
                &DeviceZQ40::in_fieldEffect_attributeChanged, Qt::UniqueConnection);
        WorkspaceSubject::instance().addObserver(&panel);
        PanelTest::openWorkspace("device-effects");
        QCOMPARE(written(),
                 frames({{0x8101, 0},     {0x8105, 50},    {0x8201, 0},  {0x8205, 50}, {0x8106, kHalf}, {0x8107, kHalf},
                         {0x8206, kHalf}, {0x8207, kHalf}, {0x8503, 2},  {0x8505, 0},  {0x8506, 120},   {0x8504, 0},
                         {0x8507, 30},    {0x8502, 25},    {0x8501, 2},  {0x8508, 0},  {0x850A, 0},     {0x8601, 1},
                         {0x8603, 25},    {0x8602, 4},     {0x8604, 11}, {0x8605, 70}, {0x8303, 0},     {0x8301, 0}}));

        emit panel.part<DialS1M3>("dialIN1")->valueChanged(30);
        QCOMPARE(written(), frames({{0x8105, 30}, {0x8106, 23488102}, {0x8107, 10066330}}));

        // The tempo reaches the device, limited.
        emit panel.part<DialS1M7>("dialTime")->valueChanged(13);
        QCOMPARE(written(), frames({{0x8504, 500}, {0x8505, 13}, {0x8506, 120}}));
        auto* field = panel.part<QLineEdit>("lineEditTime");
        field->setText("150");
        emit field->editingFinished();
        QCOMPARE(written(), frames({{0x8504, 400}, {0x8505, 13}, {0x8506, 150}}));
        field->setText("9000");
        emit field->editingFinished();
        QCOMPARE(written(), frames({{0x8504, 24}, {0x8505, 13}, {0x8506, 2500}}));
        // A tap 400 ms after the one before: the tempo of a quarter note at that time.
        emit panel.part<FlowBorderButton>("btnTap")->sigTimeChanged(400);
        QCOMPARE(written(), frames({{0x8504, 400}, {0x8505, 13}, {0x8506, 150}}));

        // Device reports are shown, not sent back.
        panel.setReverbType("Hall", false);
        panel.setTimeValue("Time", 300, false);
        QCOMPARE(written(), Frames());
    }

private:
    std::unique_ptr<QuietZQ40> mLink;
};

ZQ_TEST_MAIN(tst_EffectsUnitOnDevice)
#include "tst_EffectsUnitOnDevice.moc"
