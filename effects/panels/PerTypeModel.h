#pragma once

#include "PerTypeTable.h"
#include "strips/base/LastSent.h"

#include <QList>
#include <QString>

class EffectBase;
class WorkspaceObserver;

// What a per-type panel shows of its state; the model calls it.
class PerTypeView
{
public:
    virtual ~PerTypeView() = default;
    // The type's pictures, the bypass button checked exactly for the bypass
    // type, the controls enabled except in bypass.
    virtual void showType(const QString& type) = 0;
    // The controls at the stored values of the type (without signals).
    virtual void showValues(const QString& type) = 0;
};

// The state and rules of a panel whose effect keeps its values per type
// (EffectS1M3, EffectS1M4), driven by its table: the type last applied and
// sent, the last non-bypass type that un-bypassing returns to, a last-sent
// copy per value and type, and two commit gates. A type selection sends the
// type alone; a control change stores its value under the current type and
// sends the values alone; a load writes the defaults of a new group, brings
// the stored values into range, applies the stored type and sends it with
// its values. Every commit reads type and values back from the workspace;
// with no workspace file open nothing is read back and nothing is sent, while
// the controls still follow the user.
class PerTypeModel
{
public:
    PerTypeModel(const PerTypeTable& table, EffectBase& panel, WorkspaceObserver& store, PerTypeView& view);

    const PerTypeTable& table() const { return mTable; }
    const QString& type() const { return mType; }
    const QString& lastNonBypassType() const { return mLastNonBypassType; }
    bool sendOnLoad() const { return mSendOnLoad; }
    void setSendOnLoad(bool on) { mSendOnLoad = on; }

    // The key and stored value of a quantity for a type.
    QString key(int quantity, const QString& type) const { return PerType::key(mTable, quantity, type); }
    float stored(int quantity, const QString& type) const;

    // A type button: the type alone is sent.
    void select(const QString& type);
    // The bypass button: bypass, or back to the last non-bypass type.
    void selectBypass(bool on);
    // A control of quantity moved: stored as a float under the current type; the values alone are sent.
    void change(int quantity, float value);
    // Applies a type without sending; with loadValues a non-bypass type's stored values go to the controls.
    void apply(const QString& type, bool loadValues);

    // Type part (while its gate is open), then the values of the current type
    // (while the panel's commit flag is set), each only where it changed.
    void commit();
    void load();

private:
    // Bypassing keeps the last non-bypass type's first value under the bypass key.
    void keepLastValueForBypass();
    void send(const QString& attribute, const QString& value);
    bool fileOpen() const;

    const PerTypeTable& mTable;
    EffectBase& mPanel;
    WorkspaceObserver& mStore;
    PerTypeView& mView;
    QString mLastNonBypassType;
    QString mType;
    // Per quantity, per type.
    QList<QList<LastSentFloat>> mLastSent;
    bool mSendOnLoad = true;
    bool mTypeCommitEnabled = true;
};
