#pragma once

#include <QColor>
#include <QMenu>
#include <QPixmap>

// A menu over frosted glass: on every show it snapshots the screen beneath itself,
// blurs and darkens it and draws thin corner accents in the frame colour. Where the
// platform gives no snapshot (offscreen, Wayland) the plain tint stands in for it.
class MenuTransparent : public QMenu
{
    Q_OBJECT

public:
    explicit MenuTransparent(QWidget* parent = nullptr);

    // Rebuilds the item style from mTextColor and mSelectionColor.
    void updateStyle();

    QColor mFrameColor = QColor(255, 243, 176);
    QColor mTintColor = QColor(28, 28, 28, 180);
    QColor mSelectionColor;
    QColor mTextColor = QColor(255, 243, 176);

    const QPixmap& background() const { return mBackground; }
    // Snapshots, blurs and tints what lies under the menu's current geometry.
    void refreshBackground();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // What the screen shows in the area (its size in device pixels); null
    // where the platform gives no snapshot.
    virtual QPixmap grabScreen(const QRect& area) const;

private:
    QPixmap mBackground;
};
