#pragma once

#include "Solo.h"

#include <QHash>
#include <QList>

// The base of every strip of the mixer column. One strip serves every mix:
// it reads the column's current mix, mix list, per-mix solo counts and
// per-mix visible lists through pointers the column binds, keeps its values
// per mix, and shows another mix on loadMix.
class MixerBase : public Solo
{
    Q_OBJECT

public:
    explicit MixerBase(QWidget* parent = nullptr);

    MixerBase& bindCurrentMix(QString* currentMix);
    MixerBase& bindMixList(QList<QString>* mixes);
    MixerBase& bindMixSoloCounts(QHash<QString, int>* counts);
    MixerBase& bindMixVisibleLists(QHash<QString, QString>* lists);

    // The current mix name, empty while unbound.
    QString currentMix() const { return mCurrentMix ? *mCurrentMix : QString(); }
    const QList<QString>* mixList() const { return mMixList; }
    // The mix's count as the column read it at its last load; 0 without one.
    int mixSoloCount(const QString& mix) const;
    // The mix's visible strips as "|IN|FX|"; empty without one.
    QString mixVisibleList(const QString& mix) const;

public slots:
    // Shows the stored values of another mix without sending anything.
    virtual void loadMix(QString mix) = 0;

protected:
    // Whether the strip is shown is echoed per mix.
    QString enableEchoKey() const override;

private:
    QString* mCurrentMix = nullptr;
    QList<QString>* mMixList = nullptr;
    QHash<QString, int>* mMixSoloCounts = nullptr;
    QHash<QString, QString>* mMixVisibleLists = nullptr;
};
