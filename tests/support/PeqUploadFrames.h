#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>

#include <array>

// The PEQ upload of the ZQ40's HiFi mode as the unit sends it: an image of
// its three EQ sets (920 bytes, little-endian fields) that travels in 4-byte
// chunks between a start and an end report.
namespace PeqUploadFrames {

constexpr quint16 kChunk = 0x1366;
constexpr quint16 kStartEnd = 0x1388; // value 1 starts, 0 ends
constexpr int kImageSize = 920;

struct Band
{
    bool enabled = true;
    quint8 type = 0; // 2 high cut, 3 low cut, 4 low shelf, 5 high shelf, other peak
    qint8 gainTenths = 0;
    qint32 frequency = 1000;
    qint32 q10000 = 7071;
};

struct Set
{
    qint32 preampLeftTenths = 0;
    qint32 preampRightTenths = 0;
    std::array<Band, 10> left;
    std::array<Band, 10> right;
};

// The image: the selected set (-1 for none), the channel mode (separate
// channels or linked) and the three sets.
inline QByteArray image(int selected, bool separate, const std::array<Set, 3>& sets)
{
    QByteArray image(kImageSize, '\0');
    auto* data = reinterpret_cast<uchar*>(image.data());
    data[12] = uchar(selected < 0 ? 0xFF : selected);
    qToLittleEndian<qint16>(separate ? 1 : 0, data + 14);
    for (int s = 0; s < 3; ++s) {
        uchar* record = data + 20 + 296 * s;
        qToLittleEndian<qint32>(sets[size_t(s)].preampLeftTenths, record + 20);
        qToLittleEndian<qint32>(sets[size_t(s)].preampRightTenths, record + 28);
        for (const auto& [offset, bands] :
             {std::pair{32, &sets[size_t(s)].left}, std::pair{164, &sets[size_t(s)].right}}) {
            for (int b = 0; b < 10; ++b) {
                const Band& band = (*bands)[size_t(b)];
                uchar* entry = record + offset + 12 * b;
                entry[0] = band.enabled ? 1 : 0;
                entry[1] = band.type;
                entry[2] = uchar(band.gainTenths);
                qToLittleEndian<qint32>(band.frequency, entry + 4);
                qToLittleEndian<qint32>(band.q10000, entry + 8);
            }
        }
    }
    return image;
}

// The chunk values of an image, in order.
inline QList<qint32> chunks(const QByteArray& image)
{
    QList<qint32> values;
    for (qsizetype at = 0; at + 4 <= image.size(); at += 4) {
        values << qFromLittleEndian<qint32>(image.constData() + at);
    }
    return values;
}

} // namespace PeqUploadFrames
