#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class WorkspaceObserver;

// The values of an effect kept per type (noise reduction NC1/NC2/Bypass,
// reverb STUDIO/LIVE/HALL/Bypass), as data: one workspace key per value and
// type, the value's prefix followed by the type's key suffix
// ("NoiseReductionNC2", "DryWetHall", "ReverbStudio"), the current type under
// a key of its own, the defaults a first load writes and the range of the
// control that shows each value. The stand-alone panels (EffectS1M3,
// EffectS1M4) and the J57 input and effects panel read the same tables.
struct PerTypeQuantity
{
    QString prefix;    // key prefix
    QString attribute; // the attribute it is sent as
    bool whole;        // read back truncated toward zero to a whole number
    float minimum;     // the control's range: a load brings stored values into it
    float maximum;
    QList<QVariant> defaults; // per type, in the table's type order, written as they stand
};

struct PerTypeTable
{
    QString typeKey;                   // key and attribute of the current type
    QStringList types;                 // the types, the bypass type last
    QStringList suffixes;              // key suffix of each type
    QString bypassType;                // the type that switches the effect off
    QString firstType;                 // the non-bypass type a load starts from
    QList<PerTypeQuantity> quantities; // in the order a commit sends them
    QList<int> defaultsOrder;          // the order a first load writes the quantities' keys
    // Per type, the picture number each of the panel's selectors shows; the
    // last entry serves any other type (-1: no picture).
    QList<QList<int>> pictures;
    // Bypassing copies the last non-bypass type's first value into the bypass key.
    bool bypassKeepsLastValue;
};

namespace PerType {

// Noise reduction: one level (1..70) per type NC1, NC2, Bypass.
const PerTypeTable& noiseReduction();
// Reverb: dry/wet, decay, room and width per type STUDIO, LIVE, HALL, Bypass.
const PerTypeTable& reverb();

// The key of a quantity for a type; the empty key for a type the table does not know.
QString key(const PerTypeTable& table, int quantity, const QString& type);
// The pictures the selectors show for a type.
const QList<int>& pictures(const PerTypeTable& table, const QString& type);
// The stored value of a quantity for a type (truncated for whole quantities).
float stored(const PerTypeTable& table, WorkspaceObserver& store, int quantity, const QString& type);
// How a value goes out: a decimal integer, or six significant digits.
QString text(const PerTypeTable& table, int quantity, float value);

// Writes the first-load defaults of every quantity and type and the bypass type.
void writeDefaults(const PerTypeTable& table, WorkspaceObserver& store);
// Brings the stored values into their controls' ranges and the stored type
// into the table (an edited or imported file may hold anything): a number
// outside the range is clamped, one that is not a finite number counts as the
// minimum, a missing one becomes its default, a type outside the list the
// bypass type. Stores back what it changed and logs each change.
void clampStored(const PerTypeTable& table, WorkspaceObserver& store);

} // namespace PerType
