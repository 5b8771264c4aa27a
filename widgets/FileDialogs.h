#pragma once

#include <QString>

#include <functional>

class QWidget;

// The one way the program asks the user for a file or a folder. By default it
// shows Qt's static dialogs (modal, the platform's own where there is one);
// a handler put in their place answers instead, so tests can choose a path or
// cancel without a person.
namespace FileDialogs {

enum class Kind
{
    OpenFile,
    SaveFile,
    ChooseFolder
};

struct Request
{
    Kind kind = Kind::OpenFile;
    QString title;
    QString startFolder;
    // Name filters as Qt's dialogs take them ("FR Files (*.csv *.txt)"); unused for a folder.
    QString filter;
    QWidget* parent = nullptr;
    // For a file to save: the suffix (without the dot) a chosen name without
    // one gets, before the dialog asks whether to replace an existing file.
    QString defaultSuffix;
};

// Returns the chosen path, or an empty text when the user cancelled. A save
// with a default suffix returns a path that has a suffix, whoever answered.
QString openFile(const QString& title, const QString& startFolder, const QString& filter, QWidget* parent = nullptr);
QString saveFile(const QString& title, const QString& startFolder, const QString& filter, QWidget* parent = nullptr);
QString saveFile(const QString& title, const QString& startFolder, const QString& filter, const QString& defaultSuffix,
                 QWidget* parent = nullptr);
QString chooseFolder(const QString& title, const QString& startFolder, QWidget* parent = nullptr);

using Handler = std::function<QString(const Request&)>;

// Answers every following request with the handler; an empty handler brings
// Qt's dialogs back. Returns the handler that was in place.
Handler setHandler(Handler handler);

} // namespace FileDialogs
