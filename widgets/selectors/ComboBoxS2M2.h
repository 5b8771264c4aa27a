#pragma once

#include "widgets/selectors/ComboBoxWorkspaceBase.h"

#include <QColor>

class ListWidgetS2M2;

// The Game page's workspace selector: its drop-down is a framed list in the theme
// colour, and the row texts and dustbins follow that colour.
class ComboBoxS2M2 : public ComboBoxWorkspaceBase
{
    Q_OBJECT

public:
    explicit ComboBoxS2M2(QWidget* parent = nullptr);

    ComboBoxS2M2& setThemeColor(const QColor& color);
    QColor themeColor() const { return mThemeColor; }

protected:
    ComboBoxWorkspaceItem* createRow() override;
    void applyThemeColor() override;

private:
    ComboBoxS2M2(QWidget* parent, ListWidgetS2M2* list);

    ListWidgetS2M2* mListWidgetThemed = nullptr;
    QColor mThemeColor;
};
