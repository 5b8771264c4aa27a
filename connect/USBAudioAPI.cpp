#include "connect/USBAudioAPI.h"

#include <cmath>

namespace {
constexpr double kUnity = 33554432.0;                       // 2^25
constexpr double kUnityReciprocal = 2.9802322387695312e-08; // 2^-25
constexpr qint64 kUnityInteger = qint64(1) << 25;
constexpr double kDecibelFactor = 20.0;
constexpr double kSilenceDecibel = -90.0;
} // namespace

USBAudioAPI& USBAudioAPI::instance()
{
    static USBAudioAPI api;
    return api;
}

USBAudioAPI::USBAudioAPI() = default;

USBAudioAPI::~USBAudioAPI() = default;

qint64 USBAudioAPI::decibelToFixed(double dB, double floor)
{
    if (floor >= dB) {
        return 0;
    }
    return static_cast<qint64>(std::pow(10.0, dB / kDecibelFactor) * kUnity);
}

double USBAudioAPI::fixedToDecibel(qint64 value)
{
    if (value <= 0) {
        return kSilenceDecibel;
    }
    return kDecibelFactor * std::log10(static_cast<double>(value) * kUnityReciprocal);
}

qint64 USBAudioAPI::fixedToPercent(qint64 value)
{
    return value * 100 / kUnityInteger;
}

qint64 USBAudioAPI::percentToFixed(qint64 percent)
{
    return percent * kUnityInteger / 100;
}

double USBAudioAPI::fixedToLinear(qint64 value)
{
    return static_cast<double>(value) * kUnityReciprocal;
}

qint64 USBAudioAPI::linearToFixed(double factor)
{
    return static_cast<qint64>(factor * kUnity);
}

void USBAudioAPI::setDeviceIDList(const QList<QPair<QString, QString>>& list)
{
    mDeviceIDList = list;
}

void USBAudioAPI::resetActiveDevice()
{
    mActiveDeviceName = QStringLiteral("None");
}
