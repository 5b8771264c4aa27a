#pragma once

// The HiFi page over a library of real files: the files are written into the
// page's folders before the page is built (it scans them once), and the
// preset and curve menus are opened and clicked as a person would, with
// mouse events on the list viewports of the shown menus.
#include "HifiPageFixture.h"

#include "hifi/library/LibraryRows.h"
#include "hifi/topbar/TopbarDropdownButton.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

#include <cmath>

namespace Library {

const QByteArray kBass = "Preamp: -2 dB\nFilter 1: ON LSC Fc 100 Hz Gain 4 dB Q 0.7\n"
                         "Filter 2: ON PK Fc 1000 Hz Gain -1.5 dB Q 1.41\n";
const QByteArray kTreble = "Preamp: -1 dB\nFilter 1: ON HSC Fc 8000 Hz Gain 3 dB Q 0.7\n";

// Every test starts from an empty library, with no tool tip up.
inline void dropToolTip();

inline void removeLibrary()
{
    dropToolTip();
    QDir(HIFI_Widget::hifiFolder()).removeRecursively();
}

inline QString folder(int category)
{
    return HIFI_Widget::libraryFolder(category);
}

inline QString path(int category, const QString& name)
{
    return QDir::cleanPath(QDir(folder(category)).filePath(name));
}

inline QString write(int category, const QString& name, const QByteArray& bytes)
{
    const QString file = path(category, name);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qFatal("cannot write %s", qPrintable(file));
    }
    out.write(bytes);
    return file;
}

inline QByteArray read(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

// A curve of points doubling from 20 Hz, enough for the graph to take it.
inline QByteArray curve(double tilt = 0.5)
{
    QByteArray text;
    for (int i = 0; i < 10; ++i) {
        text += QByteArray::number(20.0 * std::pow(2.0, i)) + " " + QByteArray::number(i * tilt - 1.0) + "\n";
    }
    return text;
}

inline QStringList texts(const QListWidget* list)
{
    QStringList out;
    for (int row = 0; row < list->count(); ++row) {
        out << list->item(row)->text();
    }
    return out;
}

inline QListWidgetItem* row(const QListWidget* list, const QString& text)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == text) {
            return list->item(i);
        }
    }
    return nullptr;
}

inline QPoint zoneCentre(const QListWidget* list, const QListWidgetItem* item, int zone)
{
    return LibraryRows::zoneRect(zone, list->viewport()->width() - 1, list->visualItemRect(item)).center();
}

// The text of a row, away from its zones.
inline QPoint textPoint(const QListWidget* list, const QListWidgetItem* item)
{
    const QRect rect = list->visualItemRect(item);
    return QPoint(rect.left() + 20, rect.center().y());
}

// Mouse events straight to the viewport of the shown list (the offscreen
// platform places pop-up windows apart from where their widgets think they
// are, so a press routed through the window could land outside the menu).
inline void mouse(QListWidget* list, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
{
    QWidget* viewport = list->viewport();
    QMouseEvent event(type, QPointF(at), QPointF(viewport->mapToGlobal(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

inline void press(QListWidget* list, const QPoint& at)
{
    mouse(list, QEvent::MouseButtonPress, at, Qt::LeftButton);
}

inline void release(QListWidget* list, const QPoint& at)
{
    mouse(list, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

inline void click(QListWidget* list, const QPoint& at)
{
    press(list, at);
    release(list, at);
}

inline void move(QListWidget* list, const QPoint& at)
{
    mouse(list, QEvent::MouseMove, at, Qt::NoButton);
}

// Takes down a tool tip at once (hiding one through QToolTip fades it out
// over a while, and it reads as shown meanwhile).
inline void dropToolTip()
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget* top : tops) {
        if (top->objectName() == QLatin1String("qtooltip_label")) {
            top->hide();
        }
    }
}

inline QString shownToolTip()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The tool tip the list's viewport shows for a point, "" when none.
inline QString toolTipAt(QListWidget* list, const QPoint& at)
{
    dropToolTip();
    QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &help);
    return shownToolTip();
}

// The tool tip up after a later turn of the event loop.
inline QString laterToolTip()
{
    QCoreApplication::processEvents();
    return shownToolTip();
}

struct Page : HifiPageFixture
{
    Page() : HifiPageFixture() {}

    QListWidget* presets() const { return child<QListWidget>("topbar.preset.list"); }
    QListWidget* curves(int category) const
    {
        return child<QListWidget>(category == 1 ? "topbar.source.list" : "topbar.target.list");
    }
    TopbarDropdownButton* button(const char* name) const { return child<TopbarDropdownButton>(name); }
    QMenu* menuOf(const char* name) const { return button(name)->menu(); }

    // Opens a top-bar menu as a click on its button does; false when the
    // menu stays shut.
    bool open(const char* name) const
    {
        button(name)->openMenu();
        QMenu* menu = menuOf(name);
        return menu != nullptr && QTest::qWaitForWindowExposed(menu) && menu->isVisible();
    }
    QListWidget* openPresets() const { return open("topbar.preset") ? presets() : nullptr; }
    QListWidget* openCurves(int category) const
    {
        return open(category == 1 ? "topbar.source" : "topbar.target") ? curves(category) : nullptr;
    }

    // Presses and releases the left button in a zone of a row.
    void clickZone(const QString& text, int zone) const
    {
        QListWidget* list = presets();
        QListWidgetItem* item = Library::row(list, text);
        QVERIFY2(item != nullptr, qPrintable(text));
        Library::click(list, zoneCentre(list, item, zone));
    }

    // The attributes sent since the mark.
    QStringList attributesSince(int mark) const
    {
        QStringList out;
        for (int i = mark; i < sent.size(); ++i) {
            out << sent.at(i).attribute + QLatin1Char('=') + sent.at(i).value;
        }
        return out;
    }

    AnsweredBoxes boxes;
};

} // namespace Library
