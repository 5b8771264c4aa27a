#pragma once

#include <QString>

// The simulated program's home of its own. Everything the program keeps (its
// settings and the store of where the program lies, workspaces and their
// working copies, log files, a login item once switched on) goes to folders
// under one root, "zq-simulated" in the user's data folder
// (~/.local/share/zq-simulated, or $XDG_DATA_HOME/zq-simulated): its
// "config", "data", "cache" and "state" folders stand in for the user's
// folders of those names in this process and the programs it starts. It also
// runs under a name of its own, "zq-simulated", which keys its
// single-instance guard apart from the real program's, so the two run side
// by side; its windows still carry the program's name.
namespace SimulatorHome {

inline constexpr char kApplicationName[] = "zq-simulated";

// Makes the folders, points the user's folders at them and takes the name;
// called before the application object exists. False, with the
// reason, when a folder cannot be made (nothing was changed then).
bool enter(QString* reason);

} // namespace SimulatorHome
