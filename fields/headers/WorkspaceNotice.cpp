/*
 * Turns the workspace subject's fileRefused and saveFailed into dialogs over the window.
 * connectSubject routes both signals, queued, into showRefused and showSaveFailed. These compose a
 * title and text in the stored language and pass them to show. While the window is hidden, show
 * parks the pair in mWaiting, and the event filter releases it on the window's Show event.
 * Otherwise show opens a MessageBoxWidget9 through HeadDialog and records it in mShown, so the
 * same text is not opened a second time while it is still up.
 */
#include "fields/headers/WorkspaceNotice.h"

#include "app/AppSettingsSubject.h"
#include "app/WorkspaceSubject.h"
#include "fields/headers/HeadDialog.h"
#include "widgets/messageboxes/MessageBoxS3M1.h"
#include "widgets/messageboxes/MessageBoxWidget9.h"

#include <QEvent>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace {

// Only an exact "Chinese" setting picks Chinese; every other stored value gives the English
// wording.
bool chineseShown()
{
    return AppSettingsSubject::readSetting("Language").toString() == QLatin1String("Chinese");
}

} // namespace

// The window is the QObject parent, so the notice goes with it; mWindow is a QPointer, which show
// tests before using it.
WorkspaceNotice::WorkspaceNotice(QWidget* window) : QObject(window), mWindow(window) {}

void WorkspaceNotice::connectSubject()
{
    // Queued: a notice goes up once the operation that failed has ended (and
    // the console that a start-up opens is on screen), never in the middle
    // of a workspace load.
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    // The third argument of each signal is dropped; only the path and the fault reach the notice.
    connect(
        &subject, &WorkspaceSubject::fileRefused, this,
        [this](const QString& path, SafeFile::Fault fault, const QString&) { showRefused(path, fault); },
        Qt::QueuedConnection);
    connect(
        &subject, &WorkspaceSubject::saveFailed, this,
        [this](const QString& path, SafeFile::Fault fault, const QString&) { showSaveFailed(path, fault); },
        Qt::QueuedConnection);
}

// None, Unwritable and any value not listed in the switch all end at the generic "cannot be
// written" text below.
QString WorkspaceNotice::faultText(SafeFile::Fault fault, bool chinese)
{
    using Fault = SafeFile::Fault;
    switch (fault) {
    case Fault::Missing:
        return chinese ? QStringLiteral("文件不存在") : QStringLiteral("the file does not exist");
    case Fault::Link:
        return chinese ? QStringLiteral("它是不指向任何文件的符号链接")
                       : QStringLiteral("it is a symbolic link that leads to no file");
    case Fault::NotRegular:
        return chinese ? QStringLiteral("它不是普通文件") : QStringLiteral("it is not a regular file");
    case Fault::TooLarge:
        return chinese ? QStringLiteral("文件大于 1 MiB") : QStringLiteral("the file is larger than 1 MiB");
    case Fault::Binary:
        return chinese ? QStringLiteral("文件包含二进制数据") : QStringLiteral("the file holds binary data");
    case Fault::Unreadable:
        return chinese ? QStringLiteral("无法读取文件") : QStringLiteral("the file cannot be read");
    case Fault::NoSpace:
        return chinese ? QStringLiteral("磁盘已满") : QStringLiteral("the disk is full");
    case Fault::ReadOnly:
        return chinese ? QStringLiteral("文件夹不可写入") : QStringLiteral("the folder cannot be written");
    case Fault::NotWritable:
        return chinese ? QStringLiteral("文件为只读") : QStringLiteral("the file is read-only");
    case Fault::Unverified:
        return chinese ? QStringLiteral("文件校验失败") : QStringLiteral("the file fails verification");
    case Fault::None:
    case Fault::Unwritable:
        break;
    }
    return chinese ? QStringLiteral("无法写入文件") : QStringLiteral("the file cannot be written");
}

void WorkspaceNotice::showRefused(const QString& path, SafeFile::Fault fault)
{
    const bool chinese = chineseShown();
    // Only the file name is shown, without its folder: for "/data/ws/main.ini" the English text
    // begins "main.ini: ".
    const QString name = QFileInfo(path).fileName();
    if (chinese) {
        show(QStringLiteral("无法打开工作区"),
             QStringLiteral("%1：%2。该文件保持原样。").arg(name, faultText(fault, true)));
    } else {
        show(QStringLiteral("The workspace could not be opened"),
             QStringLiteral("%1: %2. The file is left as it is.").arg(name, faultText(fault, false)));
    }
}

void WorkspaceNotice::showSaveFailed(const QString& path, SafeFile::Fault fault)
{
    const bool chinese = chineseShown();
    // Edit mode 0 picks the sentence that promises automatic saving; any other mode gets the one
    // asking the user to save again.
    const bool automatic = WorkspaceSubject::instance().editMode() == 0;
    const QString name = QFileInfo(path).fileName();
    if (chinese) {
        show(QStringLiteral("无法保存更改"),
             QStringLiteral("%1：%2。工作区仍可使用，更改保留在控制台中，%3")
                 .arg(name, faultText(fault, true),
                      automatic ? QStringLiteral("可以写入后将自动保存。") : QStringLiteral("可以写入后请再次保存。")));
    } else {
        show(QStringLiteral("Changes cannot be saved"),
             QStringLiteral("%1: %2. The workspace stays usable and keeps your changes; %3")
                 .arg(name, faultText(fault, false),
                      automatic ? QStringLiteral("they are saved as soon as writing works again.")
                                : QStringLiteral("save again once writing works.")));
    }
}

bool WorkspaceNotice::eventFilter(QObject* watched, QEvent* event)
{
    // The filter acts only on the window's Show while notices wait. It stays installed, so later
    // shows with an empty list just pass through, and the event is never consumed.
    if (watched == mWindow && event->type() == QEvent::Show && !mWaiting.isEmpty()) {
        // Once the window is up, so that the notice stands over it.
        QTimer::singleShot(0, this, [this] {
            // The list is emptied before anything is shown, so a notice that show parks again
            // lands in a fresh list rather than in the one being walked.
            const QList<std::pair<QString, QString>> waiting = std::exchange(mWaiting, {});
            for (const auto& [title, text] : waiting) {
                show(title, text);
            }
        });
    }
    return QObject::eventFilter(watched, event);
}

void WorkspaceNotice::show(const QString& title, const QString& text)
{
    // A null window skips the wait and goes straight to the dialog; a pair already waiting is not
    // added twice.
    if (mWindow && !mWindow->isVisible()) {
        if (!mWaiting.contains({title, text})) {
            mWaiting.append({title, text});
        }
        mWindow->installEventFilter(this);
        return;
    }
    // Dialogs that have been closed and deleted leave a null QPointer, and dropping them here lets
    // the same text be shown again later.
    mShown.erase(std::remove_if(mShown.begin(), mShown.end(), [](const auto& shown) { return shown.second.isNull(); }),
                 mShown.end());
    // Repeats are judged by text alone, so two notices with equal text but different titles count
    // as one.
    for (const auto& [shownText, dialog] : std::as_const(mShown)) {
        if (shownText == text) {
            return;
        }
    }
    auto* content = new MessageBoxWidget9;
    content->setFont(mFont);
    content->setLanguage(chineseShown() ? QStringLiteral("Chinese") : QStringLiteral("English"));
    content->setTitle(title);
    content->setText(text);
    // The handler returns 1 for "Ok" and ignores every other attribute; the call returns the
    // dialog without waiting for an answer.
    QPointer<QWidget> dialog = HeadDialog::open(content, mWindow, mFont, 0,
                                                [](const QString& attribute, const QString&) -> std::optional<int> {
                                                    if (attribute == QLatin1String("Ok")) {
                                                        return 1;
                                                    }
                                                    return std::nullopt;
                                                });
    mShown.append({text, dialog});
}
