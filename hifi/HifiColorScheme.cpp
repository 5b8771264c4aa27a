/*
 * Keeps one process-wide object that reports whether the application palette is dark and signals
 * when the palette changes. It filters events on the application object, emits changed() on each
 * ApplicationPaletteChange and never consumes an event.
 */
#include "hifi/HifiColorScheme.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

HifiColorScheme::HifiColorScheme()
{
    QCoreApplication::instance()->installEventFilter(this);
}

HifiColorScheme& HifiColorScheme::instance()
{
    static HifiColorScheme* scheme = [] {
        auto* made = new HifiColorScheme;
        // The object is created on first use and parented to the application, so an application
        // must exist before the first instance() call.
        made->setParent(QCoreApplication::instance());
        return made;
    }();
    return *scheme;
}

bool HifiColorScheme::isDark()
{
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

bool HifiColorScheme::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) {
        emit changed();
    }
    return false;
}
