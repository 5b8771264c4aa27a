#pragma once

class PushButtonRow;

// How the push-button rows place their buttons and fit their fonts, one
// function per arrangement, each run from the row's resizeEvent with the
// row's current size. The arithmetic is the rows' own: percentages taken in
// single precision and truncated, divisions in whole pixels.
struct PushButtonRowLayout
{
    // One centred toggle, the row's width percentage wide and the row's height
    // high, with a corner radius of 40 % of the height (PushButtonS1M7).
    static void centredToggle(PushButtonRow& row);
    // Three microphone rows with pills, 48V beside the first and MUTE beside
    // the third (PushButtonS1M8).
    static void microphoneBlock(PushButtonRow& row);
    // Two toggles, one above the other, centred (PushButtonS1M9).
    static void toggleStack(PushButtonRow& row);
};
