#pragma once

// Real input events for the dial tests, sent the way the application
// delivers them (through QApplication, so unaccepted events reach the parent).

#include <QApplication>
#include <QList>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QWidget>

namespace DialEvents {

// Resizes the widget and delivers the resize event now, as a shown widget
// gets it (a hidden one would get it only when shown).
inline void resize(QWidget* widget, int width, int height)
{
    const QSize old = widget->size();
    widget->resize(width, height);
    QResizeEvent event(widget->size(), old);
    QApplication::sendEvent(widget, &event);
}

inline void mouse(QWidget* widget, QEvent::Type type, QPointF position, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent event(type, position, widget->mapToGlobal(position), changed, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void press(QWidget* widget, QPointF position, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(widget, QEvent::MouseButtonPress, position, button);
}

inline void move(QWidget* widget, QPointF position, Qt::MouseButton held = Qt::LeftButton)
{
    mouse(widget, QEvent::MouseMove, position, held);
}

inline void release(QWidget* widget, QPointF position, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(widget, QEvent::MouseButtonRelease, position, button);
}

inline void doubleClick(QWidget* widget, QPointF position, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(widget, QEvent::MouseButtonDblClick, position, button);
}

// A vertical drag from start by dy pixels (negative is upward), released.
inline void drag(QWidget* widget, QPointF start, double dy)
{
    press(widget, start);
    move(widget, start + QPointF(0, dy));
    release(widget, start + QPointF(0, dy));
}

// Returns whether the dial accepted the event.
inline bool wheel(QWidget* widget, int delta, QPointF position = QPointF(10, 10))
{
    QWheelEvent event(position, widget->mapToGlobal(position), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

// The first arguments of the signals a spy saw.
template <typename Value> QList<Value> values(const QSignalSpy& spy)
{
    QList<Value> list;
    for (const QList<QVariant>& arguments : spy) {
        list << arguments.at(0).value<Value>();
    }
    return list;
}

} // namespace DialEvents
