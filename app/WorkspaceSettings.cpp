#include "app/WorkspaceSettings.h"

WorkspaceSettings::WorkspaceSettings(const QString& path) : SettingsFile(path)
{
    mWrite.setSingleShot(true);
    connect(&mWrite, &QTimer::timeout, this, &WorkspaceSettings::in_mWrite_timeout);
}

void WorkspaceSettings::changed()
{
    if (autoSave() && !mWrite.isActive()) {
        mWrite.start(kWriteMs);
    }
}

void WorkspaceSettings::in_mWrite_timeout()
{
    mWrite.stop();
    // The outcome goes out through saved(), whose receiver reports it.
    if (autoSave() && !save()) {
        mWrite.start(kRetryMs);
    }
}
