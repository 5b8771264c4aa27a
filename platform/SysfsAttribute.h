#pragma once

#include <QString>
#include <QtGlobal>

// Small readers for the one-value text files of sysfs and procfs.
namespace SysfsAttribute {

// The file's text without the trailing line break; empty when it cannot be read.
// Reads at most 4 KiB: attribute files are never larger.
QString readText(const QString& path, bool* ok = nullptr);

// The file's text read as a hexadecimal number ("152a", "0x152A"); ok is false
// when the file is missing or holds no 32-bit hexadecimal number.
quint32 readHex(const QString& path, bool* ok = nullptr);

} // namespace SysfsAttribute
