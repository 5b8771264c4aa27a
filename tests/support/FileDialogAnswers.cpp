/*
 * Installs a handler that records each request and answers with the front of the queue, then puts
 * the previous handler back on destruction.
 */
#include "support/FileDialogAnswers.h"

FileDialogAnswers::FileDialogAnswers()
{
    mPrevious = FileDialogs::setHandler([this](const FileDialogs::Request& request) {
        mRequests.append(request);
        return mAnswers.isEmpty() ? QString() : mAnswers.takeFirst();
    });
}

FileDialogAnswers::~FileDialogAnswers()
{
    FileDialogs::setHandler(std::move(mPrevious));
}
