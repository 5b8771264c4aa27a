#pragma once

#include "ColumnBase.h"
#include "fields/containers/FieldMixerBase1.h"
#include "fields/record/SoloCount.h"

#include <QHash>
#include <QMap>

// The Prof page's mixer column ("FieldMixer"). It keeps, per mix, the
// visible strips (mix + "_Visible") and the solo count (mix + "_SoloState"),
// and which mix is current ("Mixer"). A tab click switches every strip to
// the new mix; solo changes are counted for the mix on show.
class FieldMixerS1M1 : public ColumnBase<FieldMixerS1M1, FieldMixerBase1, MixerBase>
{
    Q_OBJECT

public:
    explicit FieldMixerS1M1(QWidget* parent = nullptr, const QString& name = QString());

    // The mixes, in tab order; each gets an empty default visible list.
    FieldMixerS1M1& setMixList(const QList<MixInfo>& mixes);
    // Binds every strip to the column's mix data and solo count.
    FieldMixerS1M1& setWidgetList(const QList<MixerBase*>& strips);
    // Appends the strips to the mix's default list; nothing for an unknown mix.
    FieldMixerS1M1& setDefaultVisibleList(const QString& mix, const QList<MixerBase*>& strips);

    const QString& currentMix() const { return mCurrentMix; }
    int soloCount() const { return mSoloCount.value(); }
    const QHash<QString, int>& mixSoloCounts() const { return mMixSoloCounts; }
    const QHash<QString, QString>& mixVisibleLists() const { return mMixVisibleLists; }

    void loadSettings() override;

signals:
    // ("Mixer_All", "Save_Mixer", mix) and ("Mixer_All", "Save_" + mix + "_SoloState", n).
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    // "Mixer" switches the mix; "Visible" updates the current mix's list.
    void in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value);
    // Counts the strips' "Solo" messages for the current mix.
    void in_widgetList_attributeChanged(QString objectName, QString attribute, QString value);

private:
    void switchMix(const QString& mix);
    // The stored list of the mix, or every strip when no strip can be hidden.
    QStringList namesToShow(const QString& mix);
    void reportSoloCount(const QString& mix, int count);

    SoloCount mSoloCount;
    QString mCurrentMix;
    QStringList mMixList;
    QHash<QString, int> mMixSoloCounts;
    QHash<QString, QString> mMixVisibleLists;
    QList<MixerBase*> mWidgetList;
    QMap<QString, QList<QVariant>> mDefaultVisibleLists;
};
