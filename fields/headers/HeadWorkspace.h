#pragma once

#include <QString>

// The workspace steps every header controller shares, on the page whose
// workspace info the workspace subject holds.
namespace HeadWorkspace {

// The edit mode of a workspace load: in place (0) while the application
// setting "AutoSaveWorkspace" is true, in a working copy (1) when it is false
// or absent.
int copyMode();

// Opens the named workspace in that mode.
void load(const QString& name);

// Restore Default of a named workspace: that workspace (opened first when
// another one is open) is cleared to its header and loaded again. A name
// that is not a workspace name, or a workspace that cannot be opened, is
// refused with a log line under where ("Class::method"); returns whether the
// workspace was cleared.
bool restoreDefault(const QString& name, const char* where);

} // namespace HeadWorkspace
