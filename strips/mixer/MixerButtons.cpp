/*
 * Implements MixerButtons with two classes. Rows wraps two text rows, one for the pair and one for
 * Left/Right. Groups wraps up to three picture groups indexed by side. Both turn widget signals
 * into calls of one Handler with a side, a key and the new state. Both apply a set request only
 * when it is a click or when it differs from the state shown. The factories pick the class and the
 * widgets; those widgets are children of the given parent, and the MixerButtons object only points
 * at them.
 */
#include "MixerButtons.h"

#include "widgets/buttons/groups/PushButtonGroupS1M16.h"
#include "widgets/buttons/groups/PushButtonGroupS1M17.h"
#include "widgets/buttons/groups/PushButtonGroupS1M2.h"
#include "widgets/buttons/groups/PushButtonGroupS1M3.h"
#include "widgets/buttons/groups/PushButtonGroupS1M7.h"
#include "widgets/buttons/rows/PushButtonS1M2.h"
#include "widgets/buttons/rows/PushButtonS1M6.h"

#include <QFont>

namespace {

using Side = MixerButtons::Side;
using Key = MixerButtons::Key;

// These are the button names the picture groups report and accept; Groups compares incoming names
// against them, so any other name is ignored.
QString keyName(Key key)
{
    switch (key) {
    case Key::Solo:
        return QStringLiteral("SOLO");
    case Key::Mute:
        return QStringLiteral("MUTE");
    case Key::Anti:
        return QStringLiteral("ANTI");
    }
    return QString();
}

// The rows of the stereo strip without phase invert: SOLO and MUTE of the
// pair, and SOLO Left/Right over MUTE Left/Right.
class Rows : public MixerButtons
{
public:
    Rows(QWidget* parent, Handler handler) : mPair(new PushButtonS1M2(parent)), mSides(new PushButtonS1M6(parent))
    {
        mPair->setObjectName(QStringLiteral("widgetPushButtonGroup1"));
        mSides->setObjectName(QStringLiteral("widgetPushButtonGroup2"));
        for (QWidget* row : {static_cast<QWidget*>(mPair), static_cast<QWidget*>(mSides)}) {
            row->setMinimumSize(0, 0);
        }
        mPair->setButtonWidthPercent(38);
        mSides->setButtonWidthPercent(38);
        // Each lambda keeps its own copy of the handler. Using the row as context drops the
        // connection when the row is destroyed.
        QObject::connect(mPair, &PushButtonS1M2::buttonStateChanged, mPair,
                         [handler](PushButtonS1M2::ButtonID id, bool on) {
                             // Any pair button other than SOLO is taken as MUTE.
                             handler(Side::Main, id == PushButtonS1M2::buttonSOLO ? Key::Solo : Key::Mute, on);
                         });
        QObject::connect(
            mSides, &PushButtonS1M6::buttonStateChanged, mSides, [handler](PushButtonS1M6::ButtonID id, bool on) {
                const bool left = id == PushButtonS1M6::buttonSOLOLeft || id == PushButtonS1M6::buttonMUTELeft;
                const bool solo = id == PushButtonS1M6::buttonSOLOLeft || id == PushButtonS1M6::buttonSOLORight;
                // Each side button's id splits into its side and its key: SOLO Right gives
                // Side::Right with Key::Solo.
                handler(left ? Side::Left : Side::Right, solo ? Key::Solo : Key::Mute, on);
            });
    }

    void set(Side side, Key key, bool on, bool asClick) override
    {
        // A silent set to the state shown changes nothing (and restyles nothing).
        if (!asClick && state(side, key) == on) {
            return;
        }
        // A click uses the ...AndNotify setters and a silent set uses the plain ones. Key::Anti
        // has no button on the rows and is ignored.
        switch (side) {
        case Side::Main:
            if (key == Key::Solo) {
                asClick ? mPair->setStateSOLOAndNotify(on) : mPair->setStateSOLO(on);
            } else if (key == Key::Mute) {
                asClick ? mPair->setStateMUTEAndNotify(on) : mPair->setStateMUTE(on);
            }
            break;
        case Side::Left:
            if (key == Key::Solo) {
                asClick ? mSides->setStateSOLOLeftAndNotify(on) : mSides->setStateSOLOLeft(on);
            } else if (key == Key::Mute) {
                asClick ? mSides->setStateMUTELeftAndNotify(on) : mSides->setStateMUTELeft(on);
            }
            break;
        case Side::Right:
            if (key == Key::Solo) {
                asClick ? mSides->setStateSOLORightAndNotify(on) : mSides->setStateSOLORight(on);
            } else if (key == Key::Mute) {
                asClick ? mSides->setStateMUTERightAndNotify(on) : mSides->setStateMUTERight(on);
            }
            break;
        }
    }

    bool state(Side side, Key key) const override
    {
        switch (side) {
        case Side::Main:
            // On the rows, Anti always reads false.
            return key == Key::Solo ? mPair->getStateSOLO() : key == Key::Mute && mPair->getStateMUTE();
        case Side::Left:
            return key == Key::Solo ? mSides->getStateSOLOLeft() : key == Key::Mute && mSides->getStateMUTELeft();
        case Side::Right:
            return key == Key::Solo ? mSides->getStateSOLORight() : key == Key::Mute && mSides->getStateMUTERight();
        }
        return false;
    }

    // The pair row is the widget for the linked state, the side row for the unlinked one.
    QList<QWidget*> linkedWidgets() const override { return {mPair}; }
    QList<QWidget*> unlinkedWidgets() const override { return {mSides}; }
    void setFont(const QFont& font) override
    {
        mPair->setFont(font);
        mSides->setFont(font);
    }

private:
    PushButtonS1M2* mPair;
    PushButtonS1M6* mSides;
};

// Picture groups by side; a side without a group has no buttons.
class Groups : public MixerButtons
{
public:
    // Any of the three pointers may be null. The order pair, left, right has to match the Side
    // values, because set and state index mGroups with int(side).
    Groups(PushButtonGroupMask* pair, PushButtonGroupMask* left, PushButtonGroupMask* right, const Handler& handler)
        : mGroups{pair, left, right}
    {
        const Side sides[] = {Side::Main, Side::Left, Side::Right};
        for (int i = 0; i < 3; ++i) {
            PushButtonGroupMask* group = mGroups[i];
            if (!group) {
                continue;
            }
            // Names follow the position in mGroups, so a missing side group leaves a gap in the
            // numbering.
            group->setObjectName(QStringLiteral("widgetPushButtonGroup%1").arg(i + 1));
            group->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            const Side side = sides[i];
            QObject::connect(group, &PushButtonGroupMask::stateChanged, group,
                             [handler, side](const QString& button, const QString& state) {
                                 // The state text is parsed as base 10: "1" is on, and anything
                                 // that is not a nonzero number is off.
                                 const bool on = state.toInt(nullptr, 10) != 0;
                                 for (Key key : {Key::Solo, Key::Mute, Key::Anti}) {
                                     if (button == keyName(key)) {
                                         handler(side, key, on);
                                     }
                                 }
                             });
        }
    }

    void set(Side side, Key key, bool on, bool asClick) override
    {
        PushButtonGroupMask* group = mGroups[int(side)];
        // Without a group the request does nothing; otherwise it follows the same rule as Rows and
        // sends "1" or "0".
        if (group && (asClick || state(side, key) != on)) {
            group->setState(keyName(key), on ? QStringLiteral("1") : QStringLiteral("0"), asClick);
        }
    }
    bool state(Side side, Key key) const override
    {
        const PushButtonGroupMask* group = mGroups[int(side)];
        // A side without a group always reads off.
        return group && group->getState(keyName(key)).toInt(nullptr, 10) != 0;
    }
    QList<QWidget*> linkedWidgets() const override { return {mGroups[0]}; }
    QList<QWidget*> unlinkedWidgets() const override
    {
        QList<QWidget*> widgets;
        // Only existing side groups are listed: the phase groups give two, the solo/mute group
        // none.
        for (int i = 1; i < 3; ++i) {
            if (mGroups[i]) {
                widgets << mGroups[i];
            }
        }
        return widgets;
    }
    void setFont(const QFont& font) override
    {
        for (PushButtonGroupMask* group : mGroups) {
            if (group) {
                group->setFont(font);
            }
        }
    }

private:
    PushButtonGroupMask* mGroups[3];
};

} // namespace

std::unique_ptr<MixerButtons> MixerButtons::makeRows(QWidget* parent, Handler handler)
{
    return std::make_unique<Rows>(parent, std::move(handler));
}

std::unique_ptr<MixerButtons> MixerButtons::makePhaseGroups(QWidget* parent, Handler handler, Pictures pictures)
{
    const bool mixer = pictures == Pictures::Mixer;
    // Mixer pictures use the S1M16 and S1M17 groups, and any other choice uses S1M3 and S1M7. Left
    // and right always use the same class.
    PushButtonGroupMask* pair = mixer ? static_cast<PushButtonGroupMask*>(new PushButtonGroupS1M16(parent))
                                      : static_cast<PushButtonGroupMask*>(new PushButtonGroupS1M3(parent));
    PushButtonGroupMask* left = mixer ? static_cast<PushButtonGroupMask*>(new PushButtonGroupS1M17(parent))
                                      : static_cast<PushButtonGroupMask*>(new PushButtonGroupS1M7(parent));
    PushButtonGroupMask* right = mixer ? static_cast<PushButtonGroupMask*>(new PushButtonGroupS1M17(parent))
                                       : static_cast<PushButtonGroupMask*>(new PushButtonGroupS1M7(parent));
    pair->setMinimumSize(6, 7);
    left->setMinimumSize(4, 7);
    right->setMinimumSize(4, 7);
    return std::make_unique<Groups>(pair, left, right, handler);
}

std::unique_ptr<MixerButtons> MixerButtons::makeSoloMuteGroup(QWidget* parent, Handler handler)
{
    auto* pair = new PushButtonGroupS1M2(parent);
    pair->setMinimumSize(6, 5);
    // Only the pair exists, so Left and Right requests do nothing and always read off.
    return std::make_unique<Groups>(pair, nullptr, nullptr, handler);
}
