#pragma once

// What the header controller tests share: a clean Prof page with its
// workspaces, a test column persisted in them, a recording host audio and
// triple lists.

#include "app/AppSettingsSubject.h"
#include "app/WorkspaceConfigSession.h"
#include "app/WorkspaceObserver.h"
#include "app/WorkspaceSubject.h"
#include "app/YW3_Workspace.h"
#include "app/tst_WorkspaceSupport.h"
#include "platform/HostAudio.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include "fields/HeadDialogAnswer.h"
#include "fields/headers/FieldHeadWorkspaceBar.h"

namespace HeadFixture {

using Triple = QStringList;

inline QList<Triple> triples(const QSignalSpy& spy)
{
    QList<Triple> result;
    for (const QList<QVariant>& arguments : spy) {
        result.append({arguments.at(0).toString(), arguments.at(1).toString(), arguments.at(2).toString()});
    }
    return result;
}

inline QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

// A caption of a bar by its text (the logo has none).
inline QLabel* caption(QWidget& bar, const QString& text)
{
    for (QLabel* label : bar.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

// The entries of a menu as "name=text", separators as "-".
inline QStringList entries(QMenu* menu)
{
    QStringList result;
    for (QAction* action : menu->actions()) {
        result.append(action->isSeparator() ? QStringLiteral("-") : action->objectName() + "=" + action->text());
    }
    return result;
}

// Fills the import question and presses Import; returns the notice.
inline QString importAnswer(MessageBoxS3M1* box, const QString& path, const QString& name)
{
    auto* file = box->contentWidget()->findChild<QLineEdit*>("LineEditFile");
    file->setText(path);
    emit file->editingFinished();
    box->contentWidget()->findChild<QLineEdit*>("LineEditName")->setText(name);
    HeadDialogAnswer::click(box, "PushButtonImport");
    return box->contentWidget()->findChild<QLabel*>("LabelNotice")->text();
}

// The rows of the copy mode a workspace load takes from "AutoSaveWorkspace":
// the setting (invalid for absent) and the mode.
inline void addCopyModeRows()
{
    QTest::addColumn<QVariant>("autoSave");
    QTest::addColumn<int>("mode");
    QTest::newRow("auto-save on") << QVariant(true) << 0;
    QTest::newRow("auto-save off") << QVariant(false) << 1;
    QTest::newRow("setting absent") << QVariant() << 1;
}

inline void setAutoSave(const QVariant& autoSave)
{
    if (autoSave.isValid()) {
        AppSettingsSubject::writeSetting("AutoSaveWorkspace", autoSave);
    } else {
        QSettings().remove("AutoSaveWorkspace");
    }
}

inline WorkspaceSubject& subject()
{
    return WorkspaceSubject::instance();
}

inline WorkspaceConfigSession& session()
{
    return WorkspaceConfigSession::instance();
}

// A clean Prof page: no workspace or configuration open (of either
// configuration manager), auto-save on.
inline void reset()
{
    session().closeConfig();
    YW3_Workspace::instance().closeConfig();
    WorkspaceTest::resetAll();
    AppSettingsSubject::writeSetting("AutoSaveWorkspace", true);
    AppSettingsSubject::instance().setMainWindow(nullptr);
}

// A workspace of the Prof page with the column's level in it.
inline QString makeWorkspace(const QString& name, int level)
{
    subject().createWorkspace(name);
    const QString path = subject().workspaceFile(name);
    WorkspaceTest::setIniValue(path, QStringLiteral("Column/Level"), level);
    return path;
}

inline QVariant levelIn(const QString& path)
{
    return WorkspaceTest::iniValue(path, QStringLiteral("Column/Level"));
}

// The persisted test column: one level, written through the subject.
class Column : public WorkspaceObserver
{
public:
    Column() : WorkspaceObserver(QStringLiteral("Column")) {}

    void loadSettings() override { level = value(QStringLiteral("Level")); }
    void change(int newLevel)
    {
        level = newLevel;
        setValue(QStringLiteral("Level"), newLevel);
    }

    QVariant level;
};

// One audio device "ZQ40" that takes 44100, 48000 and 96000 and records
// what it is set to.
class RecordingHostAudio : public HostAudio
{
public:
    struct Log
    {
        QList<double> rates;
        QList<quint32> sizes;
    };
    explicit RecordingHostAudio(std::shared_ptr<Log> log) : mLog(std::move(log)) {}

    QList<quint32> deviceIds() const override { return {1}; }
    qint32 deviceName(quint32 id, QString& name) const override
    {
        name = QStringLiteral("ZQ40");
        return id == 1 ? StatusOk : StatusNoDevice;
    }
    qint32 nominalSampleRate(quint32, double& rate) const override
    {
        rate = 48000;
        return StatusOk;
    }
    qint32 availableSampleRates(quint32, QList<HostAudioRange>& ranges) const override
    {
        ranges = {{44100, 44100}, {48000, 48000}, {96000, 96000}};
        return StatusOk;
    }
    qint32 isNominalSampleRateSettable(quint32, bool& settable) const override
    {
        settable = true;
        return StatusOk;
    }
    qint32 setNominalSampleRate(quint32, double rate) override
    {
        mLog->rates.append(rate);
        return StatusOk;
    }
    qint32 bufferFrameSize(quint32, quint32& frames) const override
    {
        frames = 128;
        return StatusOk;
    }
    qint32 bufferFrameSizeRange(quint32, HostAudioRange& range) const override
    {
        range = {16, 4096};
        return StatusOk;
    }
    qint32 isBufferFrameSizeSettable(quint32, bool& settable) const override
    {
        settable = true;
        return StatusOk;
    }
    qint32 setBufferFrameSize(quint32, quint32 frames) override
    {
        mLog->sizes.append(frames);
        return StatusOk;
    }

private:
    std::shared_ptr<Log> mLog;
};

// A controller with a workspace selector in English over the Prof page's
// workspaces A (level 3) and B (level 5), A open, the column registered.
template <typename Head> struct SelectorPage
{
    SelectorPage()
    {
        reset();
        subject().addObserver(&column);
        pathA = makeWorkspace("A", 3);
        pathB = makeWorkspace("B", 5);
        head.appSettingsChanged(QString(), "Language", "English");
        head.setWorkspaceList(subject().workspaceList(), "A");
    }

    // A triple as the bar reports it.
    void command(const QString& attribute, const QString& value = QString())
    {
        emit static_cast<FieldHeadWorkspaceBar&>(head).attributeChanged("Workspace", attribute, value);
    }

    QString current() const { return canonical(subject().currentFile()); }

    Column column;
    Head head{nullptr, "FieldHead"};
    QString pathA;
    QString pathB;
};

} // namespace HeadFixture
