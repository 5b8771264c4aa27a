// Gallery page of the ZQ40 effects unit: the panel at its minimum size and a
// large one, in both languages, in the BPM and the Time unit, with the delay
// and the reverb bypassed, and with the overlay of a high sample rate.

#include "Gallery.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"

#include "panels/effectsunit/ZQ40_PrivateWidget1.h"
#include <QDir>
#include <QFile>

namespace {

// One named variant of the panel: apply runs after the levels and meters common to every shot, so
// it only sets what differs. The name becomes the last part of the base shot name.
struct State
{
    const char* name;
    std::function<void(ZQ40_PrivateWidget1&)> apply;
};

const QList<State>& states()
{
    // A static list, so bases() at registration and render() see the same four states in the same
    // order. The declared names must match the written names exactly.
    static const QList<State> list{
        {"BPM",
         [](ZQ40_PrivateWidget1& panel) {
             // The unit is switched before the time value is applied in that unit.
             panel.setUnit("BPM", false);
             panel.applyTimeChange("BPM", 13);
             panel.setPingPong(true, false);
             panel.setReverbType("Hall", false);
         }},
        {"Time",
         [](ZQ40_PrivateWidget1& panel) {
             panel.setUnit("Time", false);
             panel.applyTimeChange("Time", 480);
             panel.setChannel(true, false);
             panel.setReverbType("Studio", false);
         }},
        {"Bypassed",
         [](ZQ40_PrivateWidget1& panel) {
             panel.setDelayBypass(true, false);
             panel.setReverbType("Bypass", false);
             panel.setMuteFX(true, false);
         }},
        {"Overlay", [](ZQ40_PrivateWidget1& panel) { panel.setOverlayVisible(true); }},
    };
    return list;
}

// These are panel sizes; each host is 24 px larger each way to leave a 12 px border, so 370x270
// gives a 394x294 host.
const QSize kSizes[] = {QSize(370, 270), QSize(760, 420)};

QString sizeName(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Size is the outer loop and state the inner, e.g. "EffectsUnit-370x270-BPM". shotNames then
// appends the language, which matches the "%1-%2-%3" name that render shoots.
QStringList bases()
{
    QStringList names;
    for (const QSize& size : kSizes) {
        for (const State& state : states()) {
            names << QStringLiteral("EffectsUnit-%1-%2").arg(sizeName(size), QLatin1String(state.name));
        }
    }
    return names;
}

// A workspace of its own for the panel, loaded as the program loads one.
void openWorkspace(ZQ40_PrivateWidget1* panel)
{
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    // Observers left by an earlier panel are dropped first, so only this panel is added below and
    // receives the file load.
    subject.clearObservers();
    subject.setWorkspaceInfo(QStringLiteral("ZQ40"), QStringLiteral("./Workspace/ZQ40/Prof"),
                             QStringLiteral("ZQ40_Prof_"));
    const QString path = QDir::temp().filePath(QStringLiteral("gallery-effects-unit.ini"));
    // Removes any file left at the same temporary path by the previous shot, so each shot creates
    // its workspace anew.
    QFile::remove(path);
    subject.createFile(path, QStringLiteral("ZQ40"));
    // The panel is added as an observer before modifyFile, so it is registered when the file at
    // index 0 is loaded.
    subject.addObserver(panel);
    subject.modifyFile(path, 0);
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        for (const QSize& size : kSizes) {
            for (const State& state : states()) {
                // The page behind the column, painted by palette: a style sheet on the
                // host would reach into the panel's children.
                auto* host = new QWidget;
                QPalette palette = host->palette();
                palette.setColor(QPalette::Window, QColor(31, 31, 31));
                host->setPalette(palette);
                host->setAutoFillBackground(true);
                host->setGeometry(40, 40, size.width() + 24, size.height() + 24);
                auto* panel = new ZQ40_PrivateWidget1(host, QStringLiteral("Effect_Integration"));
                panel->setFont(GlobalFont::font());
                panel->setGeometry(12, 12, size.width(), size.height());
                panel->setDefaultChannelName(QStringLiteral("Effect_Integration"));
                // The panel is registered with the settings subject before the language is
                // broadcast, so it receives the change.
                AppSettingsSubject::instance().addObserver(panel);
                openWorkspace(panel);
                shooter.setLanguage(language);
                // The common values are set after the workspace is opened and the language
                // changed, and before state.apply, so any state can override them.
                panel->setInput1Level(-12, false);
                panel->setInput1Dial(30, false);
                panel->setInput2Level(-90, false);
                panel->setInput2Dial(62.5f, false);
                panel->setSliderFx(-6, false);
                panel->setInput1MeterLevel(-180);
                panel->setInput2MeterLevel(-420);
                panel->setOutputMeterLevelLeft(-240);
                panel->setOutputMeterLevelRight(-300);
                state.apply(*panel);
                shooter.shoot(
                    QStringLiteral("EffectsUnit-%1-%2-%3").arg(sizeName(size), QLatin1String(state.name), language),
                    host);
                // Both subjects drop the panel before the host, and with it the panel, is deleted.
                // closeFile ends the workspace opened for this shot.
                AppSettingsSubject::instance().removeObserver(panel);
                WorkspaceSubject::instance().clearObservers();
                WorkspaceSubject::instance().closeFile();
                delete host;
            }
        }
    }
}

// This page is rendered at ratio 1 only.
const bool kRegistered = Gallery::addPage({QStringLiteral("EffectsUnit"), Gallery::shotNames(bases()), &render, {1}});

} // namespace
