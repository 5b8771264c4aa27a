/*
 * Checks the poller that reads the active device's sample rate, buffer size and safe mode and
 * emits attributeChanged with each name and value as text. The tests share the process-wide API
 * and manager instances. Before each test, init installs a fresh fake platform tree, clears the
 * active device and sets a 20 ms interval; after each test, cleanup stops the poller. A first
 * start reports all three values, later polls report only the values that changed, and a stop
 * followed by a start reports all three again.
 */
#include "ConnectFixture.h"
#include "support/TestMain.h"

#include "connect/USBAudioManager.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class tst_USBAudioManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstPollReportsAllThree();
    void restartReportsAgain();
    void hostChangeReportedOnce();

private:
    // Turns each recorded signal into its two arguments as text, so a whole report sequence can be
    // checked with one QCOMPARE.
    static QList<QStringList> pairs(const QSignalSpy& spy);

    // Held by pointer so init can replace the folder and tree for every test; the previous ones
    // are destroyed on replacement.
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<PlatformTree> mTree;
};

QList<QStringList> tst_USBAudioManager::pairs(const QSignalSpy& spy)
{
    QList<QStringList> result;
    for (const QList<QVariant>& arguments : spy) {
        result.append({arguments.at(0).toString(), arguments.at(1).toString()});
    }
    return result;
}

void tst_USBAudioManager::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mTree = std::make_unique<PlatformTree>(mDir->path());
    // Fresh sound-server state and an empty volume list, so no volume entry competes with the
    // plugged unit.
    mTree->install(std::make_shared<FakeSoundServer::State>(), std::make_shared<QList<FakeVolumeSource::Volume>>());
    // The API instance outlives each test, so an active device left by an earlier test has to be
    // cleared here.
    USBAudioAPI::instance().resetActiveDevice();
    // A short interval lets spy.wait see a timer-driven poll quickly.
    USBAudioManager::instance().setInterval(20);
}

void tst_USBAudioManager::cleanup()
{
    USBAudioManager::instance().stop();
}

void tst_USBAudioManager::firstPollReportsAllThree()
{
    // No active device: every value reads as 0 (the buffer size logs its failure on every poll).
    QTest::failOnWarning(QRegularExpression("^(?!.*获取当前BufferSize失败)"));
    QSignalSpy spy(&USBAudioManager::instance(), &USBAudioManager::attributeChanged);
    USBAudioManager::instance().start();
    // No wait is needed: start polls once immediately, so all three reports already exist.
    QCOMPARE(pairs(spy), (QList<QStringList>{{"SampleRate", "0"}, {"BufferSize", "0"}, {"SafeMode", "0"}}));
    // The next polls fail the same way and report nothing new.
    QVERIFY(QMetaObject::invokeMethod(&USBAudioManager::instance(), "in_mTimer_timeout"));
    QCOMPARE(spy.size(), 3);
}

void tst_USBAudioManager::restartReportsAgain()
{
    mTree->plugUnit(0);
    USBAudioAPI::instance().setDeviceToActiveByName(QStringLiteral("ZQ40"));
    QSignalSpy spy(&USBAudioManager::instance(), &USBAudioManager::attributeChanged);
    USBAudioManager::instance().start();
    QCOMPARE(pairs(spy), (QList<QStringList>{{"SampleRate", "48000"}, {"BufferSize", "256"}, {"SafeMode", "0"}}));
    // Starting a running poller polls again without new reports.
    USBAudioManager::instance().start();
    QCOMPARE(spy.size(), 3);
    QVERIFY(USBAudioManager::instance().isRunning());
    USBAudioManager::instance().stop();
    QVERIFY(!USBAudioManager::instance().isRunning());
    spy.clear();
    // After stop, the last reported values no longer suppress reports, so this start emits all
    // three again.
    USBAudioManager::instance().start();
    QCOMPARE(pairs(spy), (QList<QStringList>{{"SampleRate", "48000"}, {"BufferSize", "256"}, {"SafeMode", "0"}}));
}

void tst_USBAudioManager::hostChangeReportedOnce()
{
    mTree->plugUnit(0);
    USBAudioAPI::instance().setDeviceToActiveByName(QStringLiteral("ZQ40"));
    USBAudioManager::instance().start();
    // Attached after start so the three reports of the first poll are not recorded.
    QSignalSpy spy(&USBAudioManager::instance(), &USBAudioManager::attributeChanged);
    // Rewrites the unit's open parameters in the fake procfs tree to 96000 with the same buffer
    // size, which the next timer poll picks up.
    PlatformTree::writeFile(mTree->procfsRoot() + QStringLiteral("/asound/card1/pcm0p/sub0/hw_params"),
                            PlatformTree::openParams(96000, 256));
    QVERIFY(spy.wait(1000));
    // The next polls read the same values and report nothing.
    for (int poll = 0; poll < 2; ++poll) {
        QVERIFY(QMetaObject::invokeMethod(&USBAudioManager::instance(), "in_mTimer_timeout"));
    }
    // Only the rate changed, and it is reported once across the timer poll and the two forced
    // polls.
    QCOMPARE(pairs(spy), (QList<QStringList>{{"SampleRate", "96000"}}));
}

ZQ_TEST_MAIN(tst_USBAudioManager)
#include "tst_USBAudioManager.moc"
