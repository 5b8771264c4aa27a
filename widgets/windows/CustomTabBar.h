#pragma once

#include <QButtonGroup>
#include <QList>
#include <QPushButton>
#include <QWidget>

// The tab row of the tab windows: checkable push buttons in an exclusive group,
// placed by relative widths (gap, tab, gap, tab, ..., trailing gap) or, without
// weights, side by side in equal shares. Every button's font is fitted to its height.
class CustomTabBar : public QWidget
{
    Q_OBJECT

public:
    explicit CustomTabBar(QWidget* parent = nullptr);

    CustomTabBar& addTab(const QString& title);
    CustomTabBar& setStretch(const QList<int>& stretch);
    const QList<int>& stretch() const { return mStretch; }
    const QList<QPushButton*>& buttons() const { return mButtons; }

    void layoutTabs();
    void fitTabFont(QWidget* button);

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void in_mButtonAll_clicked(QPushButton* button);

    QList<QPushButton*> mButtons;
    QButtonGroup* mButtonGroup = nullptr;
    QList<int> mStretch;
};
