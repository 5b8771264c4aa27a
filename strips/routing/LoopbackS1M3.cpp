/*
 * Gives the guided tour where the source menu opens and a picture of it, all measured from the
 * selector's current size.
 */
#include "LoopbackS1M3.h"

#include "widgets/selectors/GrabMenu.h"

#include <QMenu>

QRect LoopbackS1M3::audioSourceMenuGlobalRect() const
{
    const int height = mSelector->height();
    // For a selector 60 wide and 20 high, the far corner is (59 + 70, 19 + 82) = (129, 101) before
    // mapping to global.
    const QPoint end(mSelector->width() - 1 + int(3.5 * height), height - 1 + int(4.1 * height));
    return QRect(mSelector->mapToGlobal(QPoint(0, 0)), mSelector->mapToGlobal(end));
}

int LoopbackS1M3::audioSourceButtonHeight() const
{
    return mSelector->height();
}

QPixmap LoopbackS1M3::audioSourceMenuPixmap()
{
    const QList<QAction*> groups = mSelector->menu()->actions();
    // With no group there is no submenu to open, so a null pixmap is returned.
    if (groups.isEmpty()) {
        return {};
    }
    return grabMenu(mSelector, mSelector->menu(), groups.first()->menu());
}
