#pragma once

#include "widgets/windows/FramelessWindow.h"

class MessageBoxS2M1_WidgetS2M1;

// Self-contained three-way choice: confirm ends the dialog with the chosen
// option (1 to 3, option 3 at first), cancel with 0. The caller sets every text.
class MessageBoxS2M1 : public FramelessWindow
{
    Q_OBJECT

public:
    explicit MessageBoxS2M1(QWidget* parent = nullptr);

    void setFont(const QFont& font);
    void setChoiceText1(const QString& text);
    void setChoiceText2(const QString& text);
    void setChoiceText3(const QString& text);
    void setConfirmText(const QString& text);
    void setCancelText(const QString& text);
    void setChoiceColor1(const QColor& color);
    void setChoiceColor2(const QColor& color);
    void setChoiceColor3(const QColor& color);
    void setConfirmColors(const QColor& text, const QColor& background);
    void setCancelColors(const QColor& text, const QColor& background);
    int checkedChoice() const;

private:
    void in_mWidget_buttonClicked(int index);

    MessageBoxS2M1_WidgetS2M1* mWidget;
};
