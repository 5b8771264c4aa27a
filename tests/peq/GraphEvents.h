#pragma once

// Real pointer events for the EQ graph tests, sent straight to a widget:
// moves carry the buttons held, wheels their angle (QTest has no wheel),
// the pointer comes in and goes out.
#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace graphEvents {

inline void mouse(QWidget& w, QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons buttons,
                  Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(type, at, w.mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(&w, &event);
}

inline void press(QWidget& w, const QPointF& at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    mouse(w, QEvent::MouseButtonPress, at, button, button, modifiers);
}

inline void move(QWidget& w, const QPointF& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                 Qt::MouseButtons buttons = Qt::LeftButton)
{
    mouse(w, QEvent::MouseMove, at, Qt::NoButton, buttons, modifiers);
}

inline void release(QWidget& w, const QPointF& at, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    mouse(w, QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
}

// The second click of a double click: press, double click, release.
inline void doubleClick(QWidget& w, const QPointF& at)
{
    press(w, at);
    release(w, at);
    press(w, at);
    mouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    release(w, at);
}

inline void wheel(QWidget& w, const QPointF& at, const QPoint& angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWheelEvent event(at, w.mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &event);
}

inline void enter(QWidget& w, const QPointF& at)
{
    QEnterEvent event(at, at, w.mapToGlobal(at));
    QApplication::sendEvent(&w, &event);
}

inline void leave(QWidget& w)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&w, &event);
}

} // namespace graphEvents
