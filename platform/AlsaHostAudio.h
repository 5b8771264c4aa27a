#pragma once

#include "platform/HostAudio.h"
#include "platform/SoundServer.h"

#include <QHash>

#include <memory>

// The host audio devices of Linux: the sound cards listed in <root>/asound/cards,
// each named after its short name (the USB product name for USB audio cards)
// and numbered card + 1. The supported rates come from the card's stream0 file,
// the current rate and period size from an open PCM's hw_params. Rates and
// buffer sizes are set through the sound server; without one they cannot be set.
class AlsaHostAudio : public HostAudio
{
public:
    explicit AlsaHostAudio(const QString& procfsRoot = QStringLiteral("/proc"),
                           std::unique_ptr<SoundServer> soundServer = nullptr);
    ~AlsaHostAudio() override;

    QList<quint32> deviceIds() const override;
    qint32 deviceName(quint32 id, QString& name) const override;
    qint32 nominalSampleRate(quint32 id, double& rate) const override;
    qint32 availableSampleRates(quint32 id, QList<HostAudioRange>& ranges) const override;
    qint32 isNominalSampleRateSettable(quint32 id, bool& settable) const override;
    qint32 setNominalSampleRate(quint32 id, double rate) override;
    qint32 bufferFrameSize(quint32 id, quint32& frames) const override;
    qint32 bufferFrameSizeRange(quint32 id, HostAudioRange& range) const override;
    qint32 isBufferFrameSizeSettable(quint32 id, bool& settable) const override;
    qint32 setBufferFrameSize(quint32 id, quint32 frames) override;

private:
    struct HwParams
    {
        quint32 rate = 0;
        quint32 periodSize = 0;
    };

    QHash<quint32, QString> cards() const;
    QString cardPath(quint32 id) const;
    bool openHwParams(quint32 id, HwParams& params) const;
    bool soundServerRunning() const;

    QString mAsoundPath;
    std::unique_ptr<SoundServer> mSoundServer;
    // Values this layer set through the sound server, shown while no stream is open.
    QHash<quint32, quint32> mForcedRate;
    QHash<quint32, quint32> mForcedQuantum;
};
