#include "app/WorkspaceSettings.h"

#include <QEvent>

WorkspaceSettings::WorkspaceSettings(const QString& path) : QSettings(path, QSettings::IniFormat)
{
    mWrite.setSingleShot(true);
    mWrite.setInterval(kWriteMs);
    connect(&mWrite, &QTimer::timeout, this, &QSettings::sync);
}

bool WorkspaceSettings::event(QEvent* event)
{
    // The settings class asks for one such event per run of changes and
    // asks again only once the file was written.
    if (event->type() == QEvent::UpdateRequest) {
        if (!mWrite.isActive()) {
            mWrite.start();
        }
        return true;
    }
    return QSettings::event(event);
}
