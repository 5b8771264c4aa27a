#include "widgets/FileDialogs.h"

#include <QFileDialog>

#include <utility>

namespace FileDialogs {
namespace {

QString askQt(const Request& request)
{
    switch (request.kind) {
    case Kind::OpenFile:
        return QFileDialog::getOpenFileName(request.parent, request.title, request.startFolder, request.filter);
    case Kind::SaveFile:
        return QFileDialog::getSaveFileName(request.parent, request.title, request.startFolder, request.filter);
    case Kind::ChooseFolder:
        return QFileDialog::getExistingDirectory(request.parent, request.title, request.startFolder);
    }
    return {};
}

Handler& installed()
{
    static Handler handler;
    return handler;
}

QString ask(const Request& request)
{
    // A copy: the handler may put another in its place while it answers.
    const Handler handler = installed();
    return handler ? handler(request) : askQt(request);
}

} // namespace

QString openFile(const QString& title, const QString& startFolder, const QString& filter, QWidget* parent)
{
    return ask({Kind::OpenFile, title, startFolder, filter, parent});
}

QString saveFile(const QString& title, const QString& startFolder, const QString& filter, QWidget* parent)
{
    return ask({Kind::SaveFile, title, startFolder, filter, parent});
}

QString chooseFolder(const QString& title, const QString& startFolder, QWidget* parent)
{
    return ask({Kind::ChooseFolder, title, startFolder, QString(), parent});
}

Handler setHandler(Handler handler)
{
    return std::exchange(installed(), std::move(handler));
}

} // namespace FileDialogs
