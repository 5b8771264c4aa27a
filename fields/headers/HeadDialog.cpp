/*
 * Builds, places and runs the modal questions of the header bars. prepare wraps a content in a
 * MessageBoxS3M1, sizes it by placement from reference, and wires the content's attributeChanged
 * to a Reply that may end the dialog. open shows it without blocking, while run blocks in exec and
 * deletes it afterwards. ask, askOverwrite and askDelete build yes/no questions on top of run.
 */
#include "fields/headers/HeadDialog.h"

#include "app/AppSettingsSubject.h"
#include "widgets/messageboxes/MessageBoxContent.h"
#include "widgets/messageboxes/MessageBoxS3M1.h"
#include "widgets/messageboxes/MessageBoxWidget1.h"
#include "widgets/messageboxes/MessageBoxWidget2.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace HeadDialog {

QRect placement(const QRect& reference)
{
    const int height = reference.height();
    // Worked example: a reference 1000 pixels high gives a 530 x 400 box.
    const int w = int(height * 0.53);
    const int h = int(height * 0.4);
    // QRect's right() and bottom() are left+width-1 and top+height-1, so for left 0 and width 1000
    // the centre x is (0+999)/2 = 499.
    const int cx = (reference.left() + reference.right()) / 2;
    const int cy = (reference.top() + reference.bottom()) / 2;
    return QRect(cx - w / 2, cy - h / 2, w, h);
}

QRect reference()
{
    if (QWidget* mainWindow = AppSettingsSubject::instance().mainWindow()) {
        return mainWindow->geometry();
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        return screen->availableGeometry();
    }
    // An empty QRect leads placement to a 0 x 0 box at the origin.
    return {};
}

namespace {

MessageBoxS3M1* prepare(MessageBoxContent* content, QWidget* parent, const QFont& font, int closeResult,
                        const Reply& reply)
{
    auto* dialog = new MessageBoxS3M1(content, parent);
    dialog->setObjectName(QStringLiteral("HeadDialog"));
    dialog->setModal(true);
    dialog->setFont(font);
    dialog->setCloseResult(closeResult);
    dialog->setGeometry(placement(reference()));
    dialog->setMovable(false);
    dialog->setResizable(false);
    // The dialog is the connection's context, so the lambda goes with the dialog; a returned code
    // goes to done, which ends exec or open with it.
    QObject::connect(content, &MessageBoxContent::attributeChanged, dialog,
                     [dialog, reply](const QString&, const QString& attribute, const QString& value) {
                         if (const std::optional<int> code = reply(attribute, value)) {
                             dialog->done(*code);
                         }
                     });
    return dialog;
}

} // namespace

MessageBoxS3M1* open(MessageBoxContent* content, QWidget* parent, const QFont& font, int closeResult,
                     const Reply& reply)
{
    MessageBoxS3M1* dialog = prepare(content, parent, font, closeResult, reply);
    // The dialog frees itself when done ends it, since this caller returns before the answer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

int run(MessageBoxContent* content, QWidget* parent, const QFont& font, int closeResult, const Reply& reply)
{
    QPointer<MessageBoxS3M1> host = prepare(content, parent, font, closeResult, reply);
    // exec runs a local event loop; the parent may be destroyed meanwhile and take the dialog with
    // it, which the QPointer then shows as null.
    const int result = host->exec();
    if (host.isNull()) {
        return -1;
    }
    // Here the dialog is deleted explicitly, only after exec has handed back its result.
    delete host.data();
    return result;
}

namespace {

// Yes for the first attribute, no for the second; anything else keeps the
// question open.
bool ask(MessageBoxContent* content, QWidget* parent, const QFont& font, const QString& yes, const QString& no)
{
    // closeResult 0 makes the title bar's close button count as no, like the second attribute.
    return run(content, parent, font, 0, [yes, no](const QString& attribute, const QString&) -> std::optional<int> {
               if (attribute == yes) {
                   return 1;
               }
               if (attribute == no) {
                   return 0;
               }
               return std::nullopt;
           }) == 1;
}

} // namespace

bool askOverwrite(QWidget* parent, const QFont& font, const QString& language, const QString& itemText)
{
    auto* content = new MessageBoxWidget2;
    content->setFont(font);
    content->setLanguage(language);
    content->setItemName(itemText);
    return ask(content, parent, font, QStringLiteral("Override"), QStringLiteral("Continue"));
}

bool askDelete(QWidget* parent, const QFont& font, const QString& language, const QString& chineseTitle,
               const QString& englishTitle, const QString& itemText)
{
    auto* content = new MessageBoxWidget1;
    content->setFont(font);
    content->setTitles(chineseTitle, englishTitle);
    content->setLanguage(language);
    content->setItemName(itemText);
    return ask(content, parent, font, QStringLiteral("Ok"), QStringLiteral("Cancel"));
}

QString quoted(const QString& name)
{
    // E.g. a.ini becomes " a.ini " with a blank inside each quote.
    return QStringLiteral("\" %1 \"").arg(name);
}

} // namespace HeadDialog
