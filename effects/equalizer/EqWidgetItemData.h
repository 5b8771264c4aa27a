#pragma once

#include <QMetaType>
#include <QString>

struct EqualizerBand;

// One band of the console's list equalizer as the band rows, the panel and the
// windows pass it on: number, filter type (its code as decimal text), gain,
// frequency, Q and switch, with the fields that the reported user edit
// changed. Equality looks at the band's values only, never at the number or
// the mask.
struct EqWidgetItemData
{
    // Bits of changedMask, in the order edits are reported.
    enum Field : unsigned char
    {
        TypeField = 1,
        GainField = 2,
        FreqField = 4,
        QField = 8,
        SwitchField = 16
    };

    int index = 0; // band number, from 1
    QString type;  // "0" peaking, "1" lowpass, "2" highpass, "3" lowshelf, "4" highshelf
    float gain = 0;
    float freq = 0;
    float q = 0;
    bool switchOn = false;
    unsigned char changedMask = 0;

    EqWidgetItemData() = default;
    EqWidgetItemData(int index, const QString& type, float gain, float freq, float q, bool switchOn)
        : index(index), type(type), gain(gain), freq(freq), q(q), switchOn(switchOn)
    {
    }

    bool operator==(const EqWidgetItemData& other) const
    {
        return type == other.type && gain == other.gain && freq == other.freq && q == other.q &&
               switchOn == other.switchOn;
    }
    bool operator!=(const EqWidgetItemData& other) const { return !(*this == other); }

    // The text form of a gain, frequency or Q: up to six significant digits
    // ("0.707", "1026", "-3.5", "1e+06").
    static QString numberText(float value) { return QString::number(double(value), 'g', 6); }
    static QString switchText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

    // The band a new row starts with.
    static EqWidgetItemData newBand(int index) { return EqWidgetItemData(index, "0", 0, 1000, 0.7f, true); }
    // One field from its text form ("Type", "Gain", "Freq", "Q", "Switch"),
    // the type as given; a number that is no finite number reads as 0.
    // Other attributes change nothing. The mask is left alone.
    void setField(const QString& attribute, const QString& value);

    // The band as the response model takes it, named by its number; a type
    // that is no decimal integer counts as 0.
    EqualizerBand toEqualizerBand() const;
    // A band of the response model; a name that is no decimal integer gives index 0.
    static EqWidgetItemData fromEqualizerBand(const EqualizerBand& band);
};

Q_DECLARE_METATYPE(EqWidgetItemData)
