#pragma once

#include "widgets/messageboxes/MessageBoxChoice.h"

// Device reset: keep the user configurations ("Item1") or clear them ("Item2").
class MessageBoxWidget4 : public MessageBoxChoice
{
    Q_OBJECT

public:
    explicit MessageBoxWidget4(QWidget* parent = nullptr);

    MessageBoxWidget4& setFont(const QFont& font);
    MessageBoxWidget4& setLanguage(const QString& language);
};
