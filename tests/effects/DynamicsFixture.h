#pragma once

// Shared set-up of the dynamics dialog tests: a fresh workspace of the Prof
// page with the dialog as its one observer, and a recorder of the triples the
// dialog sends.

#include "app/WorkspaceSubject.h"
#include "effects/dynamics/DynamicsDialog.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <utility>

namespace DynamicsFixture {

// Opens (and loads) the workspace "Live" with the dialog registered.
inline void loadWorkspace(DynamicsDialog& dialog, const QString& name = QStringLiteral("Live"))
{
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    subject.clearObservers();
    subject.setWorkspaceInfo(QStringLiteral("ZQ40"), QStringLiteral("./Workspace/ZQ40/Prof"),
                             QStringLiteral("ZQ40_Prof_"));
    subject.addObserver(&dialog);
    subject.modifyWorkspace(name, 0);
}

// Back to no workspace and an empty workspace folder.
inline void reset()
{
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    subject.closeFile();
    subject.clearObservers();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
}

// "attribute=value" of every triple the dialog sends, in order.
class Triples : public QObject
{
public:
    explicit Triples(DynamicsDialog& dialog)
    {
        connect(&dialog, &DynamicsDialog::attributeChanged, this,
                [this](const QString& object, const QString& attribute, const QString& value) {
                    mObject = object;
                    mSent << attribute + QLatin1Char('=') + value;
                });
    }
    // What was sent since the last call.
    QStringList take() { return std::exchange(mSent, {}); }
    const QString& object() const { return mObject; }

private:
    QStringList mSent;
    QString mObject;
};

} // namespace DynamicsFixture
