#pragma once

#include "effects/equalizer/EqWidgetItemData.h"
#include "strips/base/OutputConfigs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// What each output configuration of the output panel remembers in memory:
// its gain, the device gain switch, the EQ switch and its EQ bands (the EQ
// pre-gain lives only in the workspace). Also the text forms in which the
// workspace keeps a band ("type|gain|freq|q|switch") and the device messages
// carry its fields.
class OutputConfigStore
{
public:
    struct Slot
    {
        float gain = 0;
        bool gainDevice = false;
        bool eqSwitch = false;
        QList<EqWidgetItemData> bands;
    };

    static constexpr int kDefaultBandCount = 10;

    OutputConfigStore();

    // config must be a configuration (OutputConfigs::validIndex).
    Slot& slot(int config) { return mSlots[size_t(config)]; }
    const Slot& slot(int config) const { return mSlots[size_t(config)]; }

    int bandCount() const { return mBandCount; }
    // Every configuration gets count default bands; a count below 1 changes nothing.
    bool setBandCount(int count);

    // Band i of count: index i, type "0", 0 dB, 1000 Hz, Q 0.7, on.
    static QList<EqWidgetItemData> defaultBands(int count);

    // The fields of a band message, in sending order.
    static const QStringList& fieldNames();
    // One field as sent: the type unchanged, numbers with six digits, the switch "0"/"1".
    // Empty for a name that is no field.
    static QString fieldText(const EqWidgetItemData& band, const QString& field);
    // Sets one field from its text: "Switch" is on for a decimal number other
    // than 0. False (band unchanged) for an unknown field or a number that is
    // not finite.
    static bool setField(EqWidgetItemData& band, const QString& field, const QString& text);

    // The workspace form of a band.
    static QString bandText(const EqWidgetItemData& band);
    // Reads a band's workspace text into band; false (band unchanged) unless
    // it has exactly five fields and its gain, frequency and Q are finite numbers.
    static bool readBandText(const QString& text, EqWidgetItemData& band);

    // The workspace keys of a configuration.
    static QString prefix(int config);
    static QString gainKey(int config) { return prefix(config) + QStringLiteral("Gain"); }
    static QString gainDeviceKey(int config) { return prefix(config) + QStringLiteral("GainDevice"); }
    static QString eqSwitchKey(int config) { return prefix(config) + QStringLiteral("EqSwitch"); }
    static QString preGainKey(int config) { return prefix(config) + QStringLiteral("GainInput"); }
    static QString bandKey(int config, int band)
    {
        return prefix(config) + QStringLiteral("Eq@") + QString::number(band);
    }

private:
    std::array<Slot, OutputConfigs::kCount> mSlots;
    int mBandCount = kDefaultBandCount;
};
