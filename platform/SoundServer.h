#pragma once

#include <QtGlobal>

// The user's sound server, which owns the graph's sample rate and period size
// on a desktop Linux system.
class SoundServer
{
public:
    virtual ~SoundServer() = default;

    virtual bool isRunning() const = 0;
    // Forces the graph's sample rate (0 releases it); true when accepted.
    virtual bool forceRate(quint32 rate) = 0;
    // Forces the graph's period size in frames (0 releases it); true when accepted.
    virtual bool forceQuantum(quint32 frames) = 0;
    // The smallest and largest period size the server accepts.
    virtual quint32 minimumQuantum() const = 0;
    virtual quint32 maximumQuantum() const = 0;
};
