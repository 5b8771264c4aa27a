/*
 * Implements the single-fader strip shared by the loopback and output families for both bases. The
 * constructor builds the children that the Variant picks: a MUTE group or MUTE and EQ push
 * buttons, level or peak meters, a whole-dB or zoned fader, and an optional EQ group. It lays them
 * out through RoutingLayouts::single, as do resizes, font changes and EQ visibility changes. User
 * actions store their value and then call commitChanges, which hands the last-sent records
 * mLastSource, mLastGain and mLastMute to the base's commit helpers. Device reports go the other
 * way: they set the last-sent record first, then show and store the value. loadSettings turns
 * commits off while it seeds or reads the group, then turns them on and commits once.
 */
#include "SingleFaderStrip.h"

#include "strips/base/GainFader.h"
#include "strips/base/StripMeters.h"
#include "widgets/Restyle.h"
#include "widgets/buttons/groups/ButtonClickFilter.h"
#include "widgets/buttons/groups/PushButtonGroupS1M10.h"
#include "widgets/buttons/groups/PushButtonGroupS1M18.h"
#include "widgets/buttons/groups/PushButtonGroupS1M4.h"
#include "widgets/meters/VolumeMeterPair.h"
#include "widgets/sliders/VSliderS1M1.h"
#include "widgets/sliders/VSliderS1M2.h"

#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QResizeEvent>

namespace {

bool isOn(const QString& state)
{
    // A string that is not a number converts to 0, so only a non-zero number counts as on: "1" is
    // on, "On" is off.
    return state.toInt(nullptr, 10) != 0;
}

QString buttonStyle(const char* picture)
{
    // The picture fills the button through the image property and the button has no border.
    return QStringLiteral("QPushButton { image: url(%1); border: none; }").arg(QLatin1String(picture));
}

// The pictures of the push buttons: MUTE off and on, EQ off and on.
const char* const kMuteOff = ":/Image/PushButtonGroup/PBG17_10.png";
const char* const kMuteOn = ":/Image/PushButtonGroup/PBG17_21.png";
const char* const kEqOff = ":/Image/PushButtonGroup/PBG17_3.png";
const char* const kEqOn = ":/Image/PushButtonGroup/PBG17_14.png";

} // namespace

template <typename Base>
SingleFaderStrip<Base>::SingleFaderStrip(const Variant& variant, QWidget* parent, const QString& name)
    : Channel(parent, name), mVariant(variant)
{
    QFrame* frame = this->mNameBar->frame();
    // The object name is also the key of the group's marker in loadSettings, so a strip built
    // without a name is stored under its class name.
    if (this->objectName().isEmpty()) {
        this->setObjectName(QString::fromLatin1(variant.className));
    }
    this->setWindowTitle(QStringLiteral("Form"));
    this->setMinimumSize(variant.minimum);
    this->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    this->mNameBar->setInitialEditRadius(variant.editRadius);

    // Exactly one of mMuteGroup and mMuteButton is built; muteOn, showMute and layOut choose
    // between them by testing mMuteGroup.
    if (variant.mute == Mute::Buttons) {
        mMuteButton = new QPushButton(frame);
        mMuteButton->setObjectName(QStringLiteral("pushButtonMUTE"));
        mEqButton = new QPushButton(frame);
        mEqButton->setObjectName(QStringLiteral("pushButtonEQ"));
        for (QPushButton* button : {mMuteButton, mEqButton}) {
            button->setCheckable(true);
            button->setMinimumSize(1, 1);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        }
        // A right click asks for the editor at once, a left click toggles
        // after the double-click wait; both only while the strip is enabled.
        auto* clicks = new ButtonClickFilter(this);
        clicks->setImmediateButtons(Qt::RightButton);
        clicks->addButton(mEqButton, QStringLiteral("EQ"));
        clicks->setCondition([this] { return this->isEnable(); });
        QObject::connect(clicks, &ButtonClickFilter::mouseClickEvent, this,
                         [this](const QString& button, const QString& event) {
                             in_widgetPushButtonGroup2_stateChanged(button, event);
                         });
        // A MUTE click stores its state and commits; an EQ click only restyles and sends, and
        // never stores.
        QObject::connect(mMuteButton, &QPushButton::clicked, this, [this](bool on) { on_pushButtonMUTE_clicked(on); });
        QObject::connect(mEqButton, &QPushButton::clicked, this, [this](bool on) { on_pushButtonEQ_clicked(on); });
        // The EQ button shows once its owner asks for it.
        mEqButton->hide();
        restyleButtons();
    } else {
        // MutedGroup picks the S1M18 group and every other group kind picks S1M4; after this both
        // are used only through PushButtonGroupMask.
        mMuteGroup = variant.mute == Mute::MutedGroup
                         ? static_cast<PushButtonGroupMask*>(new PushButtonGroupS1M18(frame))
                         : new PushButtonGroupS1M4(frame);
        mMuteGroup->setObjectName(QStringLiteral("widgetPushButtonGroup1"));
        // layOut falls back to the same 12 by 7 when no group exists.
        mMuteGroup->setMinimumSize(12, 7);
        mMuteGroup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        QObject::connect(mMuteGroup, &PushButtonGroupMask::stateChanged, this,
                         [this](const QString& button, const QString& state) {
                             in_widgetPushButtonGroup1_stateChanged(button, state);
                         });
    }

    const StripMeters meters =
        StripMeters::make(frame, variant.meters == Meters::Peak ? StripMeters::Kind::Peak : StripMeters::Kind::Level);
    mMeterLeft = meters.left;
    mMeterRight = meters.right;

    if (variant.wholeDb) {
        auto* fader = new VSliderS1M1(frame);
        // The range is -90..0 dB with a default of 0, until the owner's setGainRange replaces it.
        fader->setRange(-90, 0).setDefaultValue(0).setSectionPercents(6, 4, 90).setInfinityAtMin(true);
        mFader = std::make_unique<WholeDbGainFader>(fader);
    } else {
        auto* fader = new VSliderS1M2(frame);
        // The zoned fader starts at maximum 0, thresholds -10 and -20 and minimum -30, until
        // setZonedRange replaces them.
        fader->setZonedRange(0, -10, -20, -30).setDefaultValue(0).setSectionPercents(6, 4, 90).setInfinityAtMin(true);
        mFader = std::make_unique<ZonedGainFader>(fader);
    }
    mFader->widget()->setObjectName(QStringLiteral("widgetLinkedVSlider"));
    mFader->onMoved(this, [this](float value) { in_widgetLinkedVSlider_valueChanged(value); });
    // The fader's type follows variant.wholeDb; only these two types are built here, so the
    // static_cast in the else branch matches.
    if (variant.meters == Meters::Peak) {
        // The tall forms show the fader's entry explicitly.
        if (auto* whole = dynamic_cast<WholeDbGainFader*>(mFader.get())) {
            whole->fader()->setEditorVisible(true);
        } else {
            static_cast<ZonedGainFader&>(*mFader).fader()->setEditorVisible(true);
        }
    }

    if (variant.eqGroup) {
        mEqGroup = new PushButtonGroupS1M10(frame);
        mEqGroup->setObjectName(QStringLiteral("widgetPushButtonGroup2"));
        mEqGroup->setMinimumSize(12, 5);
        mEqGroup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        const auto eq = [this](const QString& button, const QString& state) {
            in_widgetPushButtonGroup2_stateChanged(button, state);
        };
        // Both signals feed one handler, which passes only "EQ" events on to effectClicked.
        QObject::connect(mEqGroup, &PushButtonGroupMask::stateChanged, this, eq);
        QObject::connect(mEqGroup, &PushButtonGroupMask::mouseClickEvent, this, eq);
    }
    // Stacking: the selector, the veil, the EQ switch and the fader on top.
    this->mSelector->raise();
    this->mNameBar->overlay()->raise();
    if (mEqGroup) {
        mEqGroup->raise();
    }
    mFader->widget()->raise();

    // This covers the frame and every widget inside it at this point; the name bar's close button
    // is set separately.
    if (variant.noFocus) {
        frame->setFocusPolicy(Qt::NoFocus);
        for (QWidget* child : frame->findChildren<QWidget*>()) {
            child->setFocusPolicy(Qt::NoFocus);
        }
        this->mNameBar->closeButton()->setFocusPolicy(Qt::NoFocus);
    }
    // Resizing to the minimum and laying out once gives every child a geometry before the first
    // resize event.
    this->resize(variant.minimum);
    layOut();
}

template <typename Base> SingleFaderStrip<Base>::~SingleFaderStrip() = default;

template <typename Base> SingleFaderStrip<Base>& SingleFaderStrip<Base>::setFont(const QFont& font)
{
    // layOut reads mFont for the name bar, so the font is stored before the layout runs.
    this->mFont = font;
    this->mSelector->setFont(font);
    mMeterLeft->setFont(font);
    mFader->widget()->setFont(font);
    mMeterRight->setFont(font);
    if (mMuteGroup) {
        mMuteGroup->setFont(font);
    }
    layOut();
    this->update();
    return *this;
}

template <typename Base> SingleFaderStrip<Base>& SingleFaderStrip<Base>::setGainDefault(float value)
{
    mFader->setDefault(value);
    return *this;
}

template <typename Base> SingleFaderStrip<Base>& SingleFaderStrip<Base>::setMeterLevelLeft(int level)
{
    // The meter gets the gain after the strip: -90 while muted, otherwise the fader's whole dB, so
    // a fader at -12.6 gives -12.
    mMeterLeft->setLevel(level, this->meterGain(muteOn(), mFader->value()));
    return *this;
}

template <typename Base> SingleFaderStrip<Base>& SingleFaderStrip<Base>::setMeterLevelRight(int level)
{
    mMeterRight->setLevel(level, this->meterGain(muteOn(), mFader->value()));
    return *this;
}

template <typename Base> SingleFaderStrip<Base>& SingleFaderStrip<Base>::setMeterOriginLevelLeft(int level)
{
    mMeterLeft->setOriginLevel(level);
    return *this;
}

template <typename Base> SingleFaderStrip<Base>& SingleFaderStrip<Base>::setMeterOriginLevelRight(int level)
{
    mMeterRight->setOriginLevel(level);
    return *this;
}

template <typename Base> SingleFaderStrip<Base>& SingleFaderStrip<Base>::setMeterGainedLevelLeft(int level)
{
    mMeterLeft->setGainedLevel(level);
    return *this;
}

template <typename Base> SingleFaderStrip<Base>& SingleFaderStrip<Base>::setMeterGainedLevelRight(int level)
{
    mMeterRight->setGainedLevel(level);
    return *this;
}

template <typename Base> SingleFaderStrip<Base>& SingleFaderStrip<Base>::resetMeterLeft()
{
    mMeterLeft->reset();
    return *this;
}

template <typename Base> SingleFaderStrip<Base>& SingleFaderStrip<Base>::resetMeterRight()
{
    mMeterRight->reset();
    return *this;
}

template <typename Base> SingleFaderStrip<Base>& SingleFaderStrip<Base>::releaseMeterLeft()
{
    mMeterLeft->releaseLevels();
    return *this;
}

template <typename Base> SingleFaderStrip<Base>& SingleFaderStrip<Base>::releaseMeterRight()
{
    mMeterRight->releaseLevels();
    return *this;
}

template <typename Base> bool SingleFaderStrip<Base>::muteOn() const
{
    // The group holds its state as text, read through isOn; without a group, the push button's
    // checked state is the mute.
    return mMuteGroup ? isOn(mMuteGroup->getState(this->kMute)) : mMuteButton->isChecked();
}

template <typename Base> void SingleFaderStrip<Base>::showMute(bool on)
{
    if (mMuteGroup) {
        // The false argument only shows the state. The true form, used for the fader's unmute,
        // acts as a click that stores and commits.
        mMuteGroup->setState(this->kMute, this->switchText(on), false);
    } else {
        mMuteButton->setChecked(on);
        restyleButtons();
    }
}

template <typename Base> void SingleFaderStrip<Base>::showEq(bool on)
{
    // A strip with neither an EQ group nor an EQ button ignores the EQ state.
    if (mEqGroup) {
        mEqGroup->setState(QStringLiteral("EQ"), this->switchText(on), false);
    } else if (mEqButton) {
        mEqButton->setChecked(on);
        restyleButtons();
    }
}

template <typename Base> void SingleFaderStrip<Base>::setEqButtonShown(bool shown)
{
    // mEqShown feeds layOut, which then puts EQ beside MUTE or centres MUTE alone.
    mEqShown = shown;
    if (mEqButton) {
        mEqButton->setVisible(shown);
    }
    layOut();
}

template <typename Base> void SingleFaderStrip<Base>::restyleButtons()
{
    // This needs both buttons; every caller is on the push-button path, where both were built
    // together.
    restyle(mMuteButton, buttonStyle(mMuteButton->isChecked() ? kMuteOn : kMuteOff));
    restyle(mEqButton, buttonStyle(mEqButton->isChecked() ? kEqOn : kEqOff));
}

template <typename Base> void SingleFaderStrip<Base>::reportGain(float gain)
{
    // Recording the device's value as last sent keeps the next commit from sending it back.
    mLastGain.set(gain);
    mFader->showClamped(gain);
    // A whole-dB strip stores an int (-12.7 becomes -12); a zoned strip stores the float.
    this->saveValue(this->kGain, mVariant.wholeDb ? QVariant(int(gain)) : QVariant(gain));
}

template <typename Base> void SingleFaderStrip<Base>::reportMute(int state)
{
    // Any non-zero state becomes 1, so 2 and -1 are both stored and shown as on.
    const int on = state != 0;
    mLastMute.set(on);
    showMute(on);
    this->saveValue(this->kMute, on);
}

template <typename Base> bool SingleFaderStrip<Base>::reportSource(const QString& source)
{
    // A source index the device should not report arrives as no name: the
    // stored source stays.
    if (source.isEmpty()) {
        return false;
    }
    this->mLastSource.set(source);
    this->mSelector->setCurrentAction(source);
    this->saveValue(this->kAudioSource, source);
    return true;
}

template <typename Base>
void SingleFaderStrip<Base>::setZonedRange(int maximum, int threshold1, int threshold2, int minimum)
{
    // On a whole-dB fader this does nothing.
    if (auto* zoned = dynamic_cast<ZonedGainFader*>(mFader.get())) {
        zoned->fader()->setZonedRange(maximum, threshold1, threshold2, minimum);
    }
}

template <typename Base> void SingleFaderStrip<Base>::commitChanges()
{
    // While commits are off, as during loadSettings, stores still happen but nothing is sent.
    if (!this->isCommitEnabled()) {
        return;
    }
    const bool muted = muteOn();
    // commitSource sends only while the strip is enabled; the gain and mute pair is handled by
    // commitGainMute.
    this->commitSource();
    // One gain for both sides, sent as a pair.
    this->commitGainMute(mLastGain, mLastMute, mFader->value(), muted,
                         {QStringLiteral("GAINLeft"), QStringLiteral("GAINRight")});
}

template <typename Base> void SingleFaderStrip<Base>::loadSettings()
{
    if (!this->workspaceOpen()) {
        return;
    }
    // Resetting the records means none counts as sent, so the commit that ends the load compares
    // against nothing sent before.
    this->mLastSource.reset();
    mLastMute.reset();
    mLastGain.reset();
    this->setCommitEnabled(false);
    // A new group is seeded with its marker, the default name, the default source, the fader's
    // default gain (an int for whole dB) and mute off, and is then read back like any other group.
    if (this->groupMissing()) {
        this->setValue(this->objectName(), true);
        this->setValue(this->kChannelName, this->defaultChannelName());
        this->setValue(this->kAudioSource, this->mDefaultSource);
        this->setValue(this->kGain,
                       mVariant.wholeDb ? QVariant(int(mFader->defaultValue())) : QVariant(mFader->defaultValue()));
        this->setValue(this->kMute, false);
    }
    const QString name = this->value(this->kChannelName).toString();
    const QString source = this->value(this->kAudioSource).toString();
    const QVariant gain = this->value(this->kGain);
    const bool mute = this->value(this->kMute).toBool();
    this->mNameBar->showName(name);
    this->mSelector->setCurrentAction(source);
    mMeterLeft->releaseLevels();
    mMeterRight->releaseLevels();
    mFader->showStored(gain);
    showMute(mute);
    if (this->isSaveEchoEnabled()) {
        this->echoSaved(this->kChannelName, name);
        this->echoSaved(QStringLiteral("Enable"), this->isEnable());
        this->echoSaved(this->kAudioSource, source);
        this->echoSaved(this->kGain, gain);
        this->echoSaved(this->kMute, mute);
    }
    // Commits come back on only after every widget shows the stored values, so changes raised
    // while showing them send nothing; the single commit that follows does the sending.
    this->setCommitEnabled(true);
    commitChanges();
}

template <typename Base> void SingleFaderStrip<Base>::in_widgetLinkedVSlider_valueChanged(float value)
{
    Q_UNUSED(value);
    // The stored form is read back from the fader rather than from the signal's argument.
    this->saveValue(this->kGain, mFader->stored());
    commitChanges();
    // Only when the fader is set to unmute and MUTE is on does a move clear the mute.
    if (!this->mFaderUnmutes || !muteOn()) {
        return;
    }
    // If mute is on and the fader moves, the gain is first committed with mute still on; the
    // group's emitted change then stores off and commits again.
    if (mMuteGroup) {
        // As a click: stored, then committed (the gain under mute by gain follows).
        mMuteGroup->setState(this->kMute, QStringLiteral("0"), true);
        return;
    }
    // The push-button form sends the unmute itself, even before its first
    // load or while disabled, then commits so that the gain follows.
    showMute(false);
    this->saveValue(this->kMute, false);
    // Marking 0 as sent before the direct send keeps the following commit from sending the unmute
    // a second time.
    mLastMute.set(0);
    this->send(this->kMute, QStringLiteral("0"));
    commitChanges();
}

template <typename Base> void SingleFaderStrip<Base>::in_widgetToolButton_actionChanged(const QString& source)
{
    this->saveValue(this->kAudioSource, source);
    commitChanges();
    // Only variants that set releaseOnSource let go of the meters' held levels when the source
    // changes.
    if (mVariant.releaseOnSource) {
        mMeterLeft->releaseLevels();
        mMeterRight->releaseLevels();
    }
}

template <typename Base>
void SingleFaderStrip<Base>::in_widgetPushButtonGroup1_stateChanged(const QString& button, const QString& state)
{
    // Any other button in the MUTE group is ignored.
    if (button != this->kMute) {
        return;
    }
    // The group reports its state as text; it is stored as a bool.
    this->saveValue(this->kMute, isOn(state));
    commitChanges();
}

template <typename Base>
void SingleFaderStrip<Base>::in_widgetPushButtonGroup2_stateChanged(const QString& button, const QString& state)
{
    if (button == QLatin1String("EQ")) {
        this->effectClicked(button, state);
    }
}

template <typename Base> void SingleFaderStrip<Base>::on_pushButtonMUTE_clicked(bool checked)
{
    this->saveValue(this->kMute, checked);
    restyleButtons();
    commitChanges();
}

template <typename Base> void SingleFaderStrip<Base>::on_pushButtonEQ_clicked(bool checked)
{
    restyleButtons();
    // EQ goes out directly and is never stored, so commitChanges plays no part in it.
    this->send(QStringLiteral("EQ"), checked ? QStringLiteral("On") : QStringLiteral("Off"));
}

template <typename Base> void SingleFaderStrip<Base>::resizeEvent(QResizeEvent* event)
{
    // The base handles the event first; layOut then works from the new size.
    Channel::resizeEvent(event);
    layOut();
}

template <typename Base> void SingleFaderStrip<Base>::layOut()
{
    // Without an EQ group the minimum is empty; the tall forms ignore both minimums anyway.
    const QSize eqMinimum = mEqGroup ? mEqGroup->minimumSize() : QSize();
    const QSize muteMinimum = mMuteGroup ? mMuteGroup->minimumSize() : QSize(12, 7);
    const RoutingLayouts::SingleRects r =
        RoutingLayouts::single(mVariant.layout, this->size(), muteMinimum, eqMinimum, mEqShown);
    this->mNameBar->layout(this->width(), r.name.height, r.name.close, this->mFont, r.name.rule, r.name.radius);
    this->mSelector->setGeometry(r.selector);
    mMeterLeft->setGeometry(r.meterLeft);
    mFader->widget()->setGeometry(r.fader);
    mMeterRight->setGeometry(r.meterRight);
    if (mMuteGroup) {
        mMuteGroup->setGeometry(r.mute);
    } else {
        // Both push buttons always get a geometry; a hidden EQ button gets MUTE's rectangle.
        mMuteButton->setGeometry(r.mute);
        mEqButton->setGeometry(r.eq);
    }
    if (mEqGroup) {
        mEqGroup->setGeometry(r.eq);
    }
}

// The template's members are defined only in this file, so these two bases are the only ones that
// link.
template class SingleFaderStrip<LoopbackBase>;
template class SingleFaderStrip<OutputBase>;
