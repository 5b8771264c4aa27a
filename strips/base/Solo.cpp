/*
 * Keeps each strip's MUTE buttons to the solo-in-place rule through the strip's pure virtuals,
 * routed by Pair. The button handlers call handle*. Each pair keeps a remembered MUTE that normal
 * mode restores. Announcements go through soloStateChanged to the strip's own slot, which emits
 * attributeChanged.
 */
#include "Solo.h"

Solo::Solo(QWidget* parent) : StripBase(parent)
{
    // UniqueConnection keeps a repeated connect from doubling each announcement.
    connect(this, &Solo::soloStateChanged, this, &Solo::in_widgetBase_soloStateChanged, Qt::UniqueConnection);
}

void Solo::in_widgetBase_soloStateChanged(QString objectName, bool state)
{
    // The bool goes to the int overload, giving "1" or "0".
    emit attributeChanged(objectName, QStringLiteral("Solo"), QString::number(state));
}

bool Solo::solo(Pair pair)
{
    switch (pair) {
    case Main:
        return soloState();
    case Left:
        return soloStateLeft();
    case Right:
        return soloStateRight();
    }
    return false;
}

bool Solo::mute(Pair pair)
{
    switch (pair) {
    case Main:
        return muteState();
    case Left:
        return muteStateLeft();
    case Right:
        return muteStateRight();
    }
    return false;
}

void Solo::changeSolo(Pair pair, bool state)
{
    switch (pair) {
    case Main:
        changeSoloState(state);
        break;
    case Left:
        changeSoloStateLeft(state);
        break;
    case Right:
        changeSoloStateRight(state);
        break;
    }
}

void Solo::changeMute(Pair pair, bool state)
{
    switch (pair) {
    case Main:
        changeMuteState(state);
        break;
    case Left:
        changeMuteStateLeft(state);
        break;
    case Right:
        changeMuteStateRight(state);
        break;
    }
}

bool& Solo::rememberedMute(Pair pair)
{
    switch (pair) {
    case Left:
        return mRememberedMuteLeft;
    case Right:
        return mRememberedMuteRight;
    case Main:
        break;
    }
    // Main falls through to the main remembered value.
    return mRememberedMute;
}

void Solo::announce(bool state)
{
    // A disabled strip is not counted: its own changes are not announced, so
    // each announcement keeps its withdrawal (setEnable settles the rest).
    if (isEnable()) {
        emit soloStateChanged(objectName(), state);
    }
}

void Solo::applyPair(Pair pair)
{
    const bool muted = mute(pair);
    if (soloCount() != 0) {
        // In solo mode, SOLO on with MUTE on makes MUTE off; SOLO off with MUTE off makes MUTE on.
        if (muted == solo(pair)) {
            changeMute(pair, !solo(pair));
        }
    } else if (rememberedMute(pair) != muted) {
        changeMute(pair, rememberedMute(pair));
    }
}

void Solo::applySoloMode()
{
    applyPair(Main);
    applyPair(Left);
    applyPair(Right);
}

Solo& Solo::updateSoloMode()
{
    applySoloMode();
    return *this;
}

bool Solo::handleSolo(Pair pair)
{
    announce(solo(pair));
    applyPair(pair);
    return true;
}

bool Solo::handleMute(Pair pair)
{
    const bool muted = mute(pair);
    if (soloCount() == 0) {
        rememberedMute(pair) = muted;
        return true;
    }
    // In solo mode, a MUTE unequal to its SOLO was set by the rule, so it is not stored.
    if (muted != solo(pair)) {
        return false;
    }
    // The user broke the rule, for example by unmuting an unsoloed pair: that MUTE is remembered
    // and SOLO turns on to match.
    rememberedMute(pair) = muted;
    changeSolo(pair, !mute(pair));
    return true;
}

bool Solo::handleSoloChange()
{
    return handleSolo(Main);
}

bool Solo::handleSoloChangeLeft()
{
    return handleSolo(Left);
}

bool Solo::handleSoloChangeRight()
{
    return handleSolo(Right);
}

bool Solo::handleMuteChange()
{
    return handleMute(Main);
}

bool Solo::handleMuteChangeLeft()
{
    return handleMute(Left);
}

bool Solo::handleMuteChangeRight()
{
    return handleMute(Right);
}

void Solo::setLinked(bool linked)
{
    mLinked = linked;
    if (linked) {
        // Reruns the main SOLO handler, which announces it, then withdraws each soloed side.
        if (soloState()) {
            changeSoloState(true);
        }
        for (Pair side : {Left, Right}) {
            if (solo(side)) {
                announce(false);
            }
        }
        return;
    }
    for (Pair side : {Left, Right}) {
        if (solo(side)) {
            changeSolo(side, true);
        }
    }
    if (soloState()) {
        announce(false);
    }
}

void Solo::loadSoloState(bool linked, bool soloMain, bool soloLeft, bool soloRight, bool muteMain, bool muteLeft,
                         bool muteRight)
{
    mLinked = linked;
    mRememberedMute = muteMain;
    mRememberedMuteLeft = muteLeft;
    mRememberedMuteRight = muteRight;
    setSoloState(soloMain);
    setSoloStateLeft(soloLeft);
    setSoloStateRight(soloRight);
    // Solo mode comes from the column's counter; in it each MUTE is the inverse of its SOLO,
    // otherwise it is the remembered value.
    const bool soloMode = soloCount() != 0;
    setMuteState(soloMode ? !soloMain : muteMain);
    setMuteStateLeft(soloMode ? !soloLeft : muteLeft);
    setMuteStateRight(soloMode ? !soloRight : muteRight);
}

void Solo::enableChanging(bool enable)
{
    if (mLinked) {
        if (soloState()) {
            // Calls the slot directly instead of announce: isEnable still holds the old flag here
            // and would block the announcement on enabling.
            in_widgetBase_soloStateChanged(objectName(), enable);
        }
        return;
    }
    for (Pair side : {Left, Right}) {
        if (solo(side)) {
            in_widgetBase_soloStateChanged(objectName(), enable);
        }
    }
}
