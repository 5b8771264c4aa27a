/*
 * Builds the theme-coloured workspace selector on ComboBoxWorkspaceBase, with a ListWidgetS2M2
 * list and ComboBoxS2M2_ItemS2M2 rows. A theme colour, once set, goes to the list, to each row's
 * text and dustbin tint, and to rows made later.
 */
#include "widgets/selectors/ComboBoxS2M2.h"

#include "widgets/selectors/ComboBoxS2M2_ItemS2M2.h"
#include "widgets/selectors/ListWidgetS2M2.h"

namespace {

ComboBoxWorkspaceBase::Traits themedTraits()
{
    ComboBoxWorkspaceBase::Traits traits;
    // Only listStyle is set; the other Traits fields keep their defaults.
    traits.listStyle = "QListWidget {   background: transparent;   border:none;}QListWidget::item {   height: %1px;}";
    return traits;
}

} // namespace

// The list is made here so the private constructor can hand one object both to the base and to
// mListWidgetThemed.
ComboBoxS2M2::ComboBoxS2M2(QWidget* parent) : ComboBoxS2M2(parent, new ListWidgetS2M2) {}

ComboBoxS2M2::ComboBoxS2M2(QWidget* parent, ListWidgetS2M2* list)
    : ComboBoxWorkspaceBase(parent, list, themedTraits()), mListWidgetThemed(list)
{
}

ComboBoxS2M2& ComboBoxS2M2::setThemeColor(const QColor& color)
{
    mThemeColor = color;
    applyThemeColor();
    return *this;
}

ComboBoxWorkspaceItem* ComboBoxS2M2::createRow()
{
    auto* row = new ComboBoxS2M2_ItemS2M2;
    // An invalid colour means none has been set, so the row keeps its own tint.
    if (mThemeColor.isValid()) {
        row->setTintColor(mThemeColor);
    }
    return row;
}

void ComboBoxS2M2::applyThemeColor()
{
    if (!mThemeColor.isValid()) {
        return;
    }
    mListWidgetThemed->setColor(mThemeColor);
    for (int row = 0; row < mListWidget->count(); ++row) {
        QListWidgetItem* entry = mListWidget->item(row);
        entry->setForeground(mThemeColor);
        // refresh re-runs the row's resize handling, which re-tints its dustbin.
        if (auto* rowWidget = qobject_cast<ComboBoxS2M2_ItemS2M2*>(mListWidget->itemWidget(entry))) {
            rowWidget->setTintColor(mThemeColor);
            rowWidget->refresh();
        }
    }
    mListWidget->viewport()->update();
}
