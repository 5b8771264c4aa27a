#pragma once

#include <QFont>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <vector>

class QFrame;

// The add box at the end of a strip column: a dark panel with one large "+".
// A click on "+" opens a centred column of buttons, one for each item that
// may be added now; a click on one of them takes the item out of the box and
// announces it as (item name, "", ""). When the pointer leaves the open box,
// it closes a second later unless the pointer comes back first.
class ButtonBoxS1M1 : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kCloseDelayMs = 1000;

    explicit ButtonBoxS1M1(QWidget* parent = nullptr);
    ~ButtonBoxS1M1() override;

    // All items, in order, none available; lays nothing out.
    ButtonBoxS1M1& setItems(const QStringList& names);
    // Exactly the named items become available (names are case-sensitive).
    ButtonBoxS1M1& setAvailableItems(const QStringList& names);
    // Makes the named items available; one already available stays counted once.
    ButtonBoxS1M1& addAvailableItem(const QString& name);
    ButtonBoxS1M1& setFont(const QFont& font);
    // Item buttons: width in percent of the box's width, height in percent of their own width.
    ButtonBoxS1M1& setAdditionButtonSize(int widthPercent, int heightPercent);

    int availableCount() const { return mAvailableCount; }
    bool isOpen() const { return mButtonAddition.isHidden(); }

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_mButtonAddition_clicked();
    void in_mTimer_timeout();
    void in_mButtonListAll_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Item
    {
        bool available;
        QPushButton* button; // a child of the box
    };

    void relayout();
    void countAvailable();

    QFrame* mFrame = nullptr;
    QFont mFont;
    QPushButton mButtonAddition;
    QTimer mTimer;
    std::vector<Item> mButtonListAll;
    int mAvailableCount = 0;
    QString mWidestText;
    int mAdditionWidthPercent = 90;
    int mAdditionHeightPercent = 20;
};
