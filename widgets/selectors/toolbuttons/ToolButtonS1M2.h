#pragma once

#include "widgets/selectors/toolbuttons/ItemMenuButton.h"

// The item-menu button with opaque menus: template rows, the menu font set by
// setMenuFont, and every menu in the background, text, selection and
// separator colours.
class ToolButtonS1M2 : public ItemMenuButton
{
    Q_OBJECT

public:
    explicit ToolButtonS1M2(QWidget* parent = nullptr);

    void addAction(const QString& name, const Texts& texts) { addEntry(name, texts, false); }
    void addAction(const QString& name, const Texts& texts, bool deletable) { addEntry(name, texts, deletable); }
    using ItemMenuButton::setBackgroundColor;
    using ItemMenuButton::setIconRatio;
    using ItemMenuButton::setMenuFont;
    using ItemMenuButton::setSeparatorColor;

protected:
    QString menuStyleSheet() const override;
};
