#pragma once

#include "widgets/windows/FramelessWindow.h"

class QLabel;
class QPushButton;
class QStackedWidget;

// Answer to a software update check. Page 0: an update is available, update
// now? ("Confirm" accepts, "Cancel" rejects). Page 1: no update is available
// ("Confirm" rejects). The owner reads the result of the modal run.
class MessageBoxS4M1 : public FramelessWindow
{
    Q_OBJECT

public:
    explicit MessageBoxS4M1(int page, QWidget* parent = nullptr);

    MessageBoxS4M1& setLanguage(const QString& language);
    // The first line on both pages (until the next setLanguage).
    MessageBoxS4M1& setText(const QString& text);
    // The second line on both pages, shown as plain text.
    MessageBoxS4M1& setDetailText(const QString& text);
    MessageBoxS4M1& setPage(int page);
    MessageBoxS4M1& setFont(const QFont& font);

protected:
    // Refits the texts; takes the place of the frameless window's handling.
    void resizeEvent(QResizeEvent* event) override;
    // Lays out the title bar, then refits the texts to the widths they got.
    void showEvent(QShowEvent* event) override;

private:
    void fitTexts();
    QWidget* buildPage(const QString& name, QLabel*& first, QLabel*& second, QList<QPushButton*> buttons);

    QWidget* mContent;
    QStackedWidget* mStackedWidget;
    QLabel* mLabel1;
    QLabel* mLabel2;
    QLabel* mLabel1_2;
    QLabel* mLabel2_2;
    QPushButton* mPushButton1;
    QPushButton* mPushButton2;
    QPushButton* mPushButton1_2;
    QFont mFont;
};
