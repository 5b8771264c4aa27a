#pragma once

#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class MessageBoxContent;
class MessageBoxS3M1;
class QFont;
class QWidget;

// The questions of the page header bars: one content in a modal
// MessageBoxS3M1 whose parent is the header, neither movable nor resizable,
// sized from the height of the program's main window and centred on it.
namespace HeadDialog {

// Width int(H x 0.53) and height int(H x 0.4) of the reference's height H,
// centred on the reference with integer halves.
QRect placement(const QRect& reference);
// The main window recorded by the application settings; before there is one,
// the primary screen's available area.
QRect reference();

// The content's answer: a result code ends the dialog with it, nothing keeps
// it open (the reply may have put a notice on the content).
using Reply = std::function<std::optional<int>(const QString& attribute, const QString& value)>;

// Runs the content (which the dialog takes over) and returns the result code,
// closeResult for the title bar's close button, or -1 when the parent went
// away during the question. The dialog is gone when this returns.
int run(MessageBoxContent* content, QWidget* parent, const QFont& font, int closeResult, const Reply& reply);

// Shows the content in the same dialog without waiting for the answer: the
// caller goes on at once and the dialog deletes itself when it ends.
MessageBoxS3M1* open(MessageBoxContent* content, QWidget* parent, const QFont& font, int closeResult,
                     const Reply& reply);

// The two questions the header controllers ask before a file goes; true
// only for "Overwrite" and "Ok", false for "Cancel" and the close button.
// itemText is shown as it is (the callers quote the name).
bool askOverwrite(QWidget* parent, const QFont& font, const QString& language, const QString& itemText);
bool askDelete(QWidget* parent, const QFont& font, const QString& language, const QString& chineseTitle,
               const QString& englishTitle, const QString& itemText);

// A name as the questions show it: in double quotes with a blank on each side.
QString quoted(const QString& name);

} // namespace HeadDialog
