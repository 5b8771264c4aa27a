/*
 * Builds the output panel's message keys from its objectName and emits every message through the
 * panel's attributeChanged signal. sendGain, sendEqSwitch, sendChannel and sendEq emit
 * unconditionally and record the values they sent in the matching last-sent holders. commit
 * instead compares the panel's State against those holders and emits only what differs.
 */
#include "OutputSectionSender.h"

#include "OutputConfigStore.h"
#include "strips/base/StripBase.h"

namespace {

const QString kGainLeft = QStringLiteral("GAINLeft");
const QString kGainRight = QStringLiteral("GAINRight");
const QString kEqSwitch = QStringLiteral("EqSwitch");
const QString kGainDevice = QStringLiteral("GainDevice");
const QString kPreGain = QStringLiteral("EQPreGain");
// Index i names bit i of the outputs mask, as used by setOutputsSent and commit.
const char* const kBitAttributes[3] = {"STATELINE", "STATE635", "STATE35"};

QString number(float value)
{
    // Six significant digits: 1000.0 gives "1000" and 0.7f gives "0.7".
    return QString::number(double(value), 'g', 6);
}

QString bit(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

OutputSectionSender::OutputSectionSender(StripBase& panel, LastSentText& lastSource)
    : lastSource(lastSource), mPanel(panel)
{
}

QString OutputSectionSender::channelKey() const
{
    return mPanel.objectName() + QStringLiteral("@CH");
}

QString OutputSectionSender::channelSlotKey(int config) const
{
    return channelKey() + QLatin1Char('@') + QString::number(config);
}

QString OutputSectionSender::eqKey() const
{
    return mPanel.objectName() + QStringLiteral("@EQ");
}

QString OutputSectionSender::eqSlotKey(int config) const
{
    return eqKey() + QLatin1Char('@') + QString::number(config);
}

QString OutputSectionSender::bandKey(int band) const
{
    return eqKey() + QLatin1Char('@') + QString::number(band);
}

QString OutputSectionSender::bandSlotKey(int config, int band) const
{
    return eqSlotKey(config) + QLatin1Char('@') + QString::number(band);
}

QString OutputSectionSender::onOff(bool on)
{
    return on ? QStringLiteral("On") : QStringLiteral("Off");
}

void OutputSectionSender::send(const QString& key, const QString& attribute, const QString& value)
{
    emit mPanel.attributeChanged(key, attribute, value);
}

void OutputSectionSender::sendOnChannel(const QString& attribute, const QString& value)
{
    send(channelKey(), attribute, value);
}

void OutputSectionSender::sendGain(const QString& key, float gain)
{
    // The gain is recorded as sent before emitting, then the same value goes out on both the left
    // and the right attribute.
    lastGain.set(gain);
    send(key, kGainLeft, number(gain));
    send(key, kGainRight, number(gain));
}

void OutputSectionSender::sendEqSwitch(const QString& key, bool on)
{
    lastEqSwitch.set(on);
    send(key, kEqSwitch, onOff(on));
}

void OutputSectionSender::sendChannel(const QString& key, const Channel& values)
{
    // The order on the key is gain left, gain right, EqSwitch, then GainDevice.
    sendGain(key, values.gain);
    sendEqSwitch(key, values.eqSwitch);
    lastGainDevice.set(values.gainDevice);
    send(key, kGainDevice, onOff(values.gainDevice));
}

void OutputSectionSender::sendEq(const std::function<QString(int band)>& bandKeyOf,
                                 const QList<EqWidgetItemData>& bands, const QString& preGainKey, float preGain)
{
    for (int band = 0; band < bands.size(); ++band) {
        // Band keys are 1-based while the list is 0-based. Each band's fields go out in fieldNames
        // order before the next band starts, and the pre-gain follows them all.
        const QString key = bandKeyOf(band + 1);
        for (const QString& field : OutputConfigStore::fieldNames()) {
            send(key, field, OutputConfigStore::fieldText(bands[band], field));
        }
    }
    lastPreGain.set(preGain);
    send(preGainKey, kPreGain, number(preGain));
}

void OutputSectionSender::sendBandField(const QString& key, const EqWidgetItemData& band, const QString& field)
{
    const QString text = OutputConfigStore::fieldText(band, field);
    // fieldText returns empty text for an unknown name, but this membership check is what stops
    // the message, so a name such as "Level" sends nothing.
    if (OutputConfigStore::fieldNames().contains(field)) {
        send(key, field, text);
    }
}

void OutputSectionSender::setOutputsSent(int outputs)
{
    lastOutputs.set(outputs);
    for (int i = 0; i < 3; ++i) {
        // Splits the mask: outputs 5 (binary 101) records bits 0 and 2 as 1 and bit 1 as 0.
        mLastBits[i].set((outputs >> i) & 1);
    }
}

void OutputSectionSender::commitValue(LastSentInt& last, int value, const QString& key, const QString& attribute,
                                      const QString& text)
{
    // Emits only when last.change reports that value differs from what it holds.
    if (last.change(value)) {
        send(key, attribute, text);
    }
}

void OutputSectionSender::commit(const State& state)
{
    const auto commitGain = [&] {
        if (lastGain.change(state.gain)) {
            const QString key = channelSlotKey(state.volumeSlot);
            send(key, kGainLeft, number(state.gain));
            send(key, kGainRight, number(state.gain));
        }
    };
    const auto commitConfig = [&] {
        commitValue(lastConfig, state.config, channelKey(), QStringLiteral("CurrentConfig"),
                    QString::number(state.config));
    };
    if (!state.enabled) {
        // A hidden or disabled output is muted without touching the stored mute.
        commitGain();
        // Going through lastMute makes the forced mute go out only once while the panel is
        // disabled. Because it records 1, re-enabling with the stored mute off then sends "0"
        // through the enabled path.
        commitValue(lastMute, 1, channelKey(), QStringLiteral("Mute"), bit(true));
        commitConfig();
        return;
    }
    // Only the enabled path reports the source.
    if (lastSource.change(state.source)) {
        send(channelKey(), QStringLiteral("AudioSource"), state.source);
    }
    commitGain();
    // The gain and the device gain switch go to the volume slot's channel key, the EQ switch to
    // the EQ slot's channel key, and the pre-gain to the EQ slot key.
    commitValue(lastEqSwitch, state.eqSwitch, channelSlotKey(state.eqSlot), kEqSwitch, onOff(state.eqSwitch));
    if (lastPreGain.change(state.preGain)) {
        send(eqSlotKey(state.eqSlot), kPreGain, number(state.preGain));
    }
    commitValue(lastGainDevice, state.gainDevice, channelSlotKey(state.volumeSlot), kGainDevice,
                onOff(state.gainDevice));
    commitValue(lastMute, state.mute, channelKey(), QStringLiteral("Mute"), bit(state.mute));
    // Bits are compared only when the whole mask changed, and then one by one. Going from 5 to 4
    // sends STATELINE "0" alone.
    if (lastOutputs.change(state.outputs)) {
        for (int i = 0; i < 3; ++i) {
            const bool on = (state.outputs >> i) & 1;
            commitValue(mLastBits[i], on, channelKey(), QLatin1String(kBitAttributes[i]), bit(on));
        }
    }
    commitConfig();
}
