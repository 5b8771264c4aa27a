#pragma once

#include "LastSent.h"
#include "Solo.h"
#include "strips/mixer/MixMatrix.h"

#include <QHash>
#include <QList>

// The base of every strip of the mixer column. One strip serves every mix:
// it reads the column's current mix, mix list, per-mix solo counts and
// per-mix visible lists through pointers the column binds, keeps its values
// per mix, and shows another mix on loadMix.
//
// Toward the device a strip sends each mix a 2 x 2 gain matrix (mix name +
// "_GainMLCL", "_GainMLCR", "_GainMRCL", "_GainMRCR"). For the mix on show it
// sends only the cells that changed since it last sent them; the cache is
// not per mix, so a load or a mix switch clears it and the next commit sends
// all four of the mix then current. The other mixes' cells go out whole at a
// workspace load, as the device keeps every mix's matrix.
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
    // Whether the strip shows in the mix: its default channel name is one
    // whole entry of the mix's visible list ("IN" is not shown where only
    // "OTG IN" is).
    bool isShownIn(const QString& mix) const;

public slots:
    // Shows the stored values of another mix without sending anything.
    virtual void loadMix(QString mix) = 0;

protected:
    // Whether the strip is shown is echoed per mix.
    QString enableEchoKey() const override;

    // Nothing sent yet: the next commit sends every cell.
    void resetSentCells();
    // The current mix's cells that differ from those sent last (zeros for
    // every cell while the strip is disabled).
    void commitCells(const MixMatrix::Cells& cells);
    // Every cell of a mix, whatever was sent before; the cache is untouched.
    void sendCells(const QString& mix, const MixMatrix::Cells& cells);
    // The cells sent last, under the attributes of that mix; a cell never
    // sent is skipped (its sentinel is no gain).
    void resendCells(const QString& mix);

private:
    QString* mCurrentMix = nullptr;
    QList<QString>* mMixList = nullptr;
    QHash<QString, int>* mMixSoloCounts = nullptr;
    QHash<QString, QString>* mMixVisibleLists = nullptr;
    LastSentInt mSentCells[4];
};
