#pragma once

#include "GuideHighlight.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

// One step of a guided tour as its bubble shows it: heading, paragraphs
// (bulleted when there are two or more), where the bubble stands, its arrow,
// the highlighted areas and the seven colours of the bubble and the outlines.
struct GuideStepInfo
{
    QString title;
    QStringList texts;
    // The bubble's top-left in the host's coordinates.
    QPoint position;
    // 0 no arrow; 1 on the left edge (the bubble stands right of its target);
    // 2 on the right edge (the bubble stands left of it).
    int arrowSide = 1;
    // The arrow tip's distance from the bubble's top; negative: centred.
    int arrowY = -1;
    QList<GuideHighlight> highlights;
    QColor borderColor = QColor(1, 150, 65);
    QColor fillColor = QColor(31, 31, 31);
    // Highlight outlines; the game look's hatch, corner brackets and Next frame and text.
    QColor accentColor = QColor(67, 207, 124);
    QColor linkColor = QColor(255, 255, 255, 127);
    QColor linkHoverColor = QColor(255, 255, 255);
    QColor buttonColor = QColor(0, 160, 70);
    QColor buttonHoverColor = QColor(0, 190, 85);
};
