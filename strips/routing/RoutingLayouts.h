#pragma once

#include "strips/base/StripNameBar.h"

#include <QRect>
#include <QSize>

// Where the children of the loopback and output strips lie for a strip size,
// as plain rectangles (the strips apply them; tests read them).
namespace RoutingLayouts {

// The name row common to every strip: field height, close button, font rule
// and corner radius.
struct NameRow
{
    int height = 0;
    QRect close;
    StripNameBar::FontRule rule = StripNameBar::FontRule::Stepped;
    int radius = 0;
};

// The strips with one fader between two meters.
enum class Single
{
    Output,     // selector inset, MUTE below
    OutputWide, // selector across the whole width
    OutputEq,   // as wide, with the EQ switch over the selector's foot
    Narrow,     // taller meters, selector across the width
    Tall,       // the 100 x 273 grid with a MUTE group
    TallButtons // the 100 x 273 grid with MUTE and EQ push buttons
};

struct SingleRects
{
    NameRow name;
    QRect selector;
    QRect meterLeft;
    QRect fader;
    QRect meterRight;
    QRect mute;
    QRect eq;
};

// muteMinimum and eqMinimum: the groups' minimum sizes (their aspect ratio);
// eqShown: the push-button strip shows its EQ button beside MUTE.
SingleRects single(Single kind, QSize size, QSize muteMinimum, QSize eqMinimum = QSize(), bool eqShown = false);

// The strips with linked and per-side faders.
struct LinkedRects
{
    NameRow name;
    QRect selector;
    QRect link;
    QRect linkedMeterLeft;
    QRect linkedFader;
    QRect linkedMeterRight;
    QRect unlinkFaderLeft;
    QRect unlinkMeter;
    QRect unlinkFaderRight;
    QRect mute;
    QRect muteLeft;
    QRect muteRight;
};

// halfClose: the close button's side is half the name height (the loopback
// strips); otherwise it is taken in double precision from the name height.
LinkedRects linked(QSize size, QSize muteMinimum, QSize sideMinimum, bool halfClose);

} // namespace RoutingLayouts
