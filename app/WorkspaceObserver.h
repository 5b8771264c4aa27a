#pragma once

#include <QAnyStringView>
#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

// Secondary base of every persisted widget. Once registered with the
// WorkspaceSubject it reaches whatever workspace file the subject has open;
// its name is its group in that file. Widgets inherit it after their widget
// base and load and apply all of their values in loadSettings().
class WorkspaceObserver
{
public:
    explicit WorkspaceObserver(const QString& name = QString());
    virtual ~WorkspaceObserver();

    // Writes one key of this observer's group in the open file and makes the
    // subject emit valueChanged(name, key, value); nothing without an open file.
    virtual void setValue(QAnyStringView key, const QVariant& value);

    // The stored value, an invalid QVariant when the key is absent, or the
    // integer 0 when the observer is not registered or no file is open.
    virtual QVariant value(QAnyStringView key);

    // Loads and applies all of the widget's values from its group.
    virtual void loadSettings() = 0;

    // Whether the observer's group of the open file holds the key (false
    // without a file): a window's marker that its group was written.
    bool containsKey(QAnyStringView key) const;

    // The settings object of the open workspace file, null while none is open.
    QSettings* settings() const;

    void setObserverName(const QString& name) { mObserverName = name; }
    const QString& observerName() const { return mObserverName; }

private:
    friend class WorkspaceSubject;

    // Points at the subject's open settings object; set on registration and
    // never cleared, so an observer taken off the list still reaches the file.
    const std::unique_ptr<QSettings>* mSettingsLink = nullptr;
    QString mObserverName;
};
