#pragma once

#include "mainwindow/ReportTable.h"

#include <QString>

class GameRoutedUnit;
class InputMicStrip;
class OriginS2M1;
class OriginS2M2;

// The widgets of the console that device reports of several classes reach,
// and the value forms the report tables use.
namespace ReportTargets {

// The bars of a loopback strip a source's level feeds.
enum Bars
{
    LeftBar = 1,
    RightBar = 2,
    BothBars = LeftBar | RightBar
};

inline bool on(const Report& report)
{
    return report.value != 0;
}

inline float asFloat(const Report& report)
{
    return float(report.value);
}

// The source of the output and loopback selectors with the device's code
// 1..12; an empty text for any other code.
const QString& sourceName(qint32 code);
// "Mix A" to "Mix D" for 0..3.
const QString& mixName(int mix);

// Every loopback strip of the Prof page whose source is that name shows the level on the bars.
void feedLoopbacks(MainWindow_ZQ40& window, const QString& source, int bars, int level);

// Input channel 1 IN 1, 2 IN 2, 3 OTG IN of the Game page.
OriginS2M1& gameInput(MainWindow_ZQ40& window, int channel);
// Input channel 1 IN 1, 2 IN 2 of the Prof page.
InputMicStrip& profMic(MainWindow_ZQ40& window, int channel);

// The main output's configuration as last reported, as the Prof panel's
// per-configuration setters take it.
QString outputConfigText(const MainWindow_ZQ40& window);

} // namespace ReportTargets
