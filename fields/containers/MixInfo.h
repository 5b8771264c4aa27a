#pragma once

#include <QColor>
#include <QString>

// One mix of the mixer column: its name ("MixA", the prefix of its keys and
// attributes), its tab text ("Mix A") and the colours of its tab.
struct MixInfo
{
    QString name;
    QString text;
    QColor textColor;
    QColor secondColor;
    QColor activeColor;
};
