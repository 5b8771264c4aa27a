/*
 * Holds the column's shared state through bound pointers and turns a strip's four matrix cells
 * into device messages: only the changed ones through the last-sent cache, or all of them.
 */
#include "MixerBase.h"

#include "strips/mixer/MixKeys.h"

MixerBase::MixerBase(QWidget* parent) : Solo(parent) {}

MixerBase& MixerBase::bindCurrentMix(QString* currentMix)
{
    mCurrentMix = currentMix;
    return *this;
}

MixerBase& MixerBase::bindMixList(QList<QString>* mixes)
{
    mMixList = mixes;
    return *this;
}

MixerBase& MixerBase::bindMixSoloCounts(QHash<QString, int>* counts)
{
    mMixSoloCounts = counts;
    return *this;
}

MixerBase& MixerBase::bindMixVisibleLists(QHash<QString, QString>* lists)
{
    mMixVisibleLists = lists;
    return *this;
}

int MixerBase::mixSoloCount(const QString& mix) const
{
    // An unbound table or a mix with no entry reads 0.
    return mMixSoloCounts ? mMixSoloCounts->value(mix, 0) : 0;
}

QString MixerBase::mixVisibleList(const QString& mix) const
{
    return mMixVisibleLists ? mMixVisibleLists->value(mix) : QString();
}

QString MixerBase::enableEchoKey() const
{
    // Mix "A" gives "Save_A_Enable".
    return QStringLiteral("Save_") + currentMix() + QStringLiteral("_Enable");
}

bool MixerBase::isShownIn(const QString& mix) const
{
    return MixMatrix::shownIn(mixVisibleList(mix), defaultChannelName());
}

void MixerBase::resetSentCells()
{
    for (LastSentInt& cell : mSentCells) {
        cell.reset();
    }
}

void MixerBase::commitCells(const MixMatrix::Cells& cells)
{
    const QString mix = currentMix();
    for (int i = 0; i < 4; ++i) {
        // Cell i goes under mix + MixKeys::kCells[i]; a disabled strip commits 0 for each, and
        // only cells whose cached copy differs are sent.
        commitValue(mSentCells[i], isEnable() ? cells[i] : 0, mix + MixKeys::kCells[i]);
    }
}

void MixerBase::sendCells(const QString& mix, const MixMatrix::Cells& cells)
{
    for (int i = 0; i < 4; ++i) {
        send(mix + MixKeys::kCells[i], QString::number(cells[i]));
    }
}

void MixerBase::resendCells(const QString& mix)
{
    for (int i = 0; i < 4; ++i) {
        // Uses the cached values, not the current controls, so a cell never sent is skipped.
        if (mSentCells[i].isSent()) {
            send(mix + MixKeys::kCells[i], QString::number(mSentCells[i].value()));
        }
    }
}
