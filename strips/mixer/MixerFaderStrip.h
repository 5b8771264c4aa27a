#pragma once

#include "MixerStrip.h"

class VSliderS1M1;
class VolumeMeterPair;
class VolumeMeterS1M10;

// A single-fader mixer strip (MixerS1M2, MixerS1M3 and MixerS1M6): the name,
// one fader for both input channels between a left and a right meter, and
// SOLO and MUTE. The straight strip sends left to left and right to right at
// the fader's gain; the spread and percent strips place each channel between
// the mix's outputs by a balance its owner sets (0 left to 200 right, or 0
// to 100), the same in every mix and not stored, and their meters show what
// reaches each side of the mix. The percent strip's meters follow every
// control at once, and its owner may let MUTE grey them instead of silencing
// them.
class MixerFaderStrip : public MixerStrip
{
    Q_OBJECT

public:
    ~MixerFaderStrip() override;

    MixerFaderStrip& setFont(const QFont& font);
    // Levels in tenths of a dB as the device reports them.
    MixerFaderStrip& setMeterLevelLeft(int level);
    MixerFaderStrip& setMeterLevelRight(int level);
    // The input bar alone.
    MixerFaderStrip& setMeterOriginLevelLeft(int level);
    MixerFaderStrip& setMeterOriginLevelRight(int level);
    MixerFaderStrip& resetMeterLeft();
    MixerFaderStrip& resetMeterRight();
    MixerFaderStrip& releaseMeterLeft();
    MixerFaderStrip& releaseMeterRight();

protected:
    enum class Model
    {
        Straight,
        Spread,
        Percent
    };

    MixerFaderStrip(Model model, QWidget* parent, const QString& name);

    void resizeEvent(QResizeEvent* event) override;

    QList<StoredKey> storedKeys() const override;
    bool isLinkable() const override { return false; }
    void showMix(const QString& mix) override;
    MixMatrix::Cells currentCells() override;
    MixMatrix::Cells storedCells(const QString& mix, int soloCount) override;
    void muteChanged(Side side, bool byClick) override;

    // The owner's balances, kept within the strip's scale and not stored;
    // with commitAll every other mix gets its cells again, then the current
    // mix its changed ones.
    void setBalance(Side side, int balance, bool commitAll);
    void commitAllMixes();
    int balance(Side side) const { return side == Side::Right ? mBalanceRight : mBalanceLeft; }
    // While set, MUTE paints the meters grey and they keep the fader's gain.
    void setMuteGreyed(bool greyed) { mMuteGreyed = greyed; }
    bool isMuteGreyed() const { return mMuteGreyed; }

private:
    struct Variant;
    static const Variant& variantOf(Model model);

    MixMatrix::Cells cellsOf(qint64 fixed) const;
    // The fader's gain as the meters hear it: -90 while MUTE silences.
    int heardGain();
    void takeLevel(int level, int& stored);
    void refreshPannedMeters();
    void greyMeters();
    void layOut();
    void layOutBlock();
    void layOutTall();

    const Variant& mVariant;
    VolumeMeterPair* mMeterLeft;
    VolumeMeterPair* mMeterRight;
    // The meters that can be painted grey (the percent strip's).
    QList<VolumeMeterS1M10*> mGreyable;
    VSliderS1M1* mFader;
    int mBalanceLeft;
    int mBalanceRight;
    int mLevelLeft = MixMatrix::kLevelFloor;
    int mLevelRight = MixMatrix::kLevelFloor;
    bool mMuteGreyed = false;
};
