#include "app/AppSettingsObserver.h"

#include "app/AppSettingsSubject.h"

AppSettingsObserver::AppSettingsObserver(const QString& name) : mObserverName(name) {}

AppSettingsObserver::~AppSettingsObserver() = default;

QVariant AppSettingsObserver::value(QAnyStringView key)
{
    return AppSettingsSubject::readSetting(key);
}
