#pragma once

#include "GameRoutedUnit.h"

// The Game page's playback unit: one stereo playback pair routed to
// headphones, phone and live, with its gain knob and mute.
class OriginS2M2 : public GameRoutedUnit
{
    Q_OBJECT

public:
    explicit OriginS2M2(QWidget* parent = nullptr, const QString& name = QString());

    void commitChanges() override;
    void loadSettings() override;

    // The mute button's copy for a guided-tour picture; the caller owns it.
    PushButtonS2M1* cloneMuteButton(bool checked) const;
    QRect muteButtonGlobalRect() const;

protected:
    void layOutRows(Rows& rows) override;

private:
    QWidget* widget_btnGroup2;
};
