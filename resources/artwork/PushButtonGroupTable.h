#pragma once

#include <QList>
#include <QRectF>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>

// The image button groups, as data: which buttons each group has, how its form
// places them, and which picture of ":/Image/PushButtonGroup/" shows each
// state. The groups (widgets/buttons/groups/) build their forms from these
// rows, and the artwork program draws the pictures from the same rows, so
// every drawn key lies under its button. A new picture is a new row here.
namespace PushButtonGroupTable {

// Lit colours of the keys.
inline constexpr QRgb kRed = qRgb(230, 64, 64);
inline constexpr QRgb kGreen = qRgb(72, 200, 96);
inline constexpr QRgb kCyan = qRgb(48, 196, 226);
inline constexpr QRgb kOrange = qRgb(240, 146, 40);
inline constexpr QRgb kYellow = qRgb(232, 204, 56);
inline constexpr QRgb kBlue = qRgb(64, 128, 240);

// What a key shows instead of a caption.
enum class Symbol
{
    Caption, // its caption text
    Phase,   // the phase-invert symbol
    LowCut   // a low-cut curve
};

// One push button of a group. Its object name is "PushButton" + name, and
// setState and stateChanged know it by name.
struct Key
{
    QString name;
    QString caption; // what its picture writes on it
    QRgb lit;        // colour of its lit key
    Symbol symbol = Symbol::Caption;
};

// One cell of the button column, from the top: a row of one or two buttons,
// or a gap (no button) held open by a spacer of the given size.
struct Cell
{
    QString left;
    QString right;
    int stretch;
    QSize gap;
};

inline Cell button(const QString& name, int stretch)
{
    return {name, QString(), stretch, QSize()};
}
inline Cell pair(const QString& left, const QString& right, int stretch)
{
    return {left, right, stretch, QSize()};
}
inline Cell gap(int stretch, QSize size = QSize(1, 1))
{
    return {QString(), QString(), stretch, size};
}

// The form: an outer grid holding the frame; the frame's grid with spacers
// around its centre cell; in the centre the button column (or, for a group of
// one button, that button itself).
struct Form
{
    QSize designer;
    QSize minimum; // invalid: none
    QString outerGrid;
    QString frameGrid;
    QString columnGrid; // empty: the only button sits in the centre cell
    bool verticalSpacers;
    bool horizontalSpacers;
    QSize marginSpacer;
    std::array<int, 3> rows;    // stretches of the frame grid: spacer, centre, spacer
    std::array<int, 3> columns; // all 0 with the spacers absent: none set
    QList<Cell> column;
    // Pair rows: each pair is a grid of its own, left button, spacer, right button.
    QStringList pairGrids;
    std::array<int, 3> pairStretch;
    QSize pairSpacer;
};

// The form of the mask groups: one button in the centre cell, or a column.
inline Form columnForm(QSize designer, QSize minimum, std::array<int, 3> rows, std::array<int, 3> columns,
                       QList<Cell> column)
{
    const bool single = column.size() == 1;
    return {designer,
            minimum,
            single ? QStringLiteral("gridLayout_2") : QStringLiteral("gridLayout"),
            single ? QStringLiteral("gridLayout") : QStringLiteral("gridLayout_3"),
            single ? QString() : QStringLiteral("gridLayout_2"),
            true,
            true,
            QSize(1, 1),
            rows,
            columns,
            column,
            {},
            {0, 0, 0},
            QSize()};
}

// The form of the selectors: the column fills the frame, no spacers around it.
inline Form fillForm(QSize designer, QSize minimum, QList<Cell> column)
{
    return {designer,
            minimum,
            QStringLiteral("gridLayout_3"),
            QStringLiteral("gridLayout"),
            QStringLiteral("gridLayout_2"),
            false,
            false,
            QSize(),
            {0, 0, 0},
            {0, 0, 0},
            column,
            {},
            {0, 0, 0},
            QSize()};
}

// Which buttons a group sizes its (empty) captions by: the reference button's
// height, or a text in the reference button's rectangle (the button's own
// text when the text is null); every button gets the font, and with
// antiLarger ANTI gets 2 points more. No reference: no fitting at all.
struct FontRule
{
    QString reference;
    bool byHeight;
    QString text;
    bool antiLarger;
};

inline FontRule heightOf(const QString& reference, bool antiLarger = false)
{
    return {reference, true, QString(), antiLarger};
}
inline FontRule textIn(const QString& reference, const QString& text = QString())
{
    return {reference, false, text, false};
}

// A group shown by one picture of the whole group per state.
struct FrameGroup
{
    QString className;
    QList<Key> keys; // in bit order: bit value 1, 2, 4, ...
    bool exclusive;  // one selected key (index 1, 2, ...) instead of a mask of toggles
    int set;
    QList<int> images; // picture number for mask 0, 1, 2, ... (exclusive: for index 0, 1, ...)
    bool glow;         // lit keys glow
    Form form;
    FontRule font;
    QStringList filtered; // buttons whose clicks pass the click filter
};

inline const Key kMute{QStringLiteral("MUTE"), QStringLiteral("MUTE"), kRed};
inline const Key kSolo{QStringLiteral("SOLO"), QStringLiteral("SOLO"), kOrange};
inline const Key kAnti{QStringLiteral("ANTI"), QString(), kCyan, Symbol::Phase};
inline const Key k48V{QStringLiteral("48V"), QStringLiteral("48V"), kRed};
inline const Key kAuto{QStringLiteral("AUTO"), QStringLiteral("AUTO"), kGreen};
inline const Key kDucking{QStringLiteral("DUCKING"), QStringLiteral("DUCKING"), kCyan};
inline const Key kEqOrange{QStringLiteral("EQ"), QStringLiteral("EQ"), kOrange};

namespace Forms {
inline Form mute(int width)
{
    const int side = width == 120 ? 11 : 7;
    return columnForm(QSize(width, 70), QSize(width / 10, 7), {11, 14, 10}, {side, (width - 4 * side) / 2, side},
                      {button(QStringLiteral("MUTE"), 0)});
}
inline Form two(const QString& top, const QString& bottom)
{
    return columnForm(QSize(120, 100), QSize(6, 5), {8, 34, 8}, {11, 38, 11},
                      {button(top, 14), gap(6), button(bottom, 14)});
}
inline Form antiSoloMute(int width)
{
    const int side = width == 120 ? 11 : 7;
    return columnForm(QSize(width, 140), QSize(width / 20, 7), {8, 54, 8}, {side, (width - 4 * side) / 2, side},
                      {button(QStringLiteral("ANTI"), 14), gap(6), button(QStringLiteral("SOLO"), 14), gap(6),
                       button(QStringLiteral("MUTE"), 14)});
}
} // namespace Forms

inline const QList<int> kOneKey{0, 1};
inline const QList<int> kSoloMute{0, 2, 3, 1};
inline const QList<int> kAntiSoloMute{0, 1, 2, 4, 3, 6, 7, 5};

inline const FrameGroup kS1M4{
    QStringLiteral("PushButtonGroupS1M4"), {kMute}, false, 1, kOneKey, true, Forms::mute(120), heightOf("MUTE"), {}};
inline const FrameGroup kS1M18{
    QStringLiteral("PushButtonGroupS1M18"), {kMute}, false, 21, kOneKey, false, Forms::mute(120), heightOf("MUTE"), {}};
inline const FrameGroup kS1M8{
    QStringLiteral("PushButtonGroupS1M8"), {kMute}, false, 11, kOneKey, true, Forms::mute(80), heightOf("MUTE"), {}};
inline const FrameGroup kS1M19{
    QStringLiteral("PushButtonGroupS1M19"), {kMute}, false, 22, kOneKey, false, Forms::mute(80), heightOf("MUTE"), {}};
inline const FrameGroup kS1M2{QStringLiteral("PushButtonGroupS1M2"),
                              {kSolo, kMute},
                              false,
                              4,
                              kSoloMute,
                              true,
                              Forms::two("SOLO", "MUTE"),
                              heightOf("MUTE"),
                              {}};
inline const FrameGroup kS1M20{QStringLiteral("PushButtonGroupS1M20"),
                               {kSolo, kMute},
                               false,
                               23,
                               kSoloMute,
                               false,
                               Forms::two("SOLO", "MUTE"),
                               heightOf("MUTE"),
                               {}};
inline const FrameGroup kS1M5{QStringLiteral("PushButtonGroupS1M5"),
                              {k48V, kAuto},
                              false,
                              12,
                              {0, 2, 1, 3},
                              true,
                              Forms::two("48V", "AUTO"),
                              textIn("AUTO", "DUCKING"),
                              {}};
inline const FrameGroup kS1M3{QStringLiteral("PushButtonGroupS1M3"),
                              {kAnti, kSolo, kMute},
                              false,
                              9,
                              kAntiSoloMute,
                              true,
                              Forms::antiSoloMute(120),
                              heightOf("MUTE", true),
                              {}};
inline const FrameGroup kS1M16{QStringLiteral("PushButtonGroupS1M16"),
                               {kAnti, kSolo, kMute},
                               false,
                               19,
                               kAntiSoloMute,
                               false,
                               Forms::antiSoloMute(120),
                               heightOf("MUTE", true),
                               {}};
inline const FrameGroup kS1M7{QStringLiteral("PushButtonGroupS1M7"),
                              {kAnti, kSolo, kMute},
                              false,
                              10,
                              kAntiSoloMute,
                              true,
                              Forms::antiSoloMute(80),
                              heightOf("MUTE", true),
                              {}};
inline const FrameGroup kS1M17{QStringLiteral("PushButtonGroupS1M17"),
                               {kAnti, kSolo, kMute},
                               false,
                               20,
                               kAntiSoloMute,
                               false,
                               Forms::antiSoloMute(80),
                               heightOf("MUTE", true),
                               {}};
inline const FrameGroup kS1M9{
    QStringLiteral("PushButtonGroupS1M9"),
    {{QStringLiteral("Mic1"), QStringLiteral("Mic1"), kGreen},
     {QStringLiteral("Mic35"), QStringLiteral("Mic-3.5"), kGreen},
     {QStringLiteral("MicHP"), QStringLiteral("Mic-HP"), kGreen}},
    true,
    13,
    {0, 1, 2, 3},
    false,
    fillForm(QSize(60, 70), QSize(6, 7), {button("Mic1", 7), gap(7), button("Mic35", 7), gap(7), button("MicHP", 7)}),
    textIn("MicHP"),
    {}};
inline const FrameGroup kS1M1{
    QStringLiteral("PushButtonGroupS1M1"),
    {k48V, kAuto, kDucking},
    false,
    7,
    {0, 1, 2, 4, 3, 7, 5, 6},
    false,
    columnForm(QSize(120, 140), QSize(6, 7), {8, 54, 8}, {11, 38, 11},
               {button("48V", 14), gap(6), button("AUTO", 14), gap(6), button("DUCKING", 14)}),
    textIn("DUCKING"),
    {QStringLiteral("DUCKING")}};
inline const FrameGroup kS1M10{QStringLiteral("PushButtonGroupS1M10"),
                               {{QStringLiteral("EQ"), QStringLiteral("EQ"), kGreen}},
                               false,
                               14,
                               kOneKey,
                               false,
                               columnForm(QSize(120, 50), QSize(12, 5), {6, 14, 5}, {11, 38, 11}, {button("EQ", 0)}),
                               heightOf("EQ"),
                               {QStringLiteral("EQ")}};
inline const FrameGroup kS1M11{QStringLiteral("PushButtonGroupS1M11"),
                               {k48V, kAuto, kEqOrange, kDucking},
                               false,
                               15,
                               {0, 1, 9, 2, 13, 8, 10, 3, 15, 6, 12, 5, 14, 7, 11, 4},
                               false,
                               columnForm(QSize(120, 200), QSize(6, 10), {13, 74, 13}, {11, 38, 11},
                                          {button("48V", 14), gap(6), button("AUTO", 14), gap(6, QSize(17, 17)),
                                           button("EQ", 14), gap(6), button("DUCKING", 14)}),
                               textIn("DUCKING"),
                               {QStringLiteral("EQ"), QStringLiteral("DUCKING")}};
inline const FrameGroup kS1M12{
    QStringLiteral("PushButtonGroupS1M12"),
    {k48V, kAuto, kEqOrange},
    false,
    16,
    {0, 1, 5, 2, 7, 4, 6, 3},
    false,
    columnForm(QSize(120, 160), QSize(6, 8), {13, 54, 13}, {11, 38, 11},
               {button("48V", 14), gap(6), button("AUTO", 14), gap(6, QSize(38, 18)), button("EQ", 14)}),
    textIn("AUTO", "DUCKING"),
    {QStringLiteral("EQ")}};

inline QStringList keyNames(const FrameGroup& group)
{
    QStringList names;
    for (const Key& key : group.keys) {
        names << key.name;
    }
    return names;
}

inline const QList<const FrameGroup*>& frameGroups()
{
    static const QList<const FrameGroup*> groups{&kS1M1,  &kS1M2,  &kS1M3,  &kS1M4,  &kS1M5,  &kS1M7,
                                                 &kS1M8,  &kS1M9,  &kS1M10, &kS1M11, &kS1M12, &kS1M16,
                                                 &kS1M17, &kS1M18, &kS1M19, &kS1M20};
    return groups;
}

// A button that shows a picture of its own per state (off, on, and for some
// a disabled look), instead of the group's frame showing one picture.
struct KeyImages
{
    Key key;
    QSize size; // of each of its pictures
    int off;
    int on;
    int disabled; // -1: none
};

// A group of such buttons. Its pictures are "QPushButton { image: ...; border: none; }" of the buttons.
struct KeyGroup
{
    QString className;
    int set;
    bool selector; // the lit key is the selected one, marked green at its left edge
    QList<KeyImages> keys;
    Form form;
    QStringList filtered;
};

inline constexpr QSize kEffectKey{152, 56};

inline const KeyGroup kS1M13{QStringLiteral("PushButtonGroupS1M13"),
                             17,
                             false,
                             {{{QStringLiteral("INST"), QStringLiteral("INST"), kOrange}, kEffectKey, 0, 11, -1},
                              {k48V, kEffectKey, 1, 12, -1},
                              {{QStringLiteral("NC"), QStringLiteral("NC"), kGreen}, kEffectKey, 2, 13, 22},
                              {kEqOrange, kEffectKey, 3, 14, 23},
                              {{QStringLiteral("COMP"), QStringLiteral("COMP"), kYellow}, kEffectKey, 4, 15, 24},
                              {{QStringLiteral("EXP"), QStringLiteral("EXP"), kBlue}, kEffectKey, 5, 16, 25},
                              {kDucking, kEffectKey, 6, 17, 26}},
                             {QSize(80, 200),
                              QSize(),
                              QStringLiteral("gridLayout"),
                              QStringLiteral("gridLayout_3"),
                              QStringLiteral("gridLayout_2"),
                              true,
                              true,
                              QSize(1, 1),
                              {0, 100, 0},
                              {0, 100, 0},
                              {button("INST", 14), gap(3), button("48V", 14), gap(3, QSize(17, 17)), button("NC", 14),
                               gap(3), button("EQ", 14), gap(3, QSize(17, 17)), button("COMP", 14),
                               gap(3, QSize(17, 17)), button("EXP", 14), gap(3, QSize(17, 17)), button("DUCKING", 14)},
                              {},
                              {0, 0, 0},
                              QSize()},
                             {QStringLiteral("NC"), QStringLiteral("EQ"), QStringLiteral("COMP"), QStringLiteral("EXP"),
                              QStringLiteral("DUCKING")}};

inline const KeyGroup kS1M15{QStringLiteral("PushButtonGroupS1M15"),
                             17,
                             false,
                             {{kAnti, kEffectKey, 7, 18, -1},
                              {kAuto, kEffectKey, 8, 19, -1},
                              {kSolo, kEffectKey, 9, 20, -1},
                              {kMute, kEffectKey, 10, 21, -1}},
                             {QSize(100, 88),
                              QSize(),
                              QStringLiteral("gridLayout_3"),
                              QStringLiteral("gridLayout_5"),
                              QStringLiteral("gridLayout_2"),
                              true,
                              false,
                              QSize(20, 9),
                              {8, 34, 8},
                              {0, 0, 0},
                              {pair("ANTI", "AUTO", 14), gap(6, QSize(20, 1)), pair("SOLO", "MUTE", 14)},
                              {QStringLiteral("gridLayout"), QStringLiteral("gridLayout_4")},
                              {38, 4, 38},
                              QSize(13, 20)},
                             {}};

inline const KeyGroup kS1M14{QStringLiteral("PushButtonGroupS1M14"),
                             18,
                             true,
                             {{{QStringLiteral("XLR"), QStringLiteral("XLR/TRS"), kGreen}, QSize(136, 30), 0, 2, -1},
                              {{QStringLiteral("MicHP"), QStringLiteral("Mic-HP"), kGreen}, QSize(136, 28), 1, 3, -1}},
                             fillForm(QSize(100, 60), QSize(), {button("XLR", 100), gap(30), button("MicHP", 100)}),
                             {}};

inline QStringList keyNames(const KeyGroup& group)
{
    QStringList names;
    for (const KeyImages& key : group.keys) {
        names << key.key.name;
    }
    return names;
}

inline const QList<const KeyGroup*>& keyGroups()
{
    static const QList<const KeyGroup*> groups{&kS1M13, &kS1M15, &kS1M14};
    return groups;
}

// How a key is drawn in one picture: dark, lit, held down (lit and sunk,
// without glow) or disabled.
enum class Look
{
    Off,
    Lit,
    Pressed,
    Disabled
};

// Pictures of single buttons outside the groups that share the keys' look:
// the input strip's AUTO while held and its low-cut switch, which style
// sheets show by state (normal, checked, pressed).
struct LooseKey
{
    int set;
    int k;
    Key key;
    Look look;
    QSize size = kEffectKey;
};

inline const Key kLowCut{QStringLiteral("LowCut"), QString(), kOrange, Symbol::LowCut};

// The keys of the YW3's reverb and echo dialogs (168 x 60).
inline constexpr QSize kDialogKey{168, 60};
inline const Key kStudio{QStringLiteral("STUDIO"), QStringLiteral("STUDIO"), kGreen};
inline const Key kLive{QStringLiteral("LIVE"), QStringLiteral("LIVE"), kGreen};
inline const Key kHall{QStringLiteral("HALL"), QStringLiteral("HALL"), kGreen};
inline const Key kTap{QStringLiteral("TAP"), QStringLiteral("TAP"), kOrange};
inline const Key kDual{QStringLiteral("DUAL"), QStringLiteral("DUAL"), kCyan};
inline const Key kPingPong{QStringLiteral("PINGPONG"), QStringLiteral("PING-PONG"), kGreen};

inline const QList<LooseKey>& looseKeys()
{
    static const QList<LooseKey> keys{{17, 30, kAuto, Look::Pressed},
                                      {24, 0, kLowCut, Look::Off},
                                      {24, 1, kLowCut, Look::Lit},
                                      {24, 2, kLowCut, Look::Pressed},
                                      // The YW3 reverb dialog's types (normal, checked, pressed) and the
                                      // echo dialog's tap and channel (normal, pressed) and ping-pong
                                      // (normal, checked, pressed).
                                      {26, 0, kStudio, Look::Off, kDialogKey},
                                      {26, 1, kStudio, Look::Lit, kDialogKey},
                                      {26, 2, kStudio, Look::Pressed, kDialogKey},
                                      {27, 0, kLive, Look::Off, kDialogKey},
                                      {27, 1, kLive, Look::Lit, kDialogKey},
                                      {27, 2, kLive, Look::Pressed, kDialogKey},
                                      {28, 0, kHall, Look::Off, kDialogKey},
                                      {28, 1, kHall, Look::Lit, kDialogKey},
                                      {28, 2, kHall, Look::Pressed, kDialogKey},
                                      {29, 0, kTap, Look::Off, kDialogKey},
                                      {29, 1, kTap, Look::Pressed, kDialogKey},
                                      {30, 0, kDual, Look::Off, kDialogKey},
                                      {30, 1, kDual, Look::Pressed, kDialogKey},
                                      {31, 0, kPingPong, Look::Off, kDialogKey},
                                      {31, 1, kPingPong, Look::Lit, kDialogKey},
                                      {31, 2, kPingPong, Look::Pressed, kDialogKey}};
    return keys;
}

// Pictures of single buttons that go by names of their own: the output
// panel's buttons (":/Icon/Btn<name>Off.png" and "...On.png", the EQ also
// disabled), which style sheets show by state.
struct NamedKey
{
    QString name; // resource name without the leading ":/"
    Key key;
    Look look;
};

inline constexpr QSize kPanelKey{96, 48};

inline const QList<NamedKey>& namedKeys()
{
    static const QList<NamedKey> keys = [] {
        const QList<std::pair<const char*, Key>> buttons{
            {"Mute", kMute},
            {"35", {QStringLiteral("35"), QStringLiteral("3.5"), kCyan}},
            {"635", {QStringLiteral("635"), QStringLiteral("6.35"), kCyan}},
            {"Sound", {QStringLiteral("Sound"), QStringLiteral("LINE"), kCyan}},
            {"Eq", {QStringLiteral("EQ"), QStringLiteral("EQ"), kGreen}},
            {"Gain", {QStringLiteral("Gain"), QStringLiteral("GAIN"), kOrange}}};
        QList<NamedKey> list;
        for (const auto& [name, key] : buttons) {
            const QString base = QStringLiteral("Icon/Btn") + QLatin1String(name);
            list.append({base + QStringLiteral("Off.png"), key, Look::Off});
            list.append({base + QStringLiteral("On.png"), key, Look::Lit});
        }
        list.append({QStringLiteral("Icon/BtnEqDisenable.png"), buttons[4].second, Look::Disabled});
        return list;
    }();
    return keys;
}

// Resource name of picture k of set n, without the leading ":/".
inline QString pictureName(int set, int k)
{
    return QStringLiteral("Image/PushButtonGroup/PBG%1_%2.png").arg(set).arg(k);
}

// Where the form puts each button (in the keys' order) at the designer size,
// in pixels of the designer size: the stretch factors share out the frame,
// as the grid layouts do once every cell has a stretch.
inline QList<QRectF> keyRects(const FrameGroup& group)
{
    const Form& form = group.form;
    const auto share = [](const std::array<int, 3>& stretches, qreal length, qreal& start, qreal& size) {
        const int sum = stretches[0] + stretches[1] + stretches[2];
        start = sum > 0 ? length * stretches[0] / sum : 0;
        size = sum > 0 ? length * stretches[1] / sum : length;
    };
    qreal left = 0;
    qreal width = 0;
    qreal top = 0;
    qreal height = 0;
    share(form.columns, form.designer.width(), left, width);
    share(form.rows, form.designer.height(), top, height);
    int sum = 0;
    for (const Cell& cell : form.column) {
        sum += cell.stretch;
    }
    QList<QRectF> rects;
    for (const Key& key : group.keys) {
        qreal y = top;
        for (const Cell& cell : form.column) {
            const qreal cellHeight = sum > 0 ? height * cell.stretch / sum : height;
            if (cell.left == key.name) {
                rects << QRectF(left, y, width, cellHeight);
            }
            y += cellHeight;
        }
    }
    return rects;
}

// Every picture the tables name, with its size.
struct Picture
{
    QString name;
    QSize size;
};

inline QList<Picture> pictures()
{
    QList<Picture> list;
    for (const FrameGroup* group : frameGroups()) {
        for (int k : group->images) {
            list.append({pictureName(group->set, k), group->form.designer * 2});
        }
    }
    for (const KeyGroup* group : keyGroups()) {
        for (const KeyImages& key : group->keys) {
            for (int k : {key.off, key.on, key.disabled}) {
                if (k >= 0) {
                    list.append({pictureName(group->set, k), key.size});
                }
            }
        }
    }
    for (const LooseKey& key : looseKeys()) {
        list.append({pictureName(key.set, key.k), key.size});
    }
    for (const NamedKey& key : namedKeys()) {
        list.append({key.name, kPanelKey});
    }
    return list;
}

// ---- Effect panels of other models (effects/panels/, and the J57 input and
// effects panel that embeds their selectors): choices drawn as one picture
// per state, a column of keys with one of them lit or none. The panels lay
// transparent buttons over the picture in a grid with these stretches
// (keys in the middle column), so every drawn key lies under its button's
// cell. The DSP bypass is one key filling its button.
struct SelectorKey
{
    int row; // grid row of the key
    Key key;
};

struct SelectorPicture
{
    int set;
    QSize size;                 // of each picture
    QList<int> rows;            // row stretches, top to bottom
    std::array<int, 3> columns; // column stretches
    QList<SelectorKey> keys;
    QList<std::pair<int, int>> states; // picture number k and the index of its lit key (-1: none lit)
};

inline const Key kBypassKey{QStringLiteral("BYPASS"), QStringLiteral("BYPASS"), kRed};

inline const SelectorPicture kBypassSwitch{
    3, QSize(240, 140), {11, 14, 10}, {11, 38, 11}, {{1, kBypassKey}}, {{0, -1}, {1, 0}}};
inline const SelectorPicture kNoiseReductionPair{5,
                                                 QSize(240, 200),
                                                 {8, 14, 6, 14, 8},
                                                 {11, 38, 11},
                                                 {{1, {QStringLiteral("NC1"), QStringLiteral("NC1"), kGreen}},
                                                  {3, {QStringLiteral("NC2"), QStringLiteral("NC2"), kGreen}}},
                                                 {{0, -1}, {2, 0}, {3, 1}}};
inline const SelectorPicture kReverbColumn{8,
                                           QSize(240, 360),
                                           {8, 14, 6, 14, 6, 14, 6, 14, 8},
                                           {11, 38, 11},
                                           {{1, {QStringLiteral("STUDIO"), QStringLiteral("STUDIO"), kGreen}},
                                            {3, {QStringLiteral("LIVE"), QStringLiteral("LIVE"), kGreen}},
                                            {5, {QStringLiteral("HALL"), QStringLiteral("HALL"), kGreen}},
                                            {7, kBypassKey}},
                                           {{1, 0}, {5, 1}, {8, 2}, {10, 3}}};
inline const SelectorPicture kDspBypass{25,         QSize(168, 60),    {1, 13, 1},
                                        {1, 26, 1}, {{1, kBypassKey}}, {{0, -1}, {1, 0}}};

inline const QList<const SelectorPicture*>& selectorPictures()
{
    static const QList<const SelectorPicture*> list{&kBypassSwitch, &kNoiseReductionPair, &kReverbColumn, &kDspBypass};
    return list;
}

// Where a key of the selector lies, in pixels of its picture.
inline QRectF selectorKeyRect(const SelectorPicture& picture, int key)
{
    int rowSum = 0;
    for (int stretch : picture.rows) {
        rowSum += stretch;
    }
    const int columnSum = picture.columns[0] + picture.columns[1] + picture.columns[2];
    const int row = picture.keys.at(key).row;
    int above = 0;
    for (int i = 0; i < row; ++i) {
        above += picture.rows[i];
    }
    const qreal w = picture.size.width();
    const qreal h = picture.size.height();
    return QRectF(w * picture.columns[0] / columnSum, h * above / rowSum, w * picture.columns[1] / columnSum,
                  h * picture.rows[row] / rowSum);
}

// The navigation button of the two-pane reverb panel (a bar with a chevron,
// stretched over the button) and the settings button of the DSP panels.
inline constexpr QSize kNavigationButtonSize{16, 70};
inline constexpr QSize kSettingsIconSize{32, 32};
inline const QList<Picture>& effectPanelIcons()
{
    static const QList<Picture> list{{QStringLiteral("Icon/NavigationButton.png"), kNavigationButtonSize},
                                     {QStringLiteral("Icon/Settings_2.png"), kSettingsIconSize}};
    return list;
}

// J57 input and effects panel (J57_PrivateWidget3): the MUTE FX field under
// its effect meter, unlit and lit red, as a selector picture of one key.
inline const SelectorPicture kMuteFxSwitch{2,
                                           QSize(240, 140),
                                           {11, 14, 10},
                                           {11, 38, 11},
                                           {{1, {QStringLiteral("MUTEFX"), QStringLiteral("MUTE FX"), kRed}}},
                                           {{0, -1}, {1, 0}}};

inline const QList<const SelectorPicture*>& j57PanelSelectors()
{
    static const QList<const SelectorPicture*> list{&kMuteFxSwitch};
    return list;
}

} // namespace PushButtonGroupTable
