#pragma once

#include "platform/SoundServer.h"

#include <QString>
#include <QStringList>

// PipeWire, driven through its pw-metadata tool: the clock.force-rate and
// clock.force-quantum keys of the "settings" metadata. The tool is started
// with an argument list, never through a shell.
class PipeWireSoundServer : public SoundServer
{
public:
    // program: the pw-metadata executable, found on PATH when empty.
    // runtimeDir: where the server's socket lives, $PIPEWIRE_RUNTIME_DIR or
    // $XDG_RUNTIME_DIR when empty.
    explicit PipeWireSoundServer(const QString& program = QString(), const QString& runtimeDir = QString());

    bool isRunning() const override;
    bool forceRate(quint32 rate) override;
    bool forceQuantum(quint32 frames) override;
    quint32 minimumQuantum() const override;
    quint32 maximumQuantum() const override;

    // The arguments that set one key of the settings metadata.
    static QStringList settingArguments(const QString& key, quint32 value);

private:
    bool setSetting(const QString& key, quint32 value);

    QString mProgram;
    QString mRuntimeDir;
};
