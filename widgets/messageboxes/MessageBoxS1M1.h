#pragma once

#include "widgets/windows/FramelessWindow.h"

class MessageBoxS1M1_WidgetS1M1;

// Self-contained yes/no question: black title on a grey title bar, three text
// lines, Yes (result 1) and No (result 2). The caller sets every text.
class MessageBoxS1M1 : public FramelessWindow
{
    Q_OBJECT

public:
    explicit MessageBoxS1M1(QWidget* parent = nullptr);

    void setFont(const QFont& font);
    void setLabelText1(const QString& text);
    void setLabelText2(const QString& text);
    void setLabelText3(const QString& text);
    void setYesText(const QString& text);
    void setNoText(const QString& text);
    void setLabelColor1(const QColor& color);
    void setLabelColor2(const QColor& color);
    void setLabelColor3(const QColor& color);
    void setYesColors(const QColor& text, const QColor& background);
    void setNoColors(const QColor& text, const QColor& background);
    void setTitleColors(const QColor& title, const QColor& titleBar);

private:
    void in_mWidget_buttonClicked(const QString& button);

    MessageBoxS1M1_WidgetS1M1* mWidget;
};
