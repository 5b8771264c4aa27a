/*
 * Holds the effects unit's value rules: the ordered list of defaults a new workspace group is
 * seeded with, and a table of limits that holds numbers read back from a workspace in range. The
 * reverb keys are formed by appending each type word from reverbTypes() to each parameter word in
 * kPerType, in both defaults() and limits(). Both tables therefore depend on the same word order.
 * number() clamps through the limits, while unit() and reverbType() narrow free text to the known
 * words.
 */
#include "EffectUnitValues.h"

#include <QHash>

#include <cmath>

namespace EffectUnitValues {

namespace {

// A key's accepted range and the value used when the stored entry is no finite number; each entry
// in the table keeps its fallback inside its own range.
struct Limits
{
    double minimum;
    double maximum;
    double fallback;
};

// The reverb parameters are kept per type: "DryWetStudio", "RoomHall" ...
const QStringList kPerType{QStringLiteral("DryWet"), QStringLiteral("Room"), QStringLiteral("Decay"),
                           QStringLiteral("Width")};

// Built on the first call from a lambda and kept in a function-local static, so reverbTypes() is
// read once and later calls only look up.
const QHash<QString, Limits>& limits()
{
    static const QHash<QString, Limits> table = [] {
        QHash<QString, Limits> map{
            {QStringLiteral("Input1Level"), {-90, 0, 0}},
            {QStringLiteral("Input2Level"), {-90, 0, 0}},
            {QStringLiteral("SliderFx"), {-90, 0, 0}},
            {QStringLiteral("Input1Dial"), {0, 100, 50}},
            {QStringLiteral("Input2Dial"), {0, 100, 50}},
            {QStringLiteral("Delay"), {0, 100, 25}},
            {QStringLiteral("Feedback"), {0, 99, 30}},
            // The longest time computed from a note: a whole note at tempo 120.
            {QStringLiteral("Time"), {0, 2000, 0}},
            {QStringLiteral("BPM"), {0, 18, 0}},
            {QStringLiteral("BPMText"), {120, 2500, 120}},
        };
        // Index-matched to kPerType (DryWet, Room, Decay, Width) and equal to the ranges and
        // defaults the reverb dials are built with; every type word, Bypass included, gets its
        // four keys, e.g. RoomHall or WidthBypass.
        const Limits perType[] = {{0, 100, 25}, {1, 6, 4}, {0, 18, 11}, {0, 1, 0.7}};
        for (const QString& type : reverbTypes()) {
            for (int i = 0; i < kPerType.size(); ++i) {
                map.insert(kPerType[i] + type, perType[i]);
            }
        }
        return map;
    }();
    return table;
}

} // namespace

const QStringList& reverbTypes()
{
    static const QStringList types{QStringLiteral("Studio"), QStringLiteral("Live"), QStringLiteral("Hall"), kBypass};
    return types;
}

// The order of the list is the order the keys are written: ChannelName first, then the fixed keys,
// then the reverb keys type by type (DryWetStudio, RoomStudio, DecayStudio, WidthStudio,
// DryWetLive, ...), then MuteFX and SliderFx.
QList<Default> defaults(const QString& channelName)
{
    QList<Default> list{
        {QStringLiteral("ChannelName"), channelName},
        {QStringLiteral("Input1Level"), 0.0},
        {QStringLiteral("Input2Level"), 0.0},
        {QStringLiteral("Input1Dial"), 50.0},
        {QStringLiteral("Input2Dial"), 50.0},
        {QStringLiteral("Delay"), 25.0},
        {QStringLiteral("BPM"), 0.0},
        {QStringLiteral("Time"), 0.0},
        {QStringLiteral("BPMText"), 120},
        {QStringLiteral("Unit"), QStringLiteral("BPM")},
        {QStringLiteral("Feedback"), 30.0},
        {QStringLiteral("PingPong"), 0},
        {QStringLiteral("Channel"), 0},
        {QStringLiteral("Bypass"), 0},
        {QStringLiteral("ProcessMode"), 0},
        {QStringLiteral("ReverbType"), kBypass},
    };
    // Same order as kPerType and the same values as the fallbacks in limits(), so a new group and
    // a repaired value agree.
    const double perType[] = {25.0, 4.0, 11.0, 0.7};
    for (const QString& type : reverbTypes()) {
        for (int i = 0; i < kPerType.size(); ++i) {
            list.append({kPerType[i] + type, perType[i]});
        }
    }
    list.append({QStringLiteral("MuteFX"), false});
    list.append({QStringLiteral("SliderFx"), 0.0});
    return list;
}

// Any stored value is read as trimmed text, so numbers and strings both parse. With Feedback's
// 0..99, " 120 " gives 99, "abc" or NaN gives 30, and for a key with no limits, "abc" gives 0 and
// "7" gives 7.
double number(const QString& key, const QVariant& stored)
{
    const auto found = limits().constFind(key);
    bool ok = false;
    const double value = stored.toString().trimmed().toDouble(&ok);
    if (found == limits().cend()) {
        return ok ? value : 0.0;
    }
    if (!ok || !std::isfinite(value)) {
        return found->fallback;
    }
    return qBound(found->minimum, value, found->maximum);
}

QString unit(const QVariant& stored)
{
    const QString text = stored.toString();
    // The match is exact and case-sensitive, so "time" or an empty value yields "BPM".
    return text == QLatin1String("Time") ? text : QStringLiteral("BPM");
}

// Returns the list's own spelling, so "hall" becomes "Hall" and later comparisons against
// reverbTypes() succeed.
QString reverbType(const QVariant& stored)
{
    const QString text = stored.toString();
    for (const QString& type : reverbTypes()) {
        if (text.compare(type, Qt::CaseInsensitive) == 0) {
            return type;
        }
    }
    return kBypass;
}

} // namespace EffectUnitValues
