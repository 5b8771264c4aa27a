#pragma once

#include "widgets/selectors/toolbuttons/DropDownButton.h"

#include <QColor>
#include <QRect>

// The drop-down selector: the button shows the current choice with a drop-down
// arrow; its menu holds named groups (submenus) of choosable entries. Every
// choice from the menu, also of the entry already shown, shows its text and is
// reported with actionChanged(text); setting the shown entry from code is silent.
// Every entry fits the button whole. The menu is styled when it first opens.
class ToolButtonS1M1 : public DropDownButton
{
    Q_OBJECT

public:
    explicit ToolButtonS1M1(QWidget* parent = nullptr);

    // A group, unless one of that title exists.
    ToolButtonS1M1& addMenu(const QString& title);
    // An entry in the first group of that title; nothing when there is none.
    ToolButtonS1M1& addMenuAction(const QString& menuTitle, const QString& actionText);
    ToolButtonS1M1& setCurrentAction(const QString& text);
    ToolButtonS1M1& setTextColor(const QColor& color);
    ToolButtonS1M1& setFont(const QFont& font);

    // The width a button of that size shows its text in: centred, clear of
    // the drop-down arrow on the right and of as much on the left.
    static int textRoom(int width, int height);

public slots:
    void in_mMenu_triggered(QAction* action) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Paints the arrow over the tool button, from the one shared decoded
    // picture: a sheet's image would be decoded again for every selector and
    // each of its sizes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where a tool button of that size shows the drop-down arrow: a square
    // at the right end of its padding, centred in height.
    static QRect arrowRect(const QSize& size);
    QMenu* group(const QString& title) const;

    // The menu's sheet for the current size, set on the menu when it opens.
    QString mMenuSheet;
};
