// The Game units' image buttons: a rounded key with a symbol or a caption,
// in three states. Normal and hover are outlines (dimmer and full), checked
// is the key filled with its symbol cut out; the button recolours all of them
// with the theme colour. A mute key's checked picture is red with a white
// symbol, in its own colours. Also the selector's settings gear and the
// cross-feed key, the border of the small Game boxes and the frame of the
// Game tour's Next button.

#include "Artwork.h"
#include "GameUnitArtTable.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

using namespace GameUnitArtTable;

// Drawn in the order Normal, Checked, Hover, matching kStates[0], kStates[1] and kStates[2] in
// drawGameUnits.
enum class State
{
    Normal,
    Checked,
    Hover
};

// Fill of a mute key's checked picture, which keeps its own colours instead of being cut out.
const QColor kMuteRed(217, 63, 63);

// Tries pixel sizes from the box height downward and keeps the first one whose advance fits the
// box width and whose cap height is at most 80% of the box height. For a 30 px box the cap height
// must be 24 or less.
QFont captionFont(const QString& text, const QRectF& box)
{
    QFont font(Artwork::fontFamily());
    font.setBold(true);
    // The floor of 4 keeps the loop finite. A box under 4 px high skips the loop and gets 4 px
    // text.
    int size = std::max(4, int(box.height()));
    for (; size > 4; --size) {
        font.setPixelSize(size);
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(text) <= box.width() && metrics.capHeight() <= box.height() * 0.8) {
            break;
        }
    }
    // Set again because the loop can end at size 4 without setting it: the last size tried inside
    // the loop was 5.
    font.setPixelSize(size);
    return font;
}

// The pen takes the brush colour, so a caption matches its symbol. Under the Checked key's cut-out
// mode the text erases the key just as the symbol does.
void drawCaption(QPainter& painter, const QString& text, const QRectF& box)
{
    painter.setFont(captionFont(text, box));
    painter.setPen(painter.brush().color());
    painter.drawText(box, Qt::AlignCenter, text);
}

// The symbols, drawn with the painter's brush colour in a square box.
void drawHeadphones(QPainter& painter, const QRectF& r, double stroke, bool boom)
{
    // The caller's brush colour is read first, because the brush is replaced below.
    const QColor colour = painter.brush().color();
    painter.setPen(QPen(colour, stroke, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF band(r.left() + r.width() * 0.12, r.top() + r.height() * 0.08, r.width() * 0.76, r.height() * 0.9);
    // Qt arc angles are in sixteenths of a degree, counterclockwise from three o'clock. 20 to 160
    // degrees is the headband over the top of the box.
    painter.drawArc(band, 20 * 16, 140 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Each cup is 20% wide and 36% high, starting at half height, with one at each side.
    const QSizeF cup(r.width() * 0.2, r.height() * 0.36);
    painter.drawRoundedRect(QRectF(QPointF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.5), cup), 3, 3);
    painter.drawRoundedRect(QRectF(QPointF(r.right() - r.width() * 0.1 - cup.width(), r.top() + r.height() * 0.5), cup),
                            3, 3);
    // The headset adds a curved arm from the left cup down to the bottom centre, ending in a round
    // mouthpiece.
    if (boom) {
        painter.setPen(QPen(colour, stroke * 0.8, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        QPainterPath arm(QPointF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.86));
        arm.quadTo(QPointF(r.left() + r.width() * 0.26, r.bottom()), QPointF(r.center().x(), r.bottom() - stroke));
        painter.drawPath(arm);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(r.center().x() + stroke, r.bottom() - stroke), stroke * 1.1, stroke * 1.1);
    }
}

// An outlined handset 52% of the box wide, with an earpiece slot near the top and a button dot
// near the bottom.
void drawPhone(QPainter& painter, const QRectF& r, double stroke)
{
    const QColor colour = painter.brush().color();
    const QRectF body(r.center().x() - r.width() * 0.26, r.top() + r.height() * 0.04, r.width() * 0.52,
                      r.height() * 0.92);
    painter.setPen(QPen(colour, stroke));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(body, r.width() * 0.1, r.width() * 0.1);
    painter.setPen(QPen(colour, stroke * 0.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(body.center().x() - body.width() * 0.18, body.top() + stroke * 1.8),
                     QPointF(body.center().x() + body.width() * 0.18, body.top() + stroke * 1.8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(body.center().x(), body.bottom() - stroke * 2.0), stroke * 0.9, stroke * 0.9);
}

// A centre dot with two rings of waves. Each ring draws only the arcs from -40 to 40 degrees
// (right) and 140 to 220 degrees (left).
void drawLive(QPainter& painter, const QRectF& r, double stroke)
{
    const QColor colour = painter.brush().color();
    const QPointF centre = r.center();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, r.width() * 0.1, r.width() * 0.1);
    painter.setPen(QPen(colour, stroke, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (double radius : {r.width() * 0.26, r.width() * 0.44}) {
        const QRectF ring(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        painter.drawArc(ring, -40 * 16, 80 * 16);
        painter.drawArc(ring, 140 * 16, 80 * 16);
    }
}

// The capsule's corner radius is half its width, which makes a pill. The holder draws only the
// lower half of its ellipse (180 to 360 degrees), then the stem and the base.
void drawMicrophone(QPainter& painter, const QRectF& r, double stroke)
{
    const QColor colour = painter.brush().color();
    const QRectF capsule(r.center().x() - r.width() * 0.16, r.top(), r.width() * 0.32, r.height() * 0.56);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(capsule, capsule.width() / 2, capsule.width() / 2);
    painter.setPen(QPen(colour, stroke, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF holder(r.center().x() - r.width() * 0.3, r.top() + r.height() * 0.14, r.width() * 0.6,
                        r.height() * 0.6);
    painter.drawArc(holder, 180 * 16, 180 * 16);
    painter.drawLine(QPointF(r.center().x(), holder.bottom()), QPointF(r.center().x(), r.bottom() - stroke / 2));
    painter.drawLine(QPointF(r.center().x() - r.width() * 0.2, r.bottom() - stroke / 2),
                     QPointF(r.center().x() + r.width() * 0.2, r.bottom() - stroke / 2));
}

// Coordinates are in fractions of the box width, centred and turned 45 degrees. save() and
// restore() undo the turn and return to the caller's composition mode, so the Checked key's
// cut-out mode survives the guitar.
void drawGuitar(QPainter& painter, const QRectF& r, double stroke)
{
    const QColor colour = painter.brush().color();
    painter.save();
    painter.translate(r.center());
    painter.rotate(-45);
    const double unit = r.width();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Body of two lobes, then the neck and the head.
    painter.drawEllipse(QPointF(-unit * 0.2, 0), unit * 0.22, unit * 0.2);
    painter.drawEllipse(QPointF(-unit * 0.01, 0), unit * 0.16, unit * 0.15);
    painter.drawRect(QRectF(0, -stroke * 0.6, unit * 0.42, stroke * 1.2));
    painter.drawRoundedRect(QRectF(unit * 0.4, -stroke * 1.3, unit * 0.12, stroke * 2.6), 2, 2);
    // DestinationOut erases what lies under the sound hole instead of painting it.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.drawEllipse(QPointF(-unit * 0.1, 0), unit * 0.055, unit * 0.055);
    painter.restore();
}

// The cone is a six-point polygon opening to the right. The mark point sits at 74% of the width,
// where the cross or the waves go.
void drawSpeaker(QPainter& painter, const QRectF& r, double stroke, bool muted)
{
    const QColor colour = painter.brush().color();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const double x = r.left() + r.width() * 0.08;
    QPolygonF cone;
    cone << QPointF(x, r.center().y() - r.height() * 0.14)
         << QPointF(x + r.width() * 0.18, r.center().y() - r.height() * 0.14)
         << QPointF(x + r.width() * 0.42, r.top() + r.height() * 0.14)
         << QPointF(x + r.width() * 0.42, r.bottom() - r.height() * 0.14)
         << QPointF(x + r.width() * 0.18, r.center().y() + r.height() * 0.14)
         << QPointF(x, r.center().y() + r.height() * 0.14);
    painter.drawPolygon(cone);
    painter.setPen(QPen(colour, stroke, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QPointF mark(r.left() + r.width() * 0.74, r.center().y());
    if (muted) {
        const double reach = r.width() * 0.13;
        painter.drawLine(mark + QPointF(-reach, -reach), mark + QPointF(reach, reach));
        painter.drawLine(mark + QPointF(-reach, reach), mark + QPointF(reach, -reach));
        // A muted speaker shows the cross in place of the waves.
        return;
    }
    // Two quarter arcs from -45 to 45 degrees, centred near the cone's mouth, at radii of 14% and
    // 30% of the box.
    for (double radius : {r.width() * 0.14, r.width() * 0.3}) {
        const QPointF centre(x + r.width() * 0.4, r.center().y());
        painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), -45 * 16, 90 * 16);
    }
}

// Drawn along a 45-degree axis, like the guitar. thickness sets the barrel as a share of the box
// width: 0.1 for Jack635 and 0.065 for Jack35 in drawGlyph. The grip is three barrels high.
void drawJack(QPainter& painter, const QRectF& r, double stroke, double thickness)
{
    const QColor colour = painter.brush().color();
    painter.save();
    painter.translate(r.center());
    painter.rotate(-45);
    const double unit = r.width();
    const double barrel = unit * thickness;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Grip, sleeve, ring gap and tip.
    painter.drawRoundedRect(QRectF(-unit * 0.48, -barrel * 1.5, unit * 0.34, barrel * 3), 3, 3);
    painter.drawRect(QRectF(-unit * 0.14, -barrel / 2, unit * 0.36, barrel));
    painter.drawRect(QRectF(unit * 0.25, -barrel / 2, unit * 0.1, barrel));
    painter.drawEllipse(QPointF(unit * 0.4, 0), barrel * 0.6, barrel * 0.6);
    Q_UNUSED(stroke);
    painter.restore();
}

// A symbol with a caption gets the top 60% of the area, and the caption gets a band 34% high that
// starts 4% below it. For a 40 x 40 area, the symbol box is 40 x 24, the square is 24 and the
// stroke is max(1.5, 1.92) = 1.92.
void drawGlyph(QPainter& painter, const Button& button, const QRectF& area, bool muted)
{
    const QString caption = QString::fromLatin1(button.text);
    QRectF symbol = area;
    // A Text glyph skips this and is drawn only by its case below, across the whole area.
    if (button.glyph != Glyph::Text && !caption.isEmpty()) {
        symbol.setHeight(area.height() * 0.6);
        const QRectF captionBox(area.left(), symbol.bottom() + area.height() * 0.04, area.width(),
                                area.height() * 0.34);
        drawCaption(painter, caption, captionBox);
    }
    const double side = std::min(symbol.width(), symbol.height());
    const QRectF square(symbol.center().x() - side / 2, symbol.center().y() - side / 2, side, side);
    const double stroke = std::max(1.5, side * 0.08);
    switch (button.glyph) {
    case Glyph::Headphones:
        drawHeadphones(painter, square, stroke, false);
        break;
    case Glyph::Headset:
        drawHeadphones(painter, square, stroke, true);
        break;
    case Glyph::Phone:
        drawPhone(painter, square, stroke);
        break;
    case Glyph::Live:
        drawLive(painter, square, stroke);
        break;
    case Glyph::Microphone:
        drawMicrophone(painter, square, stroke);
        break;
    case Glyph::Guitar:
        drawGuitar(painter, square, stroke);
        break;
    case Glyph::Speaker:
        drawSpeaker(painter, square, stroke, muted);
        break;
    case Glyph::Jack635:
        drawJack(painter, square, stroke, 0.1);
        break;
    case Glyph::Jack35:
        drawJack(painter, square, stroke, 0.065);
        break;
    case Glyph::Text:
        drawCaption(painter, caption, area.adjusted(area.width() * 0.04, 0, -area.width() * 0.04, 0));
        break;
    }
}

// For a 64 x 64 button: the line is max(2, 3.2) = 3.2, the outline is inset by 3.2, the radius is
// 12.8, and the glyph area is inset a further 8.96 across and 7.68 down.
QImage key(const Button& button, State state)
{
    QImage image = Artwork::canvas(button.size.width(), button.size.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double side = std::min(button.size.width(), button.size.height());
    const double line = std::max(2.0, side * 0.05);
    const QRectF outline = QRectF(QPointF(0, 0), QSizeF(button.size)).adjusted(line, line, -line, -line);
    const double radius = side * 0.2;
    const QRectF area = outline.adjusted(side * 0.14, side * 0.12, -side * 0.14, -side * 0.12);
    // Only a mute key in its Checked state keeps its own colours.
    const bool ownColours = button.mute && state == State::Checked;

    // Red fill with a white glyph. muted is true, so a speaker symbol shows its cross.
    if (ownColours) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kMuteRed);
        painter.drawRoundedRect(outline, radius, radius);
        painter.setBrush(Qt::white);
        drawGlyph(painter, button, area, true);
        return image;
    }
    // The key is filled white, then the glyph is drawn with an opaque brush in DestinationOut
    // mode. Every glyph pixel, captions included, becomes transparent in the key.
    if (state == State::Checked) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(outline, radius, radius);
        // The symbol is cut out of the lit key.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.setBrush(Qt::black);
        drawGlyph(painter, button, area, button.mute);
        return image;
    }
    // Normal uses alpha 150 for the outline and 190 for the glyph. Hover uses 255 for both.
    const int alpha = state == State::Hover ? 255 : 150;
    painter.setPen(QPen(QColor(255, 255, 255, alpha), line));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(outline, radius, radius);
    painter.setBrush(QColor(255, 255, 255, state == State::Hover ? 255 : 190));
    drawGlyph(painter, button, area, false);
    return image;
}

// Eight rounded teeth, each 9 wide and reaching from 10 to 22 above the centre, turned in
// 45-degree steps. Path union and subtraction merge teeth and wheel into one outline and make the
// 6.5 px hole transparent, whatever the fill rule.
QImage gear()
{
    const QSize size = QSize(48, 48);
    QImage image = Artwork::canvas(size.width(), size.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    QPainterPath teeth;
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth; ++i) {
        QPainterPath tooth;
        tooth.addRoundedRect(QRectF(-4.5, -22, 9, 12), 2, 2);
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(i * 360.0 / kTeeth);
        teeth.addPath(turn.map(tooth));
    }
    QPainterPath wheel;
    wheel.addEllipse(centre, 15, 15);
    QPainterPath hole;
    hole.addEllipse(centre, 6.5, 6.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(wheel.united(teeth).subtracted(hole));
    return image;
}

// The caller picks the alpha: 200, 255 and 150 for kCrossFeed[0], [1] and [2]. The two rings of
// radius 17, centred 18 apart, overlap between x 24 and 40, where the crossing strokes go.
QImage crossFeed(int alpha)
{
    const QSize size = kCrossFeedSize;
    QImage image = Artwork::canvas(size.width(), size.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour(255, 255, 255, alpha);
    const double line = 4;
    // Two channels (rings) that feed into each other, and the crossing arrows.
    painter.setPen(QPen(colour, line));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(23, 32), 17, 17);
    painter.drawEllipse(QPointF(41, 32), 17, 17);
    painter.setPen(QPen(colour, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(27, 26), QPointF(37, 38));
    painter.drawLine(QPointF(27, 38), QPointF(37, 26));
    // Arrowheads at (37, 38) and (27, 38) end the two crossing strokes, so both arrows point
    // downward, one to each side.
    painter.drawPolyline(QPolygonF({QPointF(31, 38), QPointF(37, 38), QPointF(37, 32)}));
    painter.drawPolyline(QPolygonF({QPointF(33, 38), QPointF(27, 38), QPointF(27, 32)}));
    return image;
}

// A panel of faint light in a thin rounded outline, with bright brackets
// over its four corners; scaled down to a box of a few hundred pixels the
// outline comes out about a pixel and a half wide.
QImage border()
{
    const QSizeF size(kBorderSize);
    QImage image = Artwork::canvas(kBorderSize.width(), kBorderSize.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double line = 8;
    const double radius = 64;
    // The inset of 12 keeps the 8 px outline, and most of the 20 px brackets, inside the canvas.
    const QRectF outline = QRectF(QPointF(0, 0), size).adjusted(12, 12, -12, -12);
    painter.setPen(Qt::NoPen);
    // The faint fill goes in first, so the outline is drawn on top of it.
    painter.setBrush(QColor(255, 255, 255, 20));
    painter.drawRoundedRect(outline, radius, radius);
    painter.setPen(QPen(QColor(255, 255, 255, 130), line));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(outline, radius, radius);

    // Each bracket is the outline's corner arc with a straight run on both sides.
    const double reach = 150;
    // The brackets use a 20 px pen, two and a half times the outline.
    painter.setPen(QPen(Qt::white, line * 2.5, Qt::SolidLine, Qt::RoundCap));
    // This is the bounding square of a corner's circle. Each entry below moves it to its corner.
    const QRectF corner(0, 0, 2 * radius, 2 * radius);
    // at is the corner square's top-left. along and down point from the corner toward the rest of
    // the edge, horizontally and vertically.
    const struct
    {
        QPointF at;
        int startAngle;
        QPointF along;
        QPointF down;
    } corners[] = {
        {outline.topLeft(), 90, {1, 0}, {0, 1}},
        {outline.topRight() - QPointF(2 * radius, 0), 0, {-1, 0}, {0, 1}},
        {outline.bottomRight() - QPointF(2 * radius, 2 * radius), 270, {-1, 0}, {0, -1}},
        {outline.bottomLeft() - QPointF(0, 2 * radius), 180, {1, 0}, {0, -1}},
    };
    for (const auto& c : corners) {
        const QRectF arc = corner.translated(c.at);
        painter.drawArc(arc, c.startAngle * 16, 90 * 16);
        // A run starts where the arc meets the straight edge. Top-left: the 128 px arc square sits
        // at the outline corner, the horizontal run goes from (left + 64, top) 150 px right, and
        // the vertical run goes from (left, top + 64) 75 px down.
        const QPointF horizontalEnd(arc.center().x(), c.down.y() > 0 ? arc.top() : arc.bottom());
        painter.drawLine(horizontalEnd, horizontalEnd + c.along * reach);
        const QPointF verticalEnd(c.along.x() > 0 ? arc.left() : arc.right(), arc.center().y());
        painter.drawLine(verticalEnd, verticalEnd + c.down * (reach * 0.5));
    }
    return image;
}

// A thin outline with heavier corner ticks; the tour tints it with the theme colour.
QImage buttonBorder()
{
    // The half-pixel offset puts the 1 px line on whole pixel rows. The tick rectangle is inset 1
    // so the 2 px ticks stay in the canvas.
    const QSize size = kButtonBorderSize;
    QImage image = Artwork::canvas(size.width(), size.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF edge(0.5, 0.5, size.width() - 1, size.height() - 1);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(edge);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const double tick = 6;
    const QRectF corner(1, 1, size.width() - 2, size.height() - 2);
    painter.drawPolyline(
        QPolygonF({corner.topLeft() + QPointF(0, tick), corner.topLeft(), corner.topLeft() + QPointF(tick, 0)}));
    painter.drawPolyline(
        QPolygonF({corner.topRight() - QPointF(tick, 0), corner.topRight(), corner.topRight() + QPointF(0, tick)}));
    painter.drawPolyline(QPolygonF(
        {corner.bottomLeft() - QPointF(0, tick), corner.bottomLeft(), corner.bottomLeft() + QPointF(tick, 0)}));
    painter.drawPolyline(QPolygonF(
        {corner.bottomRight() - QPointF(tick, 0), corner.bottomRight(), corner.bottomRight() - QPointF(0, tick)}));
    return image;
}

// Each button gets three pictures, named by pictureName with kStates in the order of the State
// enum. The gear, the border, the three cross-feed alphas and the button border follow.
void drawGameUnits(Artwork::Sink& sink)
{
    for (const Button& button : buttons()) {
        sink.add(pictureName(button, kStates[0]), key(button, State::Normal));
        sink.add(pictureName(button, kStates[1]), key(button, State::Checked));
        sink.add(pictureName(button, kStates[2]), key(button, State::Hover));
    }
    sink.add(QString::fromLatin1(kSettings), gear());
    sink.add(QString::fromLatin1(kBorder), border());
    sink.add(QString::fromLatin1(kCrossFeed[0]), crossFeed(200));
    sink.add(QString::fromLatin1(kCrossFeed[1]), crossFeed(255));
    sink.add(QString::fromLatin1(kCrossFeed[2]), crossFeed(150));
    sink.add(QString::fromLatin1(kButtonBorder), buttonBorder());
}

// The namespace-scope initializer runs addFamily during dynamic initialisation of this file's
// globals, which registers the family.
const bool kRegistered = Artwork::addFamily({QStringLiteral("GameUnits"), &drawGameUnits});

} // namespace
