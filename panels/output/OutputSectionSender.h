#pragma once

#include "strips/base/LastSent.h"

#include <QList>
#include <QString>

#include <functional>

class StripBase;
struct EqWidgetItemData;

// The messages of the output panel and what it sent last. Keys are built
// from the panel's objectName (obj): the channel key obj@CH, a configuration
// n's channel slot key obj@CH@n, the EQ key obj@EQ and EQ slot key obj@EQ@n,
// band b's key obj@EQ@b and band slot key obj@EQ@n@b. The device selects
// the configuration a value belongs to from the key, so the order of the
// messages is part of what they say.
class OutputSectionSender
{
public:
    // One configuration's channel values.
    struct Channel
    {
        float gain;
        bool eqSwitch;
        bool gainDevice;
    };
    // Everything a commit compares, as the panel holds it now.
    struct State
    {
        bool enabled;
        QString source;
        float gain; // already the muted gain where mute by gain asks for it
        int volumeSlot;
        int eqSlot;
        bool eqSwitch;
        float preGain;
        bool gainDevice;
        bool mute;
        int outputs;
        int config;
    };

    // lastSource: the panel's record of the source it sent last.
    OutputSectionSender(StripBase& panel, LastSentText& lastSource);

    QString channelKey() const;
    QString channelSlotKey(int config) const;
    QString eqKey() const;
    QString eqSlotKey(int config) const;
    QString bandKey(int band) const;
    QString bandSlotKey(int config, int band) const;

    // Unconditional messages; each takes what it sends as sent.
    // "GAINLeft" and "GAINRight", "EqSwitch" and "GainDevice" on key.
    void sendChannel(const QString& key, const Channel& values);
    void sendGain(const QString& key, float gain);
    void sendEqSwitch(const QString& key, bool on);
    // Every band's five fields on bandKeyOf(band number), then "EQPreGain" on preGainKey.
    void sendEq(const std::function<QString(int band)>& bandKeyOf, const QList<EqWidgetItemData>& bands,
                const QString& preGainKey, float preGain);
    // One field of one band; nothing for a name that is no field.
    void sendBandField(const QString& key, const EqWidgetItemData& band, const QString& field);
    // (channel key, attribute, value), for the show request.
    void sendOnChannel(const QString& attribute, const QString& value);

    // Sends what differs from the last sent, in the device's order: an enabled
    // panel its source, gain, EQ switch, EQ pre-gain, device gain switch,
    // mute, the changed output bits and the configuration; a disabled one its
    // gain, a mute of "1" once, and the configuration.
    void commit(const State& state);

    // The values the device reported or a switch made current, taken as sent.
    void setOutputsSent(int outputs);

    LastSentText& lastSource;
    LastSentFloat lastGain;
    LastSentInt lastMute{0};
    LastSentInt lastOutputs;
    LastSentInt lastEqSwitch{0};
    LastSentInt lastGainDevice{0};
    LastSentFloat lastPreGain;
    LastSentInt lastConfig;

    static QString onOff(bool on);

private:
    void send(const QString& key, const QString& attribute, const QString& value);
    void commitValue(LastSentInt& last, int value, const QString& key, const QString& attribute, const QString& text);

    StripBase& mPanel;
    // Line, 6.35 mm and 3.5 mm, each as sent last.
    LastSentInt mLastBits[3]{LastSentInt(0), LastSentInt(0), LastSentInt(0)};
};
