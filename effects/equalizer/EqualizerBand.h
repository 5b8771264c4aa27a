#pragma once

#include <QString>

#include <algorithm>

// One band of the console's list equalizer as the response model sees it: an
// analog second-order section. The defaults are the band the model gives to a
// band that an imported filter file does not mention.
struct EqualizerBand
{
    // Filter types as the device, the band rows and the files number them.
    enum Type
    {
        Peaking = 0,
        LowPass = 1,
        HighPass = 2,
        LowShelf = 3,
        HighShelf = 4
    };

    QString name; // the band's key: the panel's band number in decimal
    bool enabled = false;
    int type = Peaking; // any other value has the zero response
    double freq = 632;  // Hz
    double gain = 0;    // dB, for peaking and shelves
    double q = 0.707;

    // What a band row can set; bands from files are held to it.
    static constexpr double kMinFreq = 20;
    static constexpr double kMaxFreq = 22000;
    static constexpr double kMinGain = -12;
    static constexpr double kMaxGain = 12;
    static constexpr double kMinQ = 0.1;
    static constexpr double kMaxQ = 15;

    static bool isKnownType(int type) { return type >= Peaking && type <= HighShelf; }

    // The band with its frequency, gain and Q pulled into the band row's limits.
    EqualizerBand limited() const
    {
        EqualizerBand band = *this;
        band.freq = std::clamp(freq, kMinFreq, kMaxFreq);
        band.gain = std::clamp(gain, kMinGain, kMaxGain);
        band.q = std::clamp(q, kMinQ, kMaxQ);
        return band;
    }

    bool operator==(const EqualizerBand& other) const
    {
        return name == other.name && enabled == other.enabled && type == other.type && freq == other.freq &&
               gain == other.gain && q == other.q;
    }
    bool operator!=(const EqualizerBand& other) const { return !(*this == other); }
};
