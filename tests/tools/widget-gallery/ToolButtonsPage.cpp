// Gallery page of the tool-button selectors: the drop-down source selector,
// the check-box menu button and the three item-menu buttons, closed and open
// with a submenu, in both languages.

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M1.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M2.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M3.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M4.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M5.h"

#include <QCheckBox>
#include <QMenu>

namespace {

using Texts = QHash<QString, QString>;

// Builds the per-language text table that the item-based buttons take, keyed by "English" and
// "Chinese".
Texts both(const char* english, const char* chinese)
{
    return {{"English", QString::fromUtf8(english)}, {"Chinese", QString::fromUtf8(chinese)}};
}

// Picks the Chinese text only for "Chinese" and the English text for any other language.
QString in(const QString& language, const char* english, const char* chinese)
{
    return QString::fromUtf8(language == QLatin1String("Chinese") ? chinese : english);
}

// Opens the menu under the widget and, when given, the submenu of that entry beside it.
QList<QWidget*> openMenu(QMenu* menu, QWidget* under, QAction* submenuAction = nullptr)
{
    // The menu pops up at the widget's bottom-left corner.
    menu->popup(under->mapToGlobal(QPoint(0, under->height())));
    Gallery::Shooter::settle();
    QList<QWidget*> popups{menu};
    // The submenu opens only when an action is given and that action carries a menu. Otherwise
    // just the top menu is returned.
    if (submenuAction && submenuAction->menu()) {
        const QRect item = menu->actionGeometry(submenuAction);
        menu->setActiveAction(submenuAction);
        QMenu* submenu = submenuAction->menu();
        // The active entry is highlighted, and its submenu opens at the item's right edge plus one
        // pixel, level with the item's top.
        submenu->popup(menu->mapToGlobal(QPoint(item.right() + 1, item.top())));
        Gallery::Shooter::settle();
        popups << submenu;
    }
    return popups;
}

// Hides the popups in reverse order, so the submenu closes before its parent menu.
void closeMenus(const QList<QWidget*>& popups)
{
    for (auto it = popups.crbegin(); it != popups.crend(); ++it) {
        (*it)->hide();
    }
    Gallery::Shooter::settle();
}

void sourceSelector(Gallery::Shooter& shooter, const QString& language)
{
    QWidget* host = Gallery::Shooter::page(140, 44);
    auto* selector = new ToolButtonS1M1(host);
    selector->setGeometry(20, 7, 100, 30);
    selector->setFont(GlobalFont::font());
    const QString mixer = in(language, "Mixer", "混音");
    const QString input = in(language, "Input", "输入");
    // Two submenus with two entries each. "Mic 1" is made current, so the closed shot shows an
    // entry from the Input menu.
    selector->addMenu(mixer).addMenu(input);
    selector->addMenuAction(mixer, in(language, "Mix A", "混音 A"));
    selector->addMenuAction(mixer, in(language, "Mix B", "混音 B"));
    selector->addMenuAction(input, in(language, "Mic 1", "麦克风 1"));
    selector->addMenuAction(input, in(language, "Mic 2", "麦克风 2"));
    selector->setCurrentAction(in(language, "Mic 1", "麦克风 1"));
    shooter.shoot("ToolButtonS1M1-closed-" + language, host);
    // actions()[1] is the second top-level action, passed as the submenu entry to open beside the
    // menu.
    const QList<QWidget*> popups = openMenu(selector->menu(), selector, selector->menu()->actions()[1]);
    shooter.shoot("ToolButtonS1M1-open-" + language, host, popups);
    closeMenus(popups);
    delete host;
}

void checkBoxMenu(Gallery::Shooter& shooter, const QString& language)
{
    QWidget* host = Gallery::Shooter::page(200, 44);
    auto* button = new ToolButtonS1M3(host);
    button->setGeometry(150, 7, 30, 30);
    button->setFont(GlobalFont::font());
    button->setImage(":/Icon/ArrowDown.svg");
    // Items are keyed by a fixed id and carry texts in both languages. setLanguage then picks the
    // shown text, and the "Effects" check box is found by its id.
    button->addItem("Meters", both("Meters", "电平表"));
    button->addItem("Effects", both("Effects", "效果"));
    button->addItem("Solo", both("Solo and mute", "独奏和静音"));
    button->setLanguage(language);
    button->checkBox("Effects")->setChecked(true);
    shooter.shoot("ToolButtonS1M3-closed-" + language, host);
    button->menu()->popup(button->mapToGlobal(QPoint(0, button->height())));
    Gallery::Shooter::settle();
    shooter.shoot("ToolButtonS1M3-open-" + language, host, {button->menu()});
    button->menu()->hide();
    delete host;
}

// What a header bar puts into its configuration button.
template <typename Button> void fillHeader(Button& button, const QString& language)
{
    button.setIcon(QIcon(":/Icon/openFile.svg"));
    button.setIndicatorIcon(":/Icon/ArrowDown.svg");
    button.addAction("New", both("New", "新建"), false);
    button.addAction("Open", both("Open", "打开"), false);
    button.addAction("Save", both("Save", "保存"), false);
    button.addSeparator();
    button.addMenu("Templates", both("Templates", "模板"));
    button.addMenuAction("Templates", "SaveTemplate", both("Save as template", "另存为模板"), false);
    button.addMenuSeparator("Templates");
    button.addMenuAction("Templates", "Live", both("Live stream", "直播"), true);
    button.addMenuAction("Templates", "Long",
                         both("Evening podcast with two guests and a phone caller",
                              "周五晚上的播客节目，两位嘉宾和一位电话来宾，还有很长的名字"),
                         true);
    button.addMenu("Recent", both("Recent files", "最近文件"));
    button.addMenuAction("Recent", "a", both("Studio.ini", "录音室.ini"), false);
    button.setLanguage(language);
}

template <typename Button> void itemMenu(Gallery::Shooter& shooter, const QString& name, const QString& language)
{
    // A 60 × 60 page is enough for the closed button, and the open shot adds the popups as extra
    // windows.
    QWidget* host = Gallery::Shooter::page(60, 60);
    auto* button = new Button(host);
    button->setGeometry(10, 10, 40, 40);
    QFont font = GlobalFont::font();
    font.setPixelSize(13);
    // ToolButtonS1M5 takes the 13 px font through setFont, while the other types take it through
    // setMenuFont. `if constexpr` means each type needs only its own method.
    if constexpr (std::is_same_v<Button, ToolButtonS1M5>) {
        button->setFont(font);
    } else {
        button->setMenuFont(font);
    }
    // Only ToolButtonS1M4 gets a theme colour.
    if constexpr (std::is_same_v<Button, ToolButtonS1M4>) {
        button->setThemeColor(QColor("#fff1a2"));
    }
    fillHeader(*button, language);
    shooter.shoot(name + "-closed-" + language, host);
    // The "Templates" submenu is opened beside the main menu for the open shot.
    QMenu* templates = button->subMenu("Templates");
    const QList<QWidget*> popups = openMenu(button->menu(), button, templates->menuAction());
    shooter.shoot(name + "-open-" + language, host, popups);
    closeMenus(popups);
    delete host;
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        // Every shot function of a language builds and deletes its own page before the next one
        // runs.
        sourceSelector(shooter, language);
        checkBoxMenu(shooter, language);
        itemMenu<ToolButtonS1M2>(shooter, "ToolButtonS1M2", language);
        itemMenu<ToolButtonS1M4>(shooter, "ToolButtonS1M4", language);
        itemMenu<ToolButtonS1M5>(shooter, "ToolButtonS1M5", language);
    }
}

// The base names cover both shots of each of the five buttons, ten in all.
const bool kRegistered = Gallery::addPage(
    {QStringLiteral("ToolButtons"),
     Gallery::shotNames({"ToolButtonS1M1-closed", "ToolButtonS1M1-open", "ToolButtonS1M3-closed", "ToolButtonS1M3-open",
                         "ToolButtonS1M2-closed", "ToolButtonS1M2-open", "ToolButtonS1M4-closed", "ToolButtonS1M4-open",
                         "ToolButtonS1M5-closed", "ToolButtonS1M5-open"}),
     &render,
     {1, 2}});

} // namespace
