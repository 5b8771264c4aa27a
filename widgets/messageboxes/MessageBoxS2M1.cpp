/*
 * Wraps the three-way choice body in a frameless window. The constructor embeds the body, styles
 * the frame and routes the body's buttonClicked code into done(), so exec() returns that code.
 * Every setter only forwards to the body, and checkedChoice reads the body's current selection.
 */
#include "widgets/messageboxes/MessageBoxS2M1.h"

#include "widgets/messageboxes/MessageBoxS2M1_WidgetS2M1.h"

MessageBoxS2M1::MessageBoxS2M1(QWidget* parent) : FramelessWindow(parent), mWidget(new MessageBoxS2M1_WidgetS2M1)
{
    mWidget->setParent(this);
    setContentWidget(mWidget);
    setStretch(2, 10);
    setTitleColor(Qt::black);
    setTitleBarColor(QColor(0xa6, 0xa6, 0xa6));
    // The box keeps its light grey body, on which the black texts are readable.
    setBackgroundColor(QColor(0xcc, 0xcc, 0xcc));
    connect(mWidget, &MessageBoxS2M1_WidgetS2M1::buttonClicked, this, &MessageBoxS2M1::in_mWidget_buttonClicked);
}

void MessageBoxS2M1::in_mWidget_buttonClicked(int index)
{
    done(index);
}

void MessageBoxS2M1::setFont(const QFont& font)
{
    mWidget->setFont(font);
    // The body refits its own texts from this font, and the window's own font is set as well.
    FramelessWindow::setFont(font);
}

void MessageBoxS2M1::setChoiceText1(const QString& text)
{
    mWidget->setChoiceText1(text);
}

void MessageBoxS2M1::setChoiceText2(const QString& text)
{
    mWidget->setChoiceText2(text);
}

void MessageBoxS2M1::setChoiceText3(const QString& text)
{
    mWidget->setChoiceText3(text);
}

void MessageBoxS2M1::setConfirmText(const QString& text)
{
    mWidget->setConfirmText(text);
}

void MessageBoxS2M1::setCancelText(const QString& text)
{
    mWidget->setCancelText(text);
}

void MessageBoxS2M1::setChoiceColor1(const QColor& color)
{
    mWidget->setChoiceColor1(color);
}

void MessageBoxS2M1::setChoiceColor2(const QColor& color)
{
    mWidget->setChoiceColor2(color);
}

void MessageBoxS2M1::setChoiceColor3(const QColor& color)
{
    mWidget->setChoiceColor3(color);
}

void MessageBoxS2M1::setConfirmColors(const QColor& text, const QColor& background)
{
    mWidget->setConfirmColors(text, background);
}

void MessageBoxS2M1::setCancelColors(const QColor& text, const QColor& background)
{
    mWidget->setCancelColors(text, background);
}

int MessageBoxS2M1::checkedChoice() const
{
    // This reads the radio group, not the exec() result, so after a cancel it still gives the last
    // checked option rather than 0.
    return mWidget->checkedId();
}
