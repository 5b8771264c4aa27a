/*
 * Calls setStyleSheet only when the requested sheet differs from the widget's current one; the
 * pointer form dereferences and forwards.
 */
#include "widgets/Restyle.h"

#include <QWidget>

bool restyle(QWidget& widget, const QString& sheet)
{
    if (widget.styleSheet() == sheet) {
        return false;
    }
    widget.setStyleSheet(sheet);
    return true;
}

bool restyle(QWidget* widget, const QString& sheet)
{
    return restyle(*widget, sheet);
}
