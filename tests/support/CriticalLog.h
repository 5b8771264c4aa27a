#pragma once

#include <QStringList>

// The critical lines a test's run has written into its log file so far
// (LogFile::global(), installed by the first call), each as its message text
// without time and level.
QStringList criticalLogLines();
