/*
 * Implements a bounded wait for the device to come back after it restarts into update mode, a
 * timeout warning, and a message-box style shared by the update boxes. waitForDevice polls the USB
 * device list on the GUI thread and runs pending non-input events between polls, so the window
 * keeps painting. It stops early when the window is destroyed or the caller's access check fails.
 * When the model is listed, it becomes the active device. Limits::current holds the pass count and
 * pass length that each new wait copies.
 */
#include "mainwindow/UpdateModeWait.h"

#include "app/AppSettingsSubject.h"
#include "connect/USBAudioAPI.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <algorithm>

UpdateModeWait::Limits& UpdateModeWait::Limits::current()
{
    // A function-local static: one lazily created instance that every wait reads and that tests
    // may overwrite.
    static Limits limits;
    return limits;
}

namespace {

bool listed(const QString& model)
{
    // Entries have the form "<model>@<part>". An entry with no "@" or with more than one never
    // matches: "ZQ40@root" matches model "ZQ40", but "ZQ40@a@b" does not.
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
    // Copied once, so changing the shared limits during a wait does not affect that wait.
    const Limits limits = Limits::current();
    // QPointer turns null when the window is destroyed, and any settle below may cause that.
    const QPointer<QWidget> guard(window);
    const auto settle = [&limits] {
        // Runs pending events for at most passMs milliseconds, leaving clicks and keys queued.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, limits.passMs);
    };
    if (!guard) {
        settle();
        return Result::WindowGone;
    }
    // With the defaults, 500 passes of up to 10 ms of events plus a 10 ms sleep bound the wait at
    // about 10 s.
    for (int pass = 0; pass < limits.passes; ++pass) {
        settle();
        if (!guard) {
            return Result::WindowGone;
        }
        // An empty check counts as passing. When given, it runs on every pass before the device
        // list is read.
        if (accessCheck && !accessCheck()) {
            return Result::Refused;
        }
        if (listed(model)) {
            USBAudioAPI::instance().setDeviceToActiveByName(model);
            return Result::Found;
        }
        // Blocks the GUI thread for passMs; painting resumes at the next settle.
        QThread::msleep(limits.passMs);
    }
    return Result::TimedOut;
}

void UpdateModeWait::showTimeout(QWidget* window)
{
    // Any Language value other than "Chinese" gives the English texts.
    const bool chinese = AppSettingsSubject::readSetting("Language").toString() == QLatin1String("Chinese");
    QMessageBox box(QMessageBox::Warning, chinese ? QStringLiteral("固件升级") : QStringLiteral("Firmware Update"),
                    chinese ? QStringLiteral("等待设备进入升级模式超时，请重新连接设备后重试。")
                            : QStringLiteral("Timed out waiting for the device to enter update mode. "
                                             "Reconnect the device and try again."),
                    QMessageBox::Ok, window);
    box.setStyleSheet(messageBoxStyle());
    // Modal: returns only once the user closes the box.
    box.exec();
}

QString UpdateModeWait::messageBoxStyle()
{
    // Lightness runs from 0 to 255, so a window colour below the midpoint 128 picks the dark set.
    const bool dark = QApplication::palette().color(QPalette::Window).lightness() < 128;
    const QStringList colours =
        dark ? QStringList{QStringLiteral("#252525"), QStringLiteral("#f2f2f2"), QStringLiteral("#3a3a3a"),
                           QStringLiteral("#606060"), QStringLiteral("#484848"), QStringLiteral("#555555")}
             : QStringList{QStringLiteral("#f0f0f0"), QStringLiteral("#202020"), QStringLiteral("#e0e0e0"),
                           QStringLiteral("#b8b8b8"), QStringLiteral("#d2d2d2"), QStringLiteral("#c4c4c4")};
    // %1 to %6 take the six colours in order: background, text, button, border, hover, pressed. %2
    // appears three times and each use gets the text colour.
    return QStringLiteral("QMessageBox { background-color: %1; color: %2; }"
                          "QMessageBox QLabel { color: %2; background-color: transparent; }"
                          "QMessageBox QPushButton { min-width: 156px; padding: 6px 14px; color: %2; "
                          "background-color: %3; border: 1px solid %4; border-radius: 4px; }"
                          "QMessageBox QPushButton:hover { background-color: %5; }"
                          "QMessageBox QPushButton:pressed { background-color: %6; }")
        .arg(colours[0], colours[1], colours[2], colours[3], colours[4], colours[5]);
}
