#pragma once

#include "platform/files/SettingsFile.h"

#include <QTimer>

// The open workspace: a SettingsFile on the workspace file whose values
// change in memory at once. With automatic saving on (auto-save mode) the
// file is written at most once per kWriteMs rather than after every pass of
// the event loop that changed a value: some dials persist what the unit
// reports continuously, and each write syncs to disk and renames the whole
// file. A write that fails is tried again every kRetryMs until one works,
// so changes made while the folder cannot be written reach the file once it
// can. With automatic saving off (manual-save mode) only save() writes.
class WorkspaceSettings : public SettingsFile
{
    Q_OBJECT

public:
    static constexpr int kWriteMs = 1000;
    static constexpr int kRetryMs = 5000;

    explicit WorkspaceSettings(const QString& path);

    // Whether changes wait for the next write.
    bool isWritePending() const { return mWrite.isActive(); }

protected:
    void changed() override;

private slots:
    void in_mWrite_timeout();

private:
    QTimer mWrite;
};
