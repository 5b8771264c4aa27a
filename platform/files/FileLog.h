#pragma once

#include "platform/files/SafeFile.h"

#include <QString>

// How the program tells of a file it refused or could not write: one line
// "<where> //<what>, <reason>: <path>" at the critical level, the level its
// log file keeps, so that a user whose changes were lost has a line to show.
// Each file and cause (the error's fault) is told once, whoever meets it: the
// same failure again (a save tried again every few seconds, a list read
// again, the same refused file read and then saved by another method) goes
// out as a warning, which the log file leaves out, until the file has been
// written once more (SafeFile tells of every write).
// Safe to call from any thread.
namespace FileLog {

// where: "Class::method"; what: what was refused or failed, in a few words
// ("file refused", "cannot save the workspace"); path: the file concerned,
// unless the error names the one that failed (a copy's source or target).
void failed(const char* where, const QString& what, const QString& path, const SafeFile::Error& error);

// The file at path was written: its next failure is told again.
void written(const QString& path);

} // namespace FileLog
