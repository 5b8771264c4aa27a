/*
 * Holds one pending action per key until release(), then runs those once and runs every later call
 * immediately; mReleased is only ever set to true.
 */
#include "mainwindow/PendingCalls.h"

#include <algorithm>

void PendingCalls::call(const QString& key, std::function<void()> action)
{
    if (mReleased) {
        action();
        return;
    }
    // Erasing the old entry before appending moves the key to the end.
    mCalls.erase(std::remove_if(mCalls.begin(), mCalls.end(), [&key](const auto& kept) { return kept.first == key; }),
                 mCalls.end());
    mCalls.emplace_back(key, std::move(action));
}

void PendingCalls::release()
{
    if (mReleased) {
        return;
    }
    mReleased = true;
    // Taken out first: a kept call may make new ones.
    const auto calls = std::move(mCalls);
    mCalls.clear();
    for (const auto& [key, action] : calls) {
        action();
    }
}
