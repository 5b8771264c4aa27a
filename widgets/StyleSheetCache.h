#pragma once

class QWidget;

// Qt's style-sheet style keeps the rules it works out for a widget in caches
// keyed by the widget's address, and drops a widget's entries when a widget
// it styles goes. Parts of other widgets that it does not style themselves
// (a scroll area's viewport, a selector's list frame, the line edit inside a
// selector or spin box) get entries too when they are painted or measured,
// but nothing drops those: about 2.5 kB stayed behind for each such part of
// every window built and destroyed, and a later widget at the same address
// would find a stranger's rules.
namespace StyleSheetCache {

// Has the entries of every such part of the window (its own widgets, its
// pop-ups and windows among them) dropped when that part goes, with the
// window. Called once, for a window about to be destroyed.
void forgetPartsWhenGone(QWidget& window);

} // namespace StyleSheetCache
