#pragma once

#include "widgets/messageboxes/MessageBoxContent.h"

class QLabel;
class QPushButton;

// Delete confirmation for a workspace or a template: dustbin, title, the item
// name (cut with an ellipsis when too wide, whole in the tool tip), a warning
// and the buttons "Cancel" and "Ok".
class MessageBoxWidget1 : public MessageBoxContent
{
    Q_OBJECT

public:
    explicit MessageBoxWidget1(QWidget* parent = nullptr);

    MessageBoxWidget1& setFont(const QFont& font);
    MessageBoxWidget1& setLanguage(const QString& language);
    // Takes effect at the next setLanguage.
    MessageBoxWidget1& setTitles(const QString& chineseTitle, const QString& englishTitle);
    MessageBoxWidget1& setItemName(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_PushButton1_clicked();
    void on_PushButton2_clicked();

private:
    void elideItemName();

    QLabel* mLabel1;
    QLabel* mLabel2;
    QLabel* mLabel3;
    QLabel* mLabel4;
    QPushButton* mPushButton1;
    QPushButton* mPushButton2;
    QString mItemName;
    QString mTitleChinese = "删除工作区";
    QString mTitleEnglish = "Delete workspace";
};
