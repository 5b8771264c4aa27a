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
    }
};

QTEST_GUILESS_MAIN(tst_TerminationSignals)
#include "tst_TerminationSignals.moc"
