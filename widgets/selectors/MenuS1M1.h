#pragma once

#include <QButtonGroup>
#include <QColor>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QToolButton>
#include <QWidget>

// A titled panel of menu buttons laid out by percentages of its own size. A plain
// item reports its click; an item with sub-items opens a pop-up of text rows beside
// its button and reports the chosen row's value.
class MenuS1M1 : public QWidget
{
    Q_OBJECT

public:
    struct Item
    {
        QString text;
        QString objectName;
        bool checkable = false;
    };

    explicit MenuS1M1(QWidget* parent = nullptr, const QString& title = QString());

    MenuS1M1& addItem(const Item& item, const QList<Item>& subItems = {});
    MenuS1M1& setTitle(const QString& text);
    MenuS1M1& setExclusive(bool exclusive);
    MenuS1M1& setHeightRatio(int title, int items);
    MenuS1M1& setFontScale(double scale);
    MenuS1M1& setItemChecked(const QString& objectName, bool checked);
    MenuS1M1& setItemText(const QString& objectName, const QString& text);
    MenuS1M1& setTitleBackground(const QColor& color);
    MenuS1M1& setTitleColor(const QColor& color);
    MenuS1M1& setBackgroundColor(const QColor& color);
    MenuS1M1& setItemColor(const QColor& color);
    MenuS1M1& setFont(const QFont& font);

    // 1 opens the sub-item pop-up to the right of its button, anything else to the left.
    int mMenuSide = 0;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void in_mButtonAll_clicked(QToolButton* button, const Item& item, bool checked);

    QLabel* mTitle = nullptr;
    QHash<QString, QToolButton*> mButtonsByName;
    QList<QToolButton*> mButtons;
    QList<QWidget*> mSeparators;
    int mTitleRatio = 25;
    int mItemsRatio = 75;
    QColor mTitleBackground = QColor(45, 45, 45);
    QColor mTitleColor = QColor(161, 161, 161);
    QColor mBackgroundColor = QColor(22, 22, 22);
    QColor mItemColor = QColor(161, 161, 161);
    QButtonGroup* mButtonGroup = nullptr;
    double mFontScale = 0.6;
};
