#pragma once

#include "StripBase.h"

#include <QList>
#include <QPair>
#include <QVariant>

// The base of the Game page's units and of the origin strips: the strip
// switches, the save routine with its echo and the last-sent cache come from
// StripBase; this adds the units' commit protocol. A Game unit sends only
// while both commit and enable are on; its switches are last-sent integers
// 0/1 that start at 0 (off counts as sent), its values last-sent floats that
// start at the sentinel. A load makes every copy differ from its value
// (differentFrom) so that the commit ending the load sends the whole unit.
class OriginBase : public StripBase
{
    Q_OBJECT

public:
    explicit OriginBase(QWidget* parent = nullptr) : StripBase(parent) {}

protected:
    // True while the unit may send: commit on and the unit enabled.
    bool canSend() const { return isCommitEnabled() && isEnable(); }

    // A switch as "0"/"1" when it differs from the copy.
    void commitSwitch(LastSentInt& last, bool on, const QString& attribute);
    // A switch or small choice sent under its own word ("MicHP", "On").
    void commitChoice(LastSentInt& last, int value, const QString& attribute, const QString& text);
    // A gain compared as it is and sent doubled when the control counts in
    // half decibels.
    void commitGain(LastSentFloat& last, float gain, const QString& attribute, bool doubled);
    static QString gainText(float gain, bool doubled);

    // A copy that is sure to differ from the value: the negation of a switch,
    // 1 for a float 0 and 0 for any other float.
    static int differentFrom(bool on) { return on ? 0 : 1; }
    static float differentFrom(float value) { return value == 0.0f ? 1.0f : 0.0f; }

    // The unit's marker: the key named after the unit itself in its own group;
    // missing in a new group. No open file reads as present (nothing to write).
    bool hasMarker() const;
    // A new group (no marker) gets the marker, "ChannelName" and the
    // defaults, written without echo; true when it was new. A stored group is
    // never overwritten, and nothing is written without an open file.
    bool writeDefaultsIfNew(const QList<QPair<QString, QVariant>>& defaults);
};
