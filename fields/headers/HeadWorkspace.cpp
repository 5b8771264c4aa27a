/*
 * Shared workspace steps for the header controllers. copyMode reads the auto-save setting, load
 * opens a workspace in that mode through the workspace subject, and restoreDefault clears a named
 * workspace and loads it again.
 */
#include "fields/headers/HeadWorkspace.h"

#include "app/AppSettingsSubject.h"
#include "app/WorkspaceFile.h"
#include "app/WorkspaceSubject.h"

namespace HeadWorkspace {

int copyMode()
{
    return AppSettingsSubject::readSetting("AutoSaveWorkspace").toBool() ? 0 : 1;
}

void load(const QString& name)
{
    WorkspaceSubject::instance().modifyWorkspace(name, copyMode());
}

bool restoreDefault(const QString& name, const char* where)
{
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    const QString path = subject.workspaceFile(name);
    // An empty path is how workspaceFile marks a name it refuses.
    if (path.isEmpty()) {
        WorkspaceFile::warn(where, QStringLiteral("invalid workspace name refused: %1").arg(name));
        return false;
    }
    // The named workspace is cleared, whichever one is open.
    if (!WorkspaceFile::samePath(subject.currentFile(), path)) {
        load(name);
    }
    // Checked again after the load, since the load may not have made the named file the current
    // one.
    if (!WorkspaceFile::samePath(subject.currentFile(), path)) {
        WorkspaceFile::warn(where, QStringLiteral("the workspace could not be opened: %1").arg(name));
        return false;
    }
    subject.clearWorkspace();
    load(name);
    return true;
}

} // namespace HeadWorkspace
