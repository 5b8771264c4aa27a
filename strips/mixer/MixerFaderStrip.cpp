/*
 * Builds and drives the single-fader strip in three variants, each fixed by a static Variant
 * record: class name, balance scale, starting balance, minimum size, and whether the tall layout
 * with peak meters is used. Each fader move stores the gain under the current mix's key and
 * commits it. cellsOf pans by the owner's balances when the variant has a scale and sends straight
 * otherwise. The straight variant passes meter levels directly to its meters. The others keep them
 * in mLevelLeft and mLevelRight and feed them through refreshPannedMeters when a level changes;
 * the tall variant also does so after a balance change, a fader move or a MUTE click.
 */
#include "MixerFaderStrip.h"

#include "MixKeys.h"
#include "strips/base/GroupPlace.h"
#include "strips/base/StripMeters.h"
#include "strips/base/StripNameBar.h"
#include "widgets/meters/VolumeMeterS1M10.h"
#include "widgets/sliders/VSliderS1M1.h"

#include <QColor>
#include <QFrame>
#include <QResizeEvent>

// What the single-fader strips do differently.
struct MixerFaderStrip::Variant
{
    QString className;
    int scale;          // of the owner's balances; 0: no balances, left to left
    int initialBalance; // both channels' until the owner sets them
    // Used both as the strip's minimum size and as its starting size.
    QSize minimum;
    bool tall; // the percent strip's layout, peak meters and meters that follow every control
};

// Returns a function-local static, so mVariant can keep the reference for the strip's whole life;
// Straight and any other value fall through to the straight record.
const MixerFaderStrip::Variant& MixerFaderStrip::variantOf(Model model)
{
    static const Variant straight{QStringLiteral("MixerS1M2"), 0, 0, {56, 220}, false};
    static const Variant spread{QStringLiteral("MixerS1M3"), MixMatrix::kSpreadScale, 0, {56, 220}, false};
    // Percent is the only tall record, and it starts both balances at 50, the middle of its 0..100
    // scale.
    static const Variant percent{QStringLiteral("MixerS1M6"), MixMatrix::kPercentScale, 50, {100, 273}, true};
    switch (model) {
    case Model::Spread:
        return spread;
    case Model::Percent:
        return percent;
    case Model::Straight:
        break;
    }
    return straight;
}

namespace {

// The solid bar colour greyMeters paints while MUTE is on.
const QColor kGrey(QStringLiteral("#707070"));

} // namespace

// mVariant is declared before both balances, so it is bound before they read initialBalance;
// reordering those members would read through an unbound reference.
MixerFaderStrip::MixerFaderStrip(Model model, QWidget* parent, const QString& name)
    : MixerStrip(variantOf(model).className, parent, name), mVariant(variantOf(model)),
      mBalanceLeft(mVariant.initialBalance), mBalanceRight(mVariant.initialBalance)
{
    QFrame* frame = mNameBar->frame();
    mButtons =
        MixerButtons::makeSoloMuteGroup(frame, [this](Side side, Key key, bool on) { buttonClicked(side, key, on); });
    // The tall variant asks for peak meters; mGreyable is the list greyMeters walks.
    const StripMeters meters =
        StripMeters::make(frame, mVariant.tall ? StripMeters::Kind::Peak : StripMeters::Kind::Level);
    mMeterLeft = meters.left;
    mMeterRight = meters.right;
    mGreyable = meters.peak;
    mFader = new VSliderS1M1(frame);
    mFader->setObjectName(QStringLiteral("widgetLinkedVSlider"));
    mFader->setRange(MixMatrix::kMinimumGain, MixMatrix::kMaximumGain);
    mFader->setDefaultValue(0);
    mFader->setSectionPercents(6, 4, 90);
    mFader->setInfinityAtMin(true);
    // The tall variant's meters include the fader's gain, so they are refed on every move.
    connect(mFader, &VSliderS1M1::valueChanged, this, [this](int value) {
        saveValue(currentKey(MixKeys::kGain), value);
        commitChanges();
        if (mVariant.tall) {
            refreshPannedMeters();
        }
    });
    // Sized and laid out once here, because no resize event has arrived yet.
    setMinimumSize(mVariant.minimum);
    resize(minimumSize());
    layOut();
}

MixerFaderStrip::~MixerFaderStrip() = default;

MixerFaderStrip& MixerFaderStrip::setFont(const QFont& font)
{
    mFont = font;
    mMeterLeft->setFont(font);
    mFader->setFont(font);
    mMeterRight->setFont(font);
    mButtons->setFont(font);
    layOut();
    update();
    return *this;
}

// Balances are not among these keys, so they are the same in every mix.
QList<MixerStrip::StoredKey> MixerFaderStrip::storedKeys() const
{
    return {
        {MixKeys::kGain, Kind::Number, 0}, {MixKeys::kSolo, Kind::Flag, false}, {MixKeys::kMute, Kind::Flag, false}};
}

// Only the fader is loaded here; SOLO and MUTE are not set by this method.
void MixerFaderStrip::showMix(const QString& mix)
{
    mFader->setValue(storedGain(mix, MixKeys::kGain));
}

// With a scale, both balances split each channel between the mix's sides; with scale 0, left goes
// to left and right to right.
MixMatrix::Cells MixerFaderStrip::cellsOf(qint64 fixed) const
{
    return mVariant.scale != 0 ? MixMatrix::pannedCells(fixed, mBalanceLeft, mBalanceRight, mVariant.scale)
                               : MixMatrix::straightCells(fixed);
}

// A muted strip sends fixed gain 0; otherwise the fader's value goes through fixedGain.
MixMatrix::Cells MixerFaderStrip::currentCells()
{
    const bool muted = mButtons->state(Side::Main, Key::Mute);
    return cellsOf(muted ? 0 : MixMatrix::fixedGain(mFader->value()));
}

// storedOn weighs the mix's stored buttons against soloCount; a strip that is off sends fixed gain
// 0.
MixMatrix::Cells MixerFaderStrip::storedCells(const QString& mix, int soloCount)
{
    const bool on = storedOn(mix, Side::Main, soloCount);
    return cellsOf(on ? MixMatrix::fixedGain(storedGain(mix, MixKeys::kGain)) : 0);
}

// Only the pair's MUTE exists here. The meters are repainted only while greying is on, and refed
// only when a click caused the change.
void MixerFaderStrip::muteChanged(Side side, bool byClick)
{
    if (side != Side::Main) {
        return;
    }
    if (mMuteGreyed) {
        greyMeters();
    }
    if (byClick && mVariant.tall) {
        refreshPannedMeters();
    }
}

// Unmuting clears the solid colour with an invalid QColor.
void MixerFaderStrip::greyMeters()
{
    const bool muted = mButtons->state(Side::Main, Key::Mute);
    for (VolumeMeterS1M10* meter : std::as_const(mGreyable)) {
        meter->setSolidBarColor(muted, muted ? kGrey : QColor());
    }
}

// Any side other than Right writes the left balance, Main included. Straight strips ignore
// balances entirely.
void MixerFaderStrip::setBalance(Side side, int balance, bool commitAll)
{
    if (mVariant.scale == 0) {
        return;
    }
    (side == Side::Right ? mBalanceRight : mBalanceLeft) = MixMatrix::pannedBalance(balance, mVariant.scale);
    if (commitAll) {
        commitAllMixes();
    }
    if (mVariant.tall) {
        refreshPannedMeters();
    }
}

// Every other mix is sent first, then the current mix's pending changes are committed.
void MixerFaderStrip::commitAllMixes()
{
    sendOtherMixes(false);
    commitChanges();
}

// A greyed MUTE leaves the fader's gain in place, so the meters keep moving in grey.
int MixerFaderStrip::heardGain()
{
    const bool silenced = mButtons->state(Side::Main, Key::Mute) && !mMuteGreyed;
    return silenced ? MixMatrix::kMinimumGain : mFader->value();
}

// MixMatrix::takeLevel receives stored by reference; the meters are refed only when it returns
// true.
void MixerFaderStrip::takeLevel(int level, int& stored)
{
    if (MixMatrix::takeLevel(level, stored)) {
        refreshPannedMeters();
    }
}

// pannedMeterGains needs both channels' levels, so panned variants keep each level instead of
// passing it straight to its meter.
MixerFaderStrip& MixerFaderStrip::setMeterLevelLeft(int level)
{
    if (mVariant.scale == 0) {
        mMeterLeft->setLevel(level, heardGain());
    } else {
        takeLevel(level, mLevelLeft);
    }
    return *this;
}

MixerFaderStrip& MixerFaderStrip::setMeterLevelRight(int level)
{
    if (mVariant.scale == 0) {
        mMeterRight->setLevel(level, heardGain());
    } else {
        takeLevel(level, mLevelRight);
    }
    return *this;
}

// Updates the kept level as well, but feeds only this meter's origin bar, not the panned gains.
MixerFaderStrip& MixerFaderStrip::setMeterOriginLevelLeft(int level)
{
    if (MixMatrix::takeLevel(level, mLevelLeft)) {
        mMeterLeft->setOriginLevel(mLevelLeft);
    }
    return *this;
}

MixerFaderStrip& MixerFaderStrip::setMeterOriginLevelRight(int level)
{
    if (MixMatrix::takeLevel(level, mLevelRight)) {
        mMeterRight->setOriginLevel(mLevelRight);
    }
    return *this;
}

void MixerFaderStrip::refreshPannedMeters()
{
    if (mVariant.scale == 0) {
        return;
    }
    const MixMatrix::MeterGains gains =
        MixMatrix::pannedMeterGains(mLevelLeft, mLevelRight, heardGain(), mBalanceLeft, mBalanceRight, mVariant.scale);
    mMeterLeft->setLevel(mLevelLeft, gains.left);
    mMeterRight->setLevel(mLevelRight, gains.right);
}

// Reset and release act on the meter widget only; mLevelLeft and mLevelRight keep their values, so
// the next refresh feeds the old levels again.
MixerFaderStrip& MixerFaderStrip::resetMeterLeft()
{
    mMeterLeft->reset();
    return *this;
}

MixerFaderStrip& MixerFaderStrip::resetMeterRight()
{
    mMeterRight->reset();
    return *this;
}

MixerFaderStrip& MixerFaderStrip::releaseMeterLeft()
{
    mMeterLeft->releaseLevels();
    return *this;
}

MixerFaderStrip& MixerFaderStrip::releaseMeterRight()
{
    mMeterRight->releaseLevels();
    return *this;
}

void MixerFaderStrip::resizeEvent(QResizeEvent* event)
{
    MixerStrip::resizeEvent(event);
    layOut();
}

void MixerFaderStrip::layOut()
{
    if (mVariant.tall) {
        layOutTall();
    } else {
        layOutBlock();
    }
}

// a(n) and b(n) are n percent of the width and the height, truncated. At 56 x 220, a(24)=13,
// a(34)=19, a(2)=1, b(68)=149 and top=30.
void MixerFaderStrip::layOutBlock()
{
    const int W = width();
    const int H = height();
    const float w = float(W / 100.0);
    const float h = float(H / 100.0);
    const auto a = [w](int n) { return int(float(n) * w); };
    const auto b = [h](int n) { return int(float(n) * h); };
    const int nameHeight = b(8);
    // Close button is half the name height; corner radius is 6 % of the width.
    layOutName(W, nameHeight, int(nameHeight / 100.0 * 50.0), int(W * 0.06), StripNameBar::FontRule::Stepped);
    // Meter, fader and meter centred in a row with gaps of 2 %.
    const int m = (W - a(24) - 2 * a(34) - 4 * a(2)) / 2;
    const int top = b(8) + b(6);
    mMeterLeft->setGeometry(m + a(2), top, a(34), b(68));
    // The fader starts 4.1 % of the height above the meters and grows by the same amount, so its
    // bottom meets theirs.
    mFader->setGeometry(m + 2 * a(2) + a(34), int(top - 4.1 * h), a(24), int(b(68) + 4.1 * h));
    mMeterRight->setGeometry(m + 3 * a(2) + a(34) + a(24), top, a(34), b(68));
    // The group keeps the aspect of its minimum size.
    QWidget* group = mButtons->linkedWidgets().first();
    // The group is inset 7 % from each side.
    const float groupWidth = float(W) - 14 * w;
    group->setGeometry(groupPlace(a(7), int(82.5 * h), groupWidth, group->minimumSize(), H));
}

// The percent strip is drawn for 100 x 273: every length is its share of
// that, truncated, with the meters and the fader as one block in the middle.
void MixerFaderStrip::layOutTall()
{
    const int W = width();
    const int H = height();
    const float sx = float(W / 100.0);
    const float sy = float(H / 273.0);
    const auto x = [sx](float n) { return n * sx; };
    const auto y = [sy](float n) { return n * sy; };
    // The meters and fader take 27+18+27=72 units; at W=100 x0=14, so they span 14..41, 41..59 and
    // 59..86.
    const float x0 = (float(W) - x(72)) / 2;
    const int nameHeight = int(y(20));
    layOutName(W, nameHeight, int(y(10)), int(0.04 * W), StripNameBar::FontRule::Plain);
    mMeterLeft->setGeometry(int(x0), int(y(28)), int(x(27)), int(y(190)));
    // The fader starts 10 units below the meters' top.
    mFader->setGeometry(int(x0 + x(27)), int(y(38)), int(x(18)), int(y(181)));
    mMeterRight->setGeometry(int(x0 + x(45)), int(y(28)), int(x(27)), int(y(190)));
    // The button group is inset 10 units from each side.
    mButtons->linkedWidgets().first()->setGeometry(int(x(10)), int(y(222)), int(float(W) - x(20)), int(y(52)));
}
