// Gallery page of the selectors: the workspace, plain and painted combo
// boxes, the button menu and the tab bar, closed and open, in both languages.

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "widgets/selectors/ComboBoxS1M1.h"
#include "widgets/selectors/ComboBoxS1M2.h"
#include "widgets/selectors/ComboBoxS1M3.h"
#include "widgets/selectors/ComboBoxS2M1.h"
#include "widgets/selectors/ComboBoxS2M2.h"
#include "widgets/selectors/ComboBoxS2M3.h"
#include "widgets/selectors/MenuS1M1.h"
#include "widgets/selectors/MenuTransparent.h"
#include "widgets/windows/CustomTabBar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The strings of one language. `language` is passed to the widgets' setLanguage and also ends each
// shot name. The functions below index `workspaces` up to 2, `sources` up to 2 and `users` up to
// 1.
struct Texts
{
    QString language;
    QStringList workspaces;
    QStringList sources;
    QString config;
    QString save;
    QString load;
    QStringList users;
    QStringList tabs;
    QStringList choices;
};

// English texts. Each list has the same length as its Chinese counterpart so the indexes used
// below hold in both.
const Texts kEnglish{
    "English",          {"Default", "Live Stream", "Podcast"},  {"Mic", "Line", "Phone"}, "Config", "Save", "Load",
    {"User1", "User2"}, {"System", "Device", "Audio", "About"}, {"Off", "Low", "High"}};
const Texts kChinese{
    "Chinese",          {"默认", "直播", "播客"},         {"麦克风", "线路", "手机"}, "配置", "保存", "加载",
    {"用户1", "用户2"}, {"系统", "设备", "音频", "关于"}, {"关闭", "低", "高"}};

// Takes three shots of one workspace selector type: closed, with its list open, and while a new
// name is being typed.
template <typename Selector>
void workspaceSelector(Gallery::Shooter& shooter, const QString& name, const Texts& texts, bool themed)
{
    QWidget* host = Gallery::Shooter::page(240, 40);
    auto* selector = new Selector(host);
    selector->setObjectName("Workspace");
    selector->setGeometry(10, 5, 220, 30);
    selector->setFont(GlobalFont::font());
    selector->setLanguage(texts.language);
    // `if constexpr` discards this branch for the other types, so only ComboBoxS2M2 needs
    // setThemeColor. The `themed` flag then decides whether the accent colour is applied.
    if constexpr (std::is_same_v<Selector, ComboBoxS2M2>) {
        if (themed) {
            selector->setThemeColor(QColor("#fff1a2"));
        }
    }
    // The second workspace is current, so the closed shot shows "Live Stream" or its Chinese text.
    selector->setItems(texts.workspaces, texts.workspaces[1]);
    // This is a plain `if`, so every instantiated type must still provide hideNewItemRow even
    // though ComboBoxS1M1 never calls it.
    if (!std::is_same_v<Selector, ComboBoxS1M1>) {
        selector->hideNewItemRow();
    }
    host->show();
    // The page is shown and settled before each shot so the capture holds the painted state.
    Gallery::Shooter::settle();
    shooter.shoot(name + "-closed-" + texts.language, host);
    selector->showPopup();
    Gallery::Shooter::settle();
    // The open list lives in its own top-level window, which is passed as an extra window for the
    // shot to include.
    shooter.shoot(name + "-open-" + texts.language, host, {selector->view()->window()});
    selector->hidePopup();
    // The list is closed before saveItemAs so the typing shot shows the selector with the inserted
    // text, for example "Podcast 2", and no popup.
    selector->saveItemAs();
    selector->lineEdit()->insert(texts.workspaces[2] + " 2");
    Gallery::Shooter::settle();
    shooter.shoot(name + "-typing-" + texts.language, host);
    delete host;
}

// Places a sample-rate selector and a right-aligned choice selector side by side. It takes one
// closed shot of both, then one shot of each list open, closing each list before the next opens.
void plainSelectors(Gallery::Shooter& shooter, const Texts& texts)
{
    QWidget* host = Gallery::Shooter::page(300, 40);
    auto* rate = new ComboBoxS1M2(host);
    rate->setGeometry(10, 5, 130, 30);
    rate->setFont(GlobalFont::font());
    rate->setItemsWithCurrent({"44100", "48000", "96000", "192000"}, "48000");
    // The alignment is given at construction and applies to ComboBoxS1M3 only.
    auto* choice = new ComboBoxS1M3(host, Qt::AlignRight | Qt::AlignVCenter);
    choice->setGeometry(160, 5, 130, 30);
    choice->setFont(GlobalFont::font());
    choice->addItems(texts.choices);
    choice->setIndicatorScale(0.5);
    host->show();
    Gallery::Shooter::settle();
    shooter.shoot("ComboBoxS1M2-S1M3-closed-" + texts.language, host);
    rate->showPopup();
    Gallery::Shooter::settle();
    shooter.shoot("ComboBoxS1M2-open-" + texts.language, host, {rate->view()->window()});
    rate->hidePopup();
    choice->showPopup();
    Gallery::Shooter::settle();
    shooter.shoot("ComboBoxS1M3-open-" + texts.language, host, {choice->view()->window()});
    choice->hidePopup();
    delete host;
}

void paintedSelector(Gallery::Shooter& shooter, const Texts& texts)
{
    QWidget* host = Gallery::Shooter::page(200, 40);
    auto* selector = new ComboBoxS2M1(host);
    selector->setGeometry(10, 5, 180, 30);
    selector->setFont(GlobalFont::font());
    // Builds two plain entries and a submenu named after the third source, then adds two user
    // entries to that submenu: the first with an arrow icon and the second with an empty icon
    // path.
    selector->addAction(texts.sources[0]).addAction(texts.sources[1]).addMenu(texts.sources[2]);
    selector->addMenuAction(texts.sources[2], texts.users[0], ":/Icon/ArrowDown.svg");
    selector->addMenuAction(texts.sources[2], texts.users[1], "");
    selector->setThemeColor(QColor("#fff1a2"));
    selector->setCurrentAction(texts.sources[0]);
    host->show();
    Gallery::Shooter::settle();
    // The size is set again after the first settle and before the closed shot.
    selector->resize(180, 30);
    shooter.shoot("ComboBoxS2M1-closed-" + texts.language, host);
    MenuTransparent* menu = selector->menu();
    menu->setMinimumWidth(selector->width());
    // The menu is opened by hand rather than by a click, one pixel above the selector's bottom
    // edge and at least as wide as the selector.
    menu->popup(selector->mapToGlobal(QPoint(0, selector->height() - 1)));
    Gallery::Shooter::settle();
    // The only submenu added above is the third source's, so first() is that one. It opens flush
    // against the menu's right edge.
    MenuTransparent* sub = selector->subMenus().first();
    sub->popup(menu->pos() + QPoint(menu->width(), 0));
    Gallery::Shooter::settle();
    // Both popups are passed so the open shot includes the menu and its submenu.
    shooter.shoot("ComboBoxS2M1-open-" + texts.language, host, {menu, sub});
    sub->hide();
    menu->hide();
    // Choosing the submenu entry that has an icon gives the "icon" shot.
    selector->setCurrentMenuAction(texts.sources[2], texts.users[0]);
    Gallery::Shooter::settle();
    shooter.shoot("ComboBoxS2M1-icon-" + texts.language, host);
    delete host;
}

// Builds a button menu with two submenu items and one plain item. Save has both users enabled by
// its third field, while Load has the second user's field false.
void buttonMenu(Gallery::Shooter& shooter, const Texts& texts)
{
    QWidget* host = Gallery::Shooter::page(140, 200);
    auto* menu = new MenuS1M1(host, texts.config);
    menu->mMenuSide = 1;
    menu->setFont(GlobalFont::font());
    menu->setHeightRatio(14, 86);
    menu->setFontScale(0.5);
    menu->addItem({texts.save, "Save", true}, {{texts.users[0], "User1", true}, {texts.users[1], "User2", true}});
    menu->addItem({texts.load, "Load", true}, {{texts.users[0], "User1", true}, {texts.users[1], "User2", false}});
    menu->addItem({texts.sources[0], "Mic", true});
    menu->setGeometry(10, 10, 120, 180);
    host->show();
    Gallery::Shooter::settle();
    // The "Mic" item is checked only after the page has been shown and settled.
    menu->setItemChecked("Mic", true);
    shooter.shoot("MenuS1M1-closed-" + texts.language, host);
    // The tool button named "Load" is fetched here, and its popup menu is read from its "menu"
    // property.
    auto* save = menu->findChild<QToolButton*>("Load");
    auto* popup = save->property("menu").value<QMenu*>();
    // What a click does, without the modal run.
    QTimer::singleShot(50, popup, [popup] { popup->close(); });
    // The shot timer (20 ms) fires before the close timer (50 ms), so the popup is captured open
    // and then closed. Each timer is tied to a context object and is dropped if that object is
    // deleted first.
    QTimer::singleShot(
        20, host, [&shooter, host, popup, &texts] { shooter.shoot("MenuS1M1-open-" + texts.language, host, {popup}); });
    save->click();
    delete host;
}

// Shows a tab bar with the language's four tab titles, first with its initial tab and then after
// clicking the third button.
void tabBar(Gallery::Shooter& shooter, const Texts& texts)
{
    QWidget* host = Gallery::Shooter::page(600, 50);
    auto* bar = new CustomTabBar(host);
    bar->setFont(GlobalFont::font());
    bar->setStyleSheet("QWidget{border-radius:0px;border-bottom:1px solid #444444;}"
                       "QPushButton{border:none;background:transparent;color:#aaaaaa;padding-bottom:8px;}"
                       "QPushButton:checked{color:#00d37f;border-bottom:1px solid #00d37f;}"
                       "QPushButton:hover{color:#00d37f;}");
    bar->setStretch({60, 72, 64, 72, 64, 72, 64, 72, 60});
    for (const QString& title : texts.tabs) {
        bar->addTab(title);
    }
    bar->setGeometry(0, 5, 600, 40);
    host->show();
    Gallery::Shooter::settle();
    shooter.shoot("CustomTabBar-" + texts.language, host);
    // buttons()[2] is the third tab, matching the "-third" shot name.
    bar->buttons()[2]->click();
    Gallery::Shooter::settle();
    shooter.shoot("CustomTabBar-third-" + texts.language, host);
    delete host;
}

void render(Gallery::Shooter& shooter)
{
    // Each language runs the full set of shot functions. Each function builds and deletes its own
    // page, so no widget is carried from one call to the next.
    for (const Texts* texts : {&kEnglish, &kChinese}) {
        workspaceSelector<ComboBoxS2M2>(shooter, "ComboBoxS2M2", *texts, true);
        workspaceSelector<ComboBoxS2M3>(shooter, "ComboBoxS2M3", *texts, false);
        workspaceSelector<ComboBoxS1M1>(shooter, "ComboBoxS1M1", *texts, false);
        plainSelectors(shooter, *texts);
        paintedSelector(shooter, *texts);
        buttonMenu(shooter, *texts);
        tabBar(shooter, *texts);
    }
}

// Each base name here matches a shot taken above once its "-<language>" suffix is removed, 19 in
// all.
const bool kRegistered = Gallery::addPage(
    {QStringLiteral("Selectors"),
     Gallery::shotNames({"ComboBoxS2M2-closed", "ComboBoxS2M2-open", "ComboBoxS2M2-typing", "ComboBoxS2M3-closed",
                         "ComboBoxS2M3-open", "ComboBoxS2M3-typing", "ComboBoxS1M1-closed", "ComboBoxS1M1-open",
                         "ComboBoxS1M1-typing", "ComboBoxS1M2-S1M3-closed", "ComboBoxS1M2-open", "ComboBoxS1M3-open",
                         "ComboBoxS2M1-closed", "ComboBoxS2M1-open", "ComboBoxS2M1-icon", "MenuS1M1-closed",
                         "MenuS1M1-open", "CustomTabBar", "CustomTabBar-third"}),
     &render});

} // namespace
