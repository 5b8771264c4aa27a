/*
 * Gathers the EQ image the device uploads into a caller-owned buffer and decodes a whole image
 * into its three sets. start() empties and sizes the buffer, append() adds each 32-bit chunk least
 * significant byte first, and finish() takes the buffer, leaving it empty, and passes only a
 * 920-byte image on to decode(). decode() reads fixed byte offsets: a header with the selected set
 * and the channel mode, then three 296-byte set records from offset 20, each with two preamps and
 * two runs of ten 12-byte bands.
 */
#include "mainwindow/PeqUploadImage.h"

#include <QtEndian>

#include <utility>

namespace {

constexpr int kSelected = 12;
constexpr int kChannelMode = 14;
// Set n starts at 20 + n * 296, so at 20, 316 and 612; the last ends at 908, inside the 920-byte
// image.
constexpr int kFirstSet = 20;
constexpr int kSetSize = 296;
constexpr int kPreampLeft = 20;
constexpr int kPreampRight = 28;
// Within a record the left bands take 10 * 12 = 120 bytes, 32 to 152, and the right bands 164 to
// 284.
constexpr int kLeftBands = 32;
constexpr int kRightBands = 164;
constexpr int kBandSize = 12;
constexpr int kBands = 10;

qint32 word32(const char* at)
{
    return qFromLittleEndian<qint32>(at);
}

EQCurveCalculator::BandType bandType(quint8 code)
{
    switch (code) {
    case 2:
        return EQCurveCalculator::HighCut;
    case 3:
        return EQCurveCalculator::LowCut;
    case 4:
        return EQCurveCalculator::LowShelf;
    case 5:
        return EQCurveCalculator::HighShelf;
    // Codes other than 2 to 5 all decode as Peak.
    default:
        return EQCurveCalculator::Peak;
    }
}

EQCurveCalculator::BandList bands(const char* first)
{
    EQCurveCalculator::BandList list;
    list.reserve(kBands);
    for (int band = 0; band < kBands; ++band) {
        const char* entry = first + band * kBandSize;
        EQCurveCalculator::Band decoded;
        // A zero first byte marks the band bypassed.
        decoded.bypass = entry[0] == 0;
        decoded.type = bandType(quint8(entry[1]));
        // Gain is a signed byte in tenths, e.g. -25 gives -2.5; Q is in ten-thousandths, e.g. 7071
        // gives 0.7071; frequency is taken as is.
        decoded.gain = qint8(entry[2]) / 10.0;
        decoded.freq = word32(entry + 4);
        decoded.q = word32(entry + 8) / 10000.0;
        list.append(decoded);
    }
    return list;
}

} // namespace

void PeqUploadImage::start(QByteArray& buffer)
{
    buffer.clear();
    buffer.reserve(kSize);
}

void PeqUploadImage::append(QByteArray& buffer, qint32 chunk)
{
    // Each chunk adds four bytes to a buffer that start() emptied, so the 230th chunk brings it to
    // exactly 920 and every later one is dropped.
    if (buffer.size() > kSize - 4) {
        return;
    }
    char bytes[4];
    qToLittleEndian(chunk, bytes);
    buffer.append(bytes, 4);
}

std::optional<PeqUploadImage::Sets> PeqUploadImage::finish(QByteArray& buffer)
{
    // The exchange empties the caller's buffer even for a partial image, so a failed upload cannot
    // carry into the next one.
    const QByteArray image = std::exchange(buffer, QByteArray());
    if (image.size() != kSize) {
        return std::nullopt;
    }
    return decode(image);
}

// Reads offsets up to 908 without checking the size, so the image must be whole; finish() makes
// sure of that.
PeqUploadImage::Sets PeqUploadImage::decode(const QByteArray& image)
{
    Sets result;
    const char* data = image.constData();
    const quint8 selected = quint8(data[kSelected]);
    // Only 0xFF means no set; any other byte is taken as is.
    result.selected = selected == 0xFF ? -1 : selected;
    result.separateChannels = qFromLittleEndian<qint16>(data + kChannelMode) != 0;
    for (int set = 0; set < kSets; ++set) {
        const char* record = data + kFirstSet + set * kSetSize;
        EQCurveCalculator::EqSet& target = result.sets[set];
        target.preampLeft = word32(record + kPreampLeft) / 10.0;
        target.preampRight = word32(record + kPreampRight) / 10.0;
        target.left = bands(record + kLeftBands);
        target.right = bands(record + kRightBands);
    }
    return result;
}
