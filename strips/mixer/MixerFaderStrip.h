#pragma once

#include "MixerStrip.h"

class VSliderS1M1;
class VolumeMeterS1M4;
class VolumeMeterS1M5;

// A single-fader mixer strip (MixerS1M2, and MixerS1M3 with balances): the
// name, one fader for both input channels between a left and a right meter,
// and SOLO and MUTE. The straight strip sends left to left and right to
// right at the fader's gain; the spread strip places each channel between
// the mix's outputs by a balance of 0 (left) to 200 (right) that its owner
// sets, and its meters show what reaches each side of the mix.
class MixerFaderStrip : public MixerStrip
{
    Q_OBJECT

public:
    ~MixerFaderStrip() override;

    MixerFaderStrip& setFont(const QFont& font);
    // Levels in tenths of a dB as the device reports them.
    MixerFaderStrip& setMeterLevelLeft(int level);
    MixerFaderStrip& setMeterLevelRight(int level);
    MixerFaderStrip& resetMeterLeft();
    MixerFaderStrip& resetMeterRight();
    MixerFaderStrip& releaseMeterLeft();
    MixerFaderStrip& releaseMeterRight();

protected:
    enum class Model
    {
        Straight,
        Spread
    };

    MixerFaderStrip(Model model, QWidget* parent, const QString& name);

    void resizeEvent(QResizeEvent* event) override;

    QList<StoredKey> storedKeys() const override;
    bool isLinkable() const override { return false; }
    void showMix(const QString& mix) override;
    MixMatrix::Cells currentCells() override;
    MixMatrix::Cells storedCells(const QString& mix, int soloCount) override;

    // The spread strip's balances, kept within 0..200 and not stored; with
    // commitAll every other mix gets its cells again, then the current mix
    // its changed ones.
    void setBalance(Side side, int balance, bool commitAll);
    void commitAllMixes();
    int balance(Side side) const { return side == Side::Right ? mBalanceRight : mBalanceLeft; }

private:
    MixMatrix::Cells cellsOf(qint64 fixed) const;
    // The fader's gain as the meters hear it: -90 while MUTE is on.
    int heardGain();
    void refreshSpreadMeters();
    void layOut();

    Model mModel;
    VolumeMeterS1M4* mMeterLeft;
    VolumeMeterS1M5* mMeterRight;
    VSliderS1M1* mFader;
    int mBalanceLeft = 0;
    int mBalanceRight = 0;
    int mLevelLeft = MixMatrix::kLevelFloor;
    int mLevelRight = MixMatrix::kLevelFloor;
};
