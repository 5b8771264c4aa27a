#include "MixerBase.h"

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
    return mMixSoloCounts ? mMixSoloCounts->value(mix, 0) : 0;
}

QString MixerBase::mixVisibleList(const QString& mix) const
{
    return mMixVisibleLists ? mMixVisibleLists->value(mix) : QString();
}

QString MixerBase::enableEchoKey() const
{
    return QStringLiteral("Save_") + currentMix() + QStringLiteral("_Enable");
}
