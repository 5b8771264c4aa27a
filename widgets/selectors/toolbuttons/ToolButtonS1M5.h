#pragma once

#include "widgets/selectors/toolbuttons/ItemMenuButton.h"

// The item-menu button with light rows: hover-highlighted rows with a plain
// dustbin that removes its entry and then reports it, whole texts, and one
// font of the button's own for menus, labels and dustbins.
class ToolButtonS1M5 : public ItemMenuButton
{
    Q_OBJECT

public:
    explicit ToolButtonS1M5(QWidget* parent = nullptr);

    void addAction(const QString& name, const Texts& texts, bool deletable) { addEntry(name, texts, deletable); }
    void setFont(const QFont& font) { setOwnFont(font); }
    using ItemMenuButton::setBackgroundColor;
    using ItemMenuButton::setSeparatorColor;

protected:
    QString menuStyleSheet() const override;
};
