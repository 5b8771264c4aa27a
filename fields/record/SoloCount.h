#pragma once

#include <QString>
#include <QVariant>

// The number of soloed strips of a column (of the mix on show, in the mixer
// column), which every strip reads through its pointer. It never goes below
// zero: a release at zero is stray and changes nothing. A stored count is
// taken only within what the strips can send, two solos a strip at most.
class SoloCount
{
public:
    int value() const { return mCount; }
    int* pointer() { return &mCount; }

    // Counts a ("Solo", value) message: a non-zero integer adds one, anything
    // else takes one away. True when the count passed between 0 and 1, so
    // every strip must switch its solo display.
    bool count(const QString& value);

    // Takes a stored count: not a number reads 0; clamped to 0 .. 2 × strips.
    void restore(const QVariant& stored, int stripCount);
    static int clamped(const QVariant& stored, int stripCount);

private:
    int mCount = 0;
};
