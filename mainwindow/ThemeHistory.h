#pragma once

#include <QString>
#include <QStringList>

// The palette's list of recent theme colours: entry 0 is the default colour
// and never changes, entries 1 onwards fill in the order picked, and once the
// list is full the oldest pick (entry 1) gives way to the new one. The index
// is the next slot to fill; the same colour twice in a row is kept once.
namespace ThemeHistory {

// The store of a first run: the default colour, then "#FFFFFFFF" up to seven entries.
QStringList firstRun(const QString& defaultColour);

struct Pick
{
    QStringList history;
    int index = 1;
    // Whether the colour is taken (stored and applied).
    bool applied = false;
    // Whether history or index differ from the store and are to be written.
    bool changed = false;
};

// A pick of colour against the stored history and index. A hand-edited store
// cannot make it write outside the list or over entry 0: an index below 1
// counts as 1 and a history of fewer than two entries starts again from the
// first-run store. An index past the end leaves the list as it is.
Pick pick(const QStringList& history, int index, const QString& colour, const QString& defaultColour);

} // namespace ThemeHistory
