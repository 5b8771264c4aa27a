// Gallery page of the effect panels of other models: each panel at its
// minimum and its designer size, loaded from a workspace of its own with
// some values set, in both languages; the reverb panel collapsed and
// expanded, the per-type panels in a type and bypassed.

#include "Gallery.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "effects/panels/EffectS1M1.h"
#include "effects/panels/EffectS1M2.h"
#include "effects/panels/EffectS1M3.h"
#include "effects/panels/EffectS1M4.h"
#include "effects/panels/EffectS1M5.h"
#include "effects/panels/EffectS1M6.h"
#include "effects/panels/EffectS1M7.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include <functional>

namespace {

// One panel on the page: how it is made and set up once loaded, and its two sizes.
struct Entry
{
    // Name used in the shot names, e.g. "EffectS1M2-Collapsed".
    const char* name;
    // Builds the panel on the host and, as a side effect, stores the values to apply in gSetUp.
    std::function<EffectBase*(QWidget*)> make;
    QSize minimum;
    QSize designer;
};

// Returns the concrete panel type, so each entry's lambda can call that panel's own setters.
// Object name and default channel name both get the given name.
template <typename Panel> Panel* named(QWidget* host, const char* name)
{
    auto* panel = new Panel(host, QLatin1String(name));
    panel->setName(QLatin1String(name));
    panel->setDefaultChannelName(QLatin1String(name));
    panel->setEnableSilent(true);
    panel->setFont(GlobalFont::font());
    return panel;
}

// Picks up the state that the page shows once the panel is loaded.
std::function<void()> gSetUp;

const QList<Entry>& entries()
{
    // Built once on first call; the lambdas inside run anew for every shot.
    static const QList<Entry> list{
        {"EffectS1M1",
         [](QWidget* host) {
             auto* panel = named<EffectS1M1>(host, "Effect_NC");
             gSetUp = [panel] { panel->setNCType("NC2").setGain(-18).setMeterLevel(-150); };
             return panel;
         },
         QSize(80, 220), QSize(140, 280)},
        {"EffectS1M2-Collapsed",
         [](QWidget* host) {
             auto* panel = named<EffectS1M2>(host, "Effect_Reverb");
             gSetUp = [panel] { panel->setReverbType("HALL").setDryWet(40).setMeterLevel(-200); };
             return panel;
         },
         // The reverb panel's widths follow its height (88 and 160 per 220).
         QSize(88, 220), QSize(112, 280)},
        {"EffectS1M2-Expanded",
         [](QWidget* host) {
             auto* panel = named<EffectS1M2>(host, "Effect_Reverb");
             gSetUp = [panel] {
                 panel->setNavigationDisplayMode(1);
                 panel->setReverbChannel("IN12").setReverbType("LIVE").setRoom(20).setDecay(35).setDryWet(60);
             };
             return panel;
         },
         QSize(160, 220), QSize(204, 280)},
        {"EffectS1M3",
         [](QWidget* host) {
             auto* panel = named<EffectS1M3>(host, "Effect_NC");
             gSetUp = [panel] { panel->setNoiseReductionType("NC2", true); };
             return panel;
         },
         QSize(100, 274), QSize(206, 474)},
        {"EffectS1M3-Bypass",
         [](QWidget* host) {
             // Left empty on purpose, so render() skips the setup step and the panel shows only
             // what the workspace load gave it.
             gSetUp = {};
             return named<EffectS1M3>(host, "Effect_NC");
         },
         QSize(100, 274), QSize(206, 474)},
        {"EffectS1M4",
         [](QWidget* host) {
             auto* panel = named<EffectS1M4>(host, "Effect_Reverb");
             gSetUp = [panel] { panel->setReverbType("HALL", true); };
             return panel;
         },
         QSize(100, 274), QSize(311, 644)},
        {"EffectS1M5",
         [](QWidget* host) {
             // Built without named(): only the font is set, with no name, default channel name or
             // silent flag.
             auto* panel = new EffectS1M5(host, QStringLiteral("Effect_Compressor"));
             panel->setFont(GlobalFont::font());
             gSetUp = [panel] {
                 // The green segment is 1:1 up to −20 dB. The red segment maps 20 dB more input to
                 // 6 dB more output (−20 to −14), a ratio of about 3.3:1. The handle sits at the
                 // −20 dB threshold set below.
                 QList<QPointF> green{{-48, -48}, {-20, -20}};
                 QList<QPointF> red{{-20, -20}, {0, -14}};
                 QList<QPointF> gray;
                 QPointF handle(-20, -20);
                 panel->setCompressCurve(green, red, gray, handle, "CompressorS1M1Default", "CompressorS1M1Default1");
                 panel->setThreshold(-20, false).setGain(6, false).setBypass(true, false);
             };
             return panel;
         },
         QSize(100, 274), QSize(311, 644)},
        {"EffectS1M6",
         [](QWidget* host) {
             auto* panel = named<EffectS1M6>(host, "Effect_DSP_Summary");
             gSetUp = [panel] { panel->setEQLowShelf(20, false).setComp(70, false).setSwitchComp(false); };
             return panel;
         },
         QSize(100, 273), QSize(143, 415)},
        {"EffectS1M7",
         [](QWidget* host) {
             auto* panel = named<EffectS1M7>(host, "Effect_DSP_Expand");
             gSetUp = [panel] { panel->setEQLowShelf(-3.5f, false).setEQHighShelf(4, false).setSwitchEQ(true, false); };
             return panel;
         },
         QSize(163, 273), QSize(204, 415)},
    };
    return list;
}

QStringList bases()
{
    QStringList names;
    for (const Entry& entry : entries()) {
        // The order "min" then "designer" matches render()'s false/true loop; nine entries give
        // eighteen bases.
        for (const char* size : {"min", "designer"}) {
            names << QStringLiteral("EffectPanels-%1-%2").arg(QLatin1String(entry.name), QLatin1String(size));
        }
    }
    return names;
}

// Gives the panel a freshly made workspace file to load from. Observers are cleared first, so
// panels from earlier shots receive nothing.
void openWorkspace(QObject* panel)
{
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    subject.clearObservers();
    subject.setWorkspaceInfo(QStringLiteral("ZQ40"), QStringLiteral("./Workspace/ZQ40/Prof"),
                             QStringLiteral("ZQ40_Prof_"));
    const QString path = QDir::temp().filePath(QStringLiteral("gallery-effect-panels.ini"));
    // Removing the file means each shot starts from a newly created file rather than one left by
    // the previous shot.
    QFile::remove(path);
    subject.createFile(path, QStringLiteral("ZQ40"));
    // Only panels that are workspace observers are added; they are in place before modifyFile
    // runs.
    if (auto* observer = dynamic_cast<WorkspaceObserver*>(panel)) {
        subject.addObserver(observer);
    }
    subject.modifyFile(path, 0);
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        for (const Entry& entry : entries()) {
            for (const bool designer : {false, true}) {
                const QSize size = designer ? entry.designer : entry.minimum;
                // The page has no parent and is deleted at the end of each pass. It adds a 12 px
                // dark margin on every side, hence size + 24.
                auto* host = new QWidget;
                QPalette palette = host->palette();
                palette.setColor(QPalette::Window, QColor(31, 31, 31));
                host->setPalette(palette);
                host->setAutoFillBackground(true);
                host->setGeometry(40, 40, size.width() + 24, size.height() + 24);
                EffectBase* panel = entry.make(host);
                panel->setGeometry(12, 12, size.width(), size.height());
                auto* settings = dynamic_cast<AppSettingsObserver*>(panel);
                AppSettingsSubject::instance().addObserver(settings);
                openWorkspace(panel);
                // Runs after the workspace load, so these values replace the loaded ones in the
                // picture.
                if (gSetUp) {
                    gSetUp();
                }
                shooter.setLanguage(language);
                shooter.shoot(
                    QStringLiteral("EffectPanels-%1-%2-%3")
                        .arg(QLatin1String(entry.name), QLatin1String(designer ? "designer" : "min"), language),
                    host);
                // Observers are removed from both subjects before the host is deleted, so neither
                // keeps a pointer to the destroyed panel. The file is then closed and gSetUp reset
                // for the next entry.
                AppSettingsSubject::instance().removeObserver(settings);
                WorkspaceSubject::instance().clearObservers();
                WorkspaceSubject::instance().closeFile();
                gSetUp = {};
                delete host;
            }
        }
    }
}

const bool kRegistered = Gallery::addPage({QStringLiteral("EffectPanels"), Gallery::shotNames(bases()), &render, {1}});

} // namespace
