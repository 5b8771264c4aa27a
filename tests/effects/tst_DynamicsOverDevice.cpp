// The dynamics dialogs wired to the simulated ZQ40 as the main window wires
// them: what a workspace load, a knob and a device report write on the link.
#include "DynamicsFixture.h"

#include "device/DeviceZQ40.h"
#include "effects/dynamics/CompressorS1M1.h"
#include "effects/dynamics/ExpanderS1M1.h"
#include "support/QuietZQ40.h"
#include "support/SimulatedZQ40.h"
#include "support/TestMain.h"
#include "widgets/dials/DialS1M5.h"

#include <QtTest>

#include <memory>

using namespace DynamicsFixture;

namespace {

QList<QByteArray> expected(const QList<std::pair<quint16, qint32>>& frames)
{
    QList<QByteArray> reports;
    for (auto [command, value] : frames) {
        reports << SimulatedZQ40::outputReport(command, value);
    }
    return reports;
}

// The frames of a new workspace for one dialog's register block (0x73nn or 0x76nn).
QList<std::pair<quint16, qint32>> newWorkspaceFrames(quint16 block)
{
    return {{block | 0x06, 0}, {block | 0x01, 0},  {block | 0x07, 0},   {block | 0x02, -30}, {block | 0x06, 0},
            {block | 0x04, 5}, {block | 0x03, 40}, {block | 0x05, 200}, {block | 0x08, 100}};
}

} // namespace

class tst_DynamicsOverDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mLink = std::make_unique<QuietZQ40>();
        QVERIFY(mLink->isOpen());
    }

    void cleanupTestCase()
    {
        reset();
        mLink.reset();
    }

    void init() { reset(); }

    void aNewWorkspaceWritesEveryRegister_data()
    {
        QTest::addColumn<bool>("expander");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("block");
        QTest::newRow("Compressor_IN1") << false << "Compressor_IN1" << 0x7300;
        QTest::newRow("Expander_IN2") << true << "Expander_IN2" << 0x7600;
    }

    void aNewWorkspaceWritesEveryRegister()
    {
        QFETCH(bool, expander);
        QFETCH(QString, name);
        QFETCH(int, block);
        auto dialog = wired(expander, name);
        QCOMPARE(written([&] { loadWorkspace(*dialog); }), expected(newWorkspaceFrames(quint16(block))));
    }

    // The ratio goes to the device in tenths; the unlimited ratio as 10000000.
    void theUnlimitedRatioReachesTheDevice()
    {
        auto dialog = wired(false, "Compressor_IN1");
        loadWorkspace(*dialog);
        auto* ratio = dialog->findChild<DialS1M5*>("Ratio");
        dialog->setRatio(false, 46.9);
        QCOMPARE(written([&] { QTest::keyClick(ratio, Qt::Key_Up); }), expected({{0x7303, 10000000}}));
        QCOMPARE(written([&] { QTest::keyClick(ratio, Qt::Key_Down); }), expected({{0x7303, 469}}));

        // A report of the unlimited ratio writes nothing, and the next load
        // sends it back unlimited.
        QCOMPARE(written([&] { dialog->setRatio(false, 1000000); }), QList<QByteArray>());
        const QList<QByteArray> load = written([&] { loadWorkspace(*dialog); });
        QVERIFY(load.contains(SimulatedZQ40::outputReport(0x7303, 10000000)));
        QVERIFY(!load.contains(SimulatedZQ40::outputReport(0x7303, 510)));
    }

    void aThresholdReportWithAutoOnWritesOnlyTheGain()
    {
        auto dialog = wired(true, "Expander_IN1");
        loadWorkspace(*dialog);
        QCOMPARE(written([&] { dialog->setGainAuto(true, false); }), QList<QByteArray>());
        QCOMPARE(written([&] { dialog->setThreshold(false, -36); }), expected({{0x7506, 18}}));
    }

private:
    std::unique_ptr<DynamicsDialog> wired(bool expander, const QString& name)
    {
        std::unique_ptr<DynamicsDialog> dialog;
        if (expander) {
            dialog = std::make_unique<ExpanderS1M1>();
            connect(dialog.get(), &DynamicsDialog::attributeChanged, &mLink->device(),
                    &DeviceZQ40::in_Expander_attributeChanged);
        } else {
            dialog = std::make_unique<CompressorS1M1>();
            connect(dialog.get(), &DynamicsDialog::attributeChanged, &mLink->device(),
                    &DeviceZQ40::in_Compressor_attributeChanged);
        }
        dialog->setName(name);
        return dialog;
    }

    // The reports that the action alone writes. The device writes from its
    // own thread: what earlier steps still had on their way is let out first.
    template <typename Action> QList<QByteArray> written(Action action)
    {
        mLink->written();
        action();
        return mLink->written();
    }

    std::unique_ptr<QuietZQ40> mLink;
};

ZQ_TEST_MAIN(tst_DynamicsOverDevice)
#include "tst_DynamicsOverDevice.moc"
