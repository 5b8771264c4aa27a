#pragma once

#include <QSettings>
#include <QTimer>

// The open workspace file. Its values change in memory at once; the file is
// written at most once per kWriteMs (and when the object ends or sync() is
// called) rather than after every pass of the event loop that changed a
// value: some dials persist what the unit reports continuously, and each
// write locks, writes, syncs to disk and renames the whole file.
class WorkspaceSettings : public QSettings
{
    Q_OBJECT

public:
    static constexpr int kWriteMs = 1000;

    explicit WorkspaceSettings(const QString& path);

    // Whether changes wait for the next write.
    bool isWritePending() const { return mWrite.isActive(); }

protected:
    bool event(QEvent* event) override;

private:
    QTimer mWrite;
};
