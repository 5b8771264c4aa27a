#pragma once

#include <QString>

#include <functional>
#include <utility>
#include <vector>

// Calls meant for something that is built on first need. Until it is built
// each call is kept under a key, the latest call of a key replacing the
// earlier one, and release() makes them in the order they were last made;
// from then on every call is made at once. A call that what is built may
// refuse (a value it has no entry for) is keyed with its value: a refused
// value then cannot replace an earlier one that was taken.
class PendingCalls
{
public:
    void call(const QString& key, std::function<void()> action);
    // Makes the kept calls and every later one at once. A call made while
    // releasing (by a kept call) is made at once as well.
    void release();
    bool released() const { return mReleased; }

private:
    std::vector<std::pair<QString, std::function<void()>>> mCalls;
    bool mReleased = false;
};
