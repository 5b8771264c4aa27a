#include "mainwindow/UpdateModeWait.h"

#include "app/AppSettingsSubject.h"
#include "connect/USBAudioAPI.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <algorithm>

UpdateModeWait::Limits& UpdateModeWait::Limits::current()
{
    static Limits limits;
    return limits;
}

namespace {

bool listed(const QString& model)
{
    const QStringList entries = USBAudioAPI::instance().getNameOfAllDevice();
    return std::any_of(entries.cbegin(), entries.cend(), [&model](const QString& entry) {
        const QStringList parts = entry.split(QLatin1Char('@'));
        return parts.size() == 2 && parts.first() == model;
    });
}

} // namespace

UpdateModeWait::Result UpdateModeWait::waitForDevice(QWidget* window, const QString& model,
                                                     const std::function<bool()>& accessCheck)
{
    const Limits limits = Limits::current();
    const QPointer<QWidget> guard(window);
    const auto settle = [&limits] {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, limits.passMs);
    };
    if (!guard) {
        settle();
        return Result::WindowGone;
    }
    for (int pass = 0; pass < limits.passes; ++pass) {
        settle();
        if (!guard) {
            return Result::WindowGone;
        }
        if (accessCheck && !accessCheck()) {
            return Result::Refused;
        }
        if (listed(model)) {
            USBAudioAPI::instance().setDeviceToActiveByName(model);
            return Result::Found;
        }
        QThread::msleep(limits.passMs);
    }
    return Result::TimedOut;
}

void UpdateModeWait::showTimeout(QWidget* window)
{
    const bool chinese = AppSettingsSubject::readSetting("Language").toString() == QLatin1String("Chinese");
    QMessageBox::warning(window, chinese ? QStringLiteral("固件升级") : QStringLiteral("Firmware Update"),
                         chinese ? QStringLiteral("等待设备进入升级模式超时，请重新连接设备后重试。")
                                 : QStringLiteral("Timed out waiting for the device to enter update mode. "
                                                  "Reconnect the device and try again."));
}
