/*
 * Builds the dial level strip and wires its dial and MUTE group into the channel's shared gain and
 * mute handling. The dial is wrapped as mKnob so the shared code can show and read it. Each dial
 * move calls gainMoved, and a MUTE change is stored and then committed. loadSettings writes
 * defaults for a new workspace, then shows and echoes the stored gain and mute. layOut places the
 * children by percentages of the size on every resize.
 */
#include "OriginS1M12.h"

#include "widgets/buttons/groups/PushButtonGroupS1M4.h"
#include "widgets/dials/DialS1M6.h"
#include "widgets/meters/VolumeMeterS1M2.h"

#include <QFrame>
#include <QResizeEvent>

OriginS1M12::OriginS1M12(QWidget* parent, const QString& name)
    : OriginChannel(parent, name), mMeter(new VolumeMeterS1M2(mNameBar->frame())),
      mDial(new DialS1M6(mNameBar->frame())), mMute(new PushButtonGroupS1M4(mNameBar->frame()))
{
    mKnob = std::make_unique<GainKnobOf<DialS1M6>>(mDial);
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("OriginS1M12"));
    }
    setWindowTitle(QStringLiteral("Form"));
    setMinimumSize(67, 220);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mMeter->setObjectName(QStringLiteral("widgetVolumeMeter"));
    mDial->setObjectName(QStringLiteral("widgetDial"));
    mMute->setObjectName(QStringLiteral("widgetPushButtonGroup2"));
    mMute->setMinimumSize(12, 7);
    for (QWidget* child : {static_cast<QWidget*>(mMeter), static_cast<QWidget*>(mDial), static_cast<QWidget*>(mMute)}) {
        child->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    resize(minimumSize());
    mMeter->setHorizontalProportions(9, 10, 18, 22);
    mMeter->setVerticalProportions(8, 3, 2, 2, 85, 0);
    mMeter->setScaleTicksHidden(true);
    mDial->setInfinityAtMin(true);
    // The signal's value is dropped here; only the fact of a move is reported.
    connect(mDial, &DialS1M6::valueChanged, this, [this] { gainMoved(); });
    connect(mMute, &PushButtonGroupS1M4::stateChanged, this, &OriginS1M12::in_widgetPushButtonGroup2_stateChanged,
            Qt::UniqueConnection);
    layOut();
}

OriginS1M12::~OriginS1M12() = default;

OriginS1M12& OriginS1M12::setFont(const QFont& font)
{
    mFont = font;
    mMeter->setFont(font);
    mDial->setFont(font);
    mMute->setFont(font);
    layOut();
    update();
    return *this;
}

OriginS1M12& OriginS1M12::setGainRange(int maximum, int threshold1, int threshold2, int minimum)
{
    mDial->setZonedRange(maximum, threshold1, threshold2, minimum);
    return *this;
}

OriginS1M12& OriginS1M12::setMeterLevelLeft(int level)
{
    mMeter->setLevelLeft(level);
    return *this;
}

OriginS1M12& OriginS1M12::setMeterLevelRight(int level)
{
    mMeter->setLevelRight(level);
    return *this;
}

OriginS1M12& OriginS1M12::resetMeterLeft()
{
    mMeter->resetLeft();
    return *this;
}

OriginS1M12& OriginS1M12::resetMeterRight()
{
    mMeter->resetRight();
    return *this;
}

OriginS1M12& OriginS1M12::releaseMeterLeft()
{
    mMeter->releaseLeftLevel();
    return *this;
}

OriginS1M12& OriginS1M12::releaseMeterRight()
{
    mMeter->releaseRightLevel();
    return *this;
}

bool OriginS1M12::isMuted()
{
    // The state is a decimal string; anything that does not parse gives 0 and counts as not muted.
    return mMute->getState(kMuteAttribute).toInt(nullptr, 10) != 0;
}

void OriginS1M12::showMute(bool on)
{
    // The last argument is false here and true in clickMuteOff, the only difference between
    // showing a state and clicking it.
    mMute->setState(kMuteAttribute, on ? QStringLiteral("1") : QStringLiteral("0"), false);
}

void OriginS1M12::clickMuteOff()
{
    mMute->setState(kMuteAttribute, QStringLiteral("0"), true);
}

void OriginS1M12::commitChanges()
{
    // Only GAIN and MUTE are sent, and nothing at all while committing is off.
    if (isCommitEnabled()) {
        commitGainMute();
    }
}

void OriginS1M12::loadSettings()
{
    if (!startLoad({&mLastMute}, {&mLastGain})) {
        return;
    }
    writeDefaultsIfNew({{kMuteAttribute, false}, {kGain, mKnob->defaultValue()}});
    showStoredName();
    mKnob->showStored(value(kGain));
    showMute(storedMute());
    echoLoaded({{kMuteAttribute, true}, {kGain, false}});
    finishLoad();
}

void OriginS1M12::in_widgetPushButtonGroup2_stateChanged(const QString& button, const QString& state)
{
    if (button != kMuteAttribute) {
        return;
    }
    // Any nonzero number stores true, so "1" mutes and "0" or a non-number unmutes.
    saveValue(kMuteAttribute, state.toInt(nullptr, 10) != 0);
    commitChanges();
}

void OriginS1M12::resizeEvent(QResizeEvent* event)
{
    OriginChannel::resizeEvent(event);
    layOut();
}

void OriginS1M12::layOut()
{
    const int W = width();
    const Percent w(W);
    const Percent h(height());
    mMeter->setGeometry(w.of(16), h.of(8), w.of(68), h.of(57));
    // The dial spans the full width and starts 1 % + 5 % below the meter's bottom.
    mDial->setGeometry(0, h.of(8) + h.of(57) + h.of(1) + h.of(5), W, h.of(19));
    // The MUTE group keeps the shape of its minimum size.
    placeShaped(mMute, w.of(15), h.of(87), double(float(W) - 0.28f * float(W)));
    layOutNameBar(0.06);
}
