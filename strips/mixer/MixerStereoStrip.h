#pragma once

#include "MixerStrip.h"

#include <functional>
#include <optional>

class GainKnob;
class QPushButton;
class QRect;
class VSliderS1M1;
class VolumeMeterS1M3;
class VolumeMeterS1M4;
class VolumeMeterS1M5;

// A stereo mixer strip (MixerS1M1, and MixerS1M4 and MixerS1M5 with phase
// invert): the name, a Link button between the two channels' balance dials,
// and one of two layouts per mix. Linked, one fader between two meters
// drives both channels, under one SOLO/MUTE (and ANTI); unlinked, a fader, a
// SOLO and a MUTE (and an ANTI) per channel around a four-bar meter. Each
// layout keeps its own faders and its own pair of balances, so a Link click
// shows the other layout's values as they were. A new linked pair goes left
// to left and right to right; a new unlinked pair puts both channels in the
// middle.
class MixerStereoStrip : public MixerStrip
{
    Q_OBJECT

public:
    ~MixerStereoStrip() override;

    // Whether a new group starts linked (true).
    MixerStereoStrip& setDefaultLinked(bool linked);
    MixerStereoStrip& setFont(const QFont& font);
    // Input levels in tenths of a dB as the device reports them: each meter
    // shows its channel's input and what the strip puts on one mix output.
    MixerStereoStrip& setMeterLevelLeft(int level);
    MixerStereoStrip& setMeterLevelRight(int level);
    MixerStereoStrip& resetMeterLeft();
    MixerStereoStrip& resetMeterRight();
    MixerStereoStrip& releaseMeterLeft();
    MixerStereoStrip& releaseMeterRight();

    // The Link button's click.
    void on_pushButtonLink_clicked();

protected:
    enum class Model
    {
        Plain, // track dials, SOLO and MUTE rows
        Phase, // image dials, ANTI, SOLO and MUTE picture groups
        Prof   // as Phase, with the mixer column's own button pictures
    };

    MixerStereoStrip(Model model, QWidget* parent, const QString& name);

    void resizeEvent(QResizeEvent* event) override;

    QList<StoredKey> storedKeys() const override;
    bool isLinkable() const override { return true; }
    void showMix(const QString& mix) override;
    MixMatrix::Cells currentCells() override;
    MixMatrix::Cells storedCells(const QString& mix, int soloCount) override;
    void muteChanged(Side side, bool byClick) override;

private:
    struct Variant;
    static const Variant& variantOf(Model model);
    struct Channels
    {
        MixMatrix::Channel left;
        MixMatrix::Channel right;
    };

    void in_widgetDialLeft_valueChanged(float value);
    void in_widgetDialRight_valueChanged(float value);
    void faderMoved(Side side, int value);
    // The layout's widgets, dial defaults and stored balances, and the Link look.
    void showLayout(bool linked, const QString& mix);
    Channels currentChannels();
    // A fader, dial, MUTE, ANTI or the link changed: the meters read the controls again.
    void controlsChanged();
    void refreshMeters();
    void layOut();
    // The Link button's sheet in that caption colour, with the current bottom padding.
    void styleLink(const QString& colour);

    const Variant& mVariant;
    std::unique_ptr<GainKnob> mDialLeft;
    std::unique_ptr<GainKnob> mDialRight;
    std::function<void(const QFont&)> mDialFont;
    QPushButton* mLink;
    QString mLinkColour;
    int mLinkPadding = 0;
    VolumeMeterS1M3* mUnlinkMeter;
    VolumeMeterS1M4* mLinkedMeterLeft;
    VolumeMeterS1M5* mLinkedMeterRight;
    VSliderS1M1* mLinkedFader;
    VSliderS1M1* mUnlinkFaderLeft;
    VSliderS1M1* mUnlinkFaderRight;
    bool mDefaultLinked = true;
    int mLevelLeft = MixMatrix::kLevelFloor;
    int mLevelRight = MixMatrix::kLevelFloor;
    // What the meters take from the controls, read at the first level report
    // after a change of them rather than at every report, and the gains of the
    // levels last shown under them, computed again when a level changes.
    std::optional<Channels> mMeterChannels;
    std::optional<MixMatrix::MeterGains> mMeterGains;
};
