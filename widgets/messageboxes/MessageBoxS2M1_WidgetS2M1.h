#pragma once

#include <QFont>
#include <QWidget>

class QButtonGroup;
class QPushButton;
class QRadioButton;

// Body of the three-way choice box: three exclusive choices (ids 1 to 3,
// choice 3 checked at first) above a confirm and a cancel button.
class MessageBoxS2M1_WidgetS2M1 : public QWidget
{
    Q_OBJECT

public:
    explicit MessageBoxS2M1_WidgetS2M1(QWidget* parent = nullptr);

    void setFont(const QFont& font);
    void setChoiceText1(const QString& text);
    void setChoiceText2(const QString& text);
    void setChoiceText3(const QString& text);
    void setConfirmText(const QString& text);
    void setCancelText(const QString& text);
    void setCheckedId(int id);
    int checkedId() const;
    void setChoiceColor1(const QColor& color);
    void setChoiceColor2(const QColor& color);
    void setChoiceColor3(const QColor& color);
    void setConfirmColors(const QColor& text, const QColor& background);
    void setCancelColors(const QColor& text, const QColor& background);

signals:
    // The checked id after confirm, 0 after cancel.
    void buttonClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void in_mPushButtonAll_clicked();
    void setChoiceColor(int index, const QColor& color);
    void restyleChoice(int index);
    static void setButtonColors(QPushButton* button, const QColor& text, const QColor& background);

    QFont mFont;
    QRadioButton* mChoices[3];
    QColor mChoiceColors[3];
    int mIndicator = 20;
    QButtonGroup* mGroup;
    QPushButton* mPushButtonConfirm;
    QPushButton* mPushButtonCancel;
};
