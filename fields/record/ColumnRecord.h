#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class SoloCount;
class StripBase;
class StripField;
class WorkspaceObserver;

// What a column keeps in its workspace group: the marker key, the list of
// strips the user left visible ("Visible") and, in the input column, the solo
// count ("SoloState"). One record serves every column but the mixer's.
class ColumnRecord
{
public:
    // Keeps the strips; they may offer their close button when the field
    // can give them back.
    void take(const StripField& field, const QList<StripBase*>& strips);
    // Appends the strips' channel names to the default visible list.
    void addDefaults(const QList<StripBase*>& strips);
    const QList<StripBase*>& strips() const { return mStrips; }
    const QList<QVariant>& defaultVisibleList() const { return mDefaultVisibleList; }

    // Initialises a group without its marker (marker, the count when there
    // is one, the default list), restores the count, and shows the strips.
    void load(WorkspaceObserver& observer, StripField& field, const QString& objectName, SoloCount* solo);
    // A ("name", "Visible", value) report of the field, into "Visible".
    void note(WorkspaceObserver& observer, const QString& name, const QString& attribute, const QString& value);

private:
    QList<StripBase*> mStrips;
    QList<QVariant> mDefaultVisibleList;
};
