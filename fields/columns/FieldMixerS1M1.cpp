/*
 * Implements the mixer column's per-mix state. Each mix has its own solo count and visible-strip
 * list in the workspace. The strips read the current mix, the mix list, the per-mix counts and the
 * visible lists through pointers bound in setWidgetList. Switching a mix stores it, restores that
 * mix's count, shows its strips and has each strip load it. setMixList must come before
 * setDefaultVisibleList and loadSettings, which know only the mixes listed there.
 */
#include "FieldMixerS1M1.h"

#include "fields/record/FieldKeys.h"
#include "fields/record/FieldRecord.h"

FieldMixerS1M1::FieldMixerS1M1(QWidget* parent, const QString& name) : ColumnBase(parent, name)
{
    mEnglishTitle = QStringLiteral("Mixer");
    mChineseTitle = QStringLiteral("混音");
    listenToField();
}

FieldMixerS1M1& FieldMixerS1M1::setMixList(const QList<MixInfo>& mixes)
{
    for (const MixInfo& mix : mixes) {
        mMixList << mix.name;
        // Each listed mix starts with an empty default list, so setDefaultVisibleList appends only
        // to mixes listed here.
        mDefaultVisibleLists.insert(mix.name, {});
    }
    FieldMixerBase1::setMixList(mixes);
    return *this;
}

FieldMixerS1M1& FieldMixerS1M1::setWidgetList(const QList<MixerBase*>& strips)
{
    mWidgetList = strips;
    for (MixerBase* strip : strips) {
        // The strips receive the addresses of these members, so they see later changes without
        // being told.
        strip->bindCurrentMix(&mCurrentMix);
        strip->bindMixList(&mMixList);
        strip->bindMixSoloCounts(&mMixSoloCounts);
        strip->bindMixVisibleLists(&mMixVisibleLists);
        strip->setSoloCountPointer(mSoloCount.pointer());
    }
    return ColumnBase::setWidgetList(strips);
}

FieldMixerS1M1& FieldMixerS1M1::setDefaultVisibleList(const QString& mix, const QList<MixerBase*>& strips)
{
    const auto found = mDefaultVisibleLists.find(mix);
    // A mix missing from the list is ignored.
    if (found != mDefaultVisibleLists.end()) {
        *found << FieldRecord::channelNameValues(QList<StripBase*>(strips.cbegin(), strips.cend()));
    }
    return *this;
}

QStringList FieldMixerS1M1::namesToShow(const QString& mix)
{
    return FieldRecord::namesToShow(*this, value(mix + FieldKeys::kMixVisible), widgetList());
}

void FieldMixerS1M1::switchMix(const QString& mix)
{
    mCurrentMix = mix;
    setValue(FieldKeys::kMixer, mCurrentMix);
    // The count comes from the new mix's stored state, given the number of strips.
    mSoloCount.restore(value(mCurrentMix + FieldKeys::kMixSoloState), int(mWidgetList.size()));
    setVisibleList(namesToShow(mCurrentMix));
    for (MixerBase* strip : std::as_const(mWidgetList)) {
        strip->loadMix(mCurrentMix);
    }
    emit attributeChanged(FieldKeys::kMixerAll, QString(FieldKeys::kSavePrefix) + FieldKeys::kMixer, mCurrentMix);
}

void FieldMixerS1M1::loadSettings()
{
    const QString name = objectName();
    const int strips = int(mWidgetList.size());
    // On a first load: the group is marked, the first mix becomes current (the empty name when
    // there are no mixes), and every mix gets a count of 0 and its default visible list.
    if (!FieldRecord::isInitialised(*this, name)) {
        setValue(name, true);
        setValue(FieldKeys::kMixer, mMixList.value(0));
        for (const QString& mix : std::as_const(mMixList)) {
            setValue(mix + FieldKeys::kMixSoloState, 0);
            setValue(mix + FieldKeys::kMixVisible, mDefaultVisibleLists.value(mix));
        }
    }
    for (const QString& mix : std::as_const(mMixList)) {
        mMixSoloCounts[mix] = SoloCount::clamped(value(mix + FieldKeys::kMixSoloState), strips);
        // Visible channels "In1" and "In2" give "|In1|In2|"; no channels give "|".
        QString joined = QStringLiteral("|");
        for (const QString& channel : FieldRecord::texts(value(mix + FieldKeys::kMixVisible))) {
            joined += channel + QLatin1Char('|');
        }
        mMixVisibleLists[mix] = joined;
    }
    // The stored current mix is used as it stands, without a check against the mix list.
    mCurrentMix = value(FieldKeys::kMixer).toString();
    mSoloCount.restore(value(mCurrentMix + FieldKeys::kMixSoloState), strips);
    setCurrentMix(mCurrentMix);
    setVisibleList(namesToShow(mCurrentMix));
    emit attributeChanged(FieldKeys::kMixerAll, QString(FieldKeys::kSavePrefix) + FieldKeys::kMixer, mCurrentMix);
    for (const QString& mix : std::as_const(mMixList)) {
        reportSoloCount(mix, mMixSoloCounts.value(mix, 0));
    }
}

void FieldMixerS1M1::in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
{
    if (attribute == FieldKeys::kMixer) {
        // A mix selection switches everything; a visibility report is recorded under the current
        // mix's visible key only.
        switchMix(value);
    } else if (attribute == FieldKeys::kVisible) {
        FieldRecord::noteVisible(*this, mCurrentMix + FieldKeys::kMixVisible, objectName, value);
    }
}

void FieldMixerS1M1::in_widgetList_attributeChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    if (attribute != FieldKeys::kSolo) {
        return;
    }
    // This works as in the input column, but the count is stored and reported under the current
    // mix alone.
    if (mSoloCount.count(value)) {
        for (MixerBase* strip : std::as_const(mWidgetList)) {
            strip->updateSoloMode();
        }
    }
    setValue(mCurrentMix + FieldKeys::kMixSoloState, mSoloCount.value());
    reportSoloCount(mCurrentMix, mSoloCount.value());
}

void FieldMixerS1M1::reportSoloCount(const QString& mix, int count)
{
    emit attributeChanged(FieldKeys::kMixerAll, QString(FieldKeys::kSavePrefix) + mix + FieldKeys::kMixSoloState,
                          QString::number(count));
}
