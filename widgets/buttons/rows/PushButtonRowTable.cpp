/*
 * Builds each row class's spec as a constant. A spec lists its buttons in ButtonID order, each
 * with a key, caption, group and on or chosen colour. It then gives how each exclusive group is
 * shown, by its index in the choice list, an int and a bool for the row, and the layout function.
 * The layouts match on keys with any Left or Right suffix removed, while captions are only shown.
 */
#include "PushButtonRowTable.h"

#include "PushButtonRowLayout.h"

namespace {

using Choice = PushButtonRow::Choice;

// The group of a button outside every exclusive group.
constexpr int kToggle = -1;

PushButtonRow::Button toggle(const char* key, QRgb on)
{
    // The caption is the key itself.
    return {QLatin1String(key), QLatin1String(key), kToggle, on};
}

PushButtonRow::Button toggle(const char* key, const QString& caption, QRgb on)
{
    return {QLatin1String(key), caption, kToggle, on};
}

// Chosen defaults to 0 for pill members, whose choice the pill shows.
PushButtonRow::Button member(const char* key, const QString& caption, int group, QRgb chosen = 0)
{
    return {QLatin1String(key), caption, group, chosen};
}

// The on colours of the toggles and boxes.
constexpr QRgb kPhantom = qRgb(234, 78, 80);
constexpr QRgb kAuto = qRgb(129, 171, 84);
constexpr QRgb kDucking = qRgb(97, 173, 194);
constexpr QRgb kChosenMode = qRgb(0, 126, 168);
constexpr QRgb kSolo = qRgb(217, 169, 61);
constexpr QRgb kMute = qRgb(149, 40, 37);
constexpr QRgb kAnti = qRgb(104, 188, 212);
constexpr QRgb kSoloFixed = qRgb(190, 175, 48);
constexpr QRgb kMuteFixed = qRgb(107, 5, 5);
constexpr QRgb kPhantomSwitch = qRgb(222, 55, 55);

// The phase invert's caption ∅; fitStackFonts gives it 2 points more than SOLO and MUTE.
const QString kPhaseInvert = QString(QChar(0x2205));

// Shared by kS1M1 and kS1M10, placed before their toggles so the microphones keep ButtonIDs 0 to
// 2.
const QList<PushButtonRow::Button> kMicrophones{member("Mic1", QStringLiteral("Mic 1"), 0),
                                                member("Mic35", QStringLiteral("Mic-3.5"), 0),
                                                member("MicHP", QStringLiteral("Mic-HP"), 0)};

} // namespace

// Group 0 is shown by pills; sixRows puts the members that have pills in the upper rows.
const PushButtonRow::Spec PushButtonRowTable::kS1M1{
    kMicrophones +
        QList<PushButtonRow::Button>{toggle("48V", kPhantom), toggle("AUTO", kAuto), toggle("Ducking", kDucking)},
    {Choice::Pill},
    0,
    true,
    &PushButtonRowLayout::sixRows};

const PushButtonRow::Spec PushButtonRowTable::kS1M10{
    kMicrophones + QList<PushButtonRow::Button>{toggle("48V", kPhantom), toggle("AUTO", kAuto)},
    {Choice::Pill},
    0,
    true,
    &PushButtonRowLayout::sixRows};

// With no groups all three are toggles, so sixRows fills only the lower rows.
const PushButtonRow::Spec PushButtonRowTable::kS1M3{
    {toggle("48V", kPhantom), toggle("AUTO", kAuto), toggle("Ducking", kDucking)},
    {},
    0,
    true,
    &PushButtonRowLayout::sixRows};

const PushButtonRow::Spec PushButtonRowTable::kS1M12{
    {toggle("48V", kPhantom), toggle("AUTO", kAuto)}, {}, 0, true, &PushButtonRowLayout::sixRows};

// Group 0 is shown by pills and group 1 by boxes lit kChosenMode when chosen; twoGroups puts group
// 0 above.
const PushButtonRow::Spec PushButtonRowTable::kS1M4{
    {member("IN1", QStringLiteral("IN 1"), 0), member("IN2", QStringLiteral("IN 2"), 0),
     member("IN12", QStringLiteral("IN 1+2"), 0), member("OFF", QStringLiteral("OFF"), 1, kChosenMode),
     member("NC1", QStringLiteral("NC1"), 1, kChosenMode), member("NC2", QStringLiteral("NC2"), 1, kChosenMode),
     member("NC3", QStringLiteral("NC3"), 1, kChosenMode)},
    {Choice::Pill, Choice::Box},
    3,
    false,
    &PushButtonRowLayout::twoGroups};

const PushButtonRow::Spec PushButtonRowTable::kS1M5{
    {member("NC", QStringLiteral("NC"), 0), member("IN1", QStringLiteral("IN 1"), 0),
     member("IN2", QStringLiteral("IN 2"), 0), member("IN12", QStringLiteral("IN 1+2"), 0),
     member("OFF", QStringLiteral("OFF"), 1, kChosenMode), member("STU", QStringLiteral("STU"), 1, kChosenMode),
     member("LIVE", QStringLiteral("LIVE"), 1, kChosenMode), member("HALL", QStringLiteral("HALL"), 1, kChosenMode)},
    {Choice::Pill, Choice::Box},
    3,
    false,
    &PushButtonRowLayout::twoGroups};

const PushButtonRow::Spec PushButtonRowTable::kS1M2{
    {toggle("SOLO", kSolo), toggle("MUTE", kMute)}, {}, 0, false, &PushButtonRowLayout::soloMuteColumn};

// ANTI is listed last, keeping ButtonID 2, though the stack draws it on top.
const PushButtonRow::Spec PushButtonRowTable::kS1M11{
    {toggle("SOLO", kSolo), toggle("MUTE", kMute), toggle("ANTI", kPhaseInvert, kAnti)},
    {},
    0,
    false,
    &PushButtonRowLayout::antiSoloMuteColumns};

// Keys carry the column for columnX while captions drop it.
const PushButtonRow::Spec PushButtonRowTable::kS1M6{
    {toggle("SOLOLeft", QStringLiteral("SOLO"), kSoloFixed), toggle("SOLORight", QStringLiteral("SOLO"), kSoloFixed),
     toggle("MUTELeft", QStringLiteral("MUTE"), kMuteFixed), toggle("MUTERight", QStringLiteral("MUTE"), kMuteFixed)},
    {},
    3,
    true,
    &PushButtonRowLayout::soloMutePairs};

// Pairs in ButtonID order SOLO, MUTE, ANTI; the stack sorts by kind, putting the ANTI pair on top.
const PushButtonRow::Spec PushButtonRowTable::kS1M13{
    {toggle("SOLOLeft", QStringLiteral("SOLO"), kSolo), toggle("SOLORight", QStringLiteral("SOLO"), kSolo),
     toggle("MUTELeft", QStringLiteral("MUTE"), kMute), toggle("MUTERight", QStringLiteral("MUTE"), kMute),
     toggle("ANTILeft", kPhaseInvert, kAnti), toggle("ANTIRight", kPhaseInvert, kAnti)},
    {},
    0,
    false,
    &PushButtonRowLayout::antiSoloMuteColumns};

const PushButtonRow::Spec PushButtonRowTable::kS1M14{
    {toggle("MUTELeft", QStringLiteral("MUTE"), kMute), toggle("MUTERight", QStringLiteral("MUTE"), kMute)},
    {},
    0,
    false,
    &PushButtonRowLayout::muteColumns};

const PushButtonRow::Spec PushButtonRowTable::kS1M7{
    {toggle("MUTE", kMute)}, {}, 0, false, &PushButtonRowLayout::centredToggle};

// This order must match the enum in microphoneBlock, which addresses buttons by position.
const PushButtonRow::Spec PushButtonRowTable::kS1M8{
    {member("Mic1", QStringLiteral("Mic 1"), 0), member("Mic35", QStringLiteral("Mic-3.5"), 0),
     member("MicHP", QStringLiteral("Mic-HP"), 0), toggle("48V", qRgb(222, 55, 55)), toggle("MUTE", qRgb(107, 5, 5))},
    {Choice::Pill},
    3,
    true,
    &PushButtonRowLayout::microphoneBlock};

const PushButtonRow::Spec PushButtonRowTable::kS1M9{{toggle("48V", qRgb(222, 55, 55)), toggle("MUTE", qRgb(107, 5, 5))},
                                                    {},
                                                    3,
                                                    true,
                                                    &PushButtonRowLayout::toggleStack};
