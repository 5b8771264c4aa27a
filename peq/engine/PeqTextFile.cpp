#include "peq/engine/PeqTextFile.h"

#include "platform/files/FileLog.h"
#include "platform/files/SafeFile.h"

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>

const QString kLineNumberPattern = QStringLiteral(R"([-+]?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][-+]?\d+)?)");

bool isAcceptedEqTextFile(const QFileInfo& info)
{
    const QString suffix = info.suffix().toLower();
    if (suffix != QLatin1String("txt") && suffix != QLatin1String("csv")) {
        return false;
    }
    return info.exists() && info.isFile() && info.size() > 0 && info.size() <= kMaxPeqTextFileBytes;
}

bool isCommentLine(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    return trimmed.startsWith(QLatin1Char('#')) || trimmed.startsWith(QLatin1String("//")) ||
           trimmed.startsWith(QLatin1Char('*'));
}

// QString::toDouble spends thousands of instructions on a number; files of
// 2 MiB hold a hundred thousand. Short numbers go through std::from_chars
// instead, which reads the same C-locale numbers to the same (correctly
// rounded) values once a leading "+" is dropped; non-ASCII text is no C-locale
// number. Long ones take the Qt way.
bool parseNumber(QStringView text, double& out, bool decimalComma)
{
    text = text.trimmed();
    char ascii[64];
    if (text.size() > qsizetype(sizeof ascii)) {
        QString number = text.toString();
        if (decimalComma) {
            number.replace(QLatin1Char(','), QLatin1Char('.'));
        }
        bool ok = false;
        out = number.toDouble(&ok);
        return ok && std::isfinite(out);
    }
    char* end = ascii;
    for (const QChar c : text) {
        if (c.unicode() > 0x7f) {
            return false;
        }
        *end++ = decimalComma && c == QLatin1Char(',') ? '.' : char(c.unicode());
    }
    const char* begin = ascii;
    if (end - begin > 1 && begin[0] == '+' && begin[1] != '+' && begin[1] != '-') {
        ++begin;
    }
    double value = 0;
    const std::from_chars_result result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

bool parseNumberInField(QStringView field, double& out, bool decimalComma)
{
    static const QRegularExpression fieldNumber(
        QStringLiteral(R"([-+]?(?:\d+(?:[\.,]\d*)?|[\.,]\d+)(?:[eE][-+]?\d+)?)"));
    const QRegularExpressionMatch match = fieldNumber.match(field);
    return match.hasMatch() && parseNumber(match.capturedView(), out, decimalComma);
}

bool readPeqText(const QString& path, const char* reader, PeqText& out)
{
    const QFileInfo info(path);
    if (!isAcceptedEqTextFile(info)) {
        qWarning().nospace().noquote() << reader << " // " << info.fileName()
                                       << ": not a .txt or .csv file of 1 byte to 2 MiB";
        return false;
    }
    // Bytes as they are: a text-mode read would drop every CR, and with them
    // the line ends of files that end lines with CR alone. The read refuses
    // what is no regular file (without waiting on it) and a file that grew
    // past the limit since the check.
    QByteArray bytes;
    SafeFile::Error error;
    if (!SafeFile::read(path, kMaxPeqTextFileBytes, &bytes, &error)) {
        FileLog::failed(reader, QStringLiteral("not read"), path, error);
        return false;
    }
    // UTF-8 unless a byte order mark says otherwise; the mark itself is dropped.
    QStringDecoder decode(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    out.text = decode(bytes);
    out.lines.clear();
    const QStringView text(out.text);
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            out.lines << text.sliced(start, i - start);
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < text.size()) {
        out.lines << text.sliced(start);
    }
    return true;
}
