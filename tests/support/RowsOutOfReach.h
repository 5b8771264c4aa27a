#pragma once

#include <QStringList>

class QTreeWidget;

// The rows of a settings tree that a user cannot bring whole into its view:
// each row the tree shows (the rows of open sections included) is scrolled
// as near to the top of the view as the scroll bar goes, and counts when it
// still does not lie whole in the view (a row taller than the view, or one
// the scroll bar does not reach). A row below the fold that scrolls into
// view is no fault. Names the rows by their caption; the tree's scroll
// position is kept.
QStringList rowsOutOfReach(QTreeWidget& tree);
