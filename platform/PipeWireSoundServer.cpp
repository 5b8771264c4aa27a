/*
 * Sets PipeWire's clock rate and period size by running pw-metadata once for each setting. The
 * constructor fills in the tool from PATH and the socket folder from the environment. isRunning
 * checks both before each setSetting, so a missing tool or socket makes every force call return
 * false without starting anything. The quantum limits are fixed constants, not read from the
 * server.
 */
#include "platform/PipeWireSoundServer.h"

#include <QDebug>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace {
constexpr int kToolTimeoutMs = 3000;
// PipeWire's default clock.min-quantum and clock.max-quantum.
constexpr quint32 kMinimumQuantum = 32;
constexpr quint32 kMaximumQuantum = 2048;
const QString kSocketName = QStringLiteral("pipewire-0");
} // namespace

PipeWireSoundServer::PipeWireSoundServer(const QString& program, const QString& runtimeDir)
    : mProgram(program), mRuntimeDir(runtimeDir)
{
    if (mProgram.isEmpty()) {
        mProgram = QStandardPaths::findExecutable(QStringLiteral("pw-metadata"));
    }
    if (mRuntimeDir.isEmpty()) {
        const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // PIPEWIRE_RUNTIME_DIR is used first and XDG_RUNTIME_DIR only as the fallback. With both
        // unset the folder stays empty, and isRunning then reports false.
        mRuntimeDir = environment.value(QStringLiteral("PIPEWIRE_RUNTIME_DIR"),
                                        environment.value(QStringLiteral("XDG_RUNTIME_DIR")));
    }
}

bool PipeWireSoundServer::isRunning() const
{
    if (mProgram.isEmpty() || mRuntimeDir.isEmpty() || !QFileInfo(mProgram).isExecutable()) {
        return false;
    }
    return QFileInfo::exists(mRuntimeDir + QLatin1Char('/') + kSocketName);
}

bool PipeWireSoundServer::forceRate(quint32 rate)
{
    return setSetting(QStringLiteral("clock.force-rate"), rate);
}

bool PipeWireSoundServer::forceQuantum(quint32 frames)
{
    return setSetting(QStringLiteral("clock.force-quantum"), frames);
}

quint32 PipeWireSoundServer::minimumQuantum() const
{
    return kMinimumQuantum;
}

quint32 PipeWireSoundServer::maximumQuantum() const
{
    return kMaximumQuantum;
}

QStringList PipeWireSoundServer::settingArguments(const QString& key, quint32 value)
{
    // For key clock.force-rate and value 48000 the list is: -n settings 0 clock.force-rate 48000.
    return {QStringLiteral("-n"), QStringLiteral("settings"), QStringLiteral("0"), key, QString::number(value)};
}

bool PipeWireSoundServer::setSetting(const QString& key, quint32 value)
{
    if (!isRunning()) {
        return false;
    }
    QProcess process;
    process.setProgram(mProgram);
    process.setArguments(settingArguments(key, value));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    // A tool still running after three seconds is killed and waited for once more, so one call
    // blocks for at most about twice the timeout.
    if (!process.waitForFinished(kToolTimeoutMs)) {
        qWarning() << "PipeWireSoundServer::setSetting // pw-metadata did not finish:" << key << value;
        process.kill();
        process.waitForFinished(kToolTimeoutMs);
        return false;
    }
    // A crash and a nonzero exit both count as refusal. The merged output carries the tool's own
    // message into the warning.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << "PipeWireSoundServer::setSetting // pw-metadata failed:" << key << value
                   << process.readAll().trimmed();
        return false;
    }
    return true;
}
