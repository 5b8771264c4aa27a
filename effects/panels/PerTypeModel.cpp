/*
 * Implements the per-type model's rules over the workspace store. Selections and control changes
 * write the store; commit then reads the type and values back and emits only what differs from the
 * last-sent copies. Two gates shape a commit: mTypeCommitEnabled admits the type part and the
 * panel's commit flag admits the value part. select closes the value gate, change closes the type
 * gate, and load sets both while it writes. load must run before mType and mLastNonBypassType hold
 * a table type.
 */
#include "PerTypeModel.h"

#include "app/WorkspaceObserver.h"
#include "strips/base/EffectBase.h"

// mLastSent is sized quantities by types once, so the indices types.indexOf returns stay valid
// against it for the model's life.
PerTypeModel::PerTypeModel(const PerTypeTable& table, EffectBase& panel, WorkspaceObserver& store, PerTypeView& view)
    : mTable(table), mPanel(panel), mStore(store), mView(view),
      mLastSent(table.quantities.size(), QList<LastSentFloat>(table.types.size()))
{
}

float PerTypeModel::stored(int quantity, const QString& type) const
{
    return PerType::stored(mTable, mStore, quantity, type);
}

bool PerTypeModel::fileOpen() const
{
    return mStore.settings() != nullptr;
}

void PerTypeModel::send(const QString& attribute, const QString& value)
{
    emit mPanel.attributeChanged(mPanel.objectName(), attribute, value);
}

void PerTypeModel::keepLastValueForBypass()
{
    if (!mTable.bypassKeepsLastValue) {
        return;
    }
    // Only quantity 0 is copied. For example, noise reduction left at NC2 with 42 passes 42 to the
    // bypass type's last-sent copy and stores int(42) under the bypass key.
    const float value = stored(0, mLastNonBypassType);
    mLastSent[0][mTable.types.indexOf(mTable.bypassType)].set(value);
    mStore.setValue(key(0, mTable.bypassType), int(value));
}

void PerTypeModel::select(const QString& type)
{
    if (type != mTable.bypassType) {
        mLastNonBypassType = type;
    } else {
        keepLastValueForBypass();
    }
    mStore.setValue(mTable.typeKey, type);
    // With no file open, commit returns at once and reads nothing back, so the current type is
    // taken from the selection here.
    if (!fileOpen()) {
        // Nothing to read back: the controls follow the user, nothing is sent.
        mType = type;
    }
    // The type part alone: a selection sends no value, and leaves the
    // panel's commit flag set.
    mPanel.setCommitEnabled(false);
    commit();
    mPanel.setCommitEnabled(true);
    mView.showType(mType);
}

void PerTypeModel::selectBypass(bool on)
{
    select(on ? mTable.bypassType : mLastNonBypassType);
}

void PerTypeModel::change(int quantity, float value)
{
    mStore.setValue(key(quantity, mType), value);
    // Closing the type gate limits this commit to the values of the current type; the stored type
    // key is not compared.
    mTypeCommitEnabled = false;
    commit();
    mTypeCommitEnabled = true;
}

void PerTypeModel::apply(const QString& type, bool loadValues)
{
    if (type != mTable.bypassType) {
        mLastNonBypassType = type;
    } else if (!mLastNonBypassType.isEmpty()) {
        keepLastValueForBypass();
    }
    mType = type;
    mStore.setValue(mTable.typeKey, type);
    mView.showType(type);
    if (type != mTable.bypassType && loadValues) {
        mView.showValues(type);
    }
}

void PerTypeModel::commit()
{
    if (!fileOpen()) {
        return;
    }
    // The stored type wins over mType, and the type goes out only when it differs from the one
    // last applied.
    if (mTypeCommitEnabled) {
        const QString type = mStore.value(mTable.typeKey).toString();
        if (type != mType) {
            mType = type;
            send(mTable.typeKey, type);
        }
    }
    if (!mPanel.isCommitEnabled()) {
        return;
    }
    // A type the table does not list sends no values.
    const qsizetype index = mTable.types.indexOf(mType);
    if (index < 0) {
        return;
    }
    for (int quantity = 0; quantity < mTable.quantities.size(); ++quantity) {
        const float value = stored(quantity, mType);
        // Quantities go out in table order, each only if its last-sent copy reports a change.
        if (mLastSent[quantity][index].change(value)) {
            send(mTable.quantities[quantity].attribute, PerType::text(mTable, quantity, value));
        }
    }
}

void PerTypeModel::load()
{
    // Starts from the bypass type with firstType as the un-bypass target, and resets every
    // last-sent copy before anything is sent.
    mLastNonBypassType = mTable.firstType;
    mType = mTable.bypassType;
    for (QList<LastSentFloat>& perType : mLastSent) {
        for (LastSentFloat& last : perType) {
            last.reset();
        }
    }
    // The marker lives in the panel's group under the group's own name, the
    // key the first load writes.
    const QString marker = mStore.observerName();
    if (!mStore.containsKey(marker)) {
        mStore.setValue(marker, true);
        mStore.setValue(QStringLiteral("ChannelName"), mPanel.defaultChannelName());
        PerType::writeDefaults(mTable, mStore);
    }
    PerType::clampStored(mTable, mStore);
    mView.showType(mTable.bypassType);
    const QString stored = mStore.value(mTable.typeKey).toString();
    // Without mSendOnLoad the panel's commit flag stays cleared, so the commit below sends no
    // values; the type gate is closed either way, so that commit never sends the type.
    mPanel.setCommitEnabled(mSendOnLoad);
    mTypeCommitEnabled = false;
    if (mSendOnLoad) {
        // A group stored in bypass un-bypasses to firstType, and the controls show that type's
        // values.
        if (stored == mTable.bypassType) {
            mLastNonBypassType = mTable.firstType;
        }
        apply(stored, true);
        mView.showValues(mLastNonBypassType);
        send(mTable.typeKey, mType);
    }
    commit();
    mPanel.setCommitEnabled(true);
    mTypeCommitEnabled = true;
}
