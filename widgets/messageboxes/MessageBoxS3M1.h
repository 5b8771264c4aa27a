#pragma once

#include "widgets/windows/FramelessWindow.h"

// The modal window in which the program asks one question. It shows one
// content widget (MessageBoxWidget1 to MessageBoxWidget8) and owns it. The
// content reports the user's answer as an attribute triple and never closes
// the host: the caller connects the content's attributeChanged to a handler
// that calls done() with a code of its own choosing, and reads exec().
class MessageBoxS3M1 : public FramelessWindow
{
    Q_OBJECT

public:
    explicit MessageBoxS3M1(QWidget* content, QWidget* parent = nullptr);
};
