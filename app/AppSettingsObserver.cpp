#include "app/AppSettingsObserver.h"

#include "app/AppSettingsSubject.h"

AppSettingsObserver::AppSettingsObserver(const QString& name) : mObserverName(name) {}

AppSettingsObserver::~AppSettingsObserver()
{
    // Off the subject's list, every registration of it: the subject never
    // calls an observer that has gone.
    AppSettingsSubject& subject = AppSettingsSubject::instance();
    while (subject.observers().contains(this)) {
        subject.removeObserver(this);
    }
}

QVariant AppSettingsObserver::value(QAnyStringView key)
{
    return AppSettingsSubject::readSetting(key);
}
