/*
 * Header controller without workspace commands: host-audio choices go to HeadAudio::forward, a
 * settings click is re-emitted, and a Language setting relabels the bar through setLanguage.
 */
#include "fields/headers/FieldHeadS1M2.h"

#include "fields/headers/HeadAudio.h"

FieldHeadS1M2::FieldHeadS1M2(QWidget* parent, const QString& name) : FieldHeadBase2(parent), AppSettingsObserver(name)
{
    connect(static_cast<FieldHeadBase2*>(this), &FieldHeadBase2::attributeChanged, this,
            &FieldHeadS1M2::in_widgetBase_attributeChanged, Qt::UniqueConnection);
}

FieldHeadS1M2& FieldHeadS1M2::setName(const QString& name)
{
    setObjectName(name);
    // Keeps the widget's object name and the observer name identical, so one call renames both.
    setObserverName(name);
    return *this;
}

void FieldHeadS1M2::appSettingsChanged(QString, QString attribute, QString value)
{
    if (attribute == QLatin1String("Language")) {
        setLanguage(value);
    }
}

void FieldHeadS1M2::in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
{
    // A triple that HeadAudio::forward reports as handled stops here; of the rest only the
    // SystemSettings click passes on, and anything else is dropped.
    if (HeadAudio::forward(objectName, attribute, value)) {
        return;
    }
    if (objectName == QLatin1String("SystemSettings") && attribute == QLatin1String("Clicked")) {
        emit attributeChanged(objectName, attribute, value);
    }
}
