/*
 * Defines the two per-type tables as function-local statics built on first call, and the helpers
 * that turn a quantity and a type into a workspace key and read, format, default and range-check
 * the stored values. Each helper finds the type's index in types and uses it for suffixes,
 * defaults and pictures, so those lists must keep the same order as types.
 */
#include "PerTypeTable.h"

#include "StoredRange.h"
#include "app/WorkspaceObserver.h"

#include <QDebug>

#include <cmath>

namespace PerType {

const PerTypeTable& noiseReduction()
{
    // One quantity with defaults NC1 15, NC2 30, Bypass 1. The keys are "NoiseReductionNC1",
    // "NoiseReductionNC2" and "NoiseReductionBypass", and bypassing keeps the last level.
    static const PerTypeTable table{
        QStringLiteral("NoiseReductionType"),
        {QStringLiteral("NC1"), QStringLiteral("NC2"), QStringLiteral("Bypass")},
        {QStringLiteral("NC1"), QStringLiteral("NC2"), QStringLiteral("Bypass")},
        QStringLiteral("Bypass"),
        QStringLiteral("NC1"),
        {{QStringLiteral("NoiseReduction"), QStringLiteral("NoiseReduction"), true, 1, 70, {15, 30, 1}}},
        {0},
        // ncWidget (the NC1/NC2 pair) and ncBypassWidget (the bypass switch).
        {{2, 0}, {3, 0}, {0, 1}, {-1, 0}},
        true};
    return table;
}

const PerTypeTable& reverb()
{
    // The suffixes differ from the types in case, so HALL's dry/wet key is "DryWetHall". The room
    // quantity is stored under "Reverb…" and sent as "Room". Width alone is fractional, and Bypass
    // defaults decay and width to 0 and room to 1.
    static const PerTypeTable table{
        QStringLiteral("ReverbType"),
        {QStringLiteral("STUDIO"), QStringLiteral("LIVE"), QStringLiteral("HALL"), QStringLiteral("Bypass")},
        {QStringLiteral("Studio"), QStringLiteral("Live"), QStringLiteral("Hall"), QStringLiteral("Bypass")},
        QStringLiteral("Bypass"),
        QStringLiteral("STUDIO"),
        {{QStringLiteral("DryWet"), QStringLiteral("DryWet"), true, 0, 100, {30, 30, 30, 30}},
         {QStringLiteral("Decay"), QStringLiteral("Decay"), true, 0, 18, {11, 11, 11, 0}},
         {QStringLiteral("Reverb"), QStringLiteral("Room"), true, 1, 6, {4, 4, 4, 1}},
         {QStringLiteral("Width"), QStringLiteral("Width"), false, 0, 1, {0.7, 0.7, 0.7, 0}}},
        // Room, dry/wet, decay, width.
        {2, 0, 1, 3},
        // rbWidget (the STUDIO/LIVE/HALL/BYPASS column).
        {{1}, {5}, {8}, {10}, {-1}},
        false};
    return table;
}

QString key(const PerTypeTable& table, int quantity, const QString& type)
{
    const qsizetype index = table.types.indexOf(type);
    // Only the type is checked. An unknown type gives the empty key, and a quantity out of range
    // fails at at().
    return index < 0 ? QString() : table.quantities.at(quantity).prefix + table.suffixes.at(index);
}

const QList<int>& pictures(const PerTypeTable& table, const QString& type)
{
    const qsizetype index = table.types.indexOf(type);
    // Reverb's five entries for four types leave {-1} for any unknown type. Noise reduction's four
    // entries for three types leave {-1, 0}.
    return table.pictures.at(index < 0 ? table.pictures.size() - 1 : index);
}

float stored(const PerTypeTable& table, WorkspaceObserver& store, int quantity, const QString& type)
{
    const float value = store.value(key(table, quantity, type)).toFloat();
    // A whole quantity stored as 42.9 reads as 42; a width of 0.7 keeps its fraction.
    return table.quantities.at(quantity).whole ? std::trunc(value) : value;
}

QString text(const PerTypeTable& table, int quantity, float value)
{
    // For example, 42 goes out as "42", and a width of 0.7f as "0.7", since six significant digits
    // round off the float's error.
    return table.quantities.at(quantity).whole ? QString::number(int(value)) : QString::number(double(value), 'g', 6);
}

void writeDefaults(const PerTypeTable& table, WorkspaceObserver& store)
{
    // Keys are written in defaultsOrder, so reverb writes room first, then dry/wet, decay and
    // width.
    for (int quantity : table.defaultsOrder) {
        for (int type = 0; type < table.types.size(); ++type) {
            store.setValue(key(table, quantity, table.types[type]), table.quantities[quantity].defaults[type]);
        }
    }
    // A new group therefore starts in bypass.
    store.setValue(table.typeKey, table.bypassType);
}

void clampStored(const PerTypeTable& table, WorkspaceObserver& store)
{
    for (int quantity = 0; quantity < table.quantities.size(); ++quantity) {
        const PerTypeQuantity& q = table.quantities[quantity];
        for (int type = 0; type < table.types.size(); ++type) {
            const QString name = key(table, quantity, table.types[type]);
            // A missing key takes its type's default without a range check; a present one is
            // clamped.
            if (!store.value(name).isValid()) {
                qWarning().noquote() << "PerType::clampStored //" << store.observerName() << name << "missing";
                store.setValue(name, q.defaults[type]);
            } else {
                StoredRange::clamp(store, name, q.minimum, q.maximum, q.whole);
            }
        }
    }
    const QString type = store.value(table.typeKey).toString();
    // A stored type outside the list, including an empty one, becomes the bypass type.
    if (!table.types.contains(type)) {
        qWarning().noquote() << "PerType::clampStored //" << store.observerName() << table.typeKey << type << "->"
                             << table.bypassType;
        store.setValue(table.typeKey, table.bypassType);
    }
}

} // namespace PerType
