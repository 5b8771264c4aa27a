#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"

#include <QList>
#include <QString>
#include <QWidget>

class MenuS1M1;

// The narrow menu bars of the J57 console: a dark body of 53 : 160 in the
// middle of the bar, holding titled menus of plain items at places given in
// per cent of the body. A click on an item leaves as (objectName, item name,
// "true"); the item names never change with the language, so the device
// object reads them as they stand. The bars keep nothing: no workspace
// value, no last-sent copy, nothing read back from the device.
class J57MenuBarBase : public QWidget, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    // One item: its object name (the attribute it sends, and its English
    // text) and its Chinese text.
    struct Item
    {
        QString name;
        QString chinese;
    };
    // One menu of the bar and its place in the body, in per cent.
    struct Menu
    {
        QString english;
        QString chinese;
        QList<Item> items;
        int titleRatio;
        int itemsRatio;
        double x;
        double y;
        double width;
        double height;
    };

    // The user-preset menu that both bars show, placed y per cent down the body.
    static Menu userPresetMenu(double y);

    // Sets the object name (the first field of every triple) and both observer names.
    J57MenuBarBase& setName(const QString& name);

    void loadSettings() override;
    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

    // The bar's menus in the order of its table.
    const QList<MenuS1M1*>& menus() const { return mMenus; }

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    J57MenuBarBase(QWidget* parent, const QString& name, const QList<Menu>& menus);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    QWidget* mWidgetBackground = nullptr;

private:
    QList<Menu> mTable;
    QList<MenuS1M1*> mMenus;
};
