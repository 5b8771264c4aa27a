#pragma once

#include "connect/UpdaterBase.h"

// Installs a mass-storage firmware image (".Quorlan", or a ".zip" holding
// one) by copying it onto the unit's update volume, the active device; the
// unit installs it by itself, so there is no progress to report.
class UpdaterFirmwareM2 : public UpdaterBase
{
    Q_OBJECT

public:
    static UpdaterFirmwareM2* instance();

    void startUpdate(const QString& filePath) override;

protected:
    QStringList downloadSuffixes() const override;

private:
    UpdaterFirmwareM2() = default;
    void install(const QString& filePath);
};
