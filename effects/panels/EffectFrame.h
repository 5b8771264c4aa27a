#pragma once

#include <QString>

class QFont;
class StripNameBar;
class WorkspaceObserver;

// What the framed effect panels (EffectS1M1, EffectS1M2) add to the shared
// name bar: the first-load marker and the name bar's place in the panel.
namespace EffectFrame {

// The marker test of a load: the panel's group holds a key spelled like the
// group's own name (the observer name, which setName keeps equal to the
// object name). Missing: writes it and "ChannelName" = the default channel
// name and returns true, and the panel writes its own defaults next.
bool startGroup(WorkspaceObserver& store, const QString& defaultChannelName);

// The name bar across width w at the top of a panel h high: the editor
// trunc(8 % of h) high, the close button half that square at its right end,
// the name font on the stepped ladder, the corners rounded by radius.
// Returns the editor's height.
int layoutName(StripNameBar& bar, int w, int h, QFont& font, int radius);

} // namespace EffectFrame
