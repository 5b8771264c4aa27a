#pragma once

#include <QStringList>

class PushButtonRow;

// How the push-button rows place their buttons and fit their fonts, one
// function per arrangement, each run from the row's resizeEvent with the
// row's current size. The arithmetic is the rows' own: percentages taken in
// single precision and truncated, divisions in whole pixels.
struct PushButtonRowLayout
{
    // Six rows of equal height: the pill group's members in the upper three,
    // the toggles in the lower three, a member without a group leaving its
    // rows empty (PushButtonS1M1, S1M10, S1M3, S1M12).
    static void sixRows(PushButtonRow& row);
    // A pill group above a group of boxes, one row each member
    // (PushButtonS1M4, S1M5).
    static void twoGroups(PushButtonRow& row);
    // Toggles a percentage of the row's width wide, in one centred column or
    // in a left and a right column, rows two units high three units apart:
    // SOLO over MUTE with a fifth of the height a unit (PushButtonS1M2); the
    // phase invert, SOLO and MUTE with an eighth (PushButtonS1M11, S1M13);
    // MUTE alone with half (PushButtonS1M14).
    static void soloMuteColumn(PushButtonRow& row);
    static void antiSoloMuteColumns(PushButtonRow& row);
    static void muteColumns(PushButtonRow& row);
    // SOLO over MUTE in two columns, with margins and a gap in percent of the
    // height (PushButtonS1M6).
    static void soloMutePairs(PushButtonRow& row);

    // One centred toggle, the row's width percentage wide and the row's height
    // high, with a corner radius of 40 % of the height (PushButtonS1M7).
    static void centredToggle(PushButtonRow& row);
    // Three microphone rows with pills, 48V beside the first and MUTE beside
    // the third (PushButtonS1M8).
    static void microphoneBlock(PushButtonRow& row);
    // Two toggles, one above the other, centred (PushButtonS1M9).
    static void toggleStack(PushButtonRow& row);

private:
    // The stacks: unit is the height of half a button; order names the rows from the top.
    static void stack(PushButtonRow& row, float unit, const QStringList& order);
    // Where a stack button goes across: the centred column, or the left or right one.
    static int columnX(const PushButtonRow& row, int id, int buttonWidth);
    // The first button's caption fitted in it sizes SOLO and MUTE; the phase invert gets 2 points more.
    static void fitStackFonts(PushButtonRow& row);
};
