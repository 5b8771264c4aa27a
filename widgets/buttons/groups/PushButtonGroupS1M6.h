#pragma once

#include <QFont>
#include <QWidget>

class QLabel;
class QPushButton;

// The microphone selector drawn with text: three rows Mic1, Mic35 and MicHP,
// each a pill and a left-aligned caption; the selected row (Mic1 from the
// start) has a green pill and white text. Selecting the selected row again
// reports nothing. The captions follow the Item3 button's height.
class PushButtonGroupS1M6 : public QWidget
{
    Q_OBJECT

public:
    explicit PushButtonGroupS1M6(QWidget* parent = nullptr);

    // Selects the named row; reports (button, state) as received when the
    // selection changed and emitSignal is set. Other names change nothing.
    PushButtonGroupS1M6& setState(const QString& button, const QString& state, bool emitSignal);
    // "English" and "Chinese" both caption the rows "Mic 1", "Mic-35", "Mic-HP".
    PushButtonGroupS1M6& setLanguage(const QString& language);
    // The caption font; it reaches the rows at the Item3 button's next resize.
    PushButtonGroupS1M6& setFont(const QFont& font);

signals:
    void stateChanged(QString button, QString state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item
    {
        QString name;
        QLabel* label;
        QPushButton* button;
    };

    Item mItems[3];
    QFont mFont;
    QString mSelectedButton;
};
