#pragma once

#include <QString>

#include <functional>

class QWidget;

// The wait after the device was told to restart into its update mode: on the
// GUI thread, which keeps painting (user input is held back), until the unit
// or its update volume is listed again and made the active device. The wait
// is bounded and ends quietly when the window goes away meanwhile.
namespace UpdateModeWait {

enum class Result
{
    Found,      // listed again and made the active device
    TimedOut,   // not listed after the last pass
    WindowGone, // the window was destroyed while waiting: touch nothing of it
    Refused     // the access check failed (it has told the user)
};

struct Limits
{
    int passes = 500;
    int passMs = 10;

    // The limits new waits take; tests shorten them.
    static Limits& current();
};

// Waits for the model ("ZQ40"): an entry of the attached devices counts when
// it is the model's name, "@" and one more part (a serial number, or "root"
// for a mounted update volume). The access check, when given, runs on every
// pass before the devices are listed.
Result waitForDevice(QWidget* window, const QString& model, const std::function<bool()>& accessCheck = {});

// The warning after a wait that timed out, in the "Language" setting's language.
void showTimeout(QWidget* window);

// The style sheet of the update message boxes, from the application palette:
// dark colours when its window colour is dark, light ones otherwise. A box
// on the console window would otherwise take the window's black background
// with the default dark text.
QString messageBoxStyle();

} // namespace UpdateModeWait
