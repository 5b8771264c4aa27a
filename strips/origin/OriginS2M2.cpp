/*
 * Builds the Game page's playback unit on GameRoutedUnit. The constructor adds one row holding
 * only the centred mute button, and layOutRows stacks the routing row, the gain knob and that row.
 * loadSettings fills in any missing keys and reads gain, routing and mute back with commits
 * switched off. It then sends routing, mute and gain in one commitChanges pass.
 */
#include "OriginS2M2.h"

#include "widgets/buttons/PushButtonS2M1.h"
#include "widgets/dials/DialS1M8.h"

#include <QBoxLayout>

namespace {

constexpr double kReferenceHeight = 206;
constexpr double kTopBand = 22;
constexpr double kRoutingRowHeight = 19;
constexpr double kKnobBandHeight = 80;
constexpr double kMuteRowHeight = 32;

} // namespace

OriginS2M2::OriginS2M2(QWidget* parent, const QString& name)
    : GameRoutedUnit(
          parent, name,
          {"OriginS2M2", QSize(197, 407), QSize(118, 154), kReferenceHeight, LevelMix::Mean, 0.0f, "GameBtnMute"})
{
    auto* layout = new QVBoxLayout;
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    widget_btnGroup2 = makeRow(QStringLiteral("widget_btnGroup2"), layout);
    layout->addWidget(muteButton(), 0, Qt::AlignHCenter);
}

void OriginS2M2::commitChanges()
{
    if (!canSend()) {
        return;
    }
    commitRouting();
    commitMute();
    commitGain();
}

void OriginS2M2::loadSettings()
{
    setCommitEnabled(false);
    // A fresh unit starts on input 0, routed to headphones, phone and live, unmuted, at the knob's
    // own default gain.
    writeDefaultsIfNew({{QStringLiteral("Input"), 0},
                        {kGainKey, gainKnob()->defaultValue()},
                        {kHP, true},
                        {kPhone, true},
                        {kLive, true},
                        {kMuteKey, false}});
    showStoredCaption();
    loadGain();
    loadRouting();
    loadMute();
    setCommitEnabled(true);
    commitChanges();
}

void OriginS2M2::layOutRows(Rows& rows)
{
    layOutRouting(rows, 2 * kTopBand, kRoutingRowHeight);
    gainKnob()->setGeometry(rows.next(kKnobBandHeight, 0.15));
    layOutMuteRow(widget_btnGroup2, rows.next(kMuteRowHeight, 0.21));
}

PushButtonS2M1* OriginS2M2::cloneMuteButton(bool checked) const
{
    return tourCopy(muteButton(), checked);
}

QRect OriginS2M2::muteButtonGlobalRect() const
{
    return globalSpan(muteButton(), muteButton());
}
