// Gallery page of the ZQ40's Game-page dialogs and the first-start mode
// chooser: the CUSTOM tone knobs and the second ducking dialog in the default
// and a red theme at scale 1 and 1.5, and the chooser, in both languages.

#include "Gallery.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "panels/ZQ40_PrivateWidget5.h"
#include "panels/ZQ40_PrivateWidget6.h"
#include "panels/ZQ40_PrivateWidget8.h"
#include "panels/ZQ40_PrivateWidget8_1.h"

namespace {

// One visual variant: the suffix used in picture names, a theme colour or null for the default
// theme, and a scale factor.
struct Look
{
    const char* name;
    const char* theme;
    double scale;
};

const Look kLooks[] = {
    {"default-1", nullptr, 1.0},
    {"default-1.5", nullptr, 1.5},
    {"red-1", "#ff0000", 1.0},
    {"red-1.5", "#ff0000", 1.5},
};

// For example, "Custom" becomes Custom-default-1, Custom-default-1.5, Custom-red-1 and
// Custom-red-1.5, in the same order as kLooks.
QStringList lookNames(const QString& base)
{
    QStringList names;
    for (const Look& look : kLooks) {
        names << base + QLatin1Char('-') + QLatin1String(look.name);
    }
    return names;
}

// The dialog is registered as an observer here, and each caller removes it again before the dialog
// goes out of scope. A Theme setting is sent only when the look has a colour, so the default looks
// keep the theme the dialog starts with.
template <typename Dialog> void prepare(Dialog& dialog, const Look& look)
{
    dialog.setFont(GlobalFont::font());
    AppSettingsSubject::instance().addObserver(&dialog);
    if (look.theme) {
        dialog.appSettingsChanged("", "Theme", look.theme);
    }
    dialog.setScaleFactor(look.scale);
    dialog.move(40, 40);
}

void customDialog(Gallery::Shooter& shooter, const QString& language, const Look& look)
{
    ZQ40_PrivateWidget6 dialog;
    dialog.setName("Custom");
    dialog.setGainRange(0, 36);
    prepare(dialog, look);
    shooter.setLanguage(language);
    // The setters chain; the gain of 12 lies inside the 0 to 36 range set above.
    dialog.setLow(60, false).setMid(44, false).setHigh(20, false).setGain(12, false);
    shooter.shoot(QStringLiteral("Custom-%1-%2").arg(QLatin1String(look.name), language), &dialog);
    AppSettingsSubject::instance().removeObserver(&dialog);
}

void duckingDialog(Gallery::Shooter& shooter, const QString& language, const Look& look)
{
    ZQ40_PrivateWidget5 dialog;
    dialog.setName("Ducking");
    prepare(dialog, look);
    shooter.setLanguage(language);
    dialog.setDuckingSwitchIN1(true, false);
    dialog.setMapIN1(0b0101, false);
    dialog.setMapIN2(0b1110, false);
    dialog.setAttack(350, false);
    dialog.setMeterLevelLeft(-120);
    dialog.setMeterLevelRight(-240);
    shooter.shoot(QStringLiteral("Ducking-%1-%2").arg(QLatin1String(look.name), language), &dialog);
    AppSettingsSubject::instance().removeObserver(&dialog);
}

void modeChooser(Gallery::Shooter& shooter, const QString& language)
{
    // The chooser reads the stored language as it is built.
    shooter.setLanguage(language);
    ZQ40_PrivateWidget8 chooser;
    chooser.move(40, 40);
    // The card at index 2 is clicked before the shot, so the picture shows the chooser after a
    // click rather than untouched.
    chooser.card(2)->click();
    shooter.shoot(QStringLiteral("ModeChooser-%1").arg(language), &chooser);
}

void render(Gallery::Shooter& shooter)
{
    // For each language, both dialogs are drawn in all four looks, then the chooser is drawn once.
    for (const QString& language : Gallery::languages()) {
        for (const Look& look : kLooks) {
            customDialog(shooter, language, look);
            duckingDialog(shooter, language, look);
        }
        modeChooser(shooter, language);
    }
}

// The ratio list holds only 1, so main's ratio-2 child process never selects this page.
const bool kRegistered =
    Gallery::addPage({QStringLiteral("ZQ40Dialogs"),
                      Gallery::shotNames(lookNames("Custom") + lookNames("Ducking") + QStringList{"ModeChooser"}),
                      &render,
                      {1}});

} // namespace
