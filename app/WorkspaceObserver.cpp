/*
 * Gives each observer scoped access to the subject's open workspace file: every read or write
 * enters the observer's own group, does one operation and leaves it, so the shared settings object
 * is back at its top level for the next caller. Access goes through a link to the subject's owning
 * pointer, so a file the subject opens later is reached without registering again.
 */
#include "app/WorkspaceObserver.h"

#include "app/WorkspaceSubject.h"

#include <QSettings>

WorkspaceObserver::WorkspaceObserver(const QString& name) : mObserverName(name) {}

WorkspaceObserver::~WorkspaceObserver()
{
    // Off the subject's list, every registration of it: the subject never
    // reloads an observer that has gone.
    if (!mSettingsLink) {
        return;
    }
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    // removeObserver takes off one entry per call, so the loop is needed for an observer that was
    // added more than once.
    while (subject.observers().contains(this)) {
        subject.removeObserver(this);
    }
}

void WorkspaceObserver::setValue(QAnyStringView key, const QVariant& value)
{
    QSettings* file = settings();
    if (!file) {
        return;
    }
    file->beginGroup(mObserverName);
    file->setValue(key, value);
    file->endGroup();
    emit WorkspaceSubject::instance().valueChanged(mObserverName, key, value);
}

QVariant WorkspaceObserver::value(QAnyStringView key)
{
    QSettings* file = settings();
    if (!file) {
        return QVariant(0);
    }
    file->beginGroup(mObserverName);
    const QVariant stored = file->value(key);
    file->endGroup();
    return stored;
}

bool WorkspaceObserver::containsKey(QAnyStringView key) const
{
    QSettings* file = settings();
    if (!file) {
        return false;
    }
    file->beginGroup(mObserverName);
    const bool contained = file->contains(key);
    file->endGroup();
    return contained;
}

QSettings* WorkspaceObserver::settings() const
{
    return mSettingsLink ? mSettingsLink->get() : nullptr;
}
