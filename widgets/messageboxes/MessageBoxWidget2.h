#pragma once

#include "widgets/messageboxes/MessageBoxContent.h"

class QLabel;
class QPushButton;

// A workspace with the typed name exists: overwrite it ("Override") or go back
// to editing the name ("Continue", the cancel button).
class MessageBoxWidget2 : public MessageBoxContent
{
    Q_OBJECT

public:
    explicit MessageBoxWidget2(QWidget* parent = nullptr);

    MessageBoxWidget2& setFont(const QFont& font);
    MessageBoxWidget2& setLanguage(const QString& language);
    MessageBoxWidget2& setItemName(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_PushButton1_clicked();
    void on_PushButton2_clicked();

private:
    QLabel* mLabel1;
    QLabel* mLabel2;
    QPushButton* mPushButton1;
    QPushButton* mPushButton2;
};
