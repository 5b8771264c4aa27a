#pragma once

#include "widgets/selectors/ComboBoxWorkspaceItem.h"

#include <QColor>
#include <QPixmap>

// Row of the theme-coloured workspace selector: the dustbin is the button's icon,
// tinted in the row's tint colour at every resize.
class ComboBoxS2M2_ItemS2M2 : public ComboBoxWorkspaceItem
{
    Q_OBJECT

public:
    explicit ComboBoxS2M2_ItemS2M2(QWidget* parent = nullptr);

    // Takes effect at the next resize handling (see refresh()).
    ComboBoxS2M2_ItemS2M2& setTintColor(const QColor& color);
    QColor tintColor() const { return mTintColor; }
    // Re-runs the resize handling at the current size, which re-tints the dustbin.
    void refresh();

protected:
    void deleteButtonResized(int side) override;

private:
    QPixmap mPixmapDustbin;
    QColor mTintColor;
};
