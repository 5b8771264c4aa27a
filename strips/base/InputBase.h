#pragma once

#include "Solo.h"

// The base of every input channel strip: a mono strip under the solo rule,
// always linked once loaded, whose SOLO and MUTE are two buttons of the
// strip known by name. It answers the solo rule's questions through the two
// button operations; the Left and Right pairs, which input strips lack, do
// nothing and read off. The strips add the workspace and settings observers
// and their own controls, keys and attributes.
class InputBase : public Solo
{
    Q_OBJECT

public:
    explicit InputBase(QWidget* parent = nullptr);

protected:
    // Sets the named button ("SOLO", "MUTE"): silently, or as a click that
    // runs the strip's handler even when the button had that state already.
    // A strip without the button leaves it alone.
    virtual void setButtonState(const QString& button, bool on, bool asClick) = 0;
    // True when the named button is on; false for a button the strip lacks.
    virtual bool buttonState(const QString& button) = 0;

    static const QString kSolo;
    static const QString kMute;

private:
    void setSoloState(bool state) override { setButtonState(kSolo, state, false); }
    void setSoloStateLeft(bool) override {}
    void setSoloStateRight(bool) override {}
    void setMuteState(bool state) override { setButtonState(kMute, state, false); }
    void setMuteStateLeft(bool) override {}
    void setMuteStateRight(bool) override {}
    void changeSoloState(bool state) override { setButtonState(kSolo, state, true); }
    void changeSoloStateLeft(bool) override {}
    void changeSoloStateRight(bool) override {}
    void changeMuteState(bool state) override { setButtonState(kMute, state, true); }
    void changeMuteStateLeft(bool) override {}
    void changeMuteStateRight(bool) override {}
    bool soloState() override { return buttonState(kSolo); }
    bool soloStateLeft() override { return false; }
    bool soloStateRight() override { return false; }
    bool muteState() override { return buttonState(kMute); }
    bool muteStateLeft() override { return false; }
    bool muteStateRight() override { return false; }
};
