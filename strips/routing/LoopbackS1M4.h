#pragma once

#include "LoopbackStrip.h"

// The tall single-fader loopback strip with peak meters (-60 dB floor).
class LoopbackS1M4 : public LoopbackStrip
{
    Q_OBJECT

public:
    explicit LoopbackS1M4(QWidget* parent = nullptr, const QString& name = QString());

    // Shows and stores the source; with send the commit sends it where it
    // differs from the last sent, without it is taken as sent. The meters
    // fall either way. An empty name changes nothing.
    LoopbackS1M4& setAudioSource(const QString& source, bool send);
    // Sends again what was sent last (source, gain pair, MUTE), whatever the
    // flags; what was never sent is left out.
    LoopbackS1M4& resendAttributes();
};
