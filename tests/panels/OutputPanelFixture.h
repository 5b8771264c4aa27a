#pragma once

// The output panel ("Output_HP") as the ZQ40 main window sets it up, and the
// gestures of a user on it.

#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "panels/ZQ40_PrivateWidget3.h"
#include "panels/ZQ40_PrivateWidget3_1.h"
#include "widgets/WidgetPicture.h"
#include "widgets/buttons/groups/ButtonClickFilter.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M1.h"
#include "widgets/sliders/VSliderS1M2.h"

#include <QPushButton>
#include <QSlider>
#include <QStringList>

namespace OutputPanelTest {

inline void setUp(ZQ40_PrivateWidget3& panel)
{
    panel.setName(QStringLiteral("Output_HP"));
    panel.setSaveEchoEnabled(false);
    panel.setFont(GlobalFont::font())
        .setDefaultAudioSource(QStringLiteral("Mix A"))
        .addAudioSourceGroup(QStringLiteral("Mixer"), {"Mix A", "Mix B", "Mix C"})
        .addAudioSourceGroup(QStringLiteral("Input"), {"IN 1", "IN 2", "IN 1+2", "OTG IN"})
        .addAudioSourceGroup(QStringLiteral("Playback"),
                             {"Playback 1/2", "Playback 3/4", "Playback 5/6", "Playback 7/8"})
        .addAudioSourceGroup(QStringLiteral("Effect"), {"FX"});
    panel.setGainZones(0, -10, -99, -99).setDefaultGain(-30);
    panel.setNameEditable(false);
    panel.setFaderUnmutes(true);
    panel.setOverlayVisible(true);
}

// The panel set up, enabled by its column and registered with the workspace subject.
struct Console
{
    ZQ40_PrivateWidget3 panel;

    Console()
    {
        setUp(panel);
        panel.setEnableSilent(true);
        WorkspaceSubject::instance().addObservers({&panel});
    }
    ~Console() { WorkspaceSubject::instance().clearObservers(); }

    QPushButton* button(const QString& name) const { return panel.findChild<QPushButton*>(name); }
    VSliderS1M2* fader() const { return panel.findChild<VSliderS1M2*>(QStringLiteral("widgetLinkedVSlider")); }
    // The user drags the fader to a value in dB.
    void moveFader(float dB) const
    {
        VSliderS1M2* slider = fader();
        slider->findChild<QSlider*>()->setValue(int(2 * (dB - float(slider->rules().zones().maximum))));
    }
    QString style(const QString& button) const { return this->button(button)->styleSheet(); }
    bool shows(const QString& button, const char* picture) const
    {
        return WidgetPicture::url(*this->button(button)) == QStringLiteral(":/Icon/%1.png").arg(QLatin1String(picture));
    }
};

// Every triple of one configuration's resend, in order: its bands, its
// pre-gain, its channel values (defaults: gain g, switches off).
inline QStringList configResend(int config, const QString& gain = QStringLiteral("0"))
{
    QStringList triples;
    const QString eq = QStringLiteral("Output_HP@EQ@%1").arg(config);
    for (int band = 1; band <= 10; ++band) {
        const QString key = eq + QStringLiteral("@%1 ").arg(band);
        triples << key + "Type 0" << key + "Gain 0" << key + "Freq 1000" << key + "Q 0.7" << key + "Switch 1";
    }
    triples << eq + " EQPreGain 0";
    const QString ch = QStringLiteral("Output_HP@CH@%1 ").arg(config);
    triples << ch + "GAINLeft " + gain << ch + "GAINRight " + gain << ch + "EqSwitch Off" << ch + "GainDevice Off";
    return triples;
}

// A load's unconditional resend of a fresh workspace: configurations 1..7, then slot 0.
inline QStringList fullResend()
{
    QStringList triples;
    for (int config = 1; config <= 7; ++config) {
        triples << configResend(config);
    }
    return triples << configResend(0);
}

} // namespace OutputPanelTest
