// Test helper: zip archives and gzip bodies written by hand, so that a test
// can put in what no archive tool would: links under any host, devices,
// absolute and climbing names, sizes that lie, entry counts that lie.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace TestArchives {

constexpr quint32 kFile = 0100644;
constexpr quint32 kLink = 0120777;
constexpr quint32 kCharacterDevice = 0020644;
constexpr quint32 kBlockDevice = 0060644;
constexpr quint32 kSocket = 0140644;

struct Member
{
    QString name;
    QByteArray data;
    quint32 mode = kFile; // Unix file type and permissions
    quint8 host = 3;      // made on: 0 MS-DOS, 3 Unix, 5 Atari, 16 BeOS, 19 OS X, 30 AtheOS
    bool deflate = false;
    qint64 declaredSize = -1; // an unpacked size other than the data's
    bool badChecksum = false;
};

inline quint32 crc32(const QByteArray& data)
{
    quint32 c = 0xFFFFFFFF;
    for (char ch : data) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k) {
            c = (c >> 1) ^ (0xEDB88320 & (0 - (c & 1)));
        }
    }
    return ~c;
}

// The raw deflate stream of data (zlib's, without its header and trailer).
inline QByteArray deflate(const QByteArray& data)
{
    const QByteArray zlib = qCompress(data, 9);
    return zlib.mid(4 + 2).chopped(4);
}

inline QByteArray gzip(const QByteArray& data)
{
    QByteArray out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03", 10);
    out += deflate(data);
    for (const quint32 value : {crc32(data), quint32(data.size())}) {
        for (int i = 0; i < 4; ++i) {
            out += char((value >> (8 * i)) & 0xFF);
        }
    }
    return out;
}

// A zip archive of the members; count is the entry count its end record claims (-1: the true one).
inline QByteArray makeZip(const QList<Member>& members, int count = -1)
{
    QByteArray out;
    QByteArray directory;
    auto le16 = [](QByteArray& b, quint32 v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    auto le32 = [&le16](QByteArray& b, quint32 v) {
        le16(b, v & 0xFFFF);
        le16(b, v >> 16);
    };
    for (const Member& m : members) {
        const QByteArray name = m.name.toUtf8();
        const QByteArray stored = m.deflate ? deflate(m.data) : m.data;
        const quint32 crc = crc32(m.data) ^ (m.badChecksum ? 1 : 0);
        const quint32 size = quint32(m.declaredSize >= 0 ? m.declaredSize : m.data.size());
        const quint32 method = m.deflate ? 8 : 0;
        const quint32 offset = quint32(out.size());
        le32(out, 0x04034b50);
        le16(out, 20);
        le16(out, 0);
        le16(out, method);
        le32(out, 0);
        le32(out, crc);
        le32(out, quint32(stored.size()));
        le32(out, size);
        le16(out, quint32(name.size()));
        le16(out, 0);
        out += name + stored;

        le32(directory, 0x02014b50);
        le16(directory, quint32(m.host) << 8 | 30);
        le16(directory, 20);
        le16(directory, 0);
        le16(directory, method);
        le32(directory, 0);
        le32(directory, crc);
        le32(directory, quint32(stored.size()));
        le32(directory, size);
        le16(directory, quint32(name.size()));
        le16(directory, 0);
        le16(directory, 0);
        le16(directory, 0);
        le16(directory, 0);
        le32(directory, m.mode << 16);
        le32(directory, offset);
        directory += name;
    }
    const quint32 entries = quint32(count >= 0 ? count : members.size());
    const quint32 directoryOffset = quint32(out.size());
    out += directory;
    le32(out, 0x06054b50);
    le16(out, 0);
    le16(out, 0);
    le16(out, entries);
    le16(out, entries);
    le32(out, quint32(directory.size()));
    le32(out, directoryOffset);
    le16(out, 0);
    return out;
}

} // namespace TestArchives
