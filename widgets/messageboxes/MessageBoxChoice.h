#pragma once

#include "widgets/messageboxes/MessageBoxContent.h"

class QCheckBox;
class QPushButton;

// An exclusive choice among check boxes with "Cancel" and "Ok" below; both
// buttons carry the current choice ("Item1", "Item2", "Item3") as value. The
// checked box is disabled, so a click can never uncheck it: exactly one box is
// checked at any time. The save-and-download choice and the device reset
// choice are this design with their own texts and proportions.
class MessageBoxChoice : public MessageBoxContent
{
    Q_OBJECT

public:
    QString currentChoice() const { return mChoice; }

protected:
    struct Shape
    {
        int boxes;
        QString outerName;
        QList<int> outerStretches;
        QString buttonRowName;
    };
    struct Texts
    {
        QStringList boxes;
        QString cancel;
        QString ok;
    };
    explicit MessageBoxChoice(const Shape& shape, QWidget* parent = nullptr);

    void applyTexts(const Texts& texts);
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_PushButton1_clicked();
    void on_PushButton2_clicked();

private:
    void select(int index, int state);

    QList<QCheckBox*> mCheckBoxes;
    QPushButton* mPushButton1;
    QPushButton* mPushButton2;
    QString mChoice;
};
