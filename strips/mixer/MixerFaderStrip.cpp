#include "MixerFaderStrip.h"

#include "MixKeys.h"
#include "strips/base/StripNameBar.h"
#include "widgets/meters/VolumeMeterS1M4.h"
#include "widgets/meters/VolumeMeterS1M5.h"
#include "widgets/sliders/VSliderS1M1.h"

#include <QFrame>
#include <QResizeEvent>

MixerFaderStrip::MixerFaderStrip(Model model, QWidget* parent, const QString& name)
    : MixerStrip(model == Model::Spread ? QStringLiteral("MixerS1M3") : QStringLiteral("MixerS1M2"), parent, name),
      mModel(model)
{
    QFrame* frame = mNameBar->frame();
    mButtons =
        MixerButtons::makeSoloMuteGroup(frame, [this](Side side, Key key, bool on) { buttonClicked(side, key, on); });
    mMeterLeft = new VolumeMeterS1M4(frame);
    mMeterRight = new VolumeMeterS1M5(frame);
    mFader = new VSliderS1M1(frame);
    mMeterLeft->setObjectName(QStringLiteral("widgetLinkedMeterLeft"));
    mMeterRight->setObjectName(QStringLiteral("widgetLinkedMeterRight"));
    mFader->setObjectName(QStringLiteral("widgetLinkedVSlider"));
    for (VolumeMeterS1M4* meter : {mMeterLeft, static_cast<VolumeMeterS1M4*>(mMeterRight)}) {
        meter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        meter->setHorizontalProportions(43, 8, 20, 15, 14);
        meter->setVerticalProportions(2, 2, 94, 2);
        meter->setScaleTicksHidden(true);
    }
    mFader->setRange(MixMatrix::kMinimumGain, MixMatrix::kMaximumGain);
    mFader->setDefaultValue(0);
    mFader->setSectionPercents(6, 4, 90);
    mFader->setInfinityAtMin(true);
    connect(mFader, &VSliderS1M1::valueChanged, this, [this](int value) {
        saveValue(currentKey(MixKeys::kGain), value);
        commitChanges();
    });
    setMinimumSize(56, 220);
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

QList<MixerStrip::StoredKey> MixerFaderStrip::storedKeys() const
{
    return {
        {MixKeys::kGain, Kind::Number, 0}, {MixKeys::kSolo, Kind::Flag, false}, {MixKeys::kMute, Kind::Flag, false}};
}

void MixerFaderStrip::showMix(const QString& mix)
{
    mFader->setValue(storedGain(mix, MixKeys::kGain));
}

MixMatrix::Cells MixerFaderStrip::cellsOf(qint64 fixed) const
{
    return mModel == Model::Spread ? MixMatrix::spreadCells(fixed, mBalanceLeft, mBalanceRight)
                                   : MixMatrix::straightCells(fixed);
}

MixMatrix::Cells MixerFaderStrip::currentCells()
{
    const bool muted = mButtons->state(Side::Main, Key::Mute);
    return cellsOf(muted ? 0 : MixMatrix::fixedGain(mFader->value()));
}

MixMatrix::Cells MixerFaderStrip::storedCells(const QString& mix, int soloCount)
{
    const bool on = storedOn(mix, Side::Main, soloCount);
    return cellsOf(on ? MixMatrix::fixedGain(storedGain(mix, MixKeys::kGain)) : 0);
}

void MixerFaderStrip::setBalance(Side side, int balance, bool commitAll)
{
    (side == Side::Right ? mBalanceRight : mBalanceLeft) = MixMatrix::spreadBalance(balance);
    if (commitAll) {
        commitAllMixes();
    }
}

void MixerFaderStrip::commitAllMixes()
{
    sendOtherMixes(false);
    commitChanges();
}

int MixerFaderStrip::heardGain()
{
    return mButtons->state(Side::Main, Key::Mute) ? MixMatrix::kMinimumGain : mFader->value();
}

MixerFaderStrip& MixerFaderStrip::setMeterLevelLeft(int level)
{
    if (mModel == Model::Straight) {
        mMeterLeft->setLevel(level, heardGain());
    } else if (MixMatrix::takeLevel(level, mLevelLeft)) {
        refreshSpreadMeters();
    }
    return *this;
}

MixerFaderStrip& MixerFaderStrip::setMeterLevelRight(int level)
{
    if (mModel == Model::Straight) {
        mMeterRight->setLevel(level, heardGain());
    } else if (MixMatrix::takeLevel(level, mLevelRight)) {
        refreshSpreadMeters();
    }
    return *this;
}

void MixerFaderStrip::refreshSpreadMeters()
{
    const MixMatrix::MeterGains gains =
        MixMatrix::spreadMeterGains(mLevelLeft, mLevelRight, heardGain(), mBalanceLeft, mBalanceRight);
    mMeterLeft->setLevel(mLevelLeft, gains.left);
    mMeterRight->setLevel(mLevelRight, gains.right);
}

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
    const int W = width();
    const int H = height();
    const float w = float(W / 100.0);
    const float h = float(H / 100.0);
    const auto a = [w](int n) { return int(float(n) * w); };
    const auto b = [h](int n) { return int(float(n) * h); };
    const int nameHeight = b(8);
    layOutName(W, nameHeight, int(nameHeight / 100.0 * 50.0), int(W * 0.06));
    // Meter, fader and meter centred in a row with gaps of 2 %.
    const int m = (W - a(24) - 2 * a(34) - 4 * a(2)) / 2;
    const int top = b(8) + b(6);
    mMeterLeft->setGeometry(m + a(2), top, a(34), b(68));
    mFader->setGeometry(m + 2 * a(2) + a(34), int(top - 4.1 * h), a(24), int(b(68) + 4.1 * h));
    mMeterRight->setGeometry(m + 3 * a(2) + a(34) + a(24), top, a(34), b(68));
    // The group keeps the aspect of its minimum size.
    QWidget* group = mButtons->linkedWidgets().first();
    const float groupWidth = float(W) - 14 * w;
    group->setGeometry(groupPlace(a(7), int(82.5 * h), groupWidth, group->minimumSize(), H));
}
