// Gallery page of the ZQ40 output panel ("Output_HP") at its minimum size
// and at its form size: Line only, all outputs, muted with the EQ and GAIN
// on, the EQ unavailable, and the veil over the name; levels on the meters.
// A second picture opens the output-type selector's menu of selectable
// configurations. English and Chinese.

#include "Gallery.h"

#include "app/AppSettingsSubject.h"
#include "panels/OutputPanelFixture.h"

#include <QMenu>

namespace {

enum class State
{
    LineOnly,
    AllOutputs,
    Muted,
    EqUnavailable,
    Overlay
};

ZQ40_PrivateWidget3* panel(QWidget* host, State state, const QRect& place)
{
    auto* output = new ZQ40_PrivateWidget3(host);
    OutputPanelTest::setUp(*output);
    output->setEnableSilent(true);
    output->setOverlayVisible(state == State::Overlay);
    output->setAudioSource(state == State::Muted ? QStringLiteral("Playback 1/2") : QStringLiteral("Mix A"));
    output->setGain("1", false, state == State::Muted ? -24.0f : -12.0f);
    switch (state) {
    case State::LineOnly:
    case State::Overlay:
        break;
    case State::AllOutputs:
        output->setOutputDeviceStateMask(7, false);
        break;
    case State::Muted:
        output->setMute("1", true, false);
        output->setEqSwitch("1", true, false);
        output->setGainDevice("1", true, false);
        output->setOutputDeviceStateMask(6, false);
        break;
    case State::EqUnavailable:
        output->setEqSwitch("1", true, false);
        output->setEqUnavailable(true);
        break;
    }
    output->setGeometry(place);
    output->setMeterLevelLeft(-140);
    output->setMeterLevelRight(-180);
    output->setMeterOriginLevelLeft(-120);
    output->setMeterOriginLevelRight(-150);
    return output;
}

void render(Gallery::Shooter& shooter)
{
    const QList<State> states{State::LineOnly, State::AllOutputs, State::Muted, State::EqUnavailable, State::Overlay};
    for (const QString& language : Gallery::languages()) {
        QWidget* host = Gallery::Shooter::page(5 * 166 + 12, 220 + 302 + 36);
        QList<ZQ40_PrivateWidget3*> panels;
        for (int i = 0; i < states.size(); ++i) {
            panels << panel(host, states[i], QRect(12 + i * 166, 12, 67, 220));
            panels << panel(host, states[i], QRect(12 + i * 166, 244, 154, 302));
        }
        for (ZQ40_PrivateWidget3* output : panels) {
            AppSettingsSubject::instance().addObserver(output);
        }
        shooter.setLanguage(language);
        shooter.shoot("OutputPanel-" + language, host);

        // The selector's menu, which records the selectable configurations.
        ZQ40_PrivateWidget3_1* selector = panels[1]->typeSelector();
        selector->setSelectableMask(30 | 64);
        QMenu* menu = selector->menu();
        menu->popup(selector->mapToGlobal(QPoint(selector->width() - menu->sizeHint().width(), selector->height())));
        shooter.shoot("OutputPanel-menu-" + language, host, {menu});
        menu->hide();
        AppSettingsSubject::instance().clearObservers();
        delete host;
    }
}

const bool kRegistered = Gallery::addPage(
    {QStringLiteral("OutputPanel"), Gallery::shotNames({"OutputPanel", "OutputPanel-menu"}), &render, {1, 2}});

} // namespace
