#pragma once

#include <QString>

// The style sheets the button rows and the text selector must show, written
// out here apart from the code that makes them, so a changed character fails.
namespace ButtonStyleTexts {

inline QString box(int radius, const QString& colour, const QString& background)
{
    return QStringLiteral("QPushButton {   border-radius: %1px;   color: %2;   background-color: %3;}"
                          "QPushButton:hover {   border: 2px solid gray;   border-radius: %1px;}")
        .arg(radius)
        .arg(colour, background);
}
inline QString offBox(int radius)
{
    return box(radius, QStringLiteral("rgb(161, 161, 161)"), QStringLiteral("rgb(60, 60, 60)"));
}
inline QString onBox(int radius, const QString& background)
{
    return box(radius, QStringLiteral("rgb(229, 229, 229)"), background);
}

inline const QString kPillBlack =
    QStringLiteral("QLabel {   background-color: transparent;   image: url(:/Icon/VerticalRoundedRectBlack.png);}");
inline const QString kPillGreen =
    QStringLiteral("QLabel {   background-color: transparent;   image: url(:/Icon/VerticalRoundedRectGreen.png);}");
inline const QString kCaptionWhite =
    QStringLiteral("QPushButton {   text-align: left;   color: rgb(255, 255, 255);   background-color: "
                   "transparent;}QPushButton:hover {   color: rgb(255, 255, 255);}");
inline const QString kCaptionGrey =
    QStringLiteral("QPushButton {   text-align: left;   color: rgb(161, 161, 161);   background-color: "
                   "transparent;}QPushButton:hover {   color: rgb(255, 255, 255);}");

} // namespace ButtonStyleTexts
