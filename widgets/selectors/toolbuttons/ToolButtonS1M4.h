#pragma once

#include "widgets/selectors/toolbuttons/ItemMenuButton.h"

class Menu;

// The item-menu button with framed menus: the top menu and every submenu are
// drawn over the frame of a frameless window, tinted with the application's
// theme colour through setThemeColor; template rows and the menu font as
// ToolButtonS1M2.
class ToolButtonS1M4 : public ItemMenuButton
{
    Q_OBJECT

public:
    explicit ToolButtonS1M4(QWidget* parent = nullptr);

    void addAction(const QString& name, const Texts& texts) { addEntry(name, texts, false); }
    void addAction(const QString& name, const Texts& texts, bool deletable) { addEntry(name, texts, deletable); }
    using ItemMenuButton::setIconRatio;
    using ItemMenuButton::setMenuFont;
    // Text colour and every frame, the top menu's and the submenus'.
    void setThemeColor(const QColor& color);

    Menu* frameMenu() const;

protected:
    QString menuStyleSheet() const override;
    QMenu* newSubmenu() override;
};
