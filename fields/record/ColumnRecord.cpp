/*
 * Keeps a column's strips and its default visible list, and moves them between the column's
 * workspace group and its field. take and addDefaults prepare the record before load. load writes
 * defaults into a group that has no marker, then restores the solo count and the visible list.
 * note records later visibility reports into the group.
 */
#include "ColumnRecord.h"

#include "FieldKeys.h"
#include "FieldRecord.h"
#include "SoloCount.h"
#include "app/WorkspaceObserver.h"
#include "fields/containers/StripField.h"
#include "strips/base/StripBase.h"

void ColumnRecord::take(const StripField& field, const QList<StripBase*>& strips)
{
    mStrips = strips;
    // Strips are made hideable only when the field shows its addition; otherwise their hideable
    // state is left as it was.
    if (field.isAdditionVisible()) {
        for (StripBase* strip : strips) {
            strip->setHideable(true);
        }
    }
}

void ColumnRecord::addDefaults(const QList<StripBase*>& strips)
{
    // Each call appends, so calling it twice with the same strips lists their names twice.
    mDefaultVisibleList << FieldRecord::channelNameValues(strips);
}

void ColumnRecord::load(WorkspaceObserver& observer, StripField& field, const QString& objectName, SoloCount* solo)
{
    // Defaults are written only while the marker is absent; once it exists, stored values are kept
    // as they are.
    if (!FieldRecord::isInitialised(observer, objectName)) {
        observer.setValue(objectName, true);
        if (solo) {
            observer.setValue(FieldKeys::kSoloState, 0);
        }
        observer.setValue(FieldKeys::kVisible, mDefaultVisibleList);
    }
    if (solo) {
        // The count is restored against the number of strips taken, so take must come before load.
        solo->restore(observer.value(FieldKeys::kSoloState), int(mStrips.size()));
    }
    field.setVisibleList(FieldRecord::namesToShow(field, observer.value(FieldKeys::kVisible), mStrips));
}

void ColumnRecord::note(WorkspaceObserver& observer, const QString& name, const QString& attribute,
                        const QString& value)
{
    // Reports of any other attribute are ignored.
    if (attribute == FieldKeys::kVisible) {
        FieldRecord::noteVisible(observer, FieldKeys::kVisible, name, value);
    }
}
