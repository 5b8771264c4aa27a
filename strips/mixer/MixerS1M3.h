#pragma once

#include "MixerFaderStrip.h"

// The single-fader mixer strip whose owner places each input channel
// between the mix's outputs: 0 left, 100 half to each, 200 right (both
// channels start hard left).
class MixerS1M3 : public MixerFaderStrip
{
    Q_OBJECT

public:
    explicit MixerS1M3(QWidget* parent = nullptr, const QString& name = QString())
        : MixerFaderStrip(Model::Spread, parent, name)
    {
    }

    // Kept within 0..200; with commitAll the change reaches every mix at once.
    MixerS1M3& setBalanceLeft(int balance, bool commitAll)
    {
        setBalance(Side::Left, balance, commitAll);
        return *this;
    }
    MixerS1M3& setBalanceRight(int balance, bool commitAll)
    {
        setBalance(Side::Right, balance, commitAll);
        return *this;
    }
    int balanceLeft() const { return balance(Side::Left); }
    int balanceRight() const { return balance(Side::Right); }
    using MixerFaderStrip::commitAllMixes;
};
