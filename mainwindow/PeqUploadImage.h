#pragma once

#include "peq/engine/EQCurveCalculator.h"

#include <QByteArray>

#include <array>
#include <optional>

// The image of the device's three EQ sets that the unit uploads in 4-byte
// chunks between a start and an end report: the selected set, the channel
// mode and per set both preamps and ten bands of each channel. The buffer is
// the caller's.
namespace PeqUploadImage {

constexpr int kSize = 920;
constexpr int kSets = 3;

struct Sets
{
    int selected = -1; // 0..2, or -1 for none (0xFF)
    bool separateChannels = false;
    std::array<EQCurveCalculator::EqSet, kSets> sets;
};

// Starts a new upload: the buffer emptied, room for a whole image.
void start(QByteArray& buffer);
// Appends a chunk, least significant byte first, while the image is not yet
// whole; a chunk past the image is dropped.
void append(QByteArray& buffer, qint32 chunk);
// Ends the upload and empties the buffer: the sets of a whole image, nothing
// for a partial one.
std::optional<Sets> finish(QByteArray& buffer);
// The sets of a whole image.
Sets decode(const QByteArray& image);

} // namespace PeqUploadImage
