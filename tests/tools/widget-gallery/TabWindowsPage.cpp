// Gallery page of the tab windows: both frameless bases with four tabs, the
// first and the third current, in both languages; the self-painted one also
// in a theme colour.

#include "Gallery.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "widgets/windows/CustomTabBar.h"
#include "widgets/windows/TabWidgetS1M1.h"
#include "widgets/windows/TabWidgetS1M2.h"

#include <QLabel>

namespace {

// Tab titles per language, keyed by tab index. Both lists cover the four tabs that tabWindow adds.
const TabWindowBody::TabTitles kTitles{
    {"English", {{0, "System"}, {1, "Device"}, {2, "Audio"}, {3, "About"}}},
    {"Chinese", {{0, "系统"}, {1, "设备"}, {2, "音频"}, {3, "关于"}}},
};

// Builds a window on the stack with four numbered pages and shoots it with the first tab current,
// then after clicking the third. It unregisters the window from the subject before the window goes
// out of scope.
template <typename Window>
void tabWindow(Gallery::Shooter& shooter, const QString& name, const QString& language, double factor)
{
    Window window;
    window.setFont(GlobalFont::font());
    for (int i = 0; i < 4; ++i) {
        auto* page = new QLabel(QString("%1").arg(i + 1));
        page->setAlignment(Qt::AlignCenter);
        page->setStyleSheet("color: #606060; font-size: 40px;");
        // Tabs are added with empty titles, and setTabTitles then supplies them per language.
        window.addTab(page, QString());
    }
    window.setTabTitles(kTitles);
    AppSettingsSubject::instance().addObserver(&window);
    // The scale factor is set after the window has become an observer and before it is shown.
    window.setScaleFactor(factor);
    window.move(40, 40);
    shooter.setLanguage(language);
    window.show();
    Gallery::Shooter::settle();
    shooter.shoot(name + "-" + language, &window);
    window.body()->tabBar()->buttons()[2]->click();
    // Only TabWidgetS1M2 gets a theme colour, delivered by calling its settings handler directly.
    // `if constexpr` keeps the call out of the TabWidgetS1M1 instantiation.
    if constexpr (std::is_same_v<Window, TabWidgetS1M2>) {
        window.appSettingsChanged("", "Theme", "#4fc3f7");
    }
    Gallery::Shooter::settle();
    shooter.shoot(name + "-third-" + language, &window);
    AppSettingsSubject::instance().removeObserver(&window);
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        tabWindow<TabWidgetS1M1>(shooter, "TabWidgetS1M1", language, 1.0);
        // The self-painted window is also shot at a 1.5 scale factor.
        tabWindow<TabWidgetS1M2>(shooter, "TabWidgetS1M2", language, 1.5);
    }
}

const bool kRegistered = Gallery::addPage(
    {QStringLiteral("TabWindows"),
     Gallery::shotNames({"TabWidgetS1M1", "TabWidgetS1M1-third", "TabWidgetS1M2", "TabWidgetS1M2-third"}),
     &render,
     {1, 2}});

} // namespace
