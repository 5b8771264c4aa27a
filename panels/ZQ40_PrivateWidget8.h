#pragma once

#include "widgets/windows/FramelessWindow.h"

#include <memory>

class QLabel;
class QPushButton;
class ZQ40_PrivateWidget8_1;

// The "Choose Default Mode" dialog of the first start: three cards (Hifi,
// Pro Audio preselected, Game) and Continue. exec() returns the chosen device
// mode, 0 Hifi, 1 Game, 2 Pro Audio, or -1 when the dialog was dismissed
// (the close button, Escape), which the caller reads as Pro Audio.
class ZQ40_PrivateWidget8 : public FramelessWindow
{
    Q_OBJECT

public:
    // The result of a dismissed dialog.
    static constexpr int kDismissed = -1;

    explicit ZQ40_PrivateWidget8(QWidget* parent = nullptr);
    ~ZQ40_PrivateWidget8() override;

    // Dialog texts for "English" and "Chinese" (others leave them), then the cards.
    void setLanguage(const QString& language);

    // The device mode the caller sends for a result: a dismissed dialog picks
    // the preselected Pro Audio.
    static int modeOfResult(int result);

    ZQ40_PrivateWidget8_1* card(int index) const;
    QPushButton* continueButton() const;
    QLabel* titleLabel() const;
    QLabel* subtitleLabel() const;

public slots:
    // Escape and every other reject end the dialog as dismissed.
    void reject() override;

private:
    struct Form;

    void choose();

    std::unique_ptr<Form> ui;
    QWidget* mBody;
};
