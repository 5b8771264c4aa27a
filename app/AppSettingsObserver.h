#pragma once

#include <QAnyStringView>
#include <QString>
#include <QVariant>

// Secondary base of every widget that follows the application settings
// (language, scale factor, theme). Widgets inherit it after their widget base,
// register with AppSettingsSubject and apply changes in appSettingsChanged().
class AppSettingsObserver
{
public:
    explicit AppSettingsObserver(const QString& name = QString());
    virtual ~AppSettingsObserver();

    // The value stored under key in the application settings, or an invalid
    // QVariant when the key is absent. Never cached: each call reads the store.
    virtual QVariant value(QAnyStringView key);

    // Called by the subject after a broadcast: objectName is always empty,
    // attribute is "Language", "ScaleFactor" or "Theme", value the new value.
    virtual void appSettingsChanged(QString objectName, QString attribute, QString value) = 0;

    void setObserverName(const QString& name) { mObserverName = name; }
    const QString& observerName() const { return mObserverName; }

private:
    QString mObserverName;
};
