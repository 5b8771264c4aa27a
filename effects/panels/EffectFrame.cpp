/*
 * Gives the framed panels a once-per-group first-load marker and their name bar placement; after
 * startGroup has written the marker, later loads of that group return false.
 */
#include "EffectFrame.h"

#include "app/WorkspaceObserver.h"
#include "strips/base/StripNameBar.h"

#include <QRect>

namespace EffectFrame {

bool startGroup(WorkspaceObserver& store, const QString& defaultChannelName)
{
    const QString marker = store.observerName();
    if (store.containsKey(marker)) {
        return false;
    }
    store.setValue(marker, true);
    store.setValue(QStringLiteral("ChannelName"), defaultChannelName);
    return true;
}

int layoutName(StripNameBar& bar, int w, int h, QFont& font, int radius)
{
    const float hs = float(h) / 100.0f;
    // E.g. h 220: hs 2.2, e 17, close button s 8.
    const int e = int(8 * hs);
    const int s = e / 2;
    bar.layout(w, e, QRect(int(float(w) - 1.3f * float(s)), (e - s) / 2, s, s), font, StripNameBar::FontRule::Stepped,
               radius);
    return e;
}

} // namespace EffectFrame
