/*
 * Counts live Check objects in one shared gate, emitting runningChanged only when the count moves
 * between zero and above zero.
 */
#include "settings/UpdateCheckGate.h"

UpdateCheckGate& UpdateCheckGate::instance()
{
    static UpdateCheckGate gate;
    return gate;
}

void UpdateCheckGate::add(int checks)
{
    const bool wasRunning = isRunning();
    mChecks += checks;
    if (isRunning() != wasRunning) {
        emit runningChanged(isRunning());
    }
}

UpdateCheckGate::Check::Check()
{
    instance().add(1);
}

UpdateCheckGate::Check::~Check()
{
    instance().add(-1);
}
