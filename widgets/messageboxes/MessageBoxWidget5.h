#pragma once

#include "widgets/messageboxes/MessageBoxContent.h"

class QCheckBox;
class QLabel;
class QPushButton;

// Firmware update offer: the available and the current version, "Cancel" and
// "Update", and a check box that switches automatic update checks off
// ("AutoCheckOFF") or on again ("AutoCheckON") while the box stays open.
class MessageBoxWidget5 : public MessageBoxContent
{
    Q_OBJECT

public:
    explicit MessageBoxWidget5(QWidget* parent = nullptr);

    MessageBoxWidget5& setFont(const QFont& font);
    // Also resets both version lines to their placeholders.
    MessageBoxWidget5& setLanguage(const QString& language);
    // In the stored language; versions are shown as given, as plain text.
    MessageBoxWidget5& setVersions(const QString& current, const QString& available);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_PushButton1_clicked();
    void on_PushButton2_clicked();
    void on_CheckBox_stateChanged(int state);

private:
    QLabel* mLabelTitle;
    QLabel* mLabel1;
    QLabel* mLabel2;
    QPushButton* mPushButton1;
    QPushButton* mPushButton2;
    QCheckBox* mCheckBox;
    QString mLanguage = "English";
};
