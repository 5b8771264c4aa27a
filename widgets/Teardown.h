#pragma once

class QObject;

// Qt keeps calling into a widget while ~QWidget takes it apart: the focused
// entry of a window that closes emits editingFinished, deleting the layout
// sends ChildRemoved, a child that loses focus gets FocusOut. By then the
// widget's own classes have been destroyed, so an event filter or a slot of
// the widget that runs there calls into a half-destroyed object (a pure
// virtual call, a member that is already gone).
//
// A base whose filters or slots reach into its widget calls
// beginTeardown(*this) first in its destructor, while the widget is still
// whole. From then on nothing of the widget runs for its own parts: the owner
// and its helpers (its children that are not widgets, such as the name bar
// that watches a strip for it) are removed as event filters of the owner and
// of every object under it, and every signal of those objects is disconnected
// from them. A child widget ends its own callbacks in its own destructor.
void beginTeardown(QObject& owner);
