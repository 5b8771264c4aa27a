#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

// Files as the tests plant and inspect them: bytes written as given, and
// read back as they are on disk now (empty when the file cannot be read).
namespace FileBytes {

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace FileBytes
