#pragma once

#include "MixerFaderStrip.h"

// The single-fader mixer strip whose owner pans each input channel between
// the mix's outputs: 0 left, 50 half to each (as made), 100 right. Its
// meters are peak meters that follow every control; while the owner sets
// MUTE to grey them they keep showing the fader's gain in grey.
class MixerS1M6 : public MixerFaderStrip
{
    Q_OBJECT

public:
    explicit MixerS1M6(QWidget* parent = nullptr, const QString& name = QString())
        : MixerFaderStrip(Model::Percent, parent, name)
    {
    }

    // Kept within 0..100; with commitAll the change reaches every mix at once.
    MixerS1M6& setBalanceLeft(int balance, bool commitAll)
    {
        setBalance(Side::Left, balance, commitAll);
        return *this;
    }
    MixerS1M6& setBalanceRight(int balance, bool commitAll)
    {
        setBalance(Side::Right, balance, commitAll);
        return *this;
    }
    int balanceLeft() const { return balance(Side::Left); }
    int balanceRight() const { return balance(Side::Right); }
    MixerS1M6& setMuteGreyed(bool greyed)
    {
        MixerFaderStrip::setMuteGreyed(greyed);
        return *this;
    }
    using MixerFaderStrip::commitAllMixes;
    using MixerFaderStrip::isMuteGreyed;

    // The cells sent last go to every mix of the column, the current one
    // included; nothing is computed or changed.
    void sendGainsToAllMixes()
    {
        if (const QList<QString>* mixes = mixList()) {
            for (const QString& mix : *mixes) {
                resendCells(mix);
            }
        }
    }
};
