#pragma once

#include <QRect>
#include <Qt>

// The rows of the HiFi page's library lists: the item data roles, the row
// kinds and preset ids of the preset list, and the square action zones at
// the right end of a row, shared by the page (hit tests) and the delegates
// (painting).
namespace LibraryRows {

// Preset list: the preset id (kind << 16 | index).
constexpr int kIdRole = Qt::UserRole;
// Both lists: the cleaned path of the row's file.
constexpr int kPathRole = Qt::UserRole + 1;
// Preset list: the row kind.
constexpr int kRowKindRole = Qt::UserRole + 2;
// Preset list: the zone under the mouse; curve lists: the delete zone is hot.
constexpr int kHoverZoneRole = Qt::UserRole + 3;
// Preset list: the mouse is over the row.
constexpr int kHoveredRole = Qt::UserRole + 4;
// Preset list: the row's name is being edited in place.
constexpr int kRenamingRole = Qt::UserRole + 5;

enum RowKind
{
    LocalHeader = 0,
    PresetRow = 1,
    Separator = 2,
    DeviceHeader = 3
};

enum PresetKind
{
    LocalFile = 1,
    DeviceSet = 2,
    DefaultPreset = 4
};

constexpr int presetId(int kind, int index)
{
    return (kind << 16) | index;
}
constexpr int presetKindOf(int id)
{
    return id >> 16;
}

enum Zone
{
    NoZone = 0,
    CreateZone = 1,
    RenameZone = 2,
    DuplicateZone = 3,
    ExportZone = 4,
    DeleteZone = 5
};

constexpr int kZoneSize = 28;
// The icons inside a zone, and the delete cross.
constexpr int kIconSize = 18;
constexpr int kIconInset = 5;
constexpr int kCrossInset = 8;
constexpr int kCrossSize = 12;
// The text of a preset row stops before its zones: 84 px before the right
// edge for Default and device sets, 112 px for a local preset; 28 px in a
// curve list.
constexpr int kPresetTextMargin = 84;
constexpr int kLocalPresetTextMargin = 112;
constexpr int kCurveTextMargin = 28;

// Left edge of a zone for a viewport whose last pixel column is right.
constexpr int zoneLeft(int zone, int right)
{
    switch (zone) {
    case RenameZone:
        return right - 111;
    case DuplicateZone:
        return right - 83;
    case ExportZone:
        return right - 55;
    default:
        return right - 27;
    }
}

// Top of the zones of a row: centred, the odd pixel going up.
inline int zoneTop(const QRect& row)
{
    return row.top() + (row.bottom() - row.top() - (kZoneSize - 1)) / 2;
}

inline QRect zoneRect(int zone, int right, const QRect& row)
{
    return QRect(zoneLeft(zone, right), zoneTop(row), kZoneSize, kZoneSize);
}

// What a preset row offers: the zones in the order they are tested.
struct RowZones
{
    int codes[4] = {NoZone, NoZone, NoZone, NoZone};
    int count = 0;
};

inline RowZones zonesOf(int rowKind, int id, bool hasPath, bool renaming)
{
    RowZones zones;
    if (renaming) {
        return zones;
    }
    if (rowKind == LocalHeader) {
        zones.codes[zones.count++] = CreateZone;
        return zones;
    }
    if (rowKind != PresetRow) {
        return zones;
    }
    const int kind = presetKindOf(id);
    const bool local = kind == LocalFile && hasPath;
    if (!local && kind != DefaultPreset) {
        return zones;
    }
    if (local) {
        zones.codes[zones.count++] = RenameZone;
    }
    zones.codes[zones.count++] = DuplicateZone;
    zones.codes[zones.count++] = ExportZone;
    if (local) {
        zones.codes[zones.count++] = DeleteZone;
    }
    return zones;
}

// The zone of a preset row under a point of the viewport, 0 when none.
inline int zoneAt(const RowZones& zones, int right, const QRect& row, const QPoint& point)
{
    for (int i = 0; i < zones.count; ++i) {
        if (zoneRect(zones.codes[i], right, row).contains(point)) {
            return zones.codes[i];
        }
    }
    return NoZone;
}

} // namespace LibraryRows
