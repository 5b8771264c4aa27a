// Gallery page of the J57 and YW3 panels: the scene and preset bars at two
// heights, the input and effects panel at two sizes, the device picture at its design size and at twice it with a run
// of lights, the J57 settings page at two sizes, the YW3 settings tree at its
// design size and twice it (with a list open), and the YW3's side tab in
// both states.

#include "Gallery.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "panels/J57_PrivateWidget2.h"
#include "panels/J57_PrivateWidget3.h"
#include "panels/J57_PrivateWidget5.h"
#include "panels/J57_PrivateWidget6.h"
#include "panels/J57_PrivateWidget7.h"
#include "panels/YW3_PrivateWidget_SettingDevice.h"
#include "panels/YW3_SideFloatingButton.h"
#include "widgets/selectors/ComboBoxS1M3.h"

#include <QAbstractItemView>

namespace {

// Each bar is a third of the height wide. At 480 both bars are 160 wide, with a 30-pixel gap
// between them.
const int kBarHeights[] = {480, 600};
// The picture and tree sizes each list the design size first and then twice it.
const QSize kPanelSizes[] = {{900, 500}, {600, 330}};
const QSize kPageSizes[] = {{641, 317}, {960, 480}};
const QSize kTreeSizes[] = {{440, 244}, {880, 488}};
const QSize kPictureSizes[] = {{205, 427}, {410, 854}};

// Gives, for example, "900x500".
QString sizeName(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Every name that render shoots once per language goes through Gallery::shotNames. The picture and
// side-tab names are appended afterwards with no language, because render shoots those outside its
// language loop.
QStringList declaredShots()
{
    QStringList bases;
    for (int height : kBarHeights) {
        bases << QStringLiteral("J57_PrivateWidget2-%1").arg(height)
              << QStringLiteral("J57_PrivateWidget5-%1").arg(height);
    }
    for (const QSize& size : kPanelSizes) {
        bases << QStringLiteral("J57_PrivateWidget3-") + sizeName(size);
    }
    for (const QSize& size : kPageSizes) {
        bases << QStringLiteral("J57_PrivateWidget7-") + sizeName(size);
    }
    for (const QSize& size : kTreeSizes) {
        // Each tree size gives two shots: one closed and one with the list open.
        bases << QStringLiteral("YW3_PrivateWidget_SettingDevice-") + sizeName(size)
              << QStringLiteral("YW3_PrivateWidget_SettingDevice-") + sizeName(size) + QStringLiteral("-open");
    }
    QStringList shots = Gallery::shotNames(bases);
    for (const QSize& size : kPictureSizes) {
        shots << QStringLiteral("J57_PrivateWidget6-") + sizeName(size);
    }
    shots << QStringLiteral("YW3_SideFloatingButton-export") << QStringLiteral("YW3_SideFloatingButton-close");
    return shots;
}

void shootBars(Gallery::Shooter& shooter, const QString& language)
{
    auto& subject = AppSettingsSubject::instance();
    for (int height : kBarHeights) {
        // The host is two bars wide plus the gap. At 600 that is 2 * 200 + 30 = 430.
        QWidget* host = Gallery::Shooter::page(2 * (height / 3) + 30, height);
        auto* scene = new J57_PrivateWidget2(host);
        auto* presets = new J57_PrivateWidget5(host);
        scene->setName(QStringLiteral("ConfigMenuMble"));
        presets->setName(QStringLiteral("ConfigMenuTyro"));
        scene->setGeometry(0, 0, height / 3, height);
        presets->setGeometry(height / 3 + 30, 0, height / 3, height);
        subject.addObserver(scene);
        subject.addObserver(presets);
        shooter.setLanguage(language);
        // Both shots use the same host and differ only in their prefix, for example
        // "J57_PrivateWidget2-480-English".
        const QString base = QStringLiteral("-%1-").arg(height) + language;
        shooter.shoot(QStringLiteral("J57_PrivateWidget2") + base, host);
        shooter.shoot(QStringLiteral("J57_PrivateWidget5") + base, host);
        // Both bars are removed from the subject before the host, their parent, is deleted.
        subject.removeObserver(scene);
        subject.removeObserver(presets);
        delete host;
    }
}

// The panel as the device left it: levels, NC2, LIVE with its knobs, the
// compressor bypassed, MUTE FX on and the meter moving.
void shootEffectsPanel(Gallery::Shooter& shooter, const QString& language)
{
    for (const QSize& size : kPanelSizes) {
        // These pages are drawn on a dark background given as a colour instead of the default one.
        QWidget* host = Gallery::Shooter::page(size.width(), size.height(), QColor(31, 31, 31));
        auto* panel = new J57_PrivateWidget3(host, QStringLiteral("Effect_Integration"));
        panel->setFont(GlobalFont::font());
        panel->setGeometry(0, 0, size.width(), size.height());
        AppSettingsSubject::instance().addObserver(panel);
        shooter.setLanguage(language);
        panel->setInput1Level(0).setInput2Level(-12).setAuxLevel(5).setBluetoothLevel(-90).setOtgLevel(-30);
        panel->setNoiseReductionType(QStringLiteral("NC2"), false).setNoiseReductionLevel(30);
        panel->setReverbType(QStringLiteral("LIVE"), false).setDryWet(40).setRoom(3).setDecay(9).setWidth(0.5f);
        panel->setThreshold(-18, false).setGain(6, false).setCompressorBypass(true, false).setMuteFX(true);
        panel->setVolumeMeterLeft(-120).setVolumeMeterRight(-240);
        shooter.shoot(QStringLiteral("J57_PrivateWidget3-") + sizeName(size) + QLatin1Char('-') + language, host);
        AppSettingsSubject::instance().removeObserver(panel);
        delete host;
    }
}

void shootSettingsPage(Gallery::Shooter& shooter, const QString& language)
{
    for (const QSize& size : kPageSizes) {
        QWidget* host = Gallery::Shooter::page(size.width(), size.height(), QColor(31, 31, 31));
        auto* page = new J57_PrivateWidget7(host);
        page->setObjectName(QStringLiteral("SettingsDevice"));
        page->setGeometry(0, 0, size.width(), size.height());
        AppSettingsSubject::instance().addObserver(page);
        shooter.setLanguage(language);
        page->setBrightness(QStringLiteral("Normal"));
        page->setUsbCCharging(QStringLiteral("Disabled"));
        page->setDisplayMode(QStringLiteral("Live streaming mode"));
        page->setAutoPoweroff(false);
        page->setMainButtonSingle(5);
        page->setMainButtonDouble(12);
        shooter.shoot(QStringLiteral("J57_PrivateWidget7-") + sizeName(size) + QLatin1Char('-') + language, host);
        AppSettingsSubject::instance().removeObserver(page);
        delete host;
    }
}

void shootSettingsTree(Gallery::Shooter& shooter, const QString& language)
{
    for (const QSize& size : kTreeSizes) {
        QWidget* host = Gallery::Shooter::page(size.width(), size.height());
        auto* tree = new YW3_PrivateWidget_SettingDevice(host);
        tree->setObjectName(QStringLiteral("SettingsDevice"));
        tree->setGeometry(0, 0, size.width(), size.height());
        AppSettingsSubject::instance().addObserver(tree);
        shooter.setLanguage(language);
        tree->setLuminance(1);
        tree->setModeSelect(1);
        const QString base = QStringLiteral("YW3_PrivateWidget_SettingDevice-") + sizeName(size);
        shooter.shoot(base + QLatin1Char('-') + language, host);
        // The combo box is looked up by its object name "ModeSelect", which the tree must give it.
        // The popup is then opened and settled before the second shot.
        auto* combo = tree->findChild<ComboBoxS1M3*>(QStringLiteral("ModeSelect"));
        combo->showPopup();
        Gallery::Shooter::settle();
        // The open list's top-level window is passed as an extra widget, because it is a window of
        // its own and not a child of the host.
        shooter.shoot(base + QStringLiteral("-open-") + language, host, {combo->view()->window()});
        // The popup is closed before the host is deleted.
        combo->hidePopup();
        AppSettingsSubject::instance().removeObserver(tree);
        delete host;
    }
}

void shootPicture(Gallery::Shooter& shooter)
{
    for (const QSize& size : kPictureSizes) {
        QWidget* host = Gallery::Shooter::page(size.width(), size.height());
        auto* picture = new J57_PrivateWidget6(host);
        picture->setGeometry(0, 0, size.width(), size.height());
        // The picture is shown and settled before ticking, so its ticks run on a laid-out widget.
        host->show();
        Gallery::Shooter::settle();
        // A run that lights something: the picture shows the lights it lit.
        picture->seedRandom(57);
        do {
            picture->tick();
        } while (picture->runEnd() <= picture->runStart());
        // Picture names carry only the size, matching declaredShots.
        shooter.shoot(QStringLiteral("J57_PrivateWidget6-") + sizeName(size), host);
        delete host;
    }
}

void shootSideButton(Gallery::Shooter& shooter)
{
    // The tab is a window of its own beside the console's edge.
    QWidget* host = Gallery::Shooter::page(60, 100);
    auto* button = new YW3_SideFloatingButton(host);
    host->show();
    // The button is placed in screen coordinates mapped from the host. The host is shown first so
    // that mapping uses its real position.
    button->move(host->mapToGlobal(QPoint(20, 16)));
    button->show();
    Gallery::Shooter::settle();
    shooter.shoot(QStringLiteral("YW3_SideFloatingButton-export"), host, {button});
    // Expanding switches the tab to its second state. The two states are shot as "-export" and
    // "-close".
    button->setExpanded(true);
    shooter.shoot(QStringLiteral("YW3_SideFloatingButton-close"), host, {button});
    delete host;
}

// The four per-language groups run first. The picture and the side tab are shot once afterwards.
void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        shootBars(shooter, language);
        shootEffectsPanel(shooter, language);
        shootSettingsPage(shooter, language);
        shootSettingsTree(shooter, language);
    }
    shootPicture(shooter);
    shootSideButton(shooter);
}

// declaredShots runs while this static is initialized, so its names are fixed before render runs.
const bool kRegistered = Gallery::addPage({QStringLiteral("J57YW3Panels"), declaredShots(), &render});

} // namespace
