// Gallery page of the theme palette: the palette window at the console's scale
// in both languages, with its default and a chosen theme, and the colour
// picker on its own.

#include "Gallery.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "widgets/windows/PaletteWindow.h"
#include "widgets/windows/WidgetHsvPalette.h"

namespace {

// Seven colours given to setCommonColors for the themed shot; the theme applied there, "#4fc3f7",
// is the second of them.
const QStringList kHistory{"#fff1a2", "#4fc3f7", "#ff7043", "#9ccc65", "#ba68c8", "#ffffff", "#26a69a"};

// The window is a stack local destroyed on return, so it is removed from the observer list before
// the function ends.
void paletteWindow(Gallery::Shooter& shooter, const QString& language)
{
    PaletteWindow window;
    window.setFont(GlobalFont::font());
    AppSettingsSubject::instance().addObserver(&window);
    window.setScaleFactor(1.5);
    window.move(40, 40);
    shooter.setLanguage(language);
    window.show();
    // settle runs after showing and after each change so that every shot captures the updated
    // look.
    Gallery::Shooter::settle();
    shooter.shoot("PaletteWindow-" + language, &window);

    window.setCommonColors(kHistory);
    // Calls the observer hook directly with the "Theme" key instead of changing a stored setting.
    window.appSettingsChanged("", "Theme", "#4fc3f7");
    Gallery::Shooter::settle();
    shooter.shoot("PaletteWindow-themed-" + language, &window);
    AppSettingsSubject::instance().removeObserver(&window);
}

// Two shots of the picker on one page: a light blue colour, then a dark colour; the second waits
// on settle before its shot.
void picker(Gallery::Shooter& shooter)
{
    QWidget* host = Gallery::Shooter::page(220, 170);
    auto* widget = new WidgetHsvPalette(host);
    widget->setGeometry(10, 10, 200, 150);
    widget->setColor(QColor("#4fc3f7"));
    shooter.shoot("WidgetHsvPalette", host);
    widget->setColor(QColor(40, 20, 10));
    Gallery::Shooter::settle();
    shooter.shoot("WidgetHsvPalette-dark", host);
    delete host;
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        paletteWindow(shooter, language);
    }
    // The picker runs once, outside the language loop, so its shot names carry no language suffix,
    // matching the plain names in the registration.
    picker(shooter);
}

const bool kRegistered = Gallery::addPage({QStringLiteral("Palette"),
                                           Gallery::shotNames({"PaletteWindow", "PaletteWindow-themed"}) +
                                               QStringList{"WidgetHsvPalette", "WidgetHsvPalette-dark"},
                                           &render,
                                           {1, 2}});

} // namespace
