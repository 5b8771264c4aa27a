#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "fields/record/ColumnRecord.h"
#include "fields/record/FieldRecord.h"
#include "strips/base/StripBase.h"

// The persisted layer of a strip column over its field: the workspace and
// settings observers, the names, and the strips handed to the field with
// their visible list kept in the column's workspace group. Self is the
// column class, which declares its own attributeChanged signal (the field's
// signal of the same name reaches only Self's in_widgetBase_attributeChanged)
// and receives every strip message in in_widgetList_attributeChanged.
template <class Self, class Field, class Strip>
class ColumnBase : public Field, public WorkspaceObserver, public AppSettingsObserver
{
public:
    // The workspace group's keys (the settings observer reads settings by name).
    using WorkspaceObserver::setValue;
    using WorkspaceObserver::value;

    // objectName and both observer names.
    Self& setName(const QString& name)
    {
        this->setObjectName(name);
        WorkspaceObserver::setObserverName(name);
        AppSettingsObserver::setObserverName(name);
        return self();
    }

    // Read once: strips become hideable only when the field offers a way back.
    Self& setWidgetList(const QList<Strip*>& strips)
    {
        const QList<StripBase*> all(strips.cbegin(), strips.cend());
        mRecord.take(*this, all);
        for (StripBase* strip : all) {
            QObject::connect(strip, &StripBase::attributeChanged, &self(), &Self::in_widgetList_attributeChanged,
                             Qt::UniqueConnection);
        }
        Field::setWidgetList(strips);
        return self();
    }

    // Appends, never clears.
    Self& setDefaultVisibleList(const QList<Strip*>& strips)
    {
        mRecord.addDefaults(QList<StripBase*>(strips.cbegin(), strips.cend()));
        return self();
    }

    const QList<StripBase*>& widgetList() const { return mRecord.strips(); }

    // Initialises the group on its first load and shows the stored strips.
    void loadSettings() override { mRecord.load(*this, *this, this->objectName(), nullptr); }

    // "Language" gives the column its English or Chinese title; a column
    // without titles follows no setting.
    void appSettingsChanged(QString objectName, QString attribute, QString value) override
    {
        Q_UNUSED(objectName);
        if (!mEnglishTitle.isEmpty()) {
            FieldRecord::applyLanguage(*this, attribute, value, mEnglishTitle, mChineseTitle);
        }
    }

protected:
    ColumnBase(QWidget* parent, const QString& name) : Field(parent), WorkspaceObserver(name), AppSettingsObserver(name)
    {
    }

    // Called by Self's constructor: the field's own signal goes to Self's slot alone.
    void listenToField()
    {
        QObject::connect(static_cast<Field*>(this), &Field::attributeChanged, &self(),
                         &Self::in_widgetBase_attributeChanged, Qt::UniqueConnection);
    }

    // The field's ("name", "Visible", value) reports into the stored list.
    void noteField(const QString& name, const QString& attribute, const QString& value)
    {
        mRecord.note(*this, name, attribute, value);
    }

    Self& self() { return static_cast<Self&>(*this); }

    ColumnRecord mRecord;
    QString mEnglishTitle;
    QString mChineseTitle;
};
