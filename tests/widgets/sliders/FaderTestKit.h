#pragma once

// What the fader tests do to a fader as a user would: type into its entry,
// press keys, turn the wheel and double-click on its slider, by sending the
// events straight to the child that receives them.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QWheelEvent>
#include <QWidget>

namespace FaderTestKit {

inline QLineEdit* entry(QWidget* fader)
{
    return fader->findChild<QLineEdit*>();
}

inline QSlider* slider(QWidget* fader)
{
    return fader->findChild<QSlider*>();
}

// Gives the fader its size at once: a hidden widget is laid out only when it
// shows.
inline void place(QWidget* fader, const QSize& size)
{
    fader->resize(size);
    fader->show();
}

// Types the characters one by one (the validator and the live checks see each).
inline void type(QLineEdit* entry, const QString& text)
{
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(entry, &press);
    }
}

inline void key(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// Clears the entry, types the text and presses Return.
inline void commit(QLineEdit* entry, const QString& text)
{
    entry->clear();
    type(entry, text);
    key(entry, Qt::Key_Return);
}

inline void wheel(QWidget* target, int angleDelta)
{
    const QPointF centre(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(centre, target->mapToGlobal(centre), QPoint(), QPoint(0, angleDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

inline void doubleClick(QWidget* target, const QPointF& position)
{
    QMouseEvent event(QEvent::MouseButtonDblClick, position, target->mapToGlobal(position), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace FaderTestKit
