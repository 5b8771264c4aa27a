#pragma once

#include <QString>

#include <climits>
#include <cmath>

// What a strip last sent of one device attribute, so that a commit sends only
// what changed. Each kind has a value that means "nothing sent yet": INT_MIN
// for integers, -2147483648.0 for floats and the empty text for texts; a load
// puts the sentinel back so that its commit sends everything once. Device
// reports write the reported value here first, so the next commit does not
// send it back.
template <typename T> struct LastSentTraits;

template <> struct LastSentTraits<int>
{
    static int unsent() { return INT_MIN; }
    static bool same(int a, int b) { return a == b; }
};

template <> struct LastSentTraits<float>
{
    static float unsent() { return -2147483648.0f; }
    // A NaN on either side always counts as a change.
    static bool same(float a, float b) { return a == b; }
};

template <> struct LastSentTraits<QString>
{
    static QString unsent() { return QString(); }
    static bool same(const QString& a, const QString& b) { return a == b; }
};

template <typename T> class LastSent
{
public:
    LastSent() = default;
    // Starts at a real value instead of the sentinel (a unit whose untouched
    // switches count as sent off).
    explicit LastSent(const T& initial) : mValue(initial) {}

    const T& value() const { return mValue; }
    bool isSent() const { return !LastSentTraits<T>::same(mValue, LastSentTraits<T>::unsent()); }
    void reset() { mValue = LastSentTraits<T>::unsent(); }
    // A value the device reported: the strip takes it as sent.
    void set(const T& value) { mValue = value; }
    // True (and the value taken) when value differs from the one sent last.
    bool change(const T& value)
    {
        if (LastSentTraits<T>::same(mValue, value)) {
            return false;
        }
        mValue = value;
        return true;
    }

private:
    T mValue = LastSentTraits<T>::unsent();
};

using LastSentInt = LastSent<int>;
using LastSentFloat = LastSent<float>;
using LastSentText = LastSent<QString>;
