/*
 * Builds the simple output unit on top of GameUnitFrame. The constructor adds a top row and a mute
 * row around the frame's gain knob, and layOutRows stacks the top row, the knob and the mute row
 * down the unit. loadSettings fills in defaults and shows and loads gain and mute while commits
 * are off, then marks the load as pending and commits once. commitChanges sends mute first and
 * then the gain, but only when the gain changed; with setUnmuteOnGain on, it unmutes first unless
 * that gain comes from the load.
 */
#include "OriginS2M5.h"

#include "widgets/buttons/PushButtonS2M1.h"
#include "widgets/dials/DialS1M8.h"

#include <QBoxLayout>

#include <utility>

namespace {

constexpr double kBaseHeight = 206;
constexpr double kTitleHeight = 22;
constexpr double kTopRowHeight = 15;
constexpr double kKnobRowHeight = 80;
constexpr double kMuteRowHeight = 32;

} // namespace

OriginS2M5::OriginS2M5(QWidget* parent, const QString& name)
    : GameUnitFrame(
          parent, name,
          {"OriginS2M5", QSize(197, 407), QSize(118, 154), kBaseHeight, LevelMix::Larger, -600.0f, "GameBtnMute"})
{
    auto* top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout"));
    widget_btnGroup1 = makeRow(QStringLiteral("widget_btnGroup1"), top);
    auto* mute = new QVBoxLayout;
    mute->setObjectName(QStringLiteral("verticalLayout_2"));
    widget_btnGroup2 = makeRow(QStringLiteral("widget_btnGroup2"), mute);
    mute->addWidget(muteButton(), 0, Qt::AlignHCenter);
}

OriginS2M5& OriginS2M5::setUnmuteOnGain(bool on)
{
    mUnmuteOnGain = on;
    return *this;
}

void OriginS2M5::commitChanges()
{
    if (!canSend()) {
        return;
    }
    // The flag is read and cleared here, so only the first commit after loadSettings counts as the
    // load's. Later commits, including the nested one below, see false.
    const bool fromLoad = std::exchange(mLoadPending, false);
    commitMute();
    if (mGainLast.change(mGain)) {
        // A gain the user or a setter sent unmutes; a loaded one keeps the
        // stored mute.
        if (mUnmuteOnGain && !fromLoad && mMuteLast.value() != 0) {
            mMute = false;
            saveValue(kMuteKey, false);
            showMute(false);
            // The nested commit sends the unmute before the new gain is sent on the next line.
            commitChanges();
        }
        send(kGainAttribute, gainText(mGain, gainDoubled()));
    }
}

void OriginS2M5::loadSettings()
{
    setCommitEnabled(false);
    writeDefaultsIfNew({{kGainKey, gainKnob()->defaultValue()}, {kMuteKey, false}});
    showStoredCaption();
    loadGain();
    loadMute();
    mLoadPending = true;
    setCommitEnabled(true);
    commitChanges();
}

void OriginS2M5::layOutRows(Rows& rows)
{
    // The top row gets a band below twice the title height. The knob and mute rows follow it with
    // their own heights and spacing shares.
    widget_btnGroup1->setGeometry(rows.band(2 * kTitleHeight, kTopRowHeight));
    gainKnob()->setGeometry(rows.next(kKnobRowHeight, 0.1));
    layOutMuteRow(widget_btnGroup2, rows.next(kMuteRowHeight, 0.2));
}
