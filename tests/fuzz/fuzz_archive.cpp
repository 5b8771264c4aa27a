// libFuzzer target over the firmware archive reader: the bytes are read as a
// zip archive and the image "ZQ40_FW_V1.bin" is taken out of it. Whatever the
// bytes, the reader never writes past its cap, never refuses without saying
// why, and reads the same bytes the same way twice.

#include "connect/FirmwareArchive.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

// Small, so that a bomb among the inputs costs little.
constexpr qint64 kLimit = 1 << 20;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_archive: %s\n", what);
    std::abort();
}

bool read(const QByteArray& archive, QByteArray* image, QString* reason)
{
    QBuffer output(image);
    output.open(QIODevice::WriteOnly);
    return FirmwareArchive::extract(archive, QStringLiteral("ZQ40_FW_V1.bin"), &output, reason, kLimit);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const QByteArray archive = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QByteArray image;
    QString reason;
    const bool accepted = read(archive, &image, &reason);
    if (image.size() > kLimit) {
        fail("wrote past the cap");
    }
    if (!accepted && reason.isEmpty()) {
        fail("refused without a reason");
    }
    QByteArray again;
    QString reasonAgain;
    if (read(archive, &again, &reasonAgain) != accepted || again != image || reasonAgain != reason) {
        fail("the same archive read differently");
    }
    return 0;
}
