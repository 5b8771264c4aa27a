#pragma once

#include "widgets/messageboxes/MessageBoxContent.h"

class QLabel;
class QPushButton;

// A notice about a workspace that asks nothing: a title, a text of a few
// lines (plain text, wrapped) and one button, "Ok". The caller gives both
// texts in the language shown.
class MessageBoxWidget9 : public MessageBoxContent
{
    Q_OBJECT

public:
    explicit MessageBoxWidget9(QWidget* parent = nullptr);

    MessageBoxWidget9& setFont(const QFont& font);
    MessageBoxWidget9& setLanguage(const QString& language);
    MessageBoxWidget9& setTitle(const QString& text);
    MessageBoxWidget9& setText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_PushButton1_clicked();

private:
    QLabel* mLabel1;
    QLabel* mLabel2;
    QPushButton* mPushButton1;
};
