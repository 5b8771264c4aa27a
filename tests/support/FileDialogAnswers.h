#pragma once

#include "widgets/FileDialogs.h"

#include <QList>
#include <QStringList>

// Stands in for the person at the program's file dialogs while it lives: each
// dialog asked for is recorded and answered with the next queued path; an
// empty path, or nothing queued, cancels it. The dialogs that were in place
// come back when it goes.
class FileDialogAnswers
{
public:
    FileDialogAnswers();
    ~FileDialogAnswers();
    FileDialogAnswers(const FileDialogAnswers&) = delete;
    FileDialogAnswers& operator=(const FileDialogAnswers&) = delete;

    void answer(const QString& path) { mAnswers.append(path); }
    void cancel() { mAnswers.append(QString()); }
    const QList<FileDialogs::Request>& requests() const { return mRequests; }

private:
    FileDialogs::Handler mPrevious;
    QStringList mAnswers;
    QList<FileDialogs::Request> mRequests;
};
