/*
 * Polls the active USB audio device through the API singleton on a timer and emits
 * attributeChanged only for values that differ from the last ones reported. The caches start at -1
 * and stop resets them, so the first poll reports every value the API returns other than -1.
 */
#include "connect/USBAudioManager.h"

#include "connect/USBAudioAPI.h"

namespace {
constexpr int kPollIntervalMs = 500;
}

USBAudioManager& USBAudioManager::instance()
{
    static USBAudioManager manager;
    return manager;
}

USBAudioManager::USBAudioManager()
{
    mTimer.setInterval(kPollIntervalMs);
    connect(&mTimer, &QTimer::timeout, this, &USBAudioManager::in_mTimer_timeout, Qt::UniqueConnection);
}

void USBAudioManager::start()
{
    // Polling at once rather than waiting for the first timeout reports the current state as soon
    // as start is called.
    in_mTimer_timeout();
    mTimer.start();
}

void USBAudioManager::stop()
{
    mTimer.stop();
    mSampleRate = -1;
    mBufferSize = -1;
    mSafeMode = -1;
}

void USBAudioManager::in_mTimer_timeout()
{
    USBAudioAPI& api = USBAudioAPI::instance();
    const int sampleRate = api.getSampleRateOfActiveDevice();
    const int bufferSize = api.getBufferSizeOfActiveDevice();
    // Safe mode becomes 1 or 0, so all three values share the int cache and the same comparison.
    const int safeMode = api.getSafeModeOfActiveDevice() ? 1 : 0;
    const struct
    {
        int value;
        int& cached;
        const char* attribute;
    } values[] = {{sampleRate, mSampleRate, "SampleRate"},
                  {bufferSize, mBufferSize, "BufferSize"},
                  {safeMode, mSafeMode, "SafeMode"}};
    for (const auto& entry : values) {
        if (entry.value != entry.cached) {
            // The cache is written through the reference before the emit, so a slot that reads the
            // manager already sees the new value.
            entry.cached = entry.value;
            emit attributeChanged(QString::fromLatin1(entry.attribute), QString::number(entry.value));
        }
    }
}
