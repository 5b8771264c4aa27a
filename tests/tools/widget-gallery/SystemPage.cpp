// Gallery page of the System settings page: its Prof, Game and HiFi set-ups
// at the design size and at twice it, in both languages, the Game page's list
// scrolled to its end and under a red theme, and the form-based variant.

#include "Gallery.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "settings/WidgetSytem1.h"
#include "settings/WidgetSytem2.h"

#include <QScrollBar>

namespace {

// The design size and twice it. Each size appears in the shot names as "440x244" or "880x488".
const QSize kSizes[] = {{440, 244}, {880, 488}};

enum class Dialog
{
    Prof,
    Game,
    HiFi
};

// Maps each set-up to the word it contributes to the shot names.
const struct
{
    Dialog dialog;
    const char* name;
} kDialogs[] = {{Dialog::Prof, "Prof"}, {Dialog::Game, "Game"}, {Dialog::HiFi, "HiFi"}};

QString sizeName(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Builds a shot base such as "WidgetSytem2-Game-440x244".
QString base(const char* kind, const QSize& size)
{
    return QStringLiteral("WidgetSytem2-%1-%2").arg(QString::fromLatin1(kind), sizeName(size));
}

// Each size declares six bases: the three set-ups, Game with "-end" and with "-red", and the
// form-based variant. That gives twelve for the two sizes, matching what render shoots.
QStringList declaredShots()
{
    QStringList bases;
    for (const QSize& size : kSizes) {
        for (const auto& dialog : kDialogs) {
            bases << base(dialog.name, size);
        }
        bases << base("Game", size) + QStringLiteral("-end") << base("Game", size) + QStringLiteral("-red");
        bases << QStringLiteral("WidgetSytem1-") + sizeName(size);
    }
    return Gallery::shotNames(bases);
}

// Set up as the main window sets up the page of the dialog.
WidgetSytem2* makePage(Dialog dialog, QWidget* host)
{
    auto* page = new WidgetSytem2(host);
    page->setName(QStringLiteral("SettingsSystem"));
    page->setFont(GlobalFont::font());
    // The HiFi set-up gets its own theme colour, while Prof and Game share one.
    page->setThemeColor(dialog == Dialog::HiFi ? QColor(51, 123, 255) : QColor(0, 211, 127));
    if (dialog == Dialog::Game) {
        page->showThemeRow();
    }
    // Every set-up gets the same scale factor and switch states. Only HiFi swaps the switch
    // images, shows the filtered row and hides the auto-save row.
    page->setScaleFactor(1.5f);
    page->setAutoCheckForUpdates(true);
    page->setAutoSaveWorkspace(true);
    page->showTeachingTipsRow();
    if (dialog == Dialog::HiFi) {
        page->setSwitchImages(QStringLiteral(":/Icon/switchblue.svg"), QStringLiteral(":/Icon/switchblueOff.svg"));
        page->setFilteredFrRowVisible(true);
        page->hideAutoSaveRow();
    }
    return page;
}

void render(Gallery::Shooter& shooter)
{
    auto& subject = AppSettingsSubject::instance();
    for (const QString& language : Gallery::languages()) {
        for (const QSize& size : kSizes) {
            for (const auto& dialog : kDialogs) {
                QWidget* host = Gallery::Shooter::page(size.width(), size.height());
                WidgetSytem2* page = makePage(dialog.dialog, host);
                page->setGeometry(0, 0, size.width(), size.height());
                // The page is registered as an observer before its shots and unregistered before
                // its host is deleted, so the subject keeps no pointer to a deleted page.
                subject.addObserver(page);
                shooter.setLanguage(language);
                const QString name = base(dialog.name, size);
                shooter.shoot(name + QLatin1Char('-') + language, host);
                if (dialog.dialog == Dialog::Game) {
                    // The Game list is scrolled to its maximum for the "-end" shot, then back to
                    // the top so the red shot shows the start of the list.
                    page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());
                    Gallery::Shooter::settle();
                    shooter.shoot(name + QStringLiteral("-end-") + language, host);
                    page->verticalScrollBar()->setValue(0);
                    // The red theme is sent through the subject and also set directly on the page
                    // before the shot.
                    subject.modifyTheme(QStringLiteral("#ff0000"));
                    page->setThemeColor(QColor(255, 0, 0));
                    shooter.shoot(name + QStringLiteral("-red-") + language, host);
                }
                subject.removeObserver(page);
                delete host;
            }
            // The form-based variant is shot once per size and language, after the three set-ups,
            // and is observed only while its shot is taken.
            QWidget* host = Gallery::Shooter::page(size.width(), size.height());
            auto* form = new WidgetSytem1(host);
            form->setGeometry(0, 0, size.width(), size.height());
            form->showTeachingTipsRow();
            form->showThemeRow();
            form->setAutoSaveWorkspace(true);
            subject.addObserver(form);
            shooter.setLanguage(language);
            shooter.shoot(QStringLiteral("WidgetSytem1-") + sizeName(size) + QLatin1Char('-') + language, host);
            subject.removeObserver(form);
            delete host;
        }
    }
    // Clears the stored ZQ40/Theme setting once every shot is taken.
    AppSettingsSubject::writeSetting("ZQ40/Theme", QVariant());
}

const bool kRegistered = Gallery::addPage({QStringLiteral("SystemPage"), declaredShots(), &render});

} // namespace
