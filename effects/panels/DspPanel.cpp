/*
 * Builds a DSP panel from its table: one dial, caption and optional settings button per knob, one
 * flag per switch row, and a checkable bypass button, all on the name bar's frame. Each knob moves
 * a list of value indices together. mValues holds the current values and mLastSent the ones last
 * committed, so commitChanges sends a knob's attribute only when one of its values differs, and
 * sends the bypass only when it differs from mLastBypass. User moves write every index of the
 * knob, save it and commit; the apply setters mirror the device with the dials kept quiet.
 * loadSettings runs with commit off, then commits once.
 */
#include "DspPanel.h"

#include "EffectFrame.h"
#include "EffectPanelLook.h"
#include "StoredRange.h"
#include "app/GlobalFont.h"
#include "widgets/LanguageTexts.h"
#include "widgets/Restyle.h"
#include "widgets/dials/DialS1M10.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>

#include <cmath>

namespace {

// Used both as the workspace key for saveValue and setValue and as the attribute commitChanges
// sends.
const QString kBypass = QStringLiteral("Bypass");
// Chosen by stateColour: none of a knob's switches on, some on, all on.
const QColor kOff = QColor::fromString("#545754");
const QColor kOneOn = QColor::fromString("#619875");
const QColor kOn = QColor::fromString("#43cf7c");

} // namespace

// mValues and mLastSent start with one entry per table value, all at initialValue, so nothing
// differs until a value moves. The table is held by reference and must outlive the panel.
DspPanel::DspPanel(QWidget* parent, const QString& name, const DspTable& table)
    : NamedChannel(parent, name), mTable(table), mBypassButton(new QPushButton(mNameBar->frame())),
      mValues(table.values.size(), table.initialValue), mLastSent(table.values.size(), table.initialValue),
      mTexts(std::make_unique<LanguageTexts>())
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Form"));
    setMinimumSize(table.minimum);
    resize(table.minimum);
    // The title is the panel's own, not a name to edit.
    mNameBar->edit()->setReadOnly(true);
    mNameBar->edit()->setFocusPolicy(Qt::NoFocus);
    // One flag per switch row, all on until applySwitches sets them.
    for (const DspSwitch& row : table.switches) {
        Q_UNUSED(row);
        mSwitches.append(true);
    }
    for (const DspKnob& knob : table.knobs) {
        // The dial's range, reset and starting display come from the knob's first value; any
        // further values share that dial.
        const DspValue& first = table.values.at(knob.values.first());
        auto* dial = new DialS1M10(mNameBar->frame());
        dial->setObjectName(knob.dial);
        dial->setRange(first.minimum, first.maximum).setDefaultValue(first.reset);
        dial->setSteps(knob.steps[0], knob.steps[1], knob.steps[2]);
        // A negative decimals count gives whole steps instead of a decimal count.
        if (knob.decimals < 0) {
            dial->setIntegerSteps(true);
        } else {
            dial->setDecimals(knob.decimals);
        }
        dial->setTextVisible(true).setInfinityAtMin(false);
        dial->setMixedValues(first.reset, first.reset, first.reset);
        dial->setStateColors(kOff, kOneOn, kOn);
        mDials.append(dial);
        auto* label = new QLabel(QString::fromUtf8(knob.chinese), mNameBar->frame());
        label->setObjectName(knob.label);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(table.captionStyle);
        mCaptions.append(label);
        mTexts->add(label, knob.english, knob.chinese);
        // A null entry keeps mSettings aligned with mDials by knob index, so settingsButton(knob)
        // and the connect loop below can index it directly.
        QPushButton* settings = nullptr;
        if (!knob.settingsButton.isEmpty()) {
            settings = new QPushButton(mNameBar->frame());
            settings->setObjectName(knob.settingsButton);
            settings->setFocusPolicy(Qt::NoFocus);
            settings->setStyleSheet(QStringLiteral("QPushButton { image: url(:/Icon/Settings_2.png); border: none; }"));
        }
        mSettings.append(settings);
    }
    mTexts->add(mNameBar->edit(), table.titleEnglish, table.titleChinese);
    mBypassButton->setObjectName(QStringLiteral("pushButtonBypass"));
    mBypassButton->setCheckable(true);
    mBypassButton->setFocusPolicy(Qt::NoFocus);
    mBypassButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mBypassButton->setMinimumSize(1, 1);
    // Sets the unchecked image and stores Bypass = false; mLastBypass is false as well, so no
    // bypass goes out until it changes.
    applyBypass(false);

    // The close button hides itself first and names the panel itself.
    QPushButton* close = mNameBar->closeButton();
    // The name bar's own handler is dropped, so a click only runs the lambda below.
    disconnect(close, &QPushButton::clicked, mNameBar, nullptr);
    connect(close, &QPushButton::clicked, this, [this, close] {
        close->hide();
        send(QStringLiteral("Hide"), QStringLiteral("1"));
    });
    for (int knob = 0; knob < mDials.size(); ++knob) {
        // Each dial captures its index, so userMoved knows which knob's values to write.
        connect(mDials[knob], &DialS1M10::valueChanged, this, [this, knob](float value) { userMoved(knob, value); });
    }
    connect(mBypassButton, &QPushButton::clicked, this, [this](bool checked) {
        // Set before the commit so commitChanges finds mBypass differing from mLastBypass and
        // sends it.
        mBypass = checked;
        saveValue(kBypass, checked);
        updateBypassStyle();
        commitChanges();
    });
    for (int knob = 0; knob < mSettings.size(); ++knob) {
        if (QPushButton* settings = mSettings[knob]) {
            // The target is copied into the lambda; the click emits under the target's name, not
            // the panel's.
            const QString target = mTable.knobs[knob].settingsTarget;
            connect(settings, &QPushButton::clicked, this,
                    [this, target] { emit attributeChanged(target, QStringLiteral("Show"), QStringLiteral("1")); });
        }
    }
}

DspPanel::~DspPanel() = default;

QColor DspPanel::stateColour(int on, int of)
{
    // on counts the switches that are on, of how many the knob has: e.g. 1 of 2 gives kOneOn, 1 of
    // 1 and 2 of 2 give kOn, 0 gives kOff.
    return on == of ? kOn : (on == 0 ? kOff : kOneOn);
}

int DspPanel::knobOf(int value) const
{
    // A value index belongs to the first knob listing it; no knob gives -1.
    for (int knob = 0; knob < mTable.knobs.size(); ++knob) {
        if (mTable.knobs[knob].values.contains(value)) {
            return knob;
        }
    }
    return -1;
}

void DspPanel::showKnob(int knob)
{
    // The held values are gathered in the knob's table order and mapped by its shown function; the
    // blocker keeps setMixedValues from firing valueChanged back into userMoved.
    QList<float> values;
    for (int index : mTable.knobs[knob].values) {
        values.append(mValues[index]);
    }
    const std::array<float, 3> shown = mTable.knobs[knob].shown(values);
    const QSignalBlocker quiet(mDials[knob]);
    mDials[knob]->setMixedValues(shown[0], shown[1], shown[2]);
}

void DspPanel::userMoved(int knob, float value)
{
    // Every value the knob moves takes the same dial value, so linked values stay equal after a
    // user move.
    for (int index : mTable.knobs[knob].values) {
        mValues[index] = value;
    }
    for (int index : mTable.knobs[knob].values) {
        saveValue(mTable.values[index].key, value);
    }
    commitChanges();
}

void DspPanel::applyValue(int index, float value, bool keepPending)
{
    if (value == mValues[index]) {
        return;
    }
    mValues[index] = value;
    // With keepPending, mLastSent keeps its old value, so the next commit finds a difference and
    // sends this one.
    if (!keepPending) {
        mLastSent[index] = value;
    }
    setValue(mTable.values[index].key, value);
    showKnob(knobOf(index));
}

void DspPanel::applySwitches(const QList<int>& switches, const QList<bool>& on)
{
    for (int i = 0; i < switches.size(); ++i) {
        mSwitches[switches[i]] = on[i];
    }
    // Only knobs owning a touched switch are recoloured; the rest keep their colours.
    for (int knob = 0; knob < mTable.knobs.size(); ++knob) {
        const QList<int>& own = mTable.knobs[knob].switches;
        bool touched = false;
        for (int index : switches) {
            touched = touched || own.contains(index);
        }
        if (!touched) {
            continue;
        }
        // A one-switch knob reads the same switch as a and b.
        const bool a = mSwitches[own.first()];
        const bool b = mSwitches[own.last()];
        mDials[knob]->setSwitchStates(a, b);
        // E.g. two switches with only the first on: count 1 of 2, kOneOn; one switch that is on:
        // count 1 of 1, kOn.
        const int count = own.size() == 1 ? (a ? 1 : 0) : int(a) + int(b);
        restyle(*mCaptions[knob],
                QStringLiteral("QLabel { color: \"%1\"; }").arg(stateColour(count, int(own.size())).name()));
    }
    // Switch states are only stored; commitChanges never sends them.
    for (int index : switches) {
        setValue(mTable.switches[index].key, mSwitches[index]);
    }
}

void DspPanel::applyBypass(bool on)
{
    mBypass = on;
    mLastBypass = on;
    setValue(kBypass, on);
    mBypassButton->setChecked(on);
    updateBypassStyle();
}

void DspPanel::updateBypassStyle()
{
    // The image follows the button's checked state, which the click or applyBypass has already
    // set.
    restyle(*mBypassButton,
            QStringLiteral("QPushButton { image: url(%1); border: none; }")
                .arg(mBypassButton->isChecked() ? QStringLiteral(":/Image/PushButtonGroup/PBG25_1.png")
                                                : QStringLiteral(":/Image/PushButtonGroup/PBG25_0.png")));
}

void DspPanel::commitChanges()
{
    // Off during loadSettings, so the values it applies go out in its single final commit.
    if (!isCommitEnabled()) {
        return;
    }
    for (const DspKnob& knob : mTable.knobs) {
        bool changed = false;
        for (int index : knob.values) {
            // A NaN never equals its copy, so it always counts as a change.
            changed = changed || !(mValues[index] == mLastSent[index]);
        }
        if (!changed) {
            continue;
        }
        QList<float> values;
        for (int index : knob.values) {
            // mLastSent is updated before sending, so a repeated commit with nothing new sends
            // nothing.
            mLastSent[index] = mValues[index];
            values.append(mValues[index]);
        }
        send(knob.attribute, gainText(knob.sent(values)));
    }
    if (mBypass != mLastBypass) {
        mLastBypass = mBypass;
        send(kBypass, switchText(mBypass));
    }
}

void DspPanel::loadSettings()
{
    for (int index = 0; index < mValues.size(); ++index) {
        // Held and last-sent copies are made equal, so no knob counts as changed; applyValue below
        // replaces each held value, and pendingOnLoad decides whether mLastSent follows.
        mValues[index] = mLastSent[index] = -2147483648.0f;
    }
    mLastBypass = false;
    setCommitEnabled(false);
    // Only a new group gets the table's resets, switch defaults and Bypass = false; an existing
    // group keeps what it stored.
    if (EffectFrame::startGroup(*this, defaultChannelName())) {
        for (const DspValue& row : mTable.values) {
            setValue(row.key, row.reset);
        }
        for (const DspSwitch& row : mTable.switches) {
            setValue(row.key, row.defaultOn);
        }
        setValue(kBypass, false);
    }
    for (int index = 0; index < mTable.values.size(); ++index) {
        const DspValue& row = mTable.values[index];
        applyValue(index, StoredRange::clamp(*this, row.key, row.minimum, row.maximum, false), row.pendingOnLoad);
    }
    QList<int> all;
    QList<bool> on;
    for (int index = 0; index < mTable.switches.size(); ++index) {
        all.append(index);
        on.append(value(mTable.switches[index].key).toBool());
    }
    applySwitches(all, on);
    // The bypass is taken as sent here, so the final commit does not send it.
    applyBypass(value(kBypass).toBool());
    setCommitEnabled(true);
    // The one commit of the load; it sends the values left pending.
    commitChanges();
}

void DspPanel::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    if (attribute != QLatin1String("Language")) {
        return;
    }
    if (EffectPanelLook::isLanguage(value)) {
        mTexts->apply(value);
    }
    // The settings buttons follow their captions' widths.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
}

void DspPanel::applyFont(const QFont& font)
{
    // Kept for captionFont and the name bar; the synthetic resize lays everything out again with
    // it.
    mFont = font;
    for (DialS1M10* dial : mDials) {
        dial->setFont(font);
    }
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    update();
}

QFont DspPanel::captionFont(int height)
{
    QFont font = mFont;
    // A copy of mFont with the pixel size fitted to the height, at least 1.
    font.setPixelSize(std::max(1, GlobalFont::fitPixelSizeToHeight(std::as_const(font), height)));
    for (QLabel* label : mCaptions) {
        label->setFont(font);
    }
    return font;
}

int DspPanel::layoutFrame(float s)
{
    const int W = width();
    const float title = mTable.titleHeight * s;
    // The close button is a square half the title's height. E.g. s 1 and titleHeight 20: title 20,
    // c 10, placed at x W - 13, y 5.
    const float c = title / 100 * 50;
    mNameBar->layout(W, int(title), QRect(int(float(W) - 1.3f * c), int((title - c) / 2), int(c), int(c)), mFont,
                     StripNameBar::FontRule::Plain, int(float(W) * 0.06f));
    // 42 x 15 units centred across the width at 249 units down; at s 1 and W 100 it sits at (29,
    // 249).
    mBypassButton->setGeometry(int((float(W) - 42 * s) / 2), int(249 * s), int(42 * s), int(15 * s));
    // E.g. 12 at s 1, 18 at s 1.5.
    return int(12 * s);
}
