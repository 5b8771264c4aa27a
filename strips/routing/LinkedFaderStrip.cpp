/*
 * Builds the linkable strip: every widget of both sets is made in the constructor and parented to
 * the name bar's frame, and the fader and meter sets stay hidden until `showLinked` picks one.
 * Each control's slot saves its value as stored, then calls `commitChanges`. `commitChanges` works
 * out both side gains from whichever set is active and sends each key through `commitValue`
 * against its last-sent copy. `loadSettings` turns commits off, shows the stored values, echoes
 * them, then turns commits back on and commits once. `reportGain` and `reportMute` take device
 * values as already sent. Geometry comes from `RoutingLayouts::linked` on every resize, font
 * change and link switch.
 */
#include "LinkedFaderStrip.h"

#include "strips/base/GainFader.h"
#include "strips/base/LinkCaption.h"
#include "widgets/Restyle.h"
#include "widgets/buttons/groups/PushButtonGroupS1M18.h"
#include "widgets/buttons/groups/PushButtonGroupS1M19.h"
#include "widgets/buttons/groups/PushButtonGroupS1M4.h"
#include "widgets/buttons/groups/PushButtonGroupS1M8.h"
#include "widgets/meters/VolumeMeterS1M3.h"
#include "widgets/meters/VolumeMeterS1M4.h"
#include "widgets/meters/VolumeMeterS1M5.h"
#include "widgets/sliders/VSliderS1M1.h"
#include "widgets/sliders/VSliderS1M2.h"

#include <QFrame>
#include <QPushButton>
#include <QResizeEvent>

namespace {

// Parses the state as a base-10 integer, so "1" is on, while "0", an empty or a non-numeric text
// (`toInt` gives 0) is off.
bool isOn(const QString& state)
{
    return state.toInt(nullptr, 10) != 0;
}

// Light grey text while linked and dark grey while unlinked. `showLinked` applies it again on
// every switch.
QString linkStyle(bool linked)
{
    return QStringLiteral("QPushButton {   border-radius: 3px;   color: %1;   background-color: "
                          "transparent;}QPushButton:hover {   color: rgb(67, 207, 124);}")
        .arg(linked ? QStringLiteral("rgb(161, 161, 161)") : QStringLiteral("rgb(60, 60, 60)"));
}

// Indexed by `Side` (`Linked`, `Left`, `Right`), so index 0 is the linked key. "GAIN" is stored
// and echoed, but `commitChanges` never sends it: only "GAINLeft" and "GAINRight" go out.
const QString kGainKeys[3] = {QStringLiteral("GAIN"), QStringLiteral("GAINLeft"), QStringLiteral("GAINRight")};
const QString kMuteKeys[3] = {QStringLiteral("MUTE"), QStringLiteral("MUTELeft"), QStringLiteral("MUTERight")};
const QString kLink = QStringLiteral("Link");
// Fader object names, indexed by `Side` like the key tables.
const char* const kFaderNames[3] = {"widgetLinkedVSlider", "widgetUnlinkVSliderLeft", "widgetUnlinkVSliderRight"};

} // namespace

template <typename Base>
LinkedFaderStrip<Base>::LinkedFaderStrip(const Variant& variant, QWidget* parent, const QString& name)
    : Channel(parent, name), mVariant(variant)
{
    // Every child widget below is created on this frame, not on the strip itself.
    QFrame* frame = this->mNameBar->frame();
    if (this->objectName().isEmpty()) {
        this->setObjectName(QString::fromLatin1(variant.className));
    }
    this->setWindowTitle(QStringLiteral("Form"));
    this->setMinimumSize(80, 220);
    this->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    this->mNameBar->setInitialEditRadius(variant.editRadius);

    mLink = new QPushButton(QStringLiteral("Link"), frame);
    mLink->setObjectName(QStringLiteral("pushButtonLink"));
    mLink->setStyleSheet(linkStyle(true));
    QObject::connect(mLink, &QPushButton::clicked, this, [this] { on_pushButtonLink_clicked(); });

    auto* left = new VolumeMeterS1M4(frame);
    auto* right = new VolumeMeterS1M5(frame);
    // Both linked meters get the same proportions; the right meter is handled through a
    // `VolumeMeterS1M4` pointer.
    for (VolumeMeterS1M4* meter : {left, static_cast<VolumeMeterS1M4*>(right)}) {
        meter->setHorizontalProportions(44, 6, 20, 16, 14);
        meter->setVerticalProportions(2, 2, 94, 2);
        meter->setScaleTicksHidden(true);
    }
    mLinkedMeterLeft = left;
    mLinkedMeterRight = right;
    mLinkedMeterLeft->setObjectName(QStringLiteral("widgetLinkedMeterLeft"));
    mLinkedMeterRight->setObjectName(QStringLiteral("widgetLinkedMeterRight"));
    mUnlinkMeter = new VolumeMeterS1M3(frame);
    mUnlinkMeter->setObjectName(QStringLiteral("widgetUnlinkMeter"));
    mUnlinkMeter->setHorizontalProportions(9, 6, 12, 9, 28);
    mUnlinkMeter->setVerticalProportions(2, 2, 94, 2);
    mUnlinkMeter->setScaleTicksHidden(true);

    // One fader per `Side`, all of the variant's kind. Whole-dB faders run -90..+12 and zoned ones
    // use the 0/-10/-20/-30 zones. Both kinds default to 0 and show infinity at their minimum.
    for (int side = Linked; side <= Right; ++side) {
        if (variant.wholeDb) {
            auto* fader = new VSliderS1M1(frame);
            fader->setRange(-90, 12).setDefaultValue(0).setSectionPercents(6, 4, 90).setInfinityAtMin(true);
            mFaders[side] = std::make_unique<WholeDbGainFader>(fader);
        } else {
            auto* fader = new VSliderS1M2(frame);
            fader->setZonedRange(0, -10, -20, -30)
                .setDefaultValue(0)
                .setSectionPercents(6, 4, 90)
                .setInfinityAtMin(true);
            mFaders[side] = std::make_unique<ZonedGainFader>(fader);
        }
        mFaders[side]->widget()->setObjectName(QString::fromLatin1(kFaderNames[side]));
        const bool main = side == Linked;
        PushButtonGroupMask* group;
        // The main group and the side groups are different classes. `layOut` sizes the MUTE
        // rectangles from the minimum sizes set here: 12 x 7 for the linked group, 8 x 7 for a
        // side group.
        if (variant.mutedGroups) {
            group = main ? static_cast<PushButtonGroupMask*>(new PushButtonGroupS1M18(frame))
                         : new PushButtonGroupS1M19(frame);
        } else {
            group = main ? static_cast<PushButtonGroupMask*>(new PushButtonGroupS1M4(frame))
                         : new PushButtonGroupS1M8(frame);
        }
        // `side + 1` gives the names widgetPushButtonGroup1 to widgetPushButtonGroup3, matching
        // the slot names connected below.
        group->setObjectName(QStringLiteral("widgetPushButtonGroup%1").arg(side + 1));
        group->setMinimumSize(main ? QSize(12, 7) : QSize(8, 7));
        group->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        mMutes[side] = group;
    }
    for (VolumeMeterPair* meter : {mLinkedMeterLeft, mLinkedMeterRight}) {
        meter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    mUnlinkMeter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Each fader feeds its own slot, which stores that side's gain and commits.
    mFaders[Linked]->onMoved(this, [this](float value) { in_widgetLinkedVSlider_valueChanged(value); });
    mFaders[Left]->onMoved(this, [this](float value) { in_widgetUnlinkVSliderLeft_valueChanged(value); });
    mFaders[Right]->onMoved(this, [this](float value) { in_widgetUnlinkVSliderRight_valueChanged(value); });
    QObject::connect(mMutes[Linked], &PushButtonGroupMask::stateChanged, this,
                     [this](const QString& b, const QString& s) { in_widgetPushButtonGroup1_stateChanged(b, s); });
    QObject::connect(mMutes[Left], &PushButtonGroupMask::stateChanged, this,
                     [this](const QString& b, const QString& s) { in_widgetPushButtonGroup2_stateChanged(b, s); });
    QObject::connect(mMutes[Right], &PushButtonGroupMask::stateChanged, this,
                     [this](const QString& b, const QString& s) { in_widgetPushButtonGroup3_stateChanged(b, s); });

    // Neither set shows before the first load decides the mode.
    for (QWidget* widget :
         {mFaders[Linked]->widget(), static_cast<QWidget*>(mLinkedMeterLeft), static_cast<QWidget*>(mLinkedMeterRight),
          mFaders[Left]->widget(), mFaders[Right]->widget(), static_cast<QWidget*>(mUnlinkMeter)}) {
        widget->hide();
    }
    for (PushButtonGroupMask* group : mMutes) {
        group->hide();
    }
    // Sizing to the 80 x 220 minimum and laying out gives every child a geometry before the first
    // `resizeEvent`.
    this->resize(this->minimumSize());
    layOut();
}

template <typename Base> LinkedFaderStrip<Base>::~LinkedFaderStrip() = default;

// The relayout is needed because `layOut` passes `mFont` to the name bar and fits the Link caption
// to it.
template <typename Base> LinkedFaderStrip<Base>& LinkedFaderStrip<Base>::setFont(const QFont& font)
{
    this->mFont = font;
    this->mSelector->setFont(font);
    mFaders[Left]->widget()->setFont(font);
    mUnlinkMeter->setFont(font);
    mFaders[Right]->widget()->setFont(font);
    mLinkedMeterLeft->setFont(font);
    mFaders[Linked]->widget()->setFont(font);
    mLinkedMeterRight->setFont(font);
    for (PushButtonGroupMask* group : mMutes) {
        group->setFont(font);
    }
    layOut();
    this->update();
    return *this;
}

// Only the linked fader is changed, and only on whole-dB strips. On a zoned strip the
// `dynamic_cast` yields null and the call does nothing.
template <typename Base> LinkedFaderStrip<Base>& LinkedFaderStrip<Base>::setGainRange(float minimum, float maximum)
{
    if (auto* whole = dynamic_cast<WholeDbGainFader*>(mFaders[Linked].get())) {
        whole->setRange(minimum, maximum);
    }
    return *this;
}

// The `dynamic_cast` skips whole-dB faders, so on those strips this overload changes nothing.
template <typename Base>
LinkedFaderStrip<Base>& LinkedFaderStrip<Base>::setGainRange(int maximum, int threshold1, int threshold2, int minimum)
{
    for (const auto& fader : mFaders) {
        if (auto* zoned = dynamic_cast<ZonedGainFader*>(fader.get())) {
            zoned->fader()->setZonedRange(maximum, threshold1, threshold2, minimum);
        }
    }
    return *this;
}

template <typename Base> bool LinkedFaderStrip<Base>::muteOn(Side side) const
{
    return isOn(mMutes[side]->getState(this->kMute));
}

template <typename Base> float LinkedFaderStrip<Base>::faderValue(Side side) const
{
    return mFaders[side]->value();
}

// The gain shown on the gained bar comes from the linked fader and MUTE while linked, and from the
// left side's while unlinked. The level is floored at -900 (-90 dB): -1200 becomes -900. The same
// level goes to both the linked and the unlinked meter, so the hidden one is current when Link
// switches.
template <typename Base> LinkedFaderStrip<Base>& LinkedFaderStrip<Base>::setMeterLevelLeft(int level)
{
    const Side side = mLinked ? Linked : Left;
    const int gain = this->meterGain(muteOn(side), faderValue(side));
    level = std::max(level, -900);
    mLinkedMeterLeft->setLevel(level, gain);
    mUnlinkMeter->setLevelLeft(level, gain);
    return *this;
}

template <typename Base> LinkedFaderStrip<Base>& LinkedFaderStrip<Base>::setMeterLevelRight(int level)
{
    const Side side = mLinked ? Linked : Right;
    const int gain = this->meterGain(muteOn(side), faderValue(side));
    level = std::max(level, -900);
    mLinkedMeterRight->setLevel(level, gain);
    mUnlinkMeter->setLevelRight(level, gain);
    return *this;
}

template <typename Base> LinkedFaderStrip<Base>& LinkedFaderStrip<Base>::releaseMeterLeft()
{
    mLinkedMeterLeft->releaseLevels();
    mUnlinkMeter->releaseLeftLevels();
    return *this;
}

template <typename Base> LinkedFaderStrip<Base>& LinkedFaderStrip<Base>::releaseMeterRight()
{
    mLinkedMeterRight->releaseLevels();
    mUnlinkMeter->releaseRightLevels();
    return *this;
}

template <typename Base> LinkedFaderStrip<Base>& LinkedFaderStrip<Base>::resetMeterLeft()
{
    mLinkedMeterLeft->reset();
    mUnlinkMeter->resetLeft();
    return *this;
}

template <typename Base> LinkedFaderStrip<Base>& LinkedFaderStrip<Base>::resetMeterRight()
{
    mLinkedMeterRight->reset();
    mUnlinkMeter->resetRight();
    return *this;
}

// Returns at once while `loadSettings` has commits turned off. The gains are computed before any
// send: linked, both sides get the linked fader's gain under the linked MUTE; unlinked, each side
// uses its own fader and MUTE.
template <typename Base> void LinkedFaderStrip<Base>::commitChanges()
{
    if (!this->isCommitEnabled()) {
        return;
    }
    const bool mute = muteOn(Linked);
    const bool muteLeft = muteOn(Left);
    const bool muteRight = muteOn(Right);
    float left;
    float right;
    if (mLinked) {
        left = this->gainToSend(mute, faderValue(Linked));
        right = left;
    } else {
        left = this->gainToSend(muteLeft, faderValue(Left));
        right = this->gainToSend(muteRight, faderValue(Right));
    }
    // The source is committed before the gains and mutes.
    this->commitSource();
    this->commitValue(mLastGainLeft, left, QStringLiteral("GAINLeft"));
    this->commitValue(mLastGainRight, right, QStringLiteral("GAINRight"));
    const bool enabled = this->isEnable();
    // The condition is `(pairMute && !mLinked)` taken as a whole. Example: a loopback, unlinked,
    // with only the left MUTE on sends "MUTE" 0. An unlinked output sends the hidden linked
    // button's state.
    const bool pairMute = mVariant.pairMute && !mLinked ? muteLeft && muteRight : mute;
    this->commitValue(mLastMute[Linked], enabled ? int(pairMute) : 1, kMuteKeys[Linked]);
    this->commitValue(mLastMute[Left], enabled ? int(muteLeft) : 1, kMuteKeys[Left]);
    this->commitValue(mLastMute[Right], enabled ? int(muteRight) : 1, kMuteKeys[Right]);
}

// Whole-dB strips store gains as `int` and zoned strips as `float`, so a fresh group holds the
// same value types that the faders later save.
template <typename Base> QVariant LinkedFaderStrip<Base>::storedDefault() const
{
    const float value = mFaders[Linked]->defaultValue();
    return mVariant.wholeDb ? QVariant(int(value)) : QVariant(value);
}

template <typename Base> void LinkedFaderStrip<Base>::loadSettings()
{
    // With no workspace open, the load neither changes nor sends anything.
    if (!this->workspaceOpen()) {
        return;
    }
    // The side mutes keep what was sent: the device took them before.
    this->mLastSource.reset();
    // With these copies cleared, the commit at the end of the load sends the source, both gains
    // and "MUTE" again, even if they equal what was last sent.
    mLastMute[Linked].reset();
    mLastGainLeft.reset();
    mLastGainRight.reset();
    // Any slot reached while stored values are being shown returns from `commitChanges` at once.
    // The single commit at the end sends the loaded state.
    this->setCommitEnabled(false);
    // A strip with no stored group starts linked, with all three gains at the linked fader's
    // default and all three mutes off.
    if (this->groupMissing()) {
        this->setValue(this->objectName(), true);
        this->setValue(this->kChannelName, this->defaultChannelName());
        this->setValue(this->kAudioSource, this->mDefaultSource);
        this->setValue(kLink, true);
        for (const QString& key : kGainKeys) {
            this->setValue(key, storedDefault());
        }
        for (const QString& key : kMuteKeys) {
            this->setValue(key, false);
        }
    }
    const QString name = this->value(this->kChannelName).toString();
    const QString source = this->value(this->kAudioSource).toString();
    const bool linked = this->value(kLink).toBool();
    this->mNameBar->showName(name);
    showLinked(linked);
    this->mSelector->setCurrentAction(source);
    releaseMeterLeft();
    releaseMeterRight();
    // The stored values are kept so the echo below repeats exactly what was read.
    QVariant gains[3];
    bool mutes[3];
    for (int side = Linked; side <= Right; ++side) {
        gains[side] = this->value(kGainKeys[side]);
        mFaders[side]->showStored(gains[side]);
    }
    for (int side = Linked; side <= Right; ++side) {
        mutes[side] = this->value(kMuteKeys[side]).toBool();
        mMutes[side]->setState(this->kMute, this->switchText(mutes[side]), false);
    }
    if (this->isSaveEchoEnabled()) {
        this->echoSaved(this->kChannelName, name);
        this->echoSaved(QStringLiteral("Enable"), this->isEnable());
        this->echoSaved(this->kAudioSource, source);
        this->echoSaved(kLink, linked);
        for (int side = Linked; side <= Right; ++side) {
            this->echoSaved(kGainKeys[side], gains[side]);
        }
        for (int side = Linked; side <= Right; ++side) {
            this->echoSaved(kMuteKeys[side], mutes[side]);
        }
    }
    // Commits must be back on before this call, or it would return without sending.
    this->setCommitEnabled(true);
    commitChanges();
}

template <typename Base> void LinkedFaderStrip<Base>::showLinked(bool linked)
{
    // Only the faders and meters change visibility here. The MUTE groups follow `mLinked` in
    // `layOut`, which runs last.
    mLinked = linked;
    mFaders[Linked]->widget()->setVisible(linked);
    mLinkedMeterLeft->setVisible(linked);
    mLinkedMeterRight->setVisible(linked);
    mFaders[Left]->widget()->setVisible(!linked);
    mFaders[Right]->widget()->setVisible(!linked);
    mUnlinkMeter->setVisible(!linked);
    restyle(mLink, linkStyle(linked));
    layOut();
}

// One device gain marks both sides as sent, is shown clamped on all three faders, and is stored
// unclamped under all three gain keys. A later commit sends a gain only if the computed value
// differs from it.
template <typename Base> void LinkedFaderStrip<Base>::reportGain(float gain)
{
    mLastGainLeft.set(gain);
    mLastGainRight.set(gain);
    for (int side = Linked; side <= Right; ++side) {
        mFaders[side]->showClamped(gain);
    }
    for (const QString& key : kGainKeys) {
        this->saveValue(key, gain);
    }
}

// The same state is applied to all three groups, their last-sent copies and their stored keys,
// whatever the current mode.
template <typename Base> void LinkedFaderStrip<Base>::reportMute(int state)
{
    for (int side = Linked; side <= Right; ++side) {
        mLastMute[side].set(state);
        mMutes[side]->setState(this->kMute, QString::number(state), false);
        this->saveValue(kMuteKeys[side], state);
    }
}

// The commit runs before the unmute, so it first sends the new gain with MUTE still on. Passing
// `true` to `setState` re-enters the group-1 slot, which saves the mute off and commits again.
// Only the linked fader unmutes this way; the side faders do not.
template <typename Base> void LinkedFaderStrip<Base>::in_widgetLinkedVSlider_valueChanged(float)
{
    this->saveValue(kGainKeys[Linked], mFaders[Linked]->stored());
    commitChanges();
    if (this->mFaderUnmutes && muteOn(Linked)) {
        mMutes[Linked]->setState(this->kMute, QStringLiteral("0"), true);
    }
}

template <typename Base> void LinkedFaderStrip<Base>::in_widgetUnlinkVSliderLeft_valueChanged(float)
{
    this->saveValue(kGainKeys[Left], mFaders[Left]->stored());
    commitChanges();
}

template <typename Base> void LinkedFaderStrip<Base>::in_widgetUnlinkVSliderRight_valueChanged(float)
{
    this->saveValue(kGainKeys[Right], mFaders[Right]->stored());
    commitChanges();
}

// The source is stored and committed before the meters are released.
template <typename Base> void LinkedFaderStrip<Base>::in_widgetToolButton_actionChanged(const QString& source)
{
    this->saveValue(this->kAudioSource, source);
    commitChanges();
    releaseMeterLeft();
    releaseMeterRight();
}

// Other buttons of the group are ignored; the MUTE state is stored as a bool.
template <typename Base>
void LinkedFaderStrip<Base>::sideMuteClicked(Side side, const QString& button, const QString& state)
{
    if (button != this->kMute) {
        return;
    }
    this->saveValue(kMuteKeys[side], isOn(state));
    commitChanges();
}

template <typename Base>
void LinkedFaderStrip<Base>::in_widgetPushButtonGroup1_stateChanged(const QString& button, const QString& state)
{
    sideMuteClicked(Linked, button, state);
}

template <typename Base>
void LinkedFaderStrip<Base>::in_widgetPushButtonGroup2_stateChanged(const QString& button, const QString& state)
{
    sideMuteClicked(Left, button, state);
}

template <typename Base>
void LinkedFaderStrip<Base>::in_widgetPushButtonGroup3_stateChanged(const QString& button, const QString& state)
{
    sideMuteClicked(Right, button, state);
}

// The mode is switched before it is saved. The commit then takes both gains from the newly shown
// set, so a switch alone can send new "GAINLeft", "GAINRight" and "MUTE" values.
template <typename Base> void LinkedFaderStrip<Base>::on_pushButtonLink_clicked()
{
    showLinked(!mLinked);
    this->saveValue(kLink, mLinked);
    commitChanges();
}

template <typename Base> void LinkedFaderStrip<Base>::resizeEvent(QResizeEvent* event)
{
    Channel::resizeEvent(event);
    layOut();
}

// Hidden widgets get rectangles too, so a switch shows them in place without another layout.
// `pairMute` selects the loopback arrangement.
template <typename Base> void LinkedFaderStrip<Base>::layOut()
{
    const RoutingLayouts::LinkedRects r =
        RoutingLayouts::linked(this->size(), mMutes[Linked]->minimumSize(), mMutes[Left]->minimumSize(),
                               /* the loopback strips */ mVariant.pairMute);
    this->mNameBar->layout(this->width(), r.name.height, r.name.close, this->mFont, r.name.rule, r.name.radius);
    this->mSelector->setGeometry(r.selector);
    mLink->setGeometry(r.link);
    mLinkedMeterLeft->setGeometry(r.linkedMeterLeft);
    mFaders[Linked]->widget()->setGeometry(r.linkedFader);
    mLinkedMeterRight->setGeometry(r.linkedMeterRight);
    mFaders[Left]->widget()->setGeometry(r.unlinkFaderLeft);
    mUnlinkMeter->setGeometry(r.unlinkMeter);
    mFaders[Right]->widget()->setGeometry(r.unlinkFaderRight);
    mMutes[Linked]->setGeometry(r.mute);
    mMutes[Left]->setGeometry(r.muteLeft);
    mMutes[Right]->setGeometry(r.muteRight);
    mMutes[Linked]->setVisible(mLinked);
    mMutes[Left]->setVisible(!mLinked);
    mMutes[Right]->setVisible(!mLinked);
    LinkCaption::fit(*mLink, this->mFont);
}

// The explicit instantiations for the two bases named `extern` in the header.
template class LinkedFaderStrip<LoopbackBase>;
template class LinkedFaderStrip<OutputBase>;
