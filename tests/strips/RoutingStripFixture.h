#pragma once

// The loopback and output strips as the ZQ40 main window sets them up
// (LB 1/2, 3/4, 5/6 and OTG OUT), and the user's gestures on their controls.

#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "strips/routing/LoopbackS1M3.h"
#include "strips/routing/OutputS1M5.h"
#include "widgets/buttons/groups/PushButtonGroupMask.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M1.h"
#include "widgets/sliders/VSliderS1M1.h"
#include "widgets/sliders/VSliderS1M2.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QStringList>

namespace RoutingTest {

// A fader moved by the user to a value in dB.
inline void moveFader(QWidget* strip, const QString& name, float dB)
{
    QWidget* fader = strip->findChild<QWidget*>(name);
    auto* slider = fader->findChild<QSlider*>();
    if (auto* zoned = qobject_cast<VSliderS1M2*>(fader)) {
        slider->setValue(int(2 * (dB - float(zoned->rules().zones().maximum))));
    } else {
        slider->setValue(int(dB));
    }
}

// A click on the MUTE button of a group of the strip.
inline void clickMute(QWidget* strip, const QString& group)
{
    strip->findChild<PushButtonGroupMask*>(group)->findChild<QPushButton*>("PushButtonMUTE")->click();
}

inline QString muteState(QWidget* strip, const QString& group)
{
    return strip->findChild<PushButtonGroupMask*>(group)->getState("MUTE");
}

// The user picks an entry of the source selector.
inline bool chooseSource(QWidget* strip, const QString& text)
{
    auto* selector = strip->findChild<ToolButtonS1M1*>("widgetToolButton");
    for (QAction* group : selector->menu()->actions()) {
        if (!group->menu()) {
            continue;
        }
        for (QAction* entry : group->menu()->actions()) {
            if (entry->text() == text) {
                entry->trigger();
                return true;
            }
        }
    }
    return false;
}

inline const QList<QString> kMixes{"Mix A", "Mix B", "Mix C"};
inline const QList<QString> kInputs{"IN 1", "IN 2", "IN 1+2", "OTG IN"};
inline const QList<QString> kPlayback{"Playback 1/2", "Playback 3/4", "Playback 5/6", "Playback 7/8"};

// One loopback strip as the main window sets it up.
inline void setUpLoopback(LoopbackS1M3& strip, const QString& name, const QString& channel, const QString& source)
{
    strip.setName(name);
    strip.setDefaultChannelName(channel);
    strip.setSaveEchoEnabled(false);
    strip.setFont(GlobalFont::font())
        .setDefaultAudioSource(source)
        .addAudioSourceGroup("Mixer", kMixes)
        .addAudioSourceGroup("Input", kInputs)
        .addAudioSourceGroup("Playback", kPlayback)
        .addAudioSourceGroup("Effect", {"FX"})
        .setNameEditable(false)
        .setMuteByGain(true)
        .setGainRange(-90, 0)
        .setMutedGain(-90);
}

// OTG OUT as the main window sets it up.
inline void setUpOtgOut(OutputS1M5& strip)
{
    strip.setName("Output_OTGOUT");
    strip.setDefaultChannelName("OTG OUT");
    strip.setSaveEchoEnabled(false);
    strip.setFont(GlobalFont::font())
        .setDefaultAudioSource("Mix B")
        .addAudioSourceGroup("Mixer", kMixes)
        .addAudioSourceGroup("Input", {"IN 1", "IN 2", "IN 1+2"})
        .addAudioSourceGroup("Playback", kPlayback)
        .addAudioSourceGroup("Effect", {"FX"});
    strip.setGainRange(0, 0, -99, -99);
    strip.setGainDefault(0).setNameEditable(false).setDialUnmutes(true).setOverlayVisible(true);
}

// The three loopback strips and OTG OUT, enabled (their column shows them)
// and registered with the workspace subject.
struct RoutingConsole
{
    LoopbackS1M3 lb12;
    LoopbackS1M3 lb34;
    LoopbackS1M3 lb56;
    OutputS1M5 otg;

    RoutingConsole()
    {
        setUpLoopback(lb12, "Loopback_LB12", "Loopback 1/2", "Mix B");
        setUpLoopback(lb34, "Loopback_LB34", "Loopback 3/4", "Playback 3/4");
        setUpLoopback(lb56, "Loopback_LB56", "Loopback 5/6", "Playback 7/8");
        setUpOtgOut(otg);
        for (StripBase* strip : strips()) {
            strip->setEnableSilent(true);
        }
        WorkspaceSubject::instance().addObservers({&lb12, &lb34, &lb56, &otg});
    }
    ~RoutingConsole() { WorkspaceSubject::instance().clearObservers(); }

    QList<StripBase*> strips() { return {&lb12, &lb34, &lb56, &otg}; }
};

} // namespace RoutingTest
