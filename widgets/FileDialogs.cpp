/*
 * Sends every file and folder prompt through ask, which hands the Request to the installed handler
 * if there is one and to askQt's Qt dialogs otherwise. For a save with a default suffix, ask then
 * adds that suffix to a returned path that has none. The handler lives in a function-local static;
 * setHandler swaps it and returns the old one.
 */
#include "widgets/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

#include <utility>

namespace FileDialogs {
namespace {

QString askQt(const Request& request)
{
    switch (request.kind) {
    case Kind::OpenFile:
        return QFileDialog::getOpenFileName(request.parent, request.title, request.startFolder, request.filter);
    case Kind::SaveFile: {
        if (request.defaultSuffix.isEmpty()) {
            return QFileDialog::getSaveFileName(request.parent, request.title, request.startFolder, request.filter);
        }
        // The static call has no default suffix; the dialog's own question
        // about an existing file must be about the file that is written.
        QFileDialog dialog(request.parent, request.title, request.startFolder, request.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(request.defaultSuffix);
        // exec blocks until the dialog closes; a cancel gives an empty path and acceptance gives
        // the first selected file.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }
    case Kind::ChooseFolder:
        return QFileDialog::getExistingDirectory(request.parent, request.title, request.startFolder);
    }
    // Reached only for a Kind value outside the three handled cases.
    return {};
}

Handler& installed()
{
    // Starts empty, which means the Qt dialogs answer.
    static Handler handler;
    return handler;
}

QString ask(const Request& request)
{
    // A copy: the handler may put another in its place while it answers.
    const Handler handler = installed();
    QString path = handler ? handler(request) : askQt(request);
    // For example, with suffix "csv" a chosen "report" becomes "report.csv", "report.txt" stays as
    // it is, and a cancel stays empty, whether a handler or a Qt dialog answered.
    if (request.kind == Kind::SaveFile && !request.defaultSuffix.isEmpty() && !path.isEmpty() &&
        QFileInfo(path).suffix().isEmpty()) {
        path += QLatin1Char('.') + request.defaultSuffix;
    }
    return path;
}

} // namespace

QString openFile(const QString& title, const QString& startFolder, const QString& filter, QWidget* parent)
{
    // Requests other than saves carry an empty default suffix, so ask never appends to them.
    return ask({Kind::OpenFile, title, startFolder, filter, parent, QString()});
}

QString saveFile(const QString& title, const QString& startFolder, const QString& filter, QWidget* parent)
{
    return saveFile(title, startFolder, filter, QString(), parent);
}

QString saveFile(const QString& title, const QString& startFolder, const QString& filter, const QString& defaultSuffix,
                 QWidget* parent)
{
    return ask({Kind::SaveFile, title, startFolder, filter, parent, defaultSuffix});
}

QString chooseFolder(const QString& title, const QString& startFolder, QWidget* parent)
{
    return ask({Kind::ChooseFolder, title, startFolder, QString(), parent, QString()});
}

Handler setHandler(Handler handler)
{
    // std::exchange puts the new handler in place and returns the previous one, so a caller can
    // restore it later.
    return std::exchange(installed(), std::move(handler));
}

} // namespace FileDialogs
