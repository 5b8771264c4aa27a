#pragma once

#include "GameUnitFrame.h"

// A Game unit whose first row routes its channel to the three destinations
// of the Game page: headphones (Mix A, "HP"), the phone on the OTG port
// (Mix B, "PHONE") and the live mix (Mix C, "LIVE"). The input and playback
// units share it.
class GameRoutedUnit : public GameUnitFrame
{
    Q_OBJECT

public:
    GameRoutedUnit& setHP(bool on, bool send);
    GameRoutedUnit& storeHP(bool on);
    GameRoutedUnit& showHP(bool on);
    GameRoutedUnit& setPhone(bool on, bool send);
    GameRoutedUnit& storePhone(bool on);
    GameRoutedUnit& showPhone(bool on);
    GameRoutedUnit& setLive(bool on, bool send);
    GameRoutedUnit& storeLive(bool on);
    GameRoutedUnit& showLive(bool on);
    GameRoutedUnit& setPhoneButtonVisible(bool visible);

    bool hp() const { return mHP; }
    bool phone() const { return mPhone; }
    bool live() const { return mLive; }

    // From the HP button's global top-left pixel to the LIVE button's bottom-right one.
    QRect routingButtonsGlobalRect() const;

public slots:
    void on_btnInputHP_clicked();
    void on_btnInputPhone_clicked();
    void on_btnInputLive_clicked();

protected:
    GameRoutedUnit(QWidget* parent, const QString& name, const Form& form);

    // HP, PHONE, LIVE in this order, each when it differs from its copy.
    void commitRouting();
    // Reads, re-saves and shows the three switches; the copies differ after.
    void loadRouting();
    // The routing row at its band under the title; buttons fit a third of the row.
    void layOutRouting(Rows& rows, double topUnits, double rowUnits);

    static const QString kHP;
    static const QString kPhone;
    static const QString kLive;

    PushButtonS2M1* btnInputHP;
    PushButtonS2M1* btnInputPhone;
    PushButtonS2M1* btnInputLive;
    QWidget* widget_btnGroup1;

private:
    bool mHP = false;
    bool mPhone = false;
    bool mLive = false;
    LastSentInt mHPLast{0};
    LastSentInt mPhoneLast{0};
    LastSentInt mLiveLast{0};
};
