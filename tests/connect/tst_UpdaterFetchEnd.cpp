// The blocking manifest fetch when its local event loop ends early, as it does
// when the application quits while the fetch waits: the call returns at once,
// and the fetch, which ends later on the worker thread, touches nothing of the
// call that has gone. A program of its own, since quitting the application
// ends every event loop started after it as well.
#include "UpdateTestServer.h"
#include "support/TestMain.h"

#include "connect/UpdaterBase.h"

#include <QMutex>
#include <QSettings>
#include <QtTest>

namespace {

class QuietUpdater : public UpdaterBase
{
public:
    void startUpdate(const QString&) override {}

protected:
    QStringList downloadSuffixes() const override { return {".bin"}; }
};

// Fills the stack where the returned call's frame was, so that anything
// still pointing there meets garbage.
Q_NEVER_INLINE void overwriteStack()
{
    volatile char filler[256 * 1024];
    for (std::size_t i = 0; i < sizeof(filler); ++i) {
        filler[i] = char(0x5a);
    }
}

QMutex gLinesMutex;
QStringList gLines;

void keepLine(QtMsgType, const QMessageLogContext&, const QString& message)
{
    QMutexLocker lock(&gLinesMutex);
    gLines << message;
}

bool logged(const QString& text)
{
    QMutexLocker lock(&gLinesMutex);
    return std::any_of(gLines.begin(), gLines.end(), [&text](const QString& line) { return line.contains(text); });
}

} // namespace

class TestUpdaterFetchEnd : public QObject
{
    Q_OBJECT

private slots:
    void fetchOutlivesItsLoop();
};

void TestUpdaterFetchEnd::fetchOutlivesItsLoop()
{
    QCoreApplication::setOrganizationName("QUORLAN");
    QCoreApplication::setApplicationName("ZQ Control Center");
    UpdateTestServer server;
    QVERIFY(server.start());
    UpdaterBase::setSslConfiguration(server.clientConfiguration());
    QSettings().setValue(UpdaterBase::kServerKey, server.base());
    server.routes[UpdaterBase::kManifestPath].silent = true;
    QuietUpdater updater;
    const QtMessageHandler previous = qInstallMessageHandler(&keepLine);

    QTimer::singleShot(100, [] { QCoreApplication::exit(0); });
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!updater.fetchUpdateData());
    QVERIFY(clock.elapsed() < UpdaterBase::kManifestTimeoutMs / 2);
    overwriteStack();

    // The fetch itself ends with its time-out, long after the call returned.
    QTRY_VERIFY_WITH_TIMEOUT(logged("Request timed out"), 10000);
    // The worker, which ran the end of that fetch first, still serves the next one.
    server.routes[UpdaterBase::kManifestPath] = UpdateTestServer::Route();
    server.routes[UpdaterBase::kManifestPath].body = R"({"Device":{"ZQ40":{"Version":"1.0.8"}}})";
    QSignalSpy finished(&updater, &UpdaterBase::sigFetchUpdateDataFinish);
    updater.fetchUpdateDataAsync();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QCOMPARE(finished.first().first().toBool(), true);
    qInstallMessageHandler(previous);
}

ZQ_TEST_MAIN(TestUpdaterFetchEnd)
#include "tst_UpdaterFetchEnd.moc"
