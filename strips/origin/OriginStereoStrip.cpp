/*
 * Builds a configurable stereo channel strip on OriginChannel. A Variant chooses the meter pair,
 * the fader kind, the mute widget, what commitChanges sends, the layout and whether the name
 * follows the language. The constructor creates the left meter, the fader wrapped in a GainFader
 * and the mute control inside the name bar's frame. Fader moves and mute changes store their value
 * and commit. Commits send gain and mute, a left/right gain pair, or a four-entry gain matrix.
 * loadSettings shows the stored values between startLoad and finishLoad, and layOut places the
 * widgets by percentages of the strip's size on every resize.
 */
#include "OriginStereoStrip.h"

#include "connect/USBAudioAPI.h"
#include "strips/base/GainFader.h"
#include "widgets/buttons/groups/PushButtonGroupS1M4.h"
#include "widgets/buttons/rows/PushButtonS1M7.h"
#include "widgets/meters/VolumeMeterS1M1.h"
#include "widgets/meters/VolumeMeterS1M4.h"
#include "widgets/meters/VolumeMeterS1M5.h"
#include "widgets/meters/VolumeMeterS1M6.h"
#include "widgets/sliders/VSliderS1M1.h"
#include "widgets/sliders/VSliderS1M2.h"

#include <QFrame>
#include <QResizeEvent>

namespace {

const QString kAudioSource = QStringLiteral("AudioSource");
// The four matrix attributes in the order used by commitMatrix's values: left to left, left to
// right, right to left, right to right.
const QString kMatrix[4] = {QStringLiteral("GainMLCL"), QStringLiteral("GainMLCR"), QStringLiteral("GainMRCL"),
                            QStringLiteral("GainMRCR")};
const char* const kMeterNames[2] = {"widgetLinkedMeterLeft", "widgetLinkedMeterRight"};

// The names that follow the language: default name, English, Chinese.
struct LanguageName
{
    const char* name;
    const char* chinese;
};
const LanguageName kLanguageNames[] = {{"Recording", "录制"}, {"HP OUT", "耳机输出"}};

// Parses in base 10, so "1" or any other non-zero number is on. "0", an empty string or
// non-numeric text count as off.
bool isOn(const QString& state)
{
    return state.toInt(nullptr, 10) != 0;
}

} // namespace

OriginStereoStrip::OriginStereoStrip(const Variant& variant, QWidget* parent, const QString& name)
    : OriginChannel(parent, name), mVariant(variant)
{
    QFrame* frame = mNameBar->frame();
    if (objectName().isEmpty()) {
        setObjectName(QString::fromLatin1(variant.className));
    }
    setWindowTitle(QStringLiteral("Form"));
    setMinimumSize(variant.minimum);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The centred layout starts the name bar's edit radius at 8; the other layouts start it at 5.
    mNameBar->setInitialEditRadius(variant.layout == Layout::Centred ? 8 : 5);

    // Peak meters use two different meter classes for the two sides. The other meter kinds use a
    // VolumeMeterS1M4 and VolumeMeterS1M5 pair.
    if (variant.meters == Meters::Peak) {
        mMeters[0] = new VolumeMeterS1M6(frame);
        mMeters[1] = new VolumeMeterS1M1(frame);
    } else {
        auto* left = new VolumeMeterS1M4(frame);
        auto* right = new VolumeMeterS1M5(frame);
        if (variant.meters == Meters::LevelOrigins) {
            // The right meter is set up through its VolumeMeterS1M4 pointer, so both sides get the
            // same proportions and hidden ticks and gained bar.
            for (VolumeMeterS1M4* meter : {left, static_cast<VolumeMeterS1M4*>(right)}) {
                meter->setHorizontalProportions(50, 8, 20, 15, 7);
                meter->setVerticalProportions(2, 2, 94, 2);
                meter->setScaleTicksHidden(true);
                meter->setGainedBarHidden(true);
            }
        }
        mMeters[0] = left;
        mMeters[1] = right;
    }
    for (int side = 0; side < 2; ++side) {
        mMeters[side]->setObjectName(QString::fromLatin1(kMeterNames[side]));
        mMeters[side]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    if (variant.fader == Fader::Zoned) {
        auto* fader = new VSliderS1M2(frame);
        // The zoned fader runs from 0 at the top to -30, with thresholds at -10 and -20. Its
        // bottom position shows infinity.
        fader->setZonedRange(0, -10, -20, -30).setDefaultValue(0).setInfinityAtMin(true);
        if (variant.layout == Layout::Centred) {
            fader->setSectionPercents(6, 4, 90);
        }
        mKnob = std::make_unique<ZonedGainFader>(fader);
    } else {
        auto* fader = new VSliderS1M1(frame);
        // A whole-decibel fader spans -90 up to +12 for the WholeDbUp variant, or up to 0
        // otherwise, with 0 as its default.
        fader->setRange(-90, variant.fader == Fader::WholeDbUp ? 12 : 0).setDefaultValue(0);
        fader->setInfinityAtMin(true);
        mKnob = std::make_unique<WholeDbGainFader>(fader);
    }
    mKnob->widget()->setObjectName(QStringLiteral("widgetLinkedVSlider"));
    // The fader's value is ignored by the slot; gainMoved reads the gain from the fader itself.
    static_cast<GainFader&>(*mKnob).onMoved(this, [this](float value) { in_widgetLinkedVSlider_valueChanged(value); });

    if (variant.mute == Mute::Row) {
        mMuteRow = new PushButtonS1M7(frame);
        mMuteRow->setObjectName(QStringLiteral("widgetPushButtonGroup1"));
        mMuteRow->setButtonWidthPercent(50);
        connect(mMuteRow, &PushButtonS1M7::buttonStateChanged, this,
                [this](PushButtonS1M7::ButtonID button, bool state) {
                    // Only the MUTE button is mapped to the mute attribute. Any other button is
                    // passed on with an empty name, which the slot ignores, and the state is
                    // turned into "1" or "0".
                    in_widgetPushButtonGroup1_stateChanged(button == PushButtonS1M7::buttonMUTE ? kMuteAttribute
                                                                                                : QString(),
                                                           state ? QStringLiteral("1") : QStringLiteral("0"));
                });
    } else {
        mMuteGroup = new PushButtonGroupS1M4(frame);
        mMuteGroup->setObjectName(QStringLiteral("widgetPushButtonGroup1"));
        mMuteGroup->setMinimumSize(12, 7);
        mMuteGroup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        connect(mMuteGroup, &PushButtonGroupS1M4::stateChanged, this,
                &OriginStereoStrip::in_widgetPushButtonGroup1_stateChanged, Qt::UniqueConnection);
    }
    resize(minimumSize());
    layOut();
}

OriginStereoStrip::~OriginStereoStrip() = default;

OriginStereoStrip& OriginStereoStrip::setFont(const QFont& font)
{
    mFont = font;
    for (QWidget* meter : mMeters) {
        if (auto* peak = qobject_cast<VolumeMeterS1M1*>(meter)) {
            peak->setFont(font);
        } else {
            // Any meter that is not a VolumeMeterS1M1 is handled as a VolumeMeterPair, so each
            // meter kind built above must be one of the two.
            static_cast<VolumeMeterPair*>(meter)->setFont(font);
        }
    }
    mKnob->widget()->setFont(font);
    if (mMuteRow) {
        mMuteRow->setFont(font);
    } else {
        mMuteGroup->setFont(font);
    }
    layOut();
    update();
    return *this;
}

OriginStereoStrip& OriginStereoStrip::setGainRange(int maximum, int threshold1, int threshold2, int minimum)
{
    if (auto* zoned = dynamic_cast<ZonedGainFader*>(mKnob.get())) {
        zoned->fader()->setZonedRange(maximum, threshold1, threshold2, minimum);
    }
    return *this;
}

void OriginStereoStrip::setMeterLevel(int side, int level)
{
    // Meters that are not a VolumeMeterS1M1 get the level together with the gain. The gain passed
    // is -90 while muted, and the fader's gain truncated to whole decibels otherwise.
    if (auto* peak = qobject_cast<VolumeMeterS1M1*>(mMeters[side])) {
        // The stereo meter of the side shows the level on both its bars.
        peak->setLevelLeft(level);
        peak->setLevelRight(level);
        return;
    }
    static_cast<VolumeMeterPair*>(mMeters[side])->setLevel(level, isMuted() ? -90 : int(mKnob->value()));
}

OriginStereoStrip& OriginStereoStrip::setMeterLevelLeft(int level)
{
    setMeterLevel(0, level);
    return *this;
}

OriginStereoStrip& OriginStereoStrip::setMeterLevelRight(int level)
{
    setMeterLevel(1, level);
    return *this;
}

OriginStereoStrip& OriginStereoStrip::resetMeterLeft()
{
    if (auto* peak = qobject_cast<VolumeMeterS1M1*>(mMeters[0])) {
        peak->reset();
    } else {
        static_cast<VolumeMeterPair*>(mMeters[0])->reset();
    }
    return *this;
}

OriginStereoStrip& OriginStereoStrip::resetMeterRight()
{
    if (auto* peak = qobject_cast<VolumeMeterS1M1*>(mMeters[1])) {
        peak->reset();
    } else {
        static_cast<VolumeMeterPair*>(mMeters[1])->reset();
    }
    return *this;
}

bool OriginStereoStrip::isMuted()
{
    // Reads mute from whichever mute widget the variant built; the row's MUTE state or the group's
    // attribute parsed by isOn.
    return mMuteRow ? mMuteRow->getStateMUTE() : isOn(mMuteGroup->getState(kMuteAttribute));
}

void OriginStereoStrip::showMute(bool on)
{
    if (mMuteRow) {
        mMuteRow->setStateMUTE(on);
    } else {
        mMuteGroup->setState(kMuteAttribute, on ? QStringLiteral("1") : QStringLiteral("0"), false);
    }
}

void OriginStereoStrip::clickMuteOff()
{
    if (mMuteRow) {
        // Unlike showMute, this variant notifies, so the state-changed slot runs, saves the unmute
        // and commits.
        mMuteRow->setStateMUTEAndNotify(false);
    } else {
        mMuteGroup->setState(kMuteAttribute, QStringLiteral("0"), true);
    }
}

void OriginStereoStrip::commitChanges()
{
    // Nothing is sent while commits are disabled, for example between startLoad and finishLoad.
    if (!isCommitEnabled()) {
        return;
    }
    switch (mVariant.sends) {
    case Sends::Gain:
        commitGainMute();
        break;
    case Sends::GainPair:
        commitGainMute({QStringLiteral("GAINLeft"), QStringLiteral("GAINRight")});
        break;
    case Sends::Matrix:
        commitMatrix();
        break;
    }
}

void OriginStereoStrip::commitMatrix()
{
    // Each channel to its own side with the fader's gain; nothing across.
    // MUTE and a disabled strip send zeros.
    const int diagonal = isEnable() && !isMuted() ? int(USBAudioAPI::decibelToFixed(double(mKnob->value()), -90.0)) : 0;
    // Only the two straight-through entries carry gain. For example, a muted or disabled strip
    // sends 0 to all four, and the cross entries are 0 in every case.
    const int values[4] = {diagonal, 0, 0, diagonal};
    for (int i = 0; i < 4; ++i) {
        // Each entry goes through its own last-sent holder, so the four are handled independently.
        commitValue(mMatrixLast[i], values[i], kMatrix[i]);
    }
}

void OriginStereoStrip::loadSettings()
{
    // If startLoad declines, nothing is loaded or shown. The mute and matrix holders and the gain
    // holder are handed over in two separate lists.
    if (!startLoad({&mLastMute, &mMatrixLast[0], &mMatrixLast[1], &mMatrixLast[2], &mMatrixLast[3]}, {&mLastGain})) {
        return;
    }
    // Zoned faders store their default as a float; whole-decibel faders store it as an int.
    const QVariant gainDefault =
        mVariant.fader == Fader::Zoned ? QVariant(mKnob->defaultValue()) : QVariant(int(mKnob->defaultValue()));
    writeDefaultsIfNew({{kGain, gainDefault}, {kMuteAttribute, false}});
    showStoredName();
    mKnob->showStored(value(kGain));
    showMute(storedMute());
    QList<QPair<QString, bool>> echoed;
    if (mVariant.languageNames) {
        // The audio source is echoed only for variants whose name follows the language.
        echoed << qMakePair(kAudioSource, false);
    }
    echoed << qMakePair(kGain, false) << qMakePair(kMuteAttribute, true);
    echoLoaded(echoed);
    finishLoad();
}

void OriginStereoStrip::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    if (!mVariant.languageNames || attribute != QLatin1String("Language")) {
        return;
    }
    // Only shown: the stored name stays and nothing is sent.
    if (value == QLatin1String("English")) {
        mNameBar->showName(defaultChannelName());
        return;
    }
    if (value != QLatin1String("Chinese")) {
        return;
    }
    // Only the two default names in kLanguageNames are translated. Any other name keeps what is
    // shown, and languages other than English and Chinese are ignored.
    for (const LanguageName& entry : kLanguageNames) {
        if (defaultChannelName() == QLatin1String(entry.name)) {
            mNameBar->showName(QString::fromUtf8(entry.chinese));
        }
    }
}

void OriginStereoStrip::in_widgetLinkedVSlider_valueChanged(float value)
{
    Q_UNUSED(value);
    gainMoved();
}

void OriginStereoStrip::in_widgetPushButtonGroup1_stateChanged(const QString& button, const QString& state)
{
    if (button != kMuteAttribute) {
        return;
    }
    // Mute is stored as a bool and committed at once. The commit then sends it according to the
    // variant's sends.
    saveValue(kMuteAttribute, isOn(state));
    commitChanges();
}

void OriginStereoStrip::resizeEvent(QResizeEvent* event)
{
    OriginChannel::resizeEvent(event);
    layOut();
}

void OriginStereoStrip::layOut()
{
    const int W = width();
    const int H = height();
    const Percent w(W);
    const Percent h(H);
    QWidget* left = mMeters[0];
    QWidget* right = mMeters[1];
    QWidget* fader = mKnob->widget();
    QWidget* mute = mMuteRow ? static_cast<QWidget*>(mMuteRow) : mMuteGroup;
    switch (mVariant.layout) {
    case Layout::A: {
        // Layout A places the meters below three stacked bands. From the left edge come a 7% gap,
        // a 30% meter, a 3% gap, a 24% fader, a 2% gap and a 30% meter.
        const int top = h.of(3) + h.of(5) + h.of(8);
        left->setGeometry(w.of(7), top, w.of(30), h.of(55));
        // The fader starts 3% higher than the meters and is 3% taller, so its bottom lines up with
        // theirs.
        fader->setGeometry(w.of(7) + w.of(30) + w.of(3), h.of(5) + h.of(8), w.of(24), h.of(3) + h.of(55));
        right->setGeometry(w.of(7) + w.of(30) + w.of(3) + w.of(24) + w.of(2), top, w.of(30), h.of(55));
        // In layouts A and B the mute control spans the whole width, 12% below the meters and 6%
        // tall.
        mute->setGeometry(0, top + h.of(55) + h.of(12), W, h.of(6));
        break;
    }
    case Layout::B: {
        const int top = h.of(3) + h.of(8);
        // Layout B places the right meter directly after the fader, with no gap, using 33% meters
        // and a 4% left margin.
        left->setGeometry(w.of(4), top, w.of(33), h.of(60));
        fader->setGeometry(w.of(4) + w.of(33) + w.of(3), top, w.of(24), h.of(60));
        right->setGeometry(w.of(4) + w.of(33) + w.of(3) + w.of(24), top, w.of(33), h.of(60));
        mute->setGeometry(0, top + h.of(60) + h.of(12), W, h.of(6));
        break;
    }
    case Layout::Centred: {
        // Centres the block of fader, two 30% meters, their 2% gaps and 6% outer margins. What is
        // left of the width after rounding is split between both sides.
        const int margin = (W - (w.of(24) + 2 * (w.of(30) + w.of(2) + w.of(6)))) / 2;
        const int top = h.of(2) + h.of(6) + h.of(8);
        // The fader is raised by 4.3 height units and lengthened by the same amount, so its bottom
        // stays level with the meters.
        const double raise = 4.3 * double(h.unit());
        left->setGeometry(margin + w.of(6), top, w.of(30), h.of(73));
        fader->setGeometry(margin + w.of(6) + w.of(30) + w.of(2), int(top - raise), w.of(24), int(h.of(73) + raise));
        right->setGeometry(margin + w.of(6) + w.of(30) + w.of(2) + w.of(24) + w.of(2), top, w.of(30), h.of(73));
        // The MUTE group keeps the shape of its minimum size.
        placeShaped(mute, w.timesDouble(14.5), h.of(88), double(float(W) - 0.28f * float(W)));
        break;
    }
    }
    // The name bar is laid out last, with the variant's radius share, after the widgets are
    // placed.
    layOutNameBar(mVariant.radiusShare);
}
