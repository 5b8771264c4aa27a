/*
 * Declares the yes/no body widget. The caller sets three line texts and their colours, two button
 * captions with text and background colours, and a font. Button presses are reported through
 * buttonClicked, which carries a string.
 */
#pragma once

#include <QFont>
#include <QWidget>

class QLabel;
class QPushButton;

// Body of the yes/no box: three centred text lines above a Yes and a No button.
class MessageBoxS1M1_WidgetS1M1 : public QWidget
{
    Q_OBJECT

public:
    explicit MessageBoxS1M1_WidgetS1M1(QWidget* parent = nullptr);

    // This hides QWidget::setFont rather than overriding it, because that method is not virtual. A
    // call made through a QWidget pointer skips this version.
    void setFont(const QFont& font);
    void setLabelText1(const QString& text);
    void setLabelText2(const QString& text);
    void setLabelText3(const QString& text);
    void setYesText(const QString& text);
    void setNoText(const QString& text);
    void setLabelColor1(const QColor& color);
    void setLabelColor2(const QColor& color);
    void setLabelColor3(const QColor& color);
    void setYesColors(const QColor& text, const QColor& background);
    void setNoColors(const QColor& text, const QColor& background);

signals:
    void buttonClicked(QString button);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void in_mPushButtonAll_clicked();
    static void setLabelColor(QLabel* label, const QColor& color);
    static void setButtonColors(QPushButton* button, const QColor& text, const QColor& background);

    QFont mFont;
    QLabel* mLabel1;
    QLabel* mLabel2;
    QLabel* mLabel3;
    QPushButton* mPushButtonYes;
    QPushButton* mPushButtonNo;
};
