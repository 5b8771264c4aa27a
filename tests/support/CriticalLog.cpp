/*
 * Reads the log file of LogFile::global() and returns its non-empty lines; a line with the "
 * [Critical] " marker keeps only the text after it, and any other line is kept whole.
 */
#include "CriticalLog.h"

#include "app/LogFile.h"

#include <QFile>

QStringList criticalLogLines()
{
    // The static initializer runs once per process, so only the first call installs the log.
    static const bool installed = [] {
        LogFile::global().install();
        return true;
    }();
    Q_UNUSED(installed);
    QFile file(LogFile::global().filePath());
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly)) {
        return lines;
    }
    const QString marker = QStringLiteral(" [Critical] ");
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int at = line.indexOf(marker);
        lines << (at < 0 ? line : line.mid(at + marker.size()));
    }
    return lines;
}
