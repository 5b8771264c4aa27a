/*
 * Reads small sysfs text attributes up to a size cap and returns them as text or as 32-bit
 * numbers. readHex builds on readText and reports failure through the same optional ok flag.
 */
#include "platform/SysfsAttribute.h"

#include <QFile>

namespace {
constexpr qint64 kMaxAttributeSize = 4096;
}

QString SysfsAttribute::readText(const QString& path, bool* ok)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (ok) {
            *ok = false;
        }
        return {};
    }
    QString text = QString::fromUtf8(file.read(kMaxAttributeSize));
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) {
        text.chop(1);
    }
    if (ok) {
        *ok = true;
    }
    return text;
}

quint32 SysfsAttribute::readHex(const QString& path, bool* ok)
{
    bool read = false;
    QString text = readText(path, &read).trimmed();
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        text = text.mid(2);
    }
    bool parsed = false;
    const qulonglong value = text.toULongLong(&parsed, 16);
    // A missing file, text without hex digits, or a value over 32 bits all fail and return 0. For
    // example "0x152A" gives 0x152A, while "1FFFFFFFF" is refused.
    const bool valid = read && parsed && value <= 0xFFFFFFFFull;
    if (ok) {
        *ok = valid;
    }
    return valid ? quint32(value) : 0;
}
