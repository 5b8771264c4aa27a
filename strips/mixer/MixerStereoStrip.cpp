/*
 * Builds the stereo mixer strips (plain, phase and the mixer column's prof) from a static Variant
 * record. Each strip carries a linked layout: one fader between two meters, with the pair's
 * buttons. It also carries an unlinked layout: a fader per channel around one two-channel meter,
 * with the per-channel buttons. Both layouts are always built, and showLayout switches which one
 * is visible. Every control change saves its value under the current mix's key and commits it.
 * Cells come from currentChannels for the current mix and from the stored keys for any mix, both
 * through MixMatrix::stereoCells. Meter gains are cached in mMeterChannels and mMeterGains:
 * controlsChanged drops the channels snapshot, a changed level drops the gains, and refreshMeters
 * rebuilds whatever is missing before feeding the visible meters.
 */
#include "MixerStereoStrip.h"

#include "MixKeys.h"
#include "strips/base/GainKnob.h"
#include "strips/base/GroupPlace.h"
#include "strips/base/LinkCaption.h"
#include "strips/base/StripNameBar.h"
#include "widgets/Restyle.h"
#include "widgets/dials/DialS1M3.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/meters/VolumeMeterS1M3.h"
#include "widgets/meters/VolumeMeterS1M4.h"
#include "widgets/meters/VolumeMeterS1M5.h"
#include "widgets/sliders/VSliderS1M1.h"

#include <QFrame>
#include <QPushButton>
#include <QResizeEvent>

#include <array>

namespace {

// Where the widgets of the stereo strips go: the name field, the Link button,
// the dials, each layout's faders and meters, and the button groups in the
// order of MixerButtons::linkedWidgets and unlinkedWidgets.
struct Placement
{
    int nameHeight;
    // Side of the name bar's close button, passed to layOutName with the radius.
    int closeSide;
    int radius;
    QRect link;
    QRect dialLeft;
    QRect dialRight;
    QRect unlinkFaderLeft;
    QRect unlinkMeter;
    QRect unlinkFaderRight;
    QRect linkedMeterLeft;
    QRect linkedFader;
    QRect linkedMeterRight;
    // One rect per widget of the matching MixerButtons list; layOut reads them with value(i), so a
    // widget without a rect gets an empty QRect.
    QList<QRect> linkedGroups;
    QList<QRect> unlinkedGroups;
};

// The plain strip: every length a whole share of the strip (products in single precision).
Placement placePlain(int W, int H)
{
    const float sw = float(W / 100.0);
    const float sh = float(H / 100.0);
    const auto a = [sw](int n) { return int(float(n) * sw); };
    const auto b = [sh](int n) { return int(float(n) * sh); };
    Placement p;
    p.nameHeight = b(8);
    // Close side is half the name height: at 80 x 220, int(17/100*50)=8.
    p.closeSide = int(p.nameHeight / 100.0 * 50.0);
    p.radius = int(W * 0.04);
    // At 80 x 220 the Link button is 30,21 19x11, centred on W/2.
    p.link = QRect(int(W / 2 - 1.2 * b(4)), b(8) + b(2), int(2.4 * b(4)), int(1.4 * b(4)));
    // At 80 x 220: 17+8+8=33, so the dials start just below the Link button's bottom at 32.
    const int yDial = b(8) + 2 * b(2) + b(4);
    // Each dial takes half the width.
    p.dialLeft = QRect(0, yDial, W / 2, b(13));
    p.dialRight = QRect(W / 2, yDial, W / 2, b(13));
    const int yFader = yDial + b(13);
    // At W=80: left fader 8..22, meter 24..54, right fader 56..70 (a(11)=8, a(18)=14, a(3)=2,
    // a(38)=30).
    p.unlinkFaderLeft = QRect(a(11), yFader, a(18), b(55));
    p.unlinkMeter = QRect(a(11) + a(3) + a(18), yFader, a(38), b(55));
    p.unlinkFaderRight = QRect(a(11) + 2 * a(3) + a(18) + a(38), yFader, a(18), b(55));
    // At W=80 the linked row is a meter at 12..30, the fader at 32..46 and a meter at 47..65.
    p.linkedMeterLeft = QRect(a(16), yFader, a(23), b(55));
    p.linkedFader = QRect(a(16) + a(23) + a(3), yFader, a(18), b(55));
    p.linkedMeterRight = QRect(a(16) + a(23) + a(3) + a(18) + a(2), yFader, a(23), b(55));
    // A single full-width row below the faders. Both button lists share it; only index 0 of each
    // list gets a rect.
    const QRect groups(0, yFader + b(55) + b(1), W, b(15));
    p.linkedGroups = {groups};
    p.unlinkedGroups = {groups};
    return p;
}

// The phase strip: products with whole numbers in single precision, with
// fractions in double; faders reach a little above their meters.
Placement placePhase(int W, int H, QSize pairMinimum, QSize sideMinimum)
{
    const float w = float(W / 100.0);
    const float h = float(H / 100.0);
    const auto sw = [w](int n) { return int(float(n) * w); };
    const auto sh = [h](int n) { return int(float(n) * h); };
    const auto dw = [w](double n) { return n * double(w); };
    const auto dh = [h](double n) { return n * double(h); };
    Placement p;
    p.nameHeight = sh(8);
    p.closeSide = int(p.nameHeight / 100.0 * 50.0);
    p.radius = int(W * 0.04);
    const int D = int(dh(3.5));
    const int yDial = p.nameHeight + D;
    const int Y12 = sh(12);
    const int yFader = yDial + Y12 + sh(2);
    const int H50 = sh(50);
    const int faderH = int(H50 + dh(3.4));
    const int X18 = sw(18);
    // Centres the linked row with a margin block of sw(14) on each side, then steps past the left
    // margin. At W=80: (80-(14+2*32))/2+11=12, giving a meter at 12..32, the fader at 33..47 and a
    // meter at 48..68.
    const int xL = (W - (X18 + 2 * (sw(2) + sw(25) + sw(14)))) / 2 + sw(14);
    // Same centring for the unlinked row, with dw(10.5) margins. At W=80: (80-77)/2+8=9, giving a
    // fader at 9..23, the meter at 23..56 and a fader at 56..70.
    const int xU = (W - (sw(42) + 2 * (X18 + int(dw(10.5))))) / 2 + int(dw(10.5));
    // At 80 x 220 the button is 31,17 16x9. Its bottom at 26 passes the dials' top at 24, which is
    // what the padding in layOut handles.
    p.link = QRect(int(W / 2 - 1.2 * D), p.nameHeight, int(2.4 * D), int(1.3 * D));
    p.dialLeft = QRect(sw(3), yDial, W / 2, Y12);
    p.dialRight = QRect(int(float(W / 2) - float(3) * w), yDial, W / 2, Y12);
    p.linkedMeterLeft = QRect(xL, yFader, sw(25), H50);
    // Raised by dh(3.4) and lengthened by the same amount, so its bottom meets the meters' bottom.
    p.linkedFader = QRect(xL + sw(25) + sw(2), int(yFader - dh(3.4)), X18, faderH);
    p.linkedMeterRight = QRect(xL + sw(25) + 2 * sw(2) + X18, yFader, sw(25), H50);
    // The unlinked faders are raised by dh(3.5) but share faderH.
    p.unlinkFaderLeft = QRect(xU, int(yFader - dh(3.5)), X18, faderH);
    p.unlinkMeter = QRect(xU + X18, yFader, sw(42), H50);
    p.unlinkFaderRight = QRect(xU + X18 + sw(42), int(yFader - dh(3.5)), X18, faderH);
    // Button groups start at 75.5 % of the height, on the absolute scale rather than following the
    // rows above.
    const int yGroups = int(dh(75.5));
    p.linkedGroups = {groupPlace(dw(20.1), yGroups, W - dw(40.2), pairMinimum, H)};
    // The two side groups share what is left after 60.2 % of the width. At W=80 each is 31.84
    // wide, with the left group at x 8.4 and the right at int(31+8.4)=39.
    const double sideWidth = W - dw(60.2);
    const QRect left = groupPlace(dw(10.5), yGroups, sideWidth, sideMinimum, H);
    const QRect right = groupPlace(int(int(sideWidth) + dw(10.5)), yGroups, sideWidth, sideMinimum, H);
    p.unlinkedGroups = {left, right};
    return p;
}

// The bottom padding keeps the caption above the dials that start inside the button.
QString linkStyle(const QString& colour, const QString& hover, int bottomPadding)
{
    return QStringLiteral("QPushButton {   border-radius: 3px;   color: %1;   background-color: transparent;"
                          "   padding: 0px 0px %3px 0px;}"
                          "QPushButton:hover {   %2}")
        .arg(colour, hover)
        .arg(bottomPadding);
}

// Every dial is bipolar over 0..100 with 50 as default and no text; the chain relies on each
// setter returning the dial.
template <typename Dial> Dial* makeDial(QWidget* parent)
{
    auto* dial = new Dial(parent);
    dial->setBipolar(true).setTextVisible(false).setRange(0, 100).setDefaultValue(50);
    return dial;
}

} // namespace

// What the two stereo strips do differently.
struct MixerStereoStrip::Variant
{
    QString className;
    // Also chooses the DialS1M5 dials, the phase button groups and placePhase over placePlain.
    bool phase; // ANTI buttons and keys
    MixerButtons::Pictures pictures;
    // Five values for setHorizontalProportions on both linked meters; unlinkMeter does the same
    // for the two-channel meter.
    std::array<int, 5> linkedMeter;
    std::array<int, 5> unlinkMeter;
    // The faders' entry, gap and slider shares; all 0 keeps the fader's own.
    std::array<int, 3> faderSections;
    // CSS placed inside the button's :hover rule by linkStyle.
    QString linkHover;
};

namespace {

// Link caption colours: kLit while linked, kDark while unlinked (see showLayout).
const QString kLit = QStringLiteral("rgb(161, 161, 161)");
const QString kDark = QStringLiteral("rgb(60, 60, 60)");

} // namespace

// The phase and prof records differ only in class name and button pictures.
const MixerStereoStrip::Variant& MixerStereoStrip::variantOf(Model model)
{
    using Pictures = MixerButtons::Pictures;
    static const Variant plain{QStringLiteral("MixerS1M1"),
                               false,
                               Pictures::Input,
                               {50, 6, 20, 12, 12},
                               {7, 8, 12, 8, 30},
                               {0, 0, 0},
                               QStringLiteral("border: 2px solid gray;   border-radius: 3px;")};
    static const Variant phase{QStringLiteral("MixerS1M4"),
                               true,
                               Pictures::Input,
                               {44, 6, 20, 16, 14},
                               {9, 6, 12, 9, 28},
                               {8, 4, 88},
                               QStringLiteral("color: rgb(67, 207, 124);")};
    static const Variant prof{QStringLiteral("MixerS1M5"),
                              true,
                              Pictures::Mixer,
                              {44, 6, 20, 16, 14},
                              {9, 6, 12, 9, 28},
                              {8, 4, 88},
                              QStringLiteral("color: rgb(67, 207, 124);")};
    switch (model) {
    case Model::Phase:
        return phase;
    case Model::Prof:
        return prof;
    case Model::Plain:
        break;
    }
    return plain;
}

MixerStereoStrip::MixerStereoStrip(Model model, QWidget* parent, const QString& name)
    : MixerStrip(variantOf(model).className, parent, name), mVariant(variantOf(model))
{
    QFrame* frame = mNameBar->frame();
    mUnlinkMeter = new VolumeMeterS1M3(frame);
    // Dropping the meter snapshot before the click is handled lets the next level see the new MUTE
    // or ANTI state.
    const auto handler = [this](Side side, Key key, bool on) {
        controlsChanged();
        buttonClicked(side, key, on);
    };
    if (mVariant.phase) {
        auto* left = makeDial<DialS1M5>(frame);
        auto* right = makeDial<DialS1M5>(frame);
        mDialLeft = std::make_unique<GainKnobOf<DialS1M5>>(left);
        mDialRight = std::make_unique<GainKnobOf<DialS1M5>>(right);
        // Captures the concrete dials so setFont can reach them whichever dial type was built.
        mDialFont = [left, right](const QFont& font) {
            left->setFont(font);
            right->setFont(font);
        };
        connect(left, &DialS1M5::valueChanged, this, &MixerStereoStrip::in_widgetDialLeft_valueChanged);
        connect(right, &DialS1M5::valueChanged, this, &MixerStereoStrip::in_widgetDialRight_valueChanged);
        mButtons = MixerButtons::makePhaseGroups(frame, handler, mVariant.pictures);
    } else {
        auto* left = makeDial<DialS1M3>(frame);
        auto* right = makeDial<DialS1M3>(frame);
        mDialLeft = std::make_unique<GainKnobOf<DialS1M3>>(left);
        mDialRight = std::make_unique<GainKnobOf<DialS1M3>>(right);
        mDialFont = [left, right](const QFont& font) {
            left->setFont(font);
            right->setFont(font);
        };
        connect(left, &DialS1M3::valueChanged, this, &MixerStereoStrip::in_widgetDialLeft_valueChanged);
        connect(right, &DialS1M3::valueChanged, this, &MixerStereoStrip::in_widgetDialRight_valueChanged);
        mButtons = MixerButtons::makeRows(frame, handler);
    }
    mDialLeft->widget()->setObjectName(QStringLiteral("widgetDialLeft"));
    mDialRight->widget()->setObjectName(QStringLiteral("widgetDialRight"));
    // Minimum 0 and expanding, so the rects from layOut alone decide the dials' size.
    for (QWidget* dial : {mDialLeft->widget(), mDialRight->widget()}) {
        dial->setMinimumSize(0, 0);
        dial->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    mLink = new QPushButton(QStringLiteral("Link"), frame);
    mLink->setObjectName(QStringLiteral("pushButtonLink"));
    styleLink(kLit);
    mUnlinkFaderRight = new VSliderS1M1(frame);
    mUnlinkFaderLeft = new VSliderS1M1(frame);
    mLinkedMeterLeft = new VolumeMeterS1M4(frame);
    mLinkedMeterRight = new VolumeMeterS1M5(frame);
    mLinkedFader = new VSliderS1M1(frame);
    mUnlinkMeter->setObjectName(QStringLiteral("widgetUnlinkMeter"));
    mUnlinkFaderRight->setObjectName(QStringLiteral("widgetUnlinkVSliderRight"));
    mUnlinkFaderLeft->setObjectName(QStringLiteral("widgetUnlinkVSliderLeft"));
    mLinkedMeterLeft->setObjectName(QStringLiteral("widgetLinkedMeterLeft"));
    mLinkedMeterRight->setObjectName(QStringLiteral("widgetLinkedMeterRight"));
    mLinkedFader->setObjectName(QStringLiteral("widgetLinkedVSlider"));

    const std::array<int, 5>& lm = mVariant.linkedMeter;
    const std::array<int, 5>& um = mVariant.unlinkMeter;
    // Both linked meters get the variant's proportions and no scale ticks.
    for (VolumeMeterS1M4* meter : {mLinkedMeterLeft, static_cast<VolumeMeterS1M4*>(mLinkedMeterRight)}) {
        meter->setHorizontalProportions(lm[0], lm[1], lm[2], lm[3], lm[4]);
        meter->setScaleTicksHidden(true);
        meter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    mUnlinkMeter->setHorizontalProportions(um[0], um[1], um[2], um[3], um[4]);
    mUnlinkMeter->setScaleTicksHidden(true);
    mUnlinkMeter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    for (VSliderS1M1* fader : {mLinkedFader, mUnlinkFaderLeft, mUnlinkFaderRight}) {
        fader->setRange(MixMatrix::kMinimumGain, MixMatrix::kMaximumGain);
        fader->setDefaultValue(0);
        // Plain's sections are all 0, so its faders keep their own; the phase records use 8, 4,
        // 88.
        if (mVariant.faderSections[2] != 0) {
            fader->setSectionPercents(mVariant.faderSections[0], mVariant.faderSections[1], mVariant.faderSections[2]);
        }
        fader->setInfinityAtMin(true);
    }
    // Each fader reports its side so faderMoved stores under that side's gain key.
    connect(mLinkedFader, &VSliderS1M1::valueChanged, this, [this](int value) { faderMoved(Side::Main, value); });
    connect(mUnlinkFaderLeft, &VSliderS1M1::valueChanged, this, [this](int value) { faderMoved(Side::Left, value); });
    connect(mUnlinkFaderRight, &VSliderS1M1::valueChanged, this, [this](int value) { faderMoved(Side::Right, value); });
    connect(mLink, &QPushButton::clicked, this, &MixerStereoStrip::on_pushButtonLink_clicked);

    // No layout shows until a mix is loaded.
    for (QWidget* widget : {static_cast<QWidget*>(mLinkedFader), static_cast<QWidget*>(mLinkedMeterLeft),
                            static_cast<QWidget*>(mLinkedMeterRight), static_cast<QWidget*>(mUnlinkFaderLeft),
                            static_cast<QWidget*>(mUnlinkFaderRight), static_cast<QWidget*>(mUnlinkMeter)}) {
        widget->hide();
    }
    // The button groups of both layouts are hidden as well until showMix picks one.
    for (QWidget* group : mButtons->linkedWidgets() + mButtons->unlinkedWidgets()) {
        group->hide();
    }
    // Sized and laid out once here, because no resize event has arrived yet.
    setMinimumSize(80, 220);
    resize(minimumSize());
    layOut();
}

MixerStereoStrip::~MixerStereoStrip() = default;

// Only changes the default that storedKeys reports for kLink; the layout shown now is untouched.
MixerStereoStrip& MixerStereoStrip::setDefaultLinked(bool linked)
{
    mDefaultLinked = linked;
    return *this;
}

MixerStereoStrip& MixerStereoStrip::setFont(const QFont& font)
{
    mFont = font;
    mDialFont(font);
    for (VSliderS1M1* fader : {mLinkedFader, mUnlinkFaderLeft, mUnlinkFaderRight}) {
        fader->setFont(font);
    }
    mLinkedMeterLeft->setFont(font);
    mLinkedMeterRight->setFont(font);
    mUnlinkMeter->setFont(font);
    mButtons->setFont(font);
    layOut();
    update();
    return *this;
}

QList<MixerStrip::StoredKey> MixerStereoStrip::storedKeys() const
{
    using namespace MixKeys;
    QList<StoredKey> keys{{kLink, Kind::Flag, mDefaultLinked},
                          {kBalanceLinkedLeft, Kind::Number, kDefaultBalanceLinkedLeft},
                          {kBalanceLinkedRight, Kind::Number, kDefaultBalanceLinkedRight},
                          {kBalanceUnlinkLeft, Kind::Number, kDefaultBalanceUnlinked},
                          {kBalanceUnlinkRight, Kind::Number, kDefaultBalanceUnlinked}};
    // Only phase records store ANTI keys, so plain strips never read or write them.
    if (mVariant.phase) {
        keys += {{kAnti, Kind::Flag, false}, {kAntiLeft, Kind::Flag, false}, {kAntiRight, Kind::Flag, false}};
    }
    keys += {{kGain, Kind::Number, 0},   {kGainLeft, Kind::Number, 0},   {kGainRight, Kind::Number, 0},
             {kSolo, Kind::Flag, false}, {kSoloLeft, Kind::Flag, false}, {kSoloRight, Kind::Flag, false},
             {kMute, Kind::Flag, false}, {kMuteLeft, Kind::Flag, false}, {kMuteRight, Kind::Flag, false}};
    return keys;
}

// Linked and unlinked balances are stored under separate keys, so switching layouts reloads both
// dials from the keys of the layout being shown.
void MixerStereoStrip::showLayout(bool linked, const QString& mix)
{
    for (QWidget* widget : {static_cast<QWidget*>(mLinkedFader), static_cast<QWidget*>(mLinkedMeterLeft),
                            static_cast<QWidget*>(mLinkedMeterRight)}) {
        widget->setVisible(linked);
    }
    for (QWidget* widget : {static_cast<QWidget*>(mUnlinkFaderLeft), static_cast<QWidget*>(mUnlinkFaderRight),
                            static_cast<QWidget*>(mUnlinkMeter)}) {
        widget->setVisible(!linked);
    }
    for (QWidget* group : mButtons->linkedWidgets()) {
        group->setVisible(linked);
    }
    for (QWidget* group : mButtons->unlinkedWidgets()) {
        group->setVisible(!linked);
    }
    using namespace MixKeys;
    // Defaults are set before the stored values are shown.
    mDialLeft->setDefault(linked ? kDefaultBalanceLinkedLeft : kDefaultBalanceUnlinked);
    mDialRight->setDefault(linked ? kDefaultBalanceLinkedRight : kDefaultBalanceUnlinked);
    mDialLeft->show(storedBalance(mix, linked ? kBalanceLinkedLeft : kBalanceUnlinkLeft));
    mDialRight->show(storedBalance(mix, linked ? kBalanceLinkedRight : kBalanceUnlinkRight));
    // A layout change alters the channels, so the meter snapshot is dropped.
    styleLink(linked ? kLit : kDark);
    controlsChanged();
}

void MixerStereoStrip::showMix(const QString& mix)
{
    // The layout comes first so the dials load that layout's balances.
    showLayout(storedFlag(mix, MixKeys::kLink), mix);
    if (mVariant.phase) {
        for (Side side : {Side::Main, Side::Left, Side::Right}) {
            // Set without running the handler, so loading a mix fires no clicks.
            mButtons->set(side, Key::Anti, storedFlag(mix, suffixOf(side, Key::Anti)), false);
        }
    }
    mLinkedFader->setValue(storedGain(mix, MixKeys::kGain));
    mUnlinkFaderLeft->setValue(storedGain(mix, MixKeys::kGainLeft));
    mUnlinkFaderRight->setValue(storedGain(mix, MixKeys::kGainRight));
    controlsChanged();
}

// currentChannels reads isLinked, so setLinked must run before the commit for the new layout's
// controls to be used.
void MixerStereoStrip::on_pushButtonLink_clicked()
{
    const bool linked = !isLinked();
    showLayout(linked, currentMix());
    setLinked(linked);
    controlsChanged();
    saveValue(currentKey(MixKeys::kLink), linked);
    commitChanges();
}

void MixerStereoStrip::in_widgetDialLeft_valueChanged(float value)
{
    controlsChanged();
    // The key follows the layout shown, so linked and unlinked balances stay apart.
    saveValue(currentKey(isLinked() ? MixKeys::kBalanceLinkedLeft : MixKeys::kBalanceUnlinkLeft), value);
    commitChanges();
}

void MixerStereoStrip::in_widgetDialRight_valueChanged(float value)
{
    controlsChanged();
    saveValue(currentKey(isLinked() ? MixKeys::kBalanceLinkedRight : MixKeys::kBalanceUnlinkRight), value);
    commitChanges();
}

void MixerStereoStrip::faderMoved(Side side, int value)
{
    controlsChanged();
    saveValue(currentKey(gainSuffix(side)), value);
    commitChanges();
}

// Linked, both channels share the pair's fader, MUTE and ANTI and differ only in balance.
// Unlinked, each channel has its own. Fields are gain, balance, on, anti.
MixerStereoStrip::Channels MixerStereoStrip::currentChannels()
{
    const float left = mDialLeft->value();
    const float right = mDialRight->value();
    if (isLinked()) {
        const bool on = !mButtons->state(Side::Main, Key::Mute);
        const bool anti = mButtons->state(Side::Main, Key::Anti);
        const int gain = mLinkedFader->value();
        return {{gain, left, on, anti}, {gain, right, on, anti}};
    }
    return {{mUnlinkFaderLeft->value(), left, !mButtons->state(Side::Left, Key::Mute),
             mButtons->state(Side::Left, Key::Anti)},
            {mUnlinkFaderRight->value(), right, !mButtons->state(Side::Right, Key::Mute),
             mButtons->state(Side::Right, Key::Anti)}};
}

MixMatrix::Cells MixerStereoStrip::currentCells()
{
    const Channels channels = currentChannels();
    return MixMatrix::stereoCells(channels.left, channels.right);
}

// Same shape as currentChannels, read from the mix's stored keys; storedOn also applies the solo
// count.
MixMatrix::Cells MixerStereoStrip::storedCells(const QString& mix, int soloCount)
{
    using namespace MixKeys;
    if (storedFlag(mix, kLink)) {
        const bool on = storedOn(mix, Side::Main, soloCount);
        const bool anti = storedFlag(mix, kAnti);
        const int gain = storedGain(mix, kGain);
        return MixMatrix::stereoCells({gain, storedBalance(mix, kBalanceLinkedLeft), on, anti},
                                      {gain, storedBalance(mix, kBalanceLinkedRight), on, anti});
    }
    return MixMatrix::stereoCells({storedGain(mix, kGainLeft), storedBalance(mix, kBalanceUnlinkLeft),
                                   storedOn(mix, Side::Left, soloCount), storedFlag(mix, kAntiLeft)},
                                  {storedGain(mix, kGainRight), storedBalance(mix, kBalanceUnlinkRight),
                                   storedOn(mix, Side::Right, soloCount), storedFlag(mix, kAntiRight)});
}

// The base handles the mute first; the snapshot is then dropped so the meters use the new state.
void MixerStereoStrip::muteChanged(Side side, bool byClick)
{
    MixerStrip::muteChanged(side, byClick);
    controlsChanged();
}

// Only drops the snapshot; the next level rebuilds it in refreshMeters.
void MixerStereoStrip::controlsChanged()
{
    mMeterChannels.reset();
}

MixerStereoStrip& MixerStereoStrip::setMeterLevelLeft(int level)
{
    const int before = mLevelLeft;
    // The gains are dropped only when the kept level actually changed; a repeated level reuses
    // them but still refreshes.
    if (MixMatrix::takeLevel(level, mLevelLeft)) {
        if (mLevelLeft != before) {
            mMeterGains.reset();
        }
        refreshMeters();
    }
    return *this;
}

MixerStereoStrip& MixerStereoStrip::setMeterLevelRight(int level)
{
    const int before = mLevelRight;
    if (MixMatrix::takeLevel(level, mLevelRight)) {
        if (mLevelRight != before) {
            mMeterGains.reset();
        }
        refreshMeters();
    }
    return *this;
}

void MixerStereoStrip::refreshMeters()
{
    // A new snapshot also forces new gains, even when the levels are unchanged.
    if (!mMeterChannels) {
        mMeterChannels = currentChannels();
        mMeterGains.reset();
    }
    if (!mMeterGains) {
        mMeterGains = MixMatrix::stereoMeterGains(mLevelLeft, mLevelRight, mMeterChannels->left, mMeterChannels->right);
    }
    // A level repeated under the same controls is fed again all the same: it
    // keeps a clip lamp lit and brings back bars that were released.
    const MixMatrix::MeterGains gains = *mMeterGains;
    // Only the visible layout's meters are fed; the other layout's meters keep what they last had.
    if (isLinked()) {
        mLinkedMeterLeft->setLevel(mLevelLeft, gains.left);
        mLinkedMeterRight->setLevel(mLevelRight, gains.right);
    } else {
        mUnlinkMeter->setLevelLeft(mLevelLeft, gains.left);
        mUnlinkMeter->setLevelRight(mLevelRight, gains.right);
    }
}

MixerStereoStrip& MixerStereoStrip::resetMeterLeft()
{
    // Both layouts' left meters are cleared, whichever is shown; the kept level and cached gains
    // stay.
    mLinkedMeterLeft->reset();
    mUnlinkMeter->resetLeft();
    return *this;
}

MixerStereoStrip& MixerStereoStrip::resetMeterRight()
{
    mLinkedMeterRight->reset();
    mUnlinkMeter->resetRight();
    return *this;
}

MixerStereoStrip& MixerStereoStrip::releaseMeterLeft()
{
    mLinkedMeterLeft->releaseLevels();
    mUnlinkMeter->releaseLeftLevels();
    return *this;
}

MixerStereoStrip& MixerStereoStrip::releaseMeterRight()
{
    mLinkedMeterRight->releaseLevels();
    mUnlinkMeter->releaseRightLevels();
    return *this;
}

void MixerStereoStrip::resizeEvent(QResizeEvent* event)
{
    MixerStrip::resizeEvent(event);
    layOut();
}

void MixerStereoStrip::layOut()
{
    const int W = width();
    const int H = height();
    const QList<QWidget*> linkedGroups = mButtons->linkedWidgets();
    const QList<QWidget*> unlinkedGroups = mButtons->unlinkedWidgets();
    // placePhase reads the first widget of each button list, so phase variants need both lists
    // non-empty.
    const Placement p =
        mVariant.phase ? placePhase(W, H, linkedGroups.first()->minimumSize(), unlinkedGroups.first()->minimumSize())
                       : placePlain(W, H);
    layOutName(W, p.nameHeight, p.closeSide, p.radius, StripNameBar::FontRule::Stepped);
    mLink->setGeometry(p.link);
    mDialLeft->widget()->setGeometry(p.dialLeft);
    mDialRight->widget()->setGeometry(p.dialRight);
    mUnlinkFaderLeft->setGeometry(p.unlinkFaderLeft);
    mUnlinkMeter->setGeometry(p.unlinkMeter);
    mUnlinkFaderRight->setGeometry(p.unlinkFaderRight);
    mLinkedMeterLeft->setGeometry(p.linkedMeterLeft);
    mLinkedFader->setGeometry(p.linkedFader);
    mLinkedMeterRight->setGeometry(p.linkedMeterRight);
    for (int i = 0; i < linkedGroups.size(); ++i) {
        // value(i) gives an empty QRect to any widget past the placement's list.
        linkedGroups[i]->setGeometry(p.linkedGroups.value(i));
    }
    for (int i = 0; i < unlinkedGroups.size(); ++i) {
        unlinkedGroups[i]->setGeometry(p.unlinkedGroups.value(i));
    }
    // The dials start inside the Link button: its caption keeps to the rows above them.
    const int room = p.dialLeft.top() - p.link.top();
    // Padding is how far the button reaches past the dials' top: 9-7=2 for phase at 80 x 220, and
    // 0 for plain at 80 x 220, where room is 12 and the height 11.
    mLinkPadding = std::max(0, p.link.height() - room);
    // Restyled with the kept colour, so the new padding applies without changing lit or dark.
    styleLink(mLinkColour);
    LinkCaption::fit(*mLink, mFont, room);
}

// Keeps the colour so layOut can restyle with a new padding.
void MixerStereoStrip::styleLink(const QString& colour)
{
    mLinkColour = colour;
    restyle(mLink, linkStyle(colour, mVariant.linkHover, mLinkPadding));
}
