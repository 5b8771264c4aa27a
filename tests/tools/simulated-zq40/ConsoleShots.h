#pragma once

#include <QPointer>
#include <QString>

class DeviceConnector;
class MainWindow_ZQ40;
class SimulatedZQ40;

// zq-simulated --shots DIR: pictures of every window a person meets, each
// checked as it is taken. The connection window's pages in English and
// Chinese (texts in the application font fitted to the window, none cut);
// then, once the console has opened, its factory, Prof, Game and HiFi pages
// after a device sync at scale 1 and 1.5, its floating effect windows, each
// tab of its three settings windows (no text cut, every row of a settings
// tree inside its page without scrolling), the palette and the loading
// window; last, each step of the Prof, Game and HiFi tours over its page (no
// text cut, the bubble inside the window). Each fault is named on the
// standard error output, one line each; the result is 0 when there is none.
namespace ConsoleShots {

// The connector shows its series; console is set once it has made the
// console window, which the shots wait for. Before each picture they wait
// for what it shows: the sync a page asked its unit for to end (the unit
// answers marks the shots send), and the window to paint.
int run(DeviceConnector& connector, const QPointer<MainWindow_ZQ40>& console, SimulatedZQ40& unit,
        const QString& folder);

} // namespace ConsoleShots
