/*
 * Installs a firmware image on the active device through the host-audio API and reports each stage
 * through sigProgress as a key and a value. startUpdate only queues install onto this object's
 * thread. install unpacks the image into a private temporary folder and asks the API to begin. It
 * then hands over to runDownloadLoop, which polls until the progress reads 100 or 0, or stops
 * moving. The speed timer and byte sample persist between loop turns, and install clears the
 * sample once a run ends.
 */
#include "connect/UpdaterFirmwareM1.h"

#include "connect/FirmwareArchive.h"
#include "connect/USBAudioAPI.h"

#include <QDebug>
#include <QTemporaryDir>
#include <QThread>

// A function-local static, built once on first call; C++ makes that construction thread-safe.
UpdaterFirmwareM1* UpdaterFirmwareM1::instance()
{
    static UpdaterFirmwareM1 updater;
    return &updater;
}

QStringList UpdaterFirmwareM1::downloadSuffixes() const
{
    return {QStringLiteral(".zip"), QStringLiteral(".bin")};
}

void UpdaterFirmwareM1::startUpdate(const QString& filePath)
{
    // With no connection type given, the functor runs at once when the caller is on this object's
    // thread and is queued to that thread otherwise.
    QMetaObject::invokeMethod(this, [this, filePath] { install(filePath); });
}

void UpdaterFirmwareM1::install(const QString& filePath)
{
    // The unpacked image goes with this folder when the installation ends.
    const std::unique_ptr<QTemporaryDir> unpacked = makePrivateFolder();
    // This text is only logged when no folder could be made; otherwise imageFrom gets the pointer
    // and can supply its own reason.
    QString reason = QStringLiteral("no private folder");
    const QString image =
        unpacked ? FirmwareArchive::imageFrom(filePath, QStringLiteral(".bin"), unpacked->path(), &reason) : QString();
    if (image.isEmpty()) {
        qWarning() << "UpdaterFirmwareM1::install //" << reason;
        emit sigProgress(QStringLiteral("UpdateState"), QStringLiteral("Failed"));
        return;
    }
    emit sigProgress(QStringLiteral("UpdateState"), QStringLiteral("Ready"));
    USBAudioAPI& api = USBAudioAPI::instance();
    bool ok = false;
    // A zero return skips the loop, so ok stays false and Failed follows Ready without any Start.
    if (api.updateFirmwareOfActiveDevice(image) != 0) {
        emit sigProgress(QStringLiteral("UpdateState"), QStringLiteral("Start"));
        emit sigProgress(QStringLiteral("UpdateFileSize"), formatSize(api.getUpdateFileSizeOfActiveDevice(), false));
        ok = runDownloadLoop();
    }
    // Without this reset, the next installation's first speed reading would be measured against
    // this run's final byte count.
    mUpdateSpeedSampleSize = 0;
    emit sigProgress(QStringLiteral("UpdateState"), ok ? QStringLiteral("Success") : QStringLiteral("Failed"));
}

bool UpdaterFirmwareM1::runDownloadLoop()
{
    USBAudioAPI& api = USBAudioAPI::instance();
    QElapsedTimer sinceChange;
    sinceChange.start();
    mUpdateSpeedTimer.start();
    // Starting at 0 makes any first reading above 0 count as a change, so it is reported on the
    // first turn.
    quint32 previous = 0;
    while (true) {
        const quint32 percent = api.getUpdateProgressOfActiveDevice();
        if (percent != previous) {
            sinceChange.restart();
            emit sigProgress(QStringLiteral("UpdateProgress"), QString::number(percent));
            emit sigProgress(QStringLiteral("UpdateCompleted"),
                             formatSize(api.getUpdateCompletedSizeOfActiveDevice(), false));
        }
        // 100 ends as success and 0 as failure; in both cases the API is told the update is
        // finished before returning.
        if (percent == 100 || percent == 0) {
            api.finishUpdateOfActiveDevice();
            return percent == 100;
        }
        // sinceChange restarts only when the percent changes. With the default 60000 ms, a unit
        // stuck at 42 % for a minute ends the loop as failed.
        if (sinceChange.elapsed() >= mStallTimeoutMs) {
            qWarning() << "UpdaterFirmwareM1::runDownloadLoop // no progress for" << mStallTimeoutMs
                       << "ms, giving up at" << percent << "%";
            api.finishUpdateOfActiveDevice();
            return false;
        }
        const qint64 elapsed = mUpdateSpeedTimer.elapsed();
        if (elapsed >= 1000) {
            const quint32 done = api.getUpdateCompletedSizeOfActiveDevice();
            // Example: 1250 ms since the last sample, with 500000 bytes done against 250000
            // before, gives 250000 * 1000 / 1250 = 200000 per second. Widening to qint64 before
            // the multiply keeps the product from overflowing 32 bits. A count that did not grow
            // gives 0.
            const qint64 speed =
                done > mUpdateSpeedSampleSize ? qint64(done - mUpdateSpeedSampleSize) * 1000 / elapsed : 0;
            mUpdateSpeedSampleSize = done;
            mUpdateSpeedTimer.restart();
            emit sigProgress(QStringLiteral("UpdateSpeed"), formatSize(speed, true));
        }
        // The short sleep keeps the poll from spinning, but it holds this object's thread for the
        // whole download.
        QThread::msleep(10);
        previous = percent;
    }
}
