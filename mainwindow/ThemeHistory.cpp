/*
 * Builds the first-run colour history and applies one pick to a copy of the stored history and
 * index, reporting whether the colour was taken and whether the store must be written back.
 */
#include "mainwindow/ThemeHistory.h"

namespace {
// One default entry and six "#FFFFFFFF" entries.
constexpr int kFirstRunSize = 7;
const QString kEmptyEntry = QStringLiteral("#FFFFFFFF");
} // namespace

QStringList ThemeHistory::firstRun(const QString& defaultColour)
{
    QStringList history{defaultColour};
    while (history.size() < kFirstRunSize) {
        history.append(kEmptyEntry);
    }
    return history;
}

ThemeHistory::Pick ThemeHistory::pick(const QStringList& history, int index, const QString& colour,
                                      const QString& defaultColour)
{
    Pick result{history, index, false, false};
    if (result.history.size() < 2) {
        result.history = firstRun(defaultColour);
        result.index = 1;
        result.changed = true;
    }
    if (result.index < 1) {
        result.index = 1;
        result.changed = true;
    }
    const int n = result.history.size();
    if (result.index < n) {
        // At index 1 there is no comparison with entry 0, so picking the default colour into the
        // first slot still stores it.
        if (result.index > 1 && result.history[result.index - 1] == colour) {
            return result;
        }
        result.history[result.index] = colour;
        ++result.index;
    } else if (result.index == n) {
        if (result.history[n - 1] == colour) {
            return result;
        }
        // Dropping entry 1 and appending keeps the length, and the index stays at the end: with
        // seven entries it stays 7.
        result.history.removeAt(1);
        result.history.append(colour);
    }
    // An index past the end reaches here neither branch taken only if it skipped both, which it
    // cannot, since both arms above handle index up to n.
    result.applied = true;
    result.changed = true;
    return result;
}
