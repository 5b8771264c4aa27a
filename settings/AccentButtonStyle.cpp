/*
 * Builds the style sheet of an accent-coloured text button from the accent, the button's height
 * and the chosen text colour and radius form.
 */
#include "settings/AccentButtonStyle.h"

#include "settings/CustomTreeWidget.h"

#include <QLocale>

#include <cmath>

QString AccentButtonStyle::sheet(const QColor& accent, int buttonHeight, Text text, Radius radius)
{
    const QColor textColor = text == Text::Contrast ? CustomTreeWidget::textColorFor(accent) : QColor(Qt::white);
    // The radius is a fifth of the height: a 21-pixel button gives 4.2, written "4.2" when exact
    // and rounded to 4 when whole.
    const double exact = 0.2 * buttonHeight;
    // The text colour fills both %4 and %5, so hovering changes only the background.
    return QStringLiteral("QPushButton{border:none;border-radius:%3px;background-color:%1;color:%4;padding:0;}"
                          "QPushButton:hover{background-color:%2;color:%5;}")
        .arg(accent.name(), accent.lighter(110).name(),
             radius == Radius::Exact ? QString::number(exact, 'g', QLocale::FloatingPointShortest)
                                     : QString::number(std::lround(exact)),
             textColor.name(), textColor.name());
}
