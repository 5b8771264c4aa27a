#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// A range of values a host audio device offers; a single value has equal ends.
struct HostAudioRange
{
    double minimum = 0.0;
    double maximum = 0.0;
};

// The host's audio devices and their sample rate and I/O buffer size. Device
// ids are positive; 0 means no device. Every query returns a status, 0 for
// success, and fills its out value only on success.
class HostAudio
{
public:
    enum Status : qint32
    {
        StatusOk = 0,
        StatusNoDevice = 1,     // no device with this id
        StatusNotAvailable = 2, // the value cannot be read now
        StatusNotSettable = 3,  // no sound server that could set the value runs
        StatusRejected = 4,     // the sound server refused the value
    };

    virtual ~HostAudio() = default;

    virtual QList<quint32> deviceIds() const = 0;
    virtual qint32 deviceName(quint32 id, QString& name) const = 0;
    virtual qint32 nominalSampleRate(quint32 id, double& rate) const = 0;
    virtual qint32 availableSampleRates(quint32 id, QList<HostAudioRange>& ranges) const = 0;
    virtual qint32 isNominalSampleRateSettable(quint32 id, bool& settable) const = 0;
    virtual qint32 setNominalSampleRate(quint32 id, double rate) = 0;
    virtual qint32 bufferFrameSize(quint32 id, quint32& frames) const = 0;
    virtual qint32 bufferFrameSizeRange(quint32 id, HostAudioRange& range) const = 0;
    virtual qint32 isBufferFrameSizeSettable(quint32 id, bool& settable) const = 0;
    virtual qint32 setBufferFrameSize(quint32 id, quint32 frames) = 0;
};
