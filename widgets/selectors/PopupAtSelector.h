#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

class QComboBox;
class QWidget;

// Opens a selector's list at the selector: directly below it, left edges
// aligned, or above it where the screen has no room below (where neither
// side holds the whole list, on the side with more room, shortened to it),
// and never past the sides of the screen.
//
// The list is put there as it is about to show, before the window system
// shows it: a list moved once it was on screen left a band that the window
// system did not repaint, so its last row looked cut in half with the window
// beneath showing through.
class PopupAtSelector : public QObject
{
    Q_OBJECT

public:
    enum class Width
    {
        List,    // as wide as the selector's own rule makes the list
        Selector // exactly as wide as the selector
    };

    // Keeps the list of comboBox at it from now on; a second call changes
    // nothing. Makes the list's window when it was not made yet.
    static void keep(QComboBox& comboBox, Width width);

    // Where a list of the size opens at the selector (a screen rectangle) in
    // the area; an empty area holds anything.
    static QRect place(const QRect& selector, QSize size, const QRect& area);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PopupAtSelector(QComboBox& comboBox, Width width);

    void placeList(QWidget& popup);

    QComboBox& mComboBox;
    Width mWidth;
};
