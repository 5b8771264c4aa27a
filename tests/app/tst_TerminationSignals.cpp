#include "app/TerminationSignals.h"

#include <QCoreApplication>
#include <QTimer>
#include <QtTest>

#include <csignal>

// Each signal ends a running event loop with 0, on the GUI thread, and the
// process survives it (the default action would have killed it).
class tst_TerminationSignals : public QObject
{
    Q_OBJECT

private slots:
    void signalsEndTheEventLoop_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void signalsEndTheEventLoop()
    {
        QFETCH(int, signal);
        TerminationSignals::install();
        TerminationSignals::install();
        bool stillRunning = false;
        QTimer::singleShot(0, this, [signal] { ::raise(signal); });
        QTimer::singleShot(5000, this, [] { QCoreApplication::exit(7); });
        QTimer::singleShot(0, this, [&stillRunning] { stillRunning = true; });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(stillRunning);
        QVERIFY(TerminationSignals::requested());
    }

    // A signal taken in by a wait of start-up's own, before the main loop
    // runs, is remembered: the main loop must not start after it.
    void signalDuringAStartUpWaitIsRemembered()
    {
        TerminationSignals::install();
        QEventLoop startUpWait;
        QTimer::singleShot(0, this, [] { ::raise(SIGTERM); });
        QTimer::singleShot(5000, &startUpWait, [&startUpWait] { startUpWait.exit(7); });
        QCOMPARE(startUpWait.exec(), 0);
        QVERIFY(TerminationSignals::requested());
    }
};

QTEST_GUILESS_MAIN(tst_TerminationSignals)
#include "tst_TerminationSignals.moc"
