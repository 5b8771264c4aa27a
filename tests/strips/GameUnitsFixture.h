/*
 * Builds one set of Game units as members of a Console struct and configures each one in its
 * constructor, using one free function per unit kind. Each function sets the unit's name, title
 * ratio, gain range and default, default channel name, save echo off and the application font.
 * units() hands the nine units out as GameUnitFrame pointers in one fixed order, and both
 * enableAndRegister and the destructor walk that list. The destructor takes every unit off the
 * workspace and app settings subjects, so a test that registered them does not have to undo it.
 */
#pragma once

// The nine units of the ZQ40's Game page, set up as the main window sets
// them up, in its order of registration: IN 1, IN 2, OTG IN, the three
// playback pairs, MAIN OUT, OTG OUT and RECORDING.

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "strips/origin/OriginS2M1.h"
#include "strips/origin/OriginS2M2.h"
#include "strips/origin/OriginS2M4.h"
#include "strips/origin/OriginS2M5.h"

#include <QList>

namespace GameUnits {

inline void configureInput(OriginS2M1& unit, const QString& name, int type, const QString& channel)
{
    // Type 2 is the one Console gives OTG IN, and only that type hides the phone button.
    if (type == 2) {
        unit.setPhoneButtonVisible(false);
    }
    unit.setDeNoiseOffAtMin(true).setVoiceBoostOffAtMin(true).setDuckingOffAtMin(true).setType(type);
    unit.setTitleHeightRatio(17, 192);
    // Type 2 runs from -99 to 0 with a default of 0. Types 0 and 1, used for IN 1 and IN 2, run
    // from 0 to 88 with a default of 26.
    if (type == 2) {
        unit.setGainRange(-99, 0).setGainDefault(0);
    } else {
        unit.setGainRange(0, 88).setGainDefault(26);
    }
    unit.setName(name);
    unit.setDefaultChannelName(channel);
    unit.setSaveEchoEnabled(false);
    unit.setFont(GlobalFont::font());
}

inline void configurePlayback(OriginS2M2& unit, const QString& name, const QString& channel)
{
    unit.setName(name);
    unit.setTitleHeightRatio(17, 154).setGainRange(-90, 12).setGainDefault(0);
    unit.setDefaultChannelName(channel);
    unit.setSaveEchoEnabled(false);
    unit.setFont(GlobalFont::font());
}

inline void configureMainOutput(OriginS2M4& unit)
{
    unit.setName("Output_HP");
    unit.setTitleHeightRatio(17, 154);
    // This is the four-value form of setGainRange, unlike the two-value ranges the other units
    // get.
    unit.setGainRange(0, -10, -99, -99);
    unit.setGainDefault(-30);
    unit.setDefaultChannelName("MAIN OUT");
    unit.setSaveEchoEnabled(false);
    unit.setFont(GlobalFont::font());
}

inline void configureOutput(OriginS2M5& unit, const QString& name, const QString& icon, const QString& channel)
{
    unit.setCaptionIcon(icon);
    unit.setName(name);
    unit.setTitleHeightRatio(17, 154).setGainRange(-99, 0);
    // Of the two S2M5 units, only OTG OUT unmutes on gain; RECORDING gets false.
    unit.setUnmuteOnGain(name == QLatin1String("Output_OTGOUT"));
    unit.setDefaultChannelName(channel);
    unit.setSaveEchoEnabled(false);
    unit.setFont(GlobalFont::font());
}

struct Console
{
    Console()
    {
        configureInput(in1, "Input_IN1", 0, "IN 1");
        configureInput(in2, "Input_IN2", 1, "IN 2");
        configureInput(otgIn, "Input_OTGIN", 2, "OTG IN");
        configurePlayback(pb12, "Mixer_PB12", "PLAYBACK 1/2");
        configurePlayback(pb34, "Mixer_PB34", "PLAYBACK 3/4");
        configurePlayback(pb56, "Mixer_PB56", "PLAYBACK 5/6");
        configureMainOutput(hp);
        configureOutput(otgOut, "Output_OTGOUT", ":/Icon/GameBtnPhoneChecked.png", "OTG OUT");
        configureOutput(recording, "Output_RECORDING", ":/Icon/GameBtnLiveChecked.png", "RECORDING");
    }
    ~Console()
    {
        // This runs over every unit, so a test that called enableAndRegister needs no removal of
        // its own.
        for (GameUnitFrame* unit : units()) {
            WorkspaceSubject::instance().removeObserver(unit);
            AppSettingsSubject::instance().removeObserver(unit);
        }
    }

    // The list is rebuilt from member addresses on each call, so its pointers hold only while this
    // Console lives. It keeps the constructor's order.
    QList<GameUnitFrame*> units() { return {&in1, &in2, &otgIn, &pb12, &pb34, &pb56, &hp, &otgOut, &recording}; }

    // As the Game fields do: every unit shown and enabled before the units
    // load, then the units registered with both subjects.
    void enableAndRegister()
    {
        // Each unit is enabled and added to both subjects before the next one is touched, walking
        // the units() order.
        for (GameUnitFrame* unit : units()) {
            unit->setEnableSilent(true);
            WorkspaceSubject::instance().addObserver(unit);
            AppSettingsSubject::instance().addObserver(unit);
        }
    }

    // Members are built in this order before the constructor body runs, and destroyed only after
    // the destructor body has unregistered them.
    OriginS2M1 in1;
    OriginS2M1 in2;
    OriginS2M1 otgIn;
    OriginS2M2 pb12;
    OriginS2M2 pb34;
    OriginS2M2 pb56;
    OriginS2M4 hp;
    OriginS2M5 otgOut;
    OriginS2M5 recording;
};

} // namespace GameUnits
