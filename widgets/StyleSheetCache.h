#pragma once

class QWidget;

// Qt's style-sheet style keeps the rules it works out for a widget in caches
// keyed by the widget's address, and drops a widget's entries when a widget
// it watches goes: one it styles itself, which it marks with
// Qt::WA_StyleSheet. Parts of other widgets that it leaves to their owner's
// rules (a scroll area's viewport, a selector's list frame, the line edit
// inside a selector or spin box) get no mark and entries all the same when
// they are painted or measured, and nothing drops those: about 2.5 kB stayed
// behind for each such part of every window built and destroyed, and a later
// widget at the same address would find a stranger's rules.
namespace StyleSheetCache {

// Has the entries of every widget of the window that the style does not
// watch (its own widgets, its pop-ups and windows among them) dropped when
// that widget goes, with the window. Called once, for a window about to be
// destroyed.
void forgetPartsWhenGone(QWidget& window);

} // namespace StyleSheetCache
