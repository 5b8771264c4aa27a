/*
 * Turns a strip size into plain rectangles for every child of the loopback and output strips. Most
 * forms scale on a 100 by 100 grid, where w and h are one hundredth of the width and height. The
 * tall forms use a 100 by 273 grid. Each coordinate is truncated to int on its own, so two edges
 * that should meet can differ by a pixel. The MUTE and EQ groups go through groupPlace, which gets
 * their minimum size and the lowest edge they may reach.
 */
#include "RoutingLayouts.h"

#include "strips/base/GroupPlace.h"

#include <algorithm>

namespace RoutingLayouts {
namespace {

// The name row of the strips laid out in hundredths of their height.
NameRow percentNameRow(int W, float h, double radiusFactor, bool halfClose = false)
{
    NameRow row;
    // The name field is 8 h high: at height 220, h is 2.2 and the row is int(17.6) = 17.
    row.height = int(8 * h);
    const int N = row.height;
    // The close button is a square placed 1.3 sides in from the right edge and centred vertically;
    // for N = 17 the side is 8, so it sits at y = 4.
    const int s = halfClose ? N / 2 : int(N / 100.0 * 50);
    row.close = QRect(int(W - 1.3 * s), (N - s) / 2, s, s);
    row.rule = StripNameBar::FontRule::Stepped;
    row.radius = int(W * radiusFactor);
    return row;
}

SingleRects percentSingle(Single kind, int W, int H, QSize muteMinimum, QSize eqMinimum)
{
    const float w = float(W) / 100.0f;
    const float h = float(H) / 100.0f;
    SingleRects r;
    r.name = percentNameRow(W, h, 0.06);
    const int N = r.name.height;
    const int top = N + int(2 * h);
    if (kind == Single::Narrow) {
        r.selector = QRect(0, top, W, N);
        const int M = int(67 * h);
        const int Y = 2 * N + int(2 * h) + int(4 * h);
        const int m = int(34 * w);
        const int a = int(2 * w);
        const int f = int(24 * w);
        // This equals (W - (2m + f + 2a)) / 2, the left edge that centres meter, gap, fader, gap,
        // meter. At 56 by 220 it gives m = 19, a = 1, f = 13 and x0 = 1.
        const int x0 = a + (W - f - 2 * m - 4 * a) / 2;
        r.meterLeft = QRect(x0, Y, m, M);
        // The fader starts 3.9 h above the meters and is taller by the same amount, so both end
        // near one bottom. At 56 by 220 the fader spans 37..192 and the meter spans 46..193.
        r.fader = QRect(x0 + m + a, int(Y - 3.9 * double(h)), f, int(M + 3.9 * double(h)));
        r.meterRight = QRect(x0 + m + 2 * a + f, Y, m, M);
        const float G = float(W) - 14 * w;
        // MUTE spans the width minus 7 w on each side, from 87 h down, and may reach the strip's
        // bottom.
        r.mute = groupPlace(7 * w, int(87 * h), G, muteMinimum, H);
        return r;
    }
    // Output insets the selector by 5 w on each side; OutputWide and OutputEq span the full width.
    r.selector = kind == Single::Output ? QRect(int(5 * w), top, int(float(W) - 10 * w), N) : QRect(0, top, W, N);
    const int M = int(62 * h);
    // This is the same formula as the linked strips' Y, so at equal heights the meters of both
    // families start on one row.
    const int Y = top + int(11 * h) + 2 * int(3.1 * double(h));
    const int m = int(32 * w);
    const int a = int(3 * w);
    const int f = int(22 * w);
    // This equals the centring of the 2m + 2a + f block, with 4 w cut on its own. At 67 wide, m =
    // 21, a = 2 and f = 14, so the 60-pixel block starts at x0 = 3.
    const int x0 = int(4 * w) + (W - f - 2 * (int(4 * w) + m + a)) / 2;
    r.meterLeft = QRect(x0, Y, m, M);
    r.fader = QRect(x0 + m + a, int(float(Y) - 4 * h), f, int(float(M) + 4 * h));
    r.meterRight = QRect(x0 + m + 2 * a + f, Y, m, M);
    const float G = float(W) - 28 * w;
    r.mute = groupPlace(14 * w, int(88 * h), G, muteMinimum, H);
    // At height 220 the selector ends at 37, so the EQ group starts at max(int(34.1), 38) = 38 and
    // must stay above the meters at Y.
    if (kind == Single::OutputEq) {
        // The EQ switch sits between the selector and the meters, as large
        // as its aspect allows there.
        r.eq = groupPlace(float(W / 2) - 35 * w, std::max(int(15.5 * double(h)), r.selector.bottom() + 1), 70 * w,
                          eqMinimum, Y);
    }
    return r;
}

// The 100 x 273 grid: positions in floating point, each cut on its own.
SingleRects tallSingle(Single kind, int W, int H, bool eqShown)
{
    const float w = float(W) / 100.0f;
    const float h = float(H) / 273.0f;
    SingleRects r;
    r.name.height = int(22 * h);
    const float c = float(double(22 * h) / 100 * 50);
    r.name.close = QRect(int(float(W) - 1.3f * c), int((22 * h - c) / 2), int(c), int(c));
    r.name.rule = StripNameBar::FontRule::Plain;
    r.name.radius = int(0.04 * W);
    r.selector = QRect(int(8 * w), int(30 * h), int(float(W) - 16 * w), int(20 * h));
    // P centres the 72 w block of meter, fader and meter (27 + 18 + 27); at 100 wide P is 14.
    const float P = (float(W) - 72 * w) / 2;
    r.meterLeft = QRect(int(P), int(46 * h), int(27 * w), int(190 * h));
    r.fader = QRect(int(P + 27 * w), int(58 * h), int(18 * w), int(181 * h));
    r.meterRight = QRect(int(P + 45 * w), int(46 * h), int(27 * w), int(190 * h));
    if (kind == Single::Tall) {
        // At the minimum 100 by 273, y is 240 and the height is cut from 35 to 33 by the strip's
        // bottom.
        const int y = int(240 * h);
        r.mute = QRect(int(10 * w), y, int(80 * w), std::min(int(35 * h), H - y)); // not past the bottom
        return r;
    }
    // The 15 / 15 cancels, so b is 42 h: each push button is 42 wide by 15 high in grid units.
    const float b = 15 * h / 15 * 42;
    const float g = 4 * w;
    const int y = int(249 * h);
    // At 100 by 273 with EQ shown, xb = 6, so EQ lies at 6 and MUTE at 52. With EQ hidden, MUTE is
    // centred at 29.
    if (eqShown) {
        const float xb = (float(W) - (2 * b + g)) / 2;
        r.eq = QRect(int(xb), y, int(b), int(15 * h));
        r.mute = QRect(int(xb + b + g), y, int(b), int(15 * h));
    } else {
        r.mute = QRect(int((float(W) - b) / 2), y, int(b), int(15 * h));
        r.eq = r.mute;
    }
    return r;
}

} // namespace

SingleRects single(Single kind, QSize size, QSize muteMinimum, QSize eqMinimum, bool eqShown)
{
    // The tall forms ignore the groups' minimum sizes; the others ignore eqShown.
    if (kind == Single::Tall || kind == Single::TallButtons) {
        return tallSingle(kind, size.width(), size.height(), eqShown);
    }
    return percentSingle(kind, size.width(), size.height(), muteMinimum, eqMinimum);
}

LinkedRects linked(QSize size, QSize muteMinimum, QSize sideMinimum, bool halfClose)
{
    const int W = size.width();
    const int H = size.height();
    const float w = float(W) / 100.0f;
    const float h = float(H) / 100.0f;
    LinkedRects r;
    r.name = percentNameRow(W, h, 0.04, halfClose);
    const int N = r.name.height;
    const int T = N + int(2 * h);
    // k is one shared unit for the link button's size and for the meters' drop below the selector.
    const int k = int(3.1 * double(h));
    r.selector = QRect(int(12 * w), T, int(float(W) - 24 * w), N);
    // The link button is 2.4 k wide, centred on the middle of the width, directly under the
    // selector.
    r.link = QRect(int(W / 2 - 1.2 * k), T + N, int(2.4 * k), int(1.4 * k));
    const int M = int(62 * h);
    const int Y = T + int(11 * h) + 2 * k;
    const int Yf = int(float(Y) - 4 * h);
    const int Fh = int(float(M) + 4 * h);
    const int f = int(18 * w);
    const int m = int(25 * w);
    const int g = int(2 * w);
    const int p = int(14 * w);
    const int u = int(42 * w);
    const int q = int(10.5 * double(w));
    // This centres meter, gap, fader, gap, meter with a margin of p outside each meter, then steps
    // in past the left margin.
    const int x0 = (W - (f + 2 * (g + m + p))) / 2 + p;
    // The unlinked row centres fader, wide meter, fader with a margin of q on each side, and
    // starts after the left margin.
    const int u0 = (W - (u + 2 * (f + q))) / 2 + q;
    r.linkedMeterLeft = QRect(x0, Y, m, M);
    r.linkedFader = QRect(x0 + m + g, Yf, f, Fh);
    r.linkedMeterRight = QRect(x0 + m + g + f + g, Y, m, M);
    r.unlinkFaderLeft = QRect(u0, Yf, f, Fh);
    r.unlinkMeter = QRect(u0 + f, Y, u, M);
    r.unlinkFaderRight = QRect(u0 + f + u, Yf, f, Fh);
    const int y = int(88 * h);
    // The linked MUTE spans 20.1 w to 79.9 w.
    const double G1 = W - 40.2 * double(w);
    r.mute = groupPlace(20.1 * double(w), y, G1, muteMinimum, H);
    const float G2 = float(W) - 60 * w;
    r.muteLeft = groupPlace(q, y, G2, sideMinimum, H);
    // Each per-side group is G2 = 40 w wide. At 100 wide, the left group starts at 10 and the
    // right at 50.5.
    r.muteRight = groupPlace(int(G2) + 10.5 * double(w), y, G2, sideMinimum, H);
    return r;
}

} // namespace RoutingLayouts
