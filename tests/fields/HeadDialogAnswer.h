#pragma once

// Answers the next question a header bar asks: the answer runs inside the
// question's modal loop, with the dialog, once the loop has started.

#include "widgets/messageboxes/MessageBoxS3M1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace HeadDialogAnswer {

inline void next(std::function<void(MessageBoxS3M1*)> answer)
{
    QTimer::singleShot(0, [answer] {
        auto* box = qobject_cast<MessageBoxS3M1*>(QApplication::activeModalWidget());
        if (!box || box->objectName() != QLatin1String("HeadDialog")) {
            qWarning("HeadDialogAnswer::next // no header question is open");
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
            return;
        }
        answer(box);
    });
}

// Clicks a button of the content by object name, or the title bar's close
// button for "close".
inline void click(MessageBoxS3M1* box, const QString& button)
{
    if (button == QLatin1String("close")) {
        // The close button is the last one the title bar shows.
        QPushButton* close = nullptr;
        const QList<QPushButton*> buttons = box->titleBar()->findChildren<QPushButton*>();
        for (QPushButton* candidate : buttons) {
            if (candidate->isVisible()) {
                close = candidate;
            }
        }
        if (close) {
            close->click();
        }
        return;
    }
    if (auto* target = box->contentWidget()->findChild<QAbstractButton*>(button)) {
        target->click();
    }
}

inline void clickNext(const QString& button)
{
    next([button](MessageBoxS3M1* box) { click(box, button); });
}

} // namespace HeadDialogAnswer
