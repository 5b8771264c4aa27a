#pragma once

#include "platform/files/SafeFile.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>

#include <utility>

class QWidget;

// Tells the user what became of a workspace file when it went wrong: a file
// that could not be opened (and why; the file is left as it is) and changes
// that cannot be saved for now (and why). Each notice is a MessageBoxWidget9
// in a header dialog over the window, shown without waiting for the answer,
// in the stored language; a notice that is already on screen is not shown
// twice, and one that comes while the window is hidden (a console still
// being set up) waits until it shows. It follows the workspace subject's
// fileRefused and saveFailed.
class WorkspaceNotice : public QObject
{
    Q_OBJECT

public:
    explicit WorkspaceNotice(QWidget* window);

    void setFont(const QFont& font) { mFont = font; }
    // Follows the subject's fileRefused and saveFailed (call once).
    void connectSubject();

    void showRefused(const QString& path, SafeFile::Fault fault);
    void showSaveFailed(const QString& path, SafeFile::Fault fault);

    // Why, in a few words: "the file holds binary data" ("文件包含二进制数据").
    static QString faultText(SafeFile::Fault fault, bool chinese);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const QString& title, const QString& text);

    QPointer<QWidget> mWindow;
    QFont mFont;
    // The notices on screen, by text.
    QList<std::pair<QString, QPointer<QWidget>>> mShown;
    // Title and text of the notices that wait for the window.
    QList<std::pair<QString, QString>> mWaiting;
};
