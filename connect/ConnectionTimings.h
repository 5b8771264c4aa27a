#pragma once

// The intervals and retry counts of discovery and of a device connection. The
// defaults are the program's; tests and the simulated program shorten them
// before they build the connection window.
struct ConnectionTimings
{
    int discoveryMs = 500;             // discovery poll of the connection window
    int restartDelayMs = 2000;         // back to discovery after a disconnect or a failed authentication
    int firmwareSucceededMs = 3000;    // "Complete update" shows this long before the success page
    int savedDownloadShownMs = 8000;   // a kept software download shows this long before page 0
    int volumeUpdateRestartMs = 10000; // back to discovery after a firmware copied onto the update volume
    int openTries = 201;               // attempts to open the HID device
    int openRetryMs = 10;              // pause after each failed attempt
    int authenticationMs = 500;        // authentication retries
    int authenticationTicks = 10;      // the tick that gives up
    int heartbeatMs = 2000;
    int onlineCheckMs = 500; // presence check of a connection without HID link
    int frameRateMs = 1000;

    // The timings that new connection windows and main windows take.
    static ConnectionTimings& current()
    {
        static ConnectionTimings timings;
        return timings;
    }
};
