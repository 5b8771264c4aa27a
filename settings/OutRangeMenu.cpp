/*
 * A drop-down of checkable entries whose positions map to the bits of an integer mask. The
 * constructor leaves the entry texts empty because texts come from outside. openBelow() shows the
 * menu either modally or through an injected opener.
 */
#include "settings/OutRangeMenu.h"

OutRangeMenu::OutRangeMenu(QWidget* parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("OutRange"));
    for (int i = 0; i < kEntries; ++i) {
        // Creation order fixes the bit of each entry.
        addAction(QString())->setCheckable(true);
    }
}

QStringList OutRangeMenu::englishNames()
{
    return {QStringLiteral("All"),
            QStringLiteral("Line Out"),
            QStringLiteral("HP 6.35mm"),
            QStringLiteral("HP 3.5mm"),
            QStringLiteral("All HP"),
            QStringLiteral("Line + HP 3.5mm"),
            QStringLiteral("Line + HP 6.35mm")};
}

QStringList OutRangeMenu::chineseNames()
{
    return {QStringLiteral("全部"),         QStringLiteral("线路"),     QStringLiteral("耳放6.35"),
            QStringLiteral("耳放3.5"),      QStringLiteral("耳放全部"), QStringLiteral("线路+耳放3.5"),
            QStringLiteral("线路+耳放6.35")};
}

int OutRangeMenu::mask() const
{
    int mask = 0;
    const QList<QAction*> entries = actions();
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i)->isChecked()) {
            // Example: entries 1 and 3 checked gives 0b1010, which is 10.
            mask |= 1 << i;
        }
    }
    return mask;
}

void OutRangeMenu::setMask(int mask)
{
    const QList<QAction*> entries = actions();
    for (int i = 0; i < entries.size(); ++i) {
        // Example: setMask(5) checks entries 0 and 2 and unchecks all the others.
        entries.at(i)->setChecked((mask >> i) & 1);
    }
}

void OutRangeMenu::openBelow(const QWidget& button)
{
    // The height minus one makes the menu's top edge overlap the button's last pixel row.
    const QPoint at = button.mapToGlobal(QPoint(0, button.height() - 1));
    if (mOpener) {
        mOpener(*this, at);
    } else {
        // Without an opener, exec() blocks in a nested event loop until the menu closes.
        exec(at);
    }
}

void OutRangeMenu::setOpener(Opener opener)
{
    mOpener = std::move(opener);
}
