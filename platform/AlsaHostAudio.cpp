/*
 * Reads the card list, hardware parameters and supported rates of sound cards from the asound tree
 * under a given proc root, and forwards rate and buffer changes to an optional sound server.
 * Device ids are card numbers plus one, so 0 never names a card; cardPath undoes the shift. Every
 * query rereads the cards file and returns StatusNoDevice for ids it does not list. The current
 * rate and period come from the first pcm stream with readable hw_params; failing that, from the
 * last value forced for that id. Forcing works only while the server runs, and accepted values are
 * remembered per id.
 */
#include "platform/AlsaHostAudio.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {
// Reads stop at 256 KiB, so a larger file is cut off rather than read whole.
constexpr qint64 kMaxProcFileSize = 256 * 1024;

// ok reports only whether the file opened, so an empty file still gives ok true.
QString readProcFile(const QString& path, bool* ok = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (ok) {
            *ok = false;
        }
        return {};
    }
    if (ok) {
        *ok = true;
    }
    return QString::fromUtf8(file.read(kMaxProcFileSize));
}
} // namespace

// soundServer may be null, in which case soundServerRunning is false and nothing can be set.
AlsaHostAudio::AlsaHostAudio(const QString& procfsRoot, std::unique_ptr<SoundServer> soundServer)
    : mAsoundPath(procfsRoot + QStringLiteral("/asound")), mSoundServer(std::move(soundServer))
{
}

AlsaHostAudio::~AlsaHostAudio() = default;

// Lines that do not match are skipped, and the name is the trimmed text after " - ". Example: the
// line above gives id 2 named ZQ40. Card numbers at the unsigned maximum are skipped so that
// adding one cannot wrap to 0.
QHash<quint32, QString> AlsaHostAudio::cards() const
{
    // " 1 [ZQ40           ]: USB-Audio - ZQ40"
    static const QRegularExpression cardLine(QStringLiteral(R"(^\s*(\d+)\s+\[[^\]]*\]:\s*\S+\s+-\s+(.*)$)"));
    QHash<quint32, QString> result;
    const QStringList lines = readProcFile(mAsoundPath + QStringLiteral("/cards")).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = cardLine.match(line);
        if (!match.hasMatch()) {
            continue;
        }
        bool ok = false;
        const quint32 card = match.captured(1).toUInt(&ok);
        if (ok && card < 0xFFFFFFFFu) {
            result.insert(card + 1, match.captured(2).trimmed());
        }
    }
    return result;
}

QString AlsaHostAudio::cardPath(quint32 id) const
{
    return mAsoundPath + QStringLiteral("/card") + QString::number(id - 1);
}

QList<quint32> AlsaHostAudio::deviceIds() const
{
    // Sorted because hash key order is unspecified.
    QList<quint32> ids = cards().keys();
    std::sort(ids.begin(), ids.end());
    return ids;
}

qint32 AlsaHostAudio::deviceName(quint32 id, QString& name) const
{
    const QHash<quint32, QString> all = cards();
    const auto it = all.constFind(id);
    if (it == all.constEnd()) {
        return StatusNoDevice;
    }
    name = it.value();
    return StatusOk;
}

// Tries pcm directories in name order, reading only substream sub0. The first file holding both a
// rate and a period_size line wins; a file lacking either, or unreadable, is passed over.
bool AlsaHostAudio::openHwParams(quint32 id, HwParams& params) const
{
    static const QRegularExpression rateLine(QStringLiteral(R"(^rate:\s*(\d+))"), QRegularExpression::MultilineOption);
    static const QRegularExpression periodLine(QStringLiteral(R"(^period_size:\s*(\d+))"),
                                               QRegularExpression::MultilineOption);
    const QDir card(cardPath(id));
    const QStringList pcms = card.entryList({QStringLiteral("pcm*")}, QDir::Dirs, QDir::Name);
    for (const QString& pcm : pcms) {
        const QString text = readProcFile(card.filePath(pcm + QStringLiteral("/sub0/hw_params")));
        const QRegularExpressionMatch rate = rateLine.match(text);
        const QRegularExpressionMatch period = periodLine.match(text);
        if (rate.hasMatch() && period.hasMatch()) {
            params.rate = rate.captured(1).toUInt();
            params.periodSize = period.captured(1).toUInt();
            return true;
        }
    }
    return false;
}

bool AlsaHostAudio::soundServerRunning() const
{
    return mSoundServer && mSoundServer->isRunning();
}

// A live rate wins. A zero or missing rate falls back to the forced rate, and StatusNotAvailable
// means neither is known.
qint32 AlsaHostAudio::nominalSampleRate(quint32 id, double& rate) const
{
    if (!cards().contains(id)) {
        return StatusNoDevice;
    }
    HwParams params;
    if (openHwParams(id, params) && params.rate > 0) {
        rate = params.rate;
        return StatusOk;
    }
    const quint32 forced = mForcedRate.value(id);
    if (forced == 0) {
        return StatusNotAvailable;
    }
    rate = forced;
    return StatusOk;
}

// Reads only stream0. A Rates line counts as a span only if it starts with "a - b" and contains
// "continuous"; otherwise it is split on commas. Discrete rates are deduplicated, sorted and
// listed as zero-width ranges before the spans. Example: "44100, 48000" and "8000 - 96000
// (continuous)" give [44100,44100], [48000,48000], [8000,96000]. ranges is cleared only once the
// file has been read.
qint32 AlsaHostAudio::availableSampleRates(quint32 id, QList<HostAudioRange>& ranges) const
{
    // "    Rates: 44100, 48000, 96000" or "    Rates: 8000 - 96000 (continuous)"
    static const QRegularExpression ratesLine(QStringLiteral(R"(^\s*Rates:\s*(.*)$)"),
                                              QRegularExpression::MultilineOption);
    static const QRegularExpression continuous(QStringLiteral(R"(^(\d+)\s*-\s*(\d+))"));
    if (!cards().contains(id)) {
        return StatusNoDevice;
    }
    bool ok = false;
    const QString stream = readProcFile(cardPath(id) + QStringLiteral("/stream0"), &ok);
    if (!ok) {
        return StatusNotAvailable;
    }
    QList<quint32> discrete;
    QList<HostAudioRange> spans;
    QRegularExpressionMatchIterator it = ratesLine.globalMatch(stream);
    while (it.hasNext()) {
        const QString list = it.next().captured(1).trimmed();
        const QRegularExpressionMatch span = continuous.match(list);
        if (span.hasMatch() && list.contains(QLatin1String("continuous"))) {
            spans.append({span.captured(1).toDouble(), span.captured(2).toDouble()});
            continue;
        }
        for (const QString& item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool number = false;
            const quint32 rate = item.trimmed().toUInt(&number);
            if (number && rate > 0 && !discrete.contains(rate)) {
                discrete.append(rate);
            }
        }
    }
    std::sort(discrete.begin(), discrete.end());
    ranges.clear();
    for (quint32 rate : discrete) {
        ranges.append({double(rate), double(rate)});
    }
    ranges.append(spans);
    return StatusOk;
}

// Settable exactly when a sound server is present and running.
qint32 AlsaHostAudio::isNominalSampleRateSettable(quint32 id, bool& settable) const
{
    if (!cards().contains(id)) {
        return StatusNoDevice;
    }
    settable = soundServerRunning();
    return StatusOk;
}

qint32 AlsaHostAudio::setNominalSampleRate(quint32 id, double rate)
{
    if (!cards().contains(id)) {
        return StatusNoDevice;
    }
    if (!soundServerRunning()) {
        return StatusNotSettable;
    }
    // The conversion truncates, so 44100.9 becomes 44100. The rate is remembered only when the
    // server accepts it.
    const quint32 value = quint32(rate);
    if (!mSoundServer->forceRate(value)) {
        return StatusRejected;
    }
    mForcedRate.insert(id, value);
    return StatusOk;
}

qint32 AlsaHostAudio::bufferFrameSize(quint32 id, quint32& frames) const
{
    if (!cards().contains(id)) {
        return StatusNoDevice;
    }
    HwParams params;
    if (openHwParams(id, params) && params.periodSize > 0) {
        frames = params.periodSize;
        return StatusOk;
    }
    const quint32 forced = mForcedQuantum.value(id);
    if (forced == 0) {
        return StatusNotAvailable;
    }
    frames = forced;
    return StatusOk;
}

qint32 AlsaHostAudio::bufferFrameSizeRange(quint32 id, HostAudioRange& range) const
{
    if (!cards().contains(id)) {
        return StatusNoDevice;
    }
    if (!soundServerRunning()) {
        return StatusNotSettable;
    }
    // The range is the server's quantum limits and is the same for every card.
    range = {double(mSoundServer->minimumQuantum()), double(mSoundServer->maximumQuantum())};
    return StatusOk;
}

qint32 AlsaHostAudio::isBufferFrameSizeSettable(quint32 id, bool& settable) const
{
    if (!cards().contains(id)) {
        return StatusNoDevice;
    }
    settable = soundServerRunning();
    return StatusOk;
}

qint32 AlsaHostAudio::setBufferFrameSize(quint32 id, quint32 frames)
{
    if (!cards().contains(id)) {
        return StatusNoDevice;
    }
    if (!soundServerRunning()) {
        return StatusNotSettable;
    }
    if (!mSoundServer->forceQuantum(frames)) {
        return StatusRejected;
    }
    // Remembered so bufferFrameSize has a value when no stream exposes a period size.
    mForcedQuantum.insert(id, frames);
    return StatusOk;
}
