// Gallery page of the Audio and About settings pages: both forms of each at
// the design size and at twice it, in both languages; the Audio page with the
// rates of a simulated unit, settable and not; the About page in each state
// of its rows (Check, Fetching, Update, Retry) and with the Game page's light
// accent.

#include "Gallery.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "connect/UpdaterFirmwareM2.h"
#include "settings/AboutSettings.h"
#include "settings/WidgetAbout1.h"
#include "settings/WidgetAbout2.h"
#include "settings/WidgetAudio1.h"
#include "settings/WidgetAudio2.h"
#include "tests/support/PlatformTree.h"

#include <QTemporaryDir>

namespace {

// The design size and twice it in both dimensions; sizeName turns each into the "440x244" or
// "880x488" part of a shot name.
const QSize kSizes[] = {{440, 244}, {880, 488}};
// The order here is the order of the About shots; showState has a branch for each name but
// "Retry", so a Retry shot keeps the rows exactly as the page builds them.
const char* const kStates[] = {"Check", "Fetching", "Update", "Retry"};

QString sizeName(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QStringList declaredShots()
{
    QStringList bases;
    for (const QSize& size : kSizes) {
        // For the first size this makes "-440x244", so the first base is "WidgetAudio2-440x244";
        // the shots themselves add "-" and the language after the size.
        const QString at = QLatin1Char('-') + sizeName(size);
        bases << QStringLiteral("WidgetAudio2") + at << QStringLiteral("WidgetAudio2-unsettable") + at
              << QStringLiteral("WidgetAudio1") + at;
        for (const char* state : kStates) {
            bases << QStringLiteral("WidgetAbout2-%1").arg(QString::fromLatin1(state)) + at;
        }
        // Each size gives nine bases (three Audio, four states, Game, WidgetAbout1), eighteen in
        // all; these must match the names shootAudio and shootAbout pass to shoot, minus the
        // language suffix.
        bases << QStringLiteral("WidgetAbout2-Game") + at << QStringLiteral("WidgetAbout1") + at;
    }
    return Gallery::shotNames(bases);
}

// The rates and buffer sizes of the unit, as the host-audio poll gives them.
template <typename Page> void fillFromHost(Page& page)
{
    QList<unsigned> rates;
    // The host poll reports rates as int, while setSampleRates takes a list of unsigned, so each
    // one is converted.
    for (int rate : USBAudioAPI::instance().getSampleRateOfActiveDeviceSupported()) {
        rates << unsigned(rate);
    }
    // The active rate is passed as the current choice among the supported ones.
    page.setSampleRates(rates, unsigned(USBAudioAPI::instance().getSampleRateOfActiveDevice()));
    // The buffer sizes do not come from the host: three fixed sizes, with 256 as the current one.
    page.setBufferSizes({64, 128, 256}, 256);
}

void shootAudio(Gallery::Shooter& shooter, const QString& language, const QSize& size, FakeSoundServer::State& sound)
{
    auto& subject = AppSettingsSubject::instance();
    const QString at = QLatin1Char('-') + sizeName(size) + QLatin1Char('-') + language;
    // Two passes over the same page: with the simulated sound server running (settable), then
    // stopped, which gives the "-unsettable" shot.
    for (bool settable : {true, false}) {
        // sound is the state render installed into the platform tree, so changing it here changes
        // what the pages see from the simulated unit.
        sound.running = settable;
        QWidget* host = Gallery::Shooter::page(size.width(), size.height());
        auto* page = new WidgetAudio2(host);
        page->setName(QStringLiteral("SettingsAudio"));
        page->setFont(GlobalFont::font());
        page->setGeometry(0, 0, size.width(), size.height());
        fillFromHost(*page);
        // The page is removed from the subject before host is deleted, since deleting the parent
        // host also deletes the page and the subject would otherwise keep a pointer to a deleted
        // widget.
        subject.addObserver(page);
        shooter.setLanguage(language);
        shooter.shoot(QStringLiteral("WidgetAudio2") + (settable ? QString() : QStringLiteral("-unsettable")) + at,
                      host);
        subject.removeObserver(page);
        delete host;
    }
    // The server runs again for WidgetAudio1, and stays running for the shots that follow.
    sound.running = true;
    QWidget* host = Gallery::Shooter::page(size.width(), size.height());
    auto* form = new WidgetAudio1(host);
    form->setGeometry(0, 0, size.width(), size.height());
    fillFromHost(*form);
    subject.addObserver(form);
    shooter.setLanguage(language);
    shooter.shoot(QStringLiteral("WidgetAudio1") + at, host);
    subject.removeObserver(form);
    delete host;
}

// The rows as a state shows them (states first: a state in Retry rewrites its
// row's text); Retry is what a page shows before any fetch.
template <typename Page> void showState(Page& page, const QString& state, bool chinese)
{
    const QString firmware = AboutSettings::installedFirmware();
    const QString software = AboutSettings::installedSoftwareText();
    // Check: both rows idle and showing the installed version with a "V" in front, e.g. 1.0
    // becomes "V1.0".
    if (state == QLatin1String("Check")) {
        page.setFirmwareUpdateState(AboutSettings::Idle);
        page.setSoftwareUpdateState(AboutSettings::Idle);
        page.setFirmwareVersionText(QStringLiteral("V") + firmware);
        page.setSoftwareVersionText(QStringLiteral("V") + software);
    } else if (state == QLatin1String("Fetching")) {
        page.setFirmwareUpdateState(AboutSettings::Idle);
        page.setSoftwareUpdateState(AboutSettings::Idle);
        // Fetching keeps the rows idle and adds the fetching text in the page's language after the
        // version.
        page.setFirmwareVersionText(QStringLiteral("V") + firmware + AboutSettings::fetchingText(chinese));
        page.setSoftwareVersionText(QStringLiteral("V") + software + AboutSettings::fetchingText(chinese));
    } else if (state == QLatin1String("Update")) {
        // Update marks both rows Available and shows a fixed target, e.g. firmware 1.0 gives "V1.0
        // =>  V1.2.4".
        page.setFirmwareUpdateState(AboutSettings::Available);
        page.setSoftwareUpdateState(AboutSettings::Available);
        page.setFirmwareVersionText(QStringLiteral("V%1  =>  V1.2.4").arg(firmware));
        page.setSoftwareVersionText(QStringLiteral("V%1  =>  V1.3.1 Beta").arg(software));
    }
}

// Builds a page of either About form with the fixed model name and hardware version; the page is a
// child of host and goes with it.
template <typename Page> Page* makeAbout(QWidget* host, const QSize& size)
{
    auto* page = new Page(host);
    page->setName(QStringLiteral("SettingsAbout"));
    page->setFont(GlobalFont::font());
    page->setModelName(QStringLiteral("ZQ40"));
    page->setHardwareVersion(QStringLiteral("1.02"));
    page->setGeometry(0, 0, size.width(), size.height());
    return page;
}

void shootAbout(Gallery::Shooter& shooter, const QString& language, const QSize& size)
{
    auto& subject = AppSettingsSubject::instance();
    // Only the exact name "Chinese" selects the Chinese fetching text; any other language uses the
    // other.
    const bool chinese = language == QLatin1String("Chinese");
    const QString at = QLatin1Char('-') + sizeName(size) + QLatin1Char('-') + language;
    QStringList states;
    for (const char* state : kStates) {
        states << QString::fromLatin1(state);
    }
    states << QStringLiteral("Game");
    for (const QString& state : states) {
        QWidget* host = Gallery::Shooter::page(size.width(), size.height());
        auto* page = makeAbout<WidgetAbout2>(host, size);
        // Only the Game shot passes the first colour with the flag set; every other state gets the
        // second colour with the flag clear.
        page->setThemeColor(state == QLatin1String("Game") ? QColor(255, 241, 162) : QColor(0, 211, 127),
                            state == QLatin1String("Game"));
        subject.addObserver(page);
        host->show();
        shooter.setLanguage(language);
        // Game shows the rows as in Update, so the two shots differ only in theme.
        showState(*page, state == QLatin1String("Game") ? QStringLiteral("Update") : state, chinese);
        shooter.shoot(QStringLiteral("WidgetAbout2-") + state + at, host);
        subject.removeObserver(page);
        delete host;
    }
    // WidgetAbout1 is shot once per language and size, in the Update state and with its default
    // theme.
    QWidget* host = Gallery::Shooter::page(size.width(), size.height());
    auto* form = makeAbout<WidgetAbout1>(host, size);
    subject.addObserver(form);
    host->show();
    shooter.setLanguage(language);
    showState(*form, QStringLiteral("Update"), chinese);
    shooter.shoot(QStringLiteral("WidgetAbout1") + at, host);
    subject.removeObserver(form);
    delete host;
}

void render(Gallery::Shooter& shooter)
{
    // The temporary folder and the tree rooted in it live until render returns, after every shot.
    QTemporaryDir folder;
    PlatformTree tree(folder.path());
    auto sound = std::make_shared<FakeSoundServer::State>();
    tree.install(sound, std::make_shared<QList<FakeVolumeSource::Volume>>());
    tree.plugUnit(0);
    USBAudioAPI::instance().setDeviceToActiveByName(QStringLiteral("ZQ40"));
    gFirmwareUpdaterType = 1;
    UpdaterFirmwareM2::instance()->setVersion(QStringLiteral("1.2.3"));
    // Languages are the outer loop and sizes the inner one; each pass shoots the Audio pages and
    // then the About pages.
    for (const QString& language : Gallery::languages()) {
        for (const QSize& size : kSizes) {
            shootAudio(shooter, language, size, *sound);
            shootAbout(shooter, language, size);
        }
    }
    // The active device chosen above is cleared once all shots are taken.
    USBAudioAPI::instance().resetActiveDevice();
}

const bool kRegistered = Gallery::addPage({QStringLiteral("AudioAboutPages"), declaredShots(), &render});

} // namespace
