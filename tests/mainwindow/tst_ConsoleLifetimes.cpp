// What a console leaves behind when it goes, held to a loose bound: the unit
// plugged in until the console the program builds is up, then pulled out
// until it is gone, again and again (the modes in turn), and the heap the
// program holds may grow by a few kilobytes a connection at most. A Qt whose
// style-sheet caches keep the entries of the widgets of a window that goes,
// or a console whose widgets stay, fails here; tst_StyleSheetCache checks,
// kind by kind, the parts the program hands back to those caches. The
// figures themselves are the benchmark's (bench_console_lifetimes).
//
// Qt's picture cache is off here: it keeps pictures up to its own limit,
// among them the frames of the loading animation, which come and go with
// the animation's real-time timer and would swamp a measure of a few
// connections. The benchmark measures the program with it.
//
// The test drives the connection, as the replug soak does: each step is one
// pass of the program's event loop with one discovery poll, and the steps go
// on until what they wait for has happened, so a loaded machine makes the
// test slower, not different.

#include "mainwindow/MainWindow_ZQ40.h"
#include "support/HeapInUse.h"
#include "support/ReplugRig.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QPixmapCache>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// Steps until the condition holds. The connection's link runs on a thread of
// its own and a console's release may wait for it, so the steps go on for as
// long as a loaded machine may need; false when the condition still does not
// hold after that.
bool stepUntil(ReplugRig& rig, const std::function<bool()>& condition)
{
    constexpr qint64 kGiveUpMs = 60000;
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < kGiveUpMs) {
        rig.runEventLoopOnce();
    }
    return condition();
}

// Empty when the console came up and went; otherwise what did not happen.
QString connectAndPullOut(ReplugRig& rig, int mode)
{
    rig.plug(mode);
    const bool up = stepUntil(rig, [&rig] { return rig.consoleUp(); });
    rig.unplug();
    const bool gone = stepUntil(rig, [&rig] { return rig.consolesGone(); });
    // The simulated unit's record of the reports written to it is the rig's,
    // not the console's.
    rig.unit().clearWritten();
    if (!up) {
        return QStringLiteral("the console did not come up");
    }
    return gone ? QString() : QStringLiteral("the console did not go");
}

} // namespace

class tst_ConsoleLifetimes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ReplugRig::prepareProgram();
        QPixmapCache::setCacheLimit(0);
    }

    void reconnectionsLeaveLittleBehind()
    {
        if (!HeapInUse::measurable()) {
            QSKIP("The heap is the sanitizer's: glibc does not count it.");
        }
        // Two connections of each mode fill what any console of the mode
        // fills (fonts, styles, the workspace's files); then a connection
        // leaves a few kilobytes at most. A console whose parts keep their
        // style-sheet entries leaves about 15, one whose widgets stay
        // hundreds. The bound is the program's target.
        // What a connection leaves shows in every round of one connection
        // of each mode; the containers that still grow now and then (how
        // far depends on how the machine's load spreads the link's reports
        // over the steps) show in one round only: the least round counts.
        constexpr int kWarmUp = 6;
        constexpr int kRounds = 3;
        constexpr int kCyclesPerRound = 3;
        constexpr double kBoundKbPerCycle = 10;

        ReplugRig rig(ReplugRig::drivenTimings());
        QVERIFY(rig.start());
        int cycle = 0;
        for (; cycle < kWarmUp; ++cycle) {
            const QString fault = connectAndPullOut(rig, 1 + cycle % 3);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("connection %1: %2").arg(cycle).arg(fault)));
        }
        double perCycle = 0;
        for (int round = 0; round < kRounds; ++round) {
            const double before = HeapInUse::kilobytes();
            for (const int end = cycle + kCyclesPerRound; cycle < end; ++cycle) {
                const QString fault = connectAndPullOut(rig, 1 + cycle % 3);
                QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("connection %1: %2").arg(cycle).arg(fault)));
            }
            const double roundPerCycle = (HeapInUse::kilobytes() - before) / kCyclesPerRound;
            qInfo("%.1f kB of heap a connection over round %d of %d connections", roundPerCycle, round + 1,
                  kCyclesPerRound);
            perCycle = round == 0 ? roundPerCycle : std::min(perCycle, roundPerCycle);
        }
        QVERIFY2(perCycle < kBoundKbPerCycle,
                 qPrintable(QStringLiteral("%1 kB a connection in the least round").arg(perCycle, 0, 'f', 1)));
    }
};

int main(int argc, char** argv)
{
    if (!HeapInUse::withoutThreadCaches(argv)) {
        return 1;
    }
    ZQ_TEST_SETUP()
    tst_ConsoleLifetimes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ConsoleLifetimes.moc"
