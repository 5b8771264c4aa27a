/*
 * Hosts MessageBoxS1M1_WidgetS1M1 in a frameless window, forwarding every text, colour and font
 * setter to it, and ends the dialog through done with 1 for its Yes click and 2 for No.
 */
#include "widgets/messageboxes/MessageBoxS1M1.h"

#include "widgets/messageboxes/MessageBoxS1M1_WidgetS1M1.h"

MessageBoxS1M1::MessageBoxS1M1(QWidget* parent) : FramelessWindow(parent), mWidget(new MessageBoxS1M1_WidgetS1M1)
{
    mWidget->setParent(this);
    setContentWidget(mWidget);
    setStretch(2, 10);
    setTitleColors(Qt::black, QColor(0xa6, 0xa6, 0xa6));
    // The box keeps its light grey body, on which the black texts are readable.
    setBackgroundColor(QColor(0xcc, 0xcc, 0xcc));
    // The content reports clicks by name, which the slot below maps to results.
    connect(mWidget, &MessageBoxS1M1_WidgetS1M1::buttonClicked, this, &MessageBoxS1M1::in_mWidget_buttonClicked);
}

void MessageBoxS1M1::in_mWidget_buttonClicked(const QString& button)
{
    // Only the exact names "Yes" and "No" end the dialog; any other name is ignored.
    if (button == "Yes")
        done(1);
    else if (button == "No")
        done(2);
}

void MessageBoxS1M1::setFont(const QFont& font)
{
    // The content refits its rows to the new font at once, before the window takes it.
    mWidget->setFont(font);
    FramelessWindow::setFont(font);
}

void MessageBoxS1M1::setLabelText1(const QString& text)
{
    mWidget->setLabelText1(text);
}

void MessageBoxS1M1::setLabelText2(const QString& text)
{
    mWidget->setLabelText2(text);
}

void MessageBoxS1M1::setLabelText3(const QString& text)
{
    mWidget->setLabelText3(text);
}

void MessageBoxS1M1::setYesText(const QString& text)
{
    mWidget->setYesText(text);
}

void MessageBoxS1M1::setNoText(const QString& text)
{
    mWidget->setNoText(text);
}

void MessageBoxS1M1::setLabelColor1(const QColor& color)
{
    mWidget->setLabelColor1(color);
}

void MessageBoxS1M1::setLabelColor2(const QColor& color)
{
    mWidget->setLabelColor2(color);
}

void MessageBoxS1M1::setLabelColor3(const QColor& color)
{
    mWidget->setLabelColor3(color);
}

void MessageBoxS1M1::setYesColors(const QColor& text, const QColor& background)
{
    mWidget->setYesColors(text, background);
}

void MessageBoxS1M1::setNoColors(const QColor& text, const QColor& background)
{
    mWidget->setNoColors(text, background);
}

void MessageBoxS1M1::setTitleColors(const QColor& title, const QColor& titleBar)
{
    // Title text colour first, then the bar behind it.
    setTitleColor(title);
    setTitleBarColor(titleBar);
}
