#pragma once

#include "widgets/messageboxes/MessageBoxContent.h"

class QComboBox;
class QLabel;
class QPushButton;

// Device mode chooser: a picture of the device over a settings button
// ("Option") and a list of the modes; choosing Game or Pro emits ("Mode",
// "Game") or ("Mode", "Prof"), the HiFi entry emits nothing.
class MessageBoxWidget8 : public MessageBoxContent
{
    Q_OBJECT

public:
    explicit MessageBoxWidget8(QWidget* parent = nullptr);

    MessageBoxWidget8& setFont(const QFont& font);
    // Refills the list (entry 0 current, nothing emitted) and sets the picture.
    MessageBoxWidget8& setLanguage(const QString& language);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_PushButtonSettings_clicked();
    void on_ComboBoxMode_currentIndexChanged(int index);

private:
    QLabel* mLabelIcon;
    QPushButton* mPushButtonSettings;
    QComboBox* mComboBoxMode;
    QString mLanguage = "English";
};
