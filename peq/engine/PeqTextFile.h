#pragma once

#include <QList>
#include <QString>
#include <QStringView>

class QFileInfo;

// What the PEQ file readers share: which files they take, which lines are
// comments, and how numbers are read. Numbers use the C locale (a decimal
// point, optional sign and exponent) and must be finite.

// Largest PEQ text file read: 2 MiB.
constexpr qint64 kMaxPeqTextFileBytes = 2 * 1024 * 1024;

// A number of a line: digits with an optional point part, or a point part
// alone, with an optional sign and exponent.
extern const QString kLineNumberPattern;

// Suffix "txt" or "csv" (any case), an existing regular file of 1 byte to 2 MiB.
bool isAcceptedEqTextFile(const QFileInfo& info);

// The trimmed line starts with "#", "//" or "*".
bool isCommentLine(QStringView line);

// The trimmed text as a finite number, as QString::toDouble reads it; with
// decimalComma every "," counts as a decimal point. out holds the number on
// success.
bool parseNumber(QStringView text, double& out, bool decimalComma);

// The first number found anywhere in a field (a point or a comma may be its
// decimal separator), read with parseNumber: "85.2 dB" gives 85.2.
bool parseNumberInField(QStringView field, double& out, bool decimalComma);

// An accepted PEQ text file: its text, and its lines as views into the text
// (copies of the struct share the text, so their lines stay valid).
struct PeqText
{
    QString text;
    QList<QStringView> lines;
};

// Reads an accepted PEQ text file as UTF-8 (or UTF-16/32 after a byte order
// mark), with lines ending at LF, CR LF or a lone CR. False, with a log line
// naming the reason, when the file is not accepted, cannot be opened or has
// grown past the limit since it was checked.
bool readPeqText(const QString& path, const char* reader, PeqText& out);
