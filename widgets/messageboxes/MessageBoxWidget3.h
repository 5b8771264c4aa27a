#pragma once

#include "widgets/messageboxes/MessageBoxChoice.h"

// Before a workspace goes to the device: save it first ("Item1"), save it as a
// new workspace first ("Item2") or only download ("Item3").
class MessageBoxWidget3 : public MessageBoxChoice
{
    Q_OBJECT

public:
    explicit MessageBoxWidget3(QWidget* parent = nullptr);

    MessageBoxWidget3& setFont(const QFont& font);
    MessageBoxWidget3& setLanguage(const QString& language);
};
