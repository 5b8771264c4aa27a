/*
 * Passes the caller's content widget to the frameless window and sets nothing else.
 */
#include "widgets/messageboxes/MessageBoxS3M1.h"

MessageBoxS3M1::MessageBoxS3M1(QWidget* content, QWidget* parent) : FramelessWindow(parent)
{
    setContentWidget(content);
}
