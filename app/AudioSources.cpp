/*
 * Maps between the twelve source names and their 1-based device indices, through one ordered list
 * built on first use and a reverse hash made from it.
 */
#include "AudioSources.h"

#include <QHash>

namespace AudioSources {

const QStringList& names()
{
    static const QStringList list{
        QStringLiteral("Mix A"),        QStringLiteral("Mix B"),        QStringLiteral("Mix C"),
        QStringLiteral("IN 1"),         QStringLiteral("IN 2"),         QStringLiteral("IN 1+2"),
        QStringLiteral("OTG IN"),       QStringLiteral("FX"),           QStringLiteral("Playback 1/2"),
        QStringLiteral("Playback 3/4"), QStringLiteral("Playback 5/6"), QStringLiteral("Playback 7/8")};
    return list;
}

QString name(int index)
{
    // Index 3 gives names().at(2), "Mix C"; 0 or 13 gives an empty string.
    return index >= 1 && index <= names().size() ? names().at(index - 1) : QString();
}

int index(const QString& name)
{
    // Built once from names(); each name maps to its position plus one, so "FX" at position 7 maps
    // to 8.
    static const QHash<QString, int> indices = [] {
        QHash<QString, int> map;
        for (int i = 0; i < names().size(); ++i) {
            map.insert(names().at(i), i + 1);
        }
        return map;
    }();
    return indices.value(name, -1);
}

} // namespace AudioSources
