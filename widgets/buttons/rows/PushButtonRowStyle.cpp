/*
 * Builds the rows' style-sheet strings from a button's state, and for toggles from a corner radius
 * and an on colour.
 */
#include "PushButtonRowStyle.h"

QString PushButtonRowStyle::toggle(int radius, bool on, QRgb onColour)
{
    const QString colour = on ? QStringLiteral("rgb(229, 229, 229)") : QStringLiteral("rgb(161, 161, 161)");
    // The on colour's channels become an rgb() value: kSolo gives rgb(217, 169, 61).
    const QString background =
        on ? QStringLiteral("rgb(%1, %2, %3)").arg(qRed(onColour)).arg(qGreen(onColour)).arg(qBlue(onColour))
           : QStringLiteral("rgb(60, 60, 60)");
    // The first arg fills both %1 markers with the radius; the two-argument arg then fills the
    // lowest markers left, %2 and %3.
    return QStringLiteral("QPushButton {   border-radius: %1px;   color: %2;   background-color: %3;}"
                          "QPushButton:hover {   border: 2px solid gray;   border-radius: %1px;}")
        .arg(radius)
        .arg(colour, background);
}

QString PushButtonRowStyle::pill(bool chosen)
{
    return QStringLiteral("QLabel {   background-color: transparent;   image: url(:/Icon/VerticalRoundedRect%1.png);}")
        .arg(chosen ? QStringLiteral("Green") : QStringLiteral("Black"));
}

QString PushButtonRowStyle::flatButtons()
{
    return QStringLiteral("QPushButton { border: none; }");
}

QString PushButtonRowStyle::caption(bool chosen)
{
    return QStringLiteral("QPushButton {   text-align: left;   color: %1;   background-color: transparent;}"
                          "QPushButton:hover {   color: rgb(255, 255, 255);}")
        .arg(chosen ? QStringLiteral("rgb(255, 255, 255)") : QStringLiteral("rgb(161, 161, 161)"));
}
