#pragma once

#include "connect/UpdaterBase.h"

#include <QElapsedTimer>

// Installs a DFU firmware image (".bin", or a ".zip" holding one) through the
// DFU library: the host-audio API reboots the unit into its bootloader and
// starts the download; this updater polls the progress every 10 ms and
// reports size, percent, bytes done and speed. A download whose progress stops
// moving for the stall time-out is ended as failed, so a stuck unit cannot
// hold the shared worker thread.
class UpdaterFirmwareM1 : public UpdaterBase
{
    Q_OBJECT

public:
    static constexpr int kStallTimeoutMs = 60000;

    static UpdaterFirmwareM1* instance();

    void startUpdate(const QString& filePath) override;
    void setStallTimeout(int milliseconds) { mStallTimeoutMs = milliseconds; }

protected:
    QStringList downloadSuffixes() const override;

private:
    UpdaterFirmwareM1() = default;
    void install(const QString& filePath);
    bool runDownloadLoop();

    QElapsedTimer mUpdateSpeedTimer;
    quint32 mUpdateSpeedSampleSize = 0;
    int mStallTimeoutMs = kStallTimeoutMs;
};
