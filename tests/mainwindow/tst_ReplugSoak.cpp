// The unit plugged in and pulled out again and again at random moments, the
// console window authenticating, synchronising or already up when it goes,
// with the meters running: every console built goes away whole, and no
// report, timer or queued call reaches one that is going.
//
// The test keeps the time: one step is one meter period of the unit (33 ms),
// in which the meter clock moves on, the unit sends a round of every meter
// report, discovery polls once, and the program handles in an event loop of
// its own what has come. 40 cycles of a plugged gap and an unplugged gap of
// 10 ms to 2 s each (a fixed seed); half of the unplugs come with reports
// read and not delivered yet.

#include "app/AppSettingsSubject.h"
#include "app/WorkspaceSubject.h"
#include "connect/DeviceConnector.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "support/InjectedMeterClock.h"
#include "support/MeterReports.h"
#include "support/ReplugRig.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QtTest>

#include <random>

namespace {

constexpr int kStepMs = 33;

class Soak
{
public:
    Soak() : mRig(ReplugRig::drivenTimings()) {}

    ReplugRig& rig() { return mRig; }

    // The reports of a meter round sent and read by the console's link;
    // delivered by the next step.
    void sendMeterRound()
    {
        if (!mRig.isPlugged() || !mRig.connector().mainWindow() || !mRig.unit().isOpen()) {
            return;
        }
        QList<SimulatedZQ40::FrameInfo> frames;
        MeterReports::sendRound(mRig.unit().shownMode(), mRound++, [&frames](quint16 command, qint32 value) {
            frames.append({command, value});
        });
        mRig.unit().injectFrames(frames);
        mRig.unit().waitForReaderIdle();
    }

    void step()
    {
        mClock.pass(kStepMs);
        sendMeterRound();
        mRig.runEventLoopOnce();
    }

    void run(int ms)
    {
        for (int passed = 0; passed < ms; passed += kStepMs) {
            step();
        }
    }

private:
    InjectedMeterClock mClock;
    ReplugRig mRig;
    int mRound = 0;
};

} // namespace

class tst_ReplugSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ReplugRig::prepareProgram(); }

    void consolesSurviveUnpluggingAtRandomMoments()
    {
        constexpr int kCycles = 40;
        constexpr qint64 kGoneWithinMs = 30000;
        std::mt19937 random(78);
        std::uniform_int_distribution<int> gap(10, 2000);
        std::uniform_int_distribution<int> mode(1, 3);
        std::bernoulli_distribution reportsPending(0.5);

        Soak soak;
        ReplugRig& rig = soak.rig();
        QVERIFY(rig.start());
        int upWhenUnplugged = 0;
        int startingWhenUnplugged = 0;
        for (int cycle = 0; cycle < kCycles; ++cycle) {
            rig.plug(mode(random));
            soak.run(gap(random));
            const MainWindow_ZQ40* console = rig.console();
            if (console && console->isVisible()) {
                ++upWhenUnplugged;
            } else if (console) {
                ++startingWhenUnplugged;
            }
            if (reportsPending(random)) {
                soak.sendMeterRound();
            }
            rig.unplug();
            soak.run(gap(random));
        }

        // Every console built goes, and leaves nothing registered behind. The
        // last one may still wait on real time (its link's thread, a retry of
        // its release), which a loaded machine (a sanitizer build) stretches.
        QElapsedTimer waited;
        waited.start();
        while (!rig.consolesGone() && waited.elapsed() < kGoneWithinMs) {
            soak.step();
        }
        QCOMPARE(rig.consolesAlive(), 0);
        QVERIFY(rig.connector().isVisible());
        QVERIFY(WorkspaceSubject::instance().observers().isEmpty());
        QVERIFY(AppSettingsSubject::instance().observers().isEmpty());
        // The soak reached both the start-up and the running console.
        QVERIFY2(upWhenUnplugged > 0 && startingWhenUnplugged > 0,
                 qPrintable(QStringLiteral("%1 consoles up, %2 starting when unplugged")
                                .arg(upWhenUnplugged)
                                .arg(startingWhenUnplugged)));
    }
};

ZQ_TEST_MAIN(tst_ReplugSoak)
#include "tst_ReplugSoak.moc"
