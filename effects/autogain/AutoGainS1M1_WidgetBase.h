#pragma once

#include <QHash>
#include <QWidget>

class CircleS1M1;
class QLabel;
class QPushButton;

// One page of the auto-gain wizard: the countdown badge at the top and the
// page's labels and buttons below it, all placed by shares of the page's
// size on every resize. A button click sends (page name, word, word).
class AutoGainS1M1_WidgetBase : public QWidget
{
    Q_OBJECT

public:
    // The badge keeps the state for the page's life.
    AutoGainS1M1_WidgetBase(int badgeState, QWidget* parent);

    // The badge shows the text read as a decimal integer (0 when it is not one).
    void setSeconds(const QString& text);
    CircleS1M1* circle() const { return mCircle; }

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    virtual void relayoutPage() = 0;
    void resizeEvent(QResizeEvent* event) override;

    // A centred white label of the page.
    QLabel* addLabel();
    // A button whose click sends its word; green for the step forward, grey
    // otherwise. minimumHeight 0 leaves the button's own minimum.
    QPushButton* addButton(const char* word, bool green, int minimumHeight);

    // The badge: a square of side int(min(W, 0.4 H)), centred, at the top.
    void placeCircle();
    // Top, height and width as shares of the page's height and width; left
    // a share of the width, or centred when negative.
    void place(QWidget* widget, double top, double height, double width, double left = -1);
    // A font whose pixel size is the one fitted to a line of the widget's
    // height / lines, times factor; a button also gets its style for its height.
    void fitFontToLines(QWidget* widget, int lines, double factor);

    CircleS1M1* mCircle;

private:
    QHash<QPushButton*, bool> mGreen;
};
