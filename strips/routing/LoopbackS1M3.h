#pragma once

#include "LinkedFaderStrip.h"

#include <QPixmap>
#include <QRect>

// The loopback strip of the Prof page (LB 1/2, 3/4 and 5/6): linked or per
// side, with the darker MUTE groups, and the pictures of its source menu that
// the guided tour shows.
class LoopbackS1M3 : public LinkedFaderStrip<LoopbackBase>
{
    Q_OBJECT

public:
    explicit LoopbackS1M3(QWidget* parent = nullptr, const QString& name = QString())
        : LinkedFaderStrip(Variant{"LoopbackS1M3", true, true, true, 5}, parent, name)
    {
    }

    // Room for the opened source menu, in global coordinates: from the
    // selector's top-left corner, 3.5 and 4.1 selector heights beyond it.
    QRect audioSourceMenuGlobalRect() const;
    int audioSourceButtonHeight() const;
    // The source menu as opened below the selector with its first group
    // open; null while the selector has no group.
    QPixmap audioSourceMenuPixmap();
};
