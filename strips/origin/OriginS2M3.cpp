/*
 * Builds a Game unit that takes its source from a grouped drop-down selector, with a gain knob and
 * mute. A choice in the selector reaches in_btnInput_actionChanged, which stores and saves the
 * text and then commits. setAudioSource and storeAudioSource store the text without sending it.
 * The next commitChanges sends source, mute and gain, each only when it differs from what was last
 * sent. The meter ring shows the mean of whichever stereo pair was updated last.
 */
#include "OriginS2M3.h"

#include "widgets/buttons/PushButtonS2M1.h"
#include "widgets/dials/DialS1M8.h"
#include "widgets/selectors/ComboBoxS2M1.h"

#include <QBoxLayout>

#include <algorithm>

namespace {

constexpr double kReferenceHeight = 206;
constexpr double kTopBand = 22;
constexpr double kSourceRowHeight = 19;
constexpr double kKnobBandHeight = 80;
constexpr double kMuteRowHeight = 32;

const QString kAudioSource = QStringLiteral("AudioSource");

} // namespace

OriginS2M3::OriginS2M3(QWidget* parent, const QString& name)
    : GameUnitFrame(
          parent, name,
          {"OriginS2M3", QSize(197, 407), QSize(118, 154), kReferenceHeight, LevelMix::Mean, 0.0f, "GameBtnMute"})
{
    auto* top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout"));
    widget_btnGroup1 = makeRow(QStringLiteral("widget_btnGroup1"), top);
    btnInput = new ComboBoxS2M1(widget_btnGroup1);
    btnInput->setObjectName(QStringLiteral("btnInput"));
    top->addWidget(btnInput);
    auto* mute = new QVBoxLayout;
    mute->setObjectName(QStringLiteral("verticalLayout_2"));
    widget_btnGroup2 = makeRow(QStringLiteral("widget_btnGroup2"), mute);
    mute->addWidget(muteButton(), 0, Qt::AlignHCenter);
    connect(btnInput, &ComboBoxS2M1::actionChanged, this, &OriginS2M3::in_btnInput_actionChanged);
}

void OriginS2M3::commitChanges()
{
    if (!canSend()) {
        return;
    }
    commitValue(mAudioSourceLast, mAudioSource, kAudioSource);
    commitMute();
    commitGain();
}

void OriginS2M3::loadSettings()
{
    setCommitEnabled(false);
    // A fresh unit starts on mDefaultAudioSource, so setDefaultAudioSource has to come before
    // loadSettings to have any effect.
    writeDefaultsIfNew(
        {{kAudioSource, mDefaultAudioSource}, {kGainKey, gainKnob()->defaultValue()}, {kMuteKey, false}});
    showStoredCaption();
    adoptAudioSource(value(kAudioSource).toString());
    btnInput->setCurrentAction(mAudioSource);
    // The stored gain keeps its fraction (a zoned knob holds half decibels);
    // a number the knob cannot show is limited to its range.
    const DialS1M8* knob = gainKnob();
    // The lower bound is the smaller of the knob's two ends, so it never exceeds the upper bound,
    // even on a knob whose minimum lies above its maximum. The limited value is written back on
    // the next line.
    mGain = readNumber(kGainKey, float(knob->defaultValue()), float(std::min(knob->minimum(), knob->maximum())),
                       float(knob->maximum()));
    saveValue(kGainKey, mGain);
    gainKnob()->setValue(mGain, false);
    mMute = value(kMuteKey).toBool();
    saveValue(kMuteKey, mMute);
    showMute(mMute);
    setCommitEnabled(true);
    commitChanges();
}

OriginS2M3& OriginS2M3::setDefaultAudioSource(const QString& source)
{
    mDefaultAudioSource = source;
    return *this;
}

OriginS2M3& OriginS2M3::addAudioSourceGroup(const QString& group, const QStringList& names, const QStringList& icons)
{
    btnInput->addMenu(group);
    for (qsizetype i = 0; i < names.size(); ++i) {
        btnInput->addMenuAction(group, names.at(i), icons.value(i));
    }
    return *this;
}

OriginS2M3& OriginS2M3::addAudioSourceMenu(const QString& group)
{
    btnInput->addMenu(group);
    return *this;
}

OriginS2M3& OriginS2M3::addAudioSourceMenuAction(const QString& group, const QString& name, const QString& icon)
{
    btnInput->addMenuAction(group, name, icon);
    return *this;
}

OriginS2M3& OriginS2M3::setAudioSource(const QString& name)
{
    adoptAudioSource(name);
    btnInput->setCurrentAction(name);
    return *this;
}

OriginS2M3& OriginS2M3::setAudioSource(const QString& group, const QString& name)
{
    adoptAudioSource(name);
    btnInput->setCurrentMenuAction(group, name);
    return *this;
}

OriginS2M3& OriginS2M3::storeAudioSource(const QString& name)
{
    // Unlike setAudioSource, this leaves the selector's face as it is.
    adoptAudioSource(name);
    return *this;
}

void OriginS2M3::adoptAudioSource(const QString& name)
{
    mAudioSource = name;
    // This only stores and saves; nothing reaches the device until a commitChanges.
    saveValue(kAudioSource, name);
}

OriginS2M3& OriginS2M3::setMeterLevelRange(float minimum, float maximum)
{
    setLevelRange(minimum, maximum);
    return *this;
}

OriginS2M3& OriginS2M3::setPairLevel(int pair, int side, float level)
{
    mMeterLevels[pair][side] = level;
    // The ring follows the pair just changed: left -10 and right -20 on pair A give -15, whatever
    // pairs B and C hold.
    setMeterLevel((mMeterLevels[pair][0] + mMeterLevels[pair][1]) * 0.5f);
    return *this;
}

void OriginS2M3::in_btnInput_actionChanged(QString actionName)
{
    adoptAudioSource(actionName);
    commitChanges();
}

void OriginS2M3::fontApplied(const QFont& font)
{
    btnInput->setFont(font);
}

void OriginS2M3::themeApplied(const QColor& color)
{
    btnInput->setThemeColor(color);
}

void OriginS2M3::layOutRows(Rows& rows)
{
    widget_btnGroup1->setGeometry(rows.band(2 * kTopBand, kSourceRowHeight));
    // The integer division comes first: a row 97 wide gives 97 / 5 = 19, times 4 = 76 pixels, a
    // little under four fifths.
    btnInput->setFixedSize(widget_btnGroup1->width() / 5 * 4, widget_btnGroup1->height());
    gainKnob()->setGeometry(rows.next(kKnobBandHeight, 0.15));
    layOutMuteRow(widget_btnGroup2, rows.next(kMuteRowHeight, 0.21));
}
