#pragma once

#include "StripBase.h"

// The solo-in-place rule of the strips with SOLO and MUTE buttons (input and
// mixer strips). A column keeps one counter of the soloed buttons among its
// strips; while it is above zero (solo mode) every MUTE shows the inverse of
// its SOLO, so only soloed channels are heard, and when it falls back to zero
// every MUTE returns to what its user chose. The strip owns the buttons and
// shows them to this rule through the pure operations below; the rule never
// changes the counter itself: it announces each solo change as
// (objectName, "Solo", "1" or "0") and the column counts.
//
// A strip has a main pair and, when it is a stereo strip that can be
// unlinked, a Left and a Right pair; linked, only the main pair counts,
// unlinked only the Left and Right pairs.
class Solo : public StripBase
{
    Q_OBJECT

public:
    explicit Solo(QWidget* parent = nullptr);

    // The column's counter; a strip that no column holds reads 0.
    void setSoloCountPointer(int* count) { mSoloCount = count; }
    int* soloCountPointer() const { return mSoloCount; }
    int soloCount() const { return mSoloCount ? *mSoloCount : 0; }
    bool isLinked() const { return mLinked; }

    // Solo mode: each MUTE that equals its SOLO becomes its inverse. Normal
    // mode: each MUTE goes back to its remembered value. All three pairs.
    void applySoloMode();
    // Run by the column on every strip when its counter passes between 0 and 1.
    Solo& updateSoloMode();

    // After the SOLO of a pair changed: announce it, then keep the pair's
    // MUTE to the rule. Always true (store SOLO).
    bool handleSoloChange();
    bool handleSoloChangeLeft();
    bool handleSoloChangeRight();
    // After the MUTE of a pair changed: true when the value is the user's (or
    // the device's) and is to be stored, false when the rule set it. Breaking
    // the rule in solo mode moves the pair's SOLO to follow.
    bool handleMuteChange();
    bool handleMuteChangeLeft();
    bool handleMuteChangeRight();

    // Moves the count from the pairs that stop counting to those that start.
    void setLinked(bool linked);
    // Restores the pairs from the workspace without any message.
    void loadSoloState(bool linked, bool solo, bool soloLeft, bool soloRight, bool mute, bool muteLeft, bool muteRight);

signals:
    void soloStateChanged(QString objectName, bool state);

public slots:
    // Turns a solo change into the strip's ("Solo", "1" or "0") message.
    void in_widgetBase_soloStateChanged(QString objectName, bool state);

protected:
    // The buttons. set*: no change signal. change*: the strip's handler runs
    // as after a click that left the button in that state, also when it had
    // it already. A strip without Left and Right pairs leaves those empty.
    virtual void setSoloState(bool state) = 0;
    virtual void setSoloStateLeft(bool state) = 0;
    virtual void setSoloStateRight(bool state) = 0;
    virtual void setMuteState(bool state) = 0;
    virtual void setMuteStateLeft(bool state) = 0;
    virtual void setMuteStateRight(bool state) = 0;
    virtual void changeSoloState(bool state) = 0;
    virtual void changeSoloStateLeft(bool state) = 0;
    virtual void changeSoloStateRight(bool state) = 0;
    virtual void changeMuteState(bool state) = 0;
    virtual void changeMuteStateLeft(bool state) = 0;
    virtual void changeMuteStateRight(bool state) = 0;
    virtual bool soloState() = 0;
    virtual bool soloStateLeft() = 0;
    virtual bool soloStateRight() = 0;
    virtual bool muteState() = 0;
    virtual bool muteStateLeft() = 0;
    virtual bool muteStateRight() = 0;

    // Withdraws (disabling) or announces again (enabling) the solos of the
    // pairs that count; the buttons stay as they are.
    void enableChanging(bool enable) override;

private:
    enum Pair
    {
        Main,
        Left,
        Right
    };
    bool solo(Pair pair);
    bool mute(Pair pair);
    void changeSolo(Pair pair, bool state);
    void changeMute(Pair pair, bool state);
    bool& rememberedMute(Pair pair);
    // Keeps one pair's MUTE to the rule for the counter as it is now.
    void applyPair(Pair pair);
    bool handleSolo(Pair pair);
    bool handleMute(Pair pair);
    void announce(bool state);

    int* mSoloCount = nullptr;
    bool mLinked = false;
    bool mRememberedMute = false;
    bool mRememberedMuteLeft = false;
    bool mRememberedMuteRight = false;
};
